// ProfileManager: the player profiles and the current one. The list lives in the settings
// file ("Profiles", "CurrentProfile"); each profile keeps its files in a folder of its own
// under "Profiles" in the per-user data folder.
#pragma once

#include "core/List.h"
#include "core/String.h"

class ProfileManager
{
public:
    ProfileManager();
    // Deletes the names; writes nothing (the owner closes the manager first).
    virtual ~ProfileManager();
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // Reads the profile list and the current profile from the settings file. Empty items,
    // names that could not be a profile folder and names of a folder listed before are
    // passed over; a current name that is not a valid name falls back to the first profile.
    void Open(String path);
    // Writes the list and the current profile into the application's settings file.
    void Freshen();
    // Freshen, then forgets the list; the current name stays.
    void Close();
    // Adds a profile under a name no other profile has (with 2, 3, ... appended) and makes
    // it current. A name that is not valid (IsValidProfileName) is refused: false.
    bool AddProfile(String name);
    // Removes a profile and its folder (unless another listed profile keeps its files there);
    // when it was current, the first remaining one is.
    void DeleteProfile(int index);
    void SetCurrentProfile(int index);
    // The name at an index; empty outside the list.
    String GetProfile(int index);
    // The index of the current profile (its exact name before one that differs in letter
    // case only), or -1.
    int GetProfileNumber();
    bool DoesProfileNameExist(String name);
    // The current profile's folder (without a trailing '/'), created when missing;
    // "Nobody" when no profile is current. Empty when there is no data folder.
    String GetCurrentProfileDir();
    // A file in the current profile's folder; '\' becomes '/', and "." and ".." are
    // dropped so the path stays inside the folder. Folders inside `file` are not made.
    String PointAtProfile(String file);

    // A name that can be a folder of its own and an item of the ','-joined list: not
    // empty or blank, at most kMaxProfileNameLength bytes, no '/', '\', ',' or control
    // bytes, and not starting with '.'.
    static bool IsValidProfileName(const char* name);
    static constexpr int kMaxProfileNameLength = 64;

    String mSettingsPath;
    String mCurrentProfile; // empty = none
    List mProfiles;         // String*, owned
    bool mChanged = true;
    bool mOpened = false;
    bool mNewProfile = false;

private:
    String ProfileAt(int index);
    // Whether a listed profile keeps its files in the folder of this name.
    bool IsFolderListed(const char* name);
    void DeleteNames();
};
