// ProfileManager: profile names become folder names, so every name is checked where it
// enters (the settings file, a new profile) and every path is built under "Profiles".
#include "io/ProfileManager.h"

#include "core/Console.h"
#include "core/RunState.h"
#include "io/Files.h"
#include "io/Registry.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kProfilesKey = "Profiles";
constexpr const char* kCurrentProfileKey = "CurrentProfile";
constexpr const char* kNobody = "Nobody";
constexpr char kListSeparator = ',';

String DataFolder()
{
    const RunState* run = RunState::Current();
    return run ? run->mDataFolder : String();
}

String ProfilesFolder()
{
    return Sprintf("%s/Profiles/", DataFolder());
}

// Two names keep their files in one folder when they are the same name, or when the file
// system (one that ignores letter case) takes both for one folder that exists.
bool SameFolder(const char* a, const char* b)
{
    if (strcmp(a, b) == 0)
        return true;
    if (DataFolder().mLength == 0)
        return false;
    std::error_code error;
    const std::string folder = static_cast<const char*>(ProfilesFolder());
    return std::filesystem::equivalent(folder + a, folder + b, error) && !error;
}

// The file's path with '/' only and without empty, "." or ".." components.
std::string ConfinedRelativePath(const char* file)
{
    std::string path;
    std::string part;
    for (const char* p = file;; ++p)
    {
        if (*p && *p != '/' && *p != '\\')
        {
            part += *p;
            continue;
        }
        if (!part.empty() && part != "." && part != "..")
            path += (path.empty() ? "" : "/") + part;
        part.clear();
        if (!*p)
            return path;
    }
}

// The items of a ','-separated list; empty items are passed over, so a damaged or
// hand-edited list keeps every name it holds.
std::vector<std::string> ListItems(const char* list)
{
    std::vector<std::string> items;
    std::string text(list);
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = std::min(text.find(kListSeparator, start), text.size());
        if (end > start)
            items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

} // namespace

ProfileManager::ProfileManager() = default;

ProfileManager::~ProfileManager()
{
    DeleteNames();
}

bool ProfileManager::IsValidProfileName(const char* name)
{
    if (!name || !*name || name[0] == '.')
        return false;
    int length = 0;
    bool blank = true;
    for (const char* p = name; *p; ++p, ++length)
    {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (byte < 32 || byte == 127 || byte == '/' || byte == '\\' || byte == kListSeparator)
            return false;
        blank = blank && byte == ' ';
    }
    return !blank && length <= kMaxProfileNameLength;
}

void ProfileManager::Open(String path)
{
    mSettingsPath = path;
    Registry settings;
    settings.Open(mSettingsPath);
    String list = settings.GetString(kProfilesKey);
    String current = settings.GetString(kCurrentProfileKey);
    settings.Close();

    mCurrentProfile = "";
    if (IsValidProfileName(current))
        mCurrentProfile = current;
    else if (current.mLength > 0)
        gOut.Out("Ignoring the current profile \"%s\": not a valid profile name",
                 static_cast<const char*>(current));
    for (const std::string& name : ListItems(list))
    {
        if (!IsValidProfileName(name.c_str()))
            gOut.Out("Ignoring the profile \"%s\": not a valid profile name", name.c_str());
        // A second entry for one folder would share, and on deletion take, the first's files.
        else if (IsFolderListed(name.c_str()))
            gOut.Out("Ignoring the profile \"%s\": it is listed already", name.c_str());
        else
            mProfiles.Append(new String(name.c_str()));
    }
    if (mCurrentProfile.mLength == 0 && mProfiles.mCount > 0)
        mCurrentProfile = ProfileAt(0);
    mOpened = true;
}

void ProfileManager::Freshen()
{
    const RunState* run = RunState::Current();
    if (!mOpened || !run)
        return;
    String joined = "";
    for (int i = 0; i < mProfiles.mCount; ++i)
    {
        if (i > 0)
            joined += kListSeparator;
        joined += ProfileAt(i);
    }
    Registry settings;
    settings.Open(run->mSettingsFile);
    settings.SetString(kProfilesKey, joined);
    settings.SetString(kCurrentProfileKey, mCurrentProfile);
    settings.Close();
}

