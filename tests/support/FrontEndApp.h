// FrontEndApp: the game's application object for menu and dialog tests without a window. Its
// per-user folder is a temporary one with the profile list opened and the high-score table
// set up as at start-up; the menu pictures, fonts and button sounds are loaded from the resource
// folder, and the control states are set by hand, one update at a time.
#pragma once

#include <initializer_list>
#include <string>

#include "ScriptedInput.h"
#include "TempFolder.h"
#include "ZubBrovaneApp.h"

class FrontEndApp : public ZubBrovaneApp
{
public:
    // The resource folder becomes the working directory while the application lives.
    explicit FrontEndApp(const char* resourceFolder);
    ~FrontEndApp() override;

    // Adds profiles by name; the last one added is current.
    void AddProfiles(std::initializer_list<const char*> names);
    // Writes the current profile's "userstats.cfg".
    void WriteRecord(const std::string& lines);
    std::string ReadRecord() const;
    // The rows of "HS.CFG" as they are stored, "" when it has not been written.
    std::string ReadHighScoreFile() const;
    // Sets this update's control states: every control released and unchanged except the
    // ones given as held and the ones given as changed.
    void SetControls(std::initializer_list<int> held, std::initializer_list<int> changed);
    void ClearControls() { SetControls({}, {}); }

    TempFolder mFolder;
    WorkingDirectory mResources;
    ScriptedInput* mInput = nullptr;

private:
    void LoadFrontEndPictures();
    float mSavedVolume = 0.0f;
};