void ProfileManager::Close()
{
    Freshen();
    DeleteNames();
    mOpened = false;
}

bool ProfileManager::AddProfile(String name)
{
    if (!IsValidProfileName(name))
    {
        gOut.Out("Refusing the profile name \"%s\"", static_cast<const char*>(name));
        return false;
    }
    String candidate = name;
    int counter = 2;
    for (bool taken = true; taken;)
    {
        String suffix;
        taken = false;
        for (int i = 0; i < mProfiles.mCount; ++i)
        {
            if (ProfileAt(i).CompareI(candidate) != 0)
                continue;
            suffix = Sprintf("%d", counter++);
            taken = true;
        }
        if (taken)
            candidate = name + suffix;
    }
    if (!IsValidProfileName(candidate))
    {
        gOut.Out("Refusing the profile name \"%s\": too long", static_cast<const char*>(candidate));
        return false;
    }
    mProfiles.Append(new String(candidate));
    mCurrentProfile = candidate;
    mNewProfile = true;
    mChanged = true;
    return true;
}

void ProfileManager::DeleteProfile(int index)
{
    mNewProfile = false;
    String* name = static_cast<String*>(mProfiles.Fetch(index));
    if (!name)
        return;
    mProfiles.Remove(index);
    // A profile folder that is a symbolic link is removed as a link, never followed; a folder
    // another listed profile keeps its files in stays.
    if (IsValidProfileName(*name) && DataFolder().mLength > 0 && !IsFolderListed(*name))
        DeleteDirectory(ProfilesFolder() + *name);
    if (mCurrentProfile.CompareI(*name) == 0)
        mCurrentProfile = mProfiles.mCount > 0 ? ProfileAt(0) : String("");
    delete name;
    mChanged = true;
}

void ProfileManager::SetCurrentProfile(int index)
{
    if (index < 0 || index >= mProfiles.mCount)
        return;
    String name = ProfileAt(index);
    if (mCurrentProfile.CompareI(name) != 0)
        mNewProfile = false;
    mCurrentProfile = name;
}

String ProfileManager::GetProfile(int index)
{
    return ProfileAt(index);
}

int ProfileManager::GetProfileNumber()
{
    // Names that differ only in letter case are profiles of their own, in folders of their own.
    for (int i = 0; i < mProfiles.mCount; ++i)
        if (ProfileAt(i).CompareS(mCurrentProfile) == 0)
            return i;
    for (int i = 0; i < mProfiles.mCount; ++i)
        if (ProfileAt(i).CompareI(mCurrentProfile) == 0)
            return i;
    return -1;
}

bool ProfileManager::DoesProfileNameExist(String name)
{
    for (int i = 0; i < mProfiles.mCount; ++i)
        if (ProfileAt(i).CompareI(name) == 0)
            return true;
    return false;
}

String ProfileManager::GetCurrentProfileDir()
{
    if (!IsValidProfileName(mCurrentProfile))
        mCurrentProfile = kNobody;
    if (DataFolder().mLength == 0)
        return String();
    MakeDirectory(ProfilesFolder());
    String folder = ProfilesFolder() + mCurrentProfile;
    MakeDirectory(folder + "/");
    return folder;
}

String ProfileManager::PointAtProfile(String file)
{
    String folder = GetCurrentProfileDir();
    if (folder.mLength == 0)
        return String();
    return folder + "/" + ConfinedRelativePath(file).c_str();
}

bool ProfileManager::IsFolderListed(const char* name)
{
    for (int i = 0; i < mProfiles.mCount; ++i)
        if (SameFolder(ProfileAt(i), name))
            return true;
    return false;
}

String ProfileManager::ProfileAt(int index)
{
    String* name = static_cast<String*>(mProfiles.Fetch(index));
    return name ? *name : String();
}

void ProfileManager::DeleteNames()
{
    for (int i = 0; i < mProfiles.mCount; ++i)
        delete static_cast<String*>(mProfiles.Fetch(i));
    mProfiles.Clear();
}
