/*
 * Builds the game's application object for menu and dialog tests around a temporary per-user
 * folder. The constructor resets the keyboard, installs scripted input, points the data folder and
 * settings file into the temporary folder, opens the profiles from those settings, loads the
 * high-score table and the menu pictures, fonts and sounds, and sets the sound volume to 1. The
 * destructor restores the volume and resets the keyboard again. Profile records and the high-score
 * file are read as files of the temporary folder. SetControls overwrites every control's flags, so
 * a test sets them again before each update that needs input.
 */
#include "FrontEndApp.h"

#include "audio/Audio.h"
#include "platform/Keyboard.h"
#include "resources/ResourceTable.h"

// mFolder is declared before mResources, so the temporary folder is made before the working
// directory moves to the resource folder.
FrontEndApp::FrontEndApp(const char* resourceFolder) : mResources(resourceFolder)
{
    gKeyboard.Reset();
    mInput = &ScriptedInput::Install(*this);
    mMouseInWindow = true;
    mDataFolder = mFolder.Path().c_str();
    mSettingsFile = (mFolder / "config.cfg").c_str();
    mProfileManager.Open(mSettingsFile);
    mHighScoreList.SetScoreCount(kHighScoreCount);
    mHighScoreList.Load(PointAtWorkingDir(kHighScoreFile));
    LoadFrontEndPictures();
    // A silent game plays no sound at all; the volume is not what is tested here.
    mSavedVolume = gAudio.mSoundVolume;
    gAudio.mSoundVolume = 1.0f;
    // The event pump starts its double-click clock at its first run.
    ProcessThreadsafeMessages();
}

FrontEndApp::~FrontEndApp()
{
    gKeyboard.Reset();
    gAudio.mSoundVolume = mSavedVolume;
}

void FrontEndApp::LoadFrontEndPictures()
{
    struct StripRow
    {
        SpriteStrip* mStrip;
        ResourceId mId;
    };
    // Each strip is loaded under the file name and frame count that the loading table gives its
    // id.
    const StripRow strips[] = {
        {&mExitButton, ResourceId::ExitButton},
        {&mNormalGame, ResourceId::NormalGame},
        {&mProfileManagerButton, ResourceId::ProfileManagerButton},
        {&mHighScoreButton, ResourceId::HighScoreButton},
        {&mSurvivalButton, ResourceId::SurvivalButton},
        {&mDaredevilButton, ResourceId::DaredevilButton},
        {&mScrambledButton, ResourceId::ScrambledButton},
        {&mUltimateButton, ResourceId::UltimateButton},
        {&mMainMenuButton, ResourceId::MainMenuButton},
        {&mBigButton, ResourceId::BigButton},
        {&mOkButton, ResourceId::OkButton},
    };
    for (const StripRow& row : strips)
    {
        const ResourceEntry* entry = ResourceTable::Loading().Find(row.mId);
        row.mStrip->Load(entry->name, entry->frames);
    }
    mFont15.Load(kFont15, false);
    mFont30.Load(kFont30, false);
    mSoundClickButton.Load("sounds\\clickbutton", kDefaultSoundCount);
    mSoundHilite.Load("sounds\\hilite", kDefaultSoundCount);
    mSoundBuzzer.Load("sounds\\buzzer", kDefaultSoundCount);
}

void FrontEndApp::AddProfiles(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        mProfileManager.AddProfile(name);
    // Freshened once, after every name has been added.
    mProfileManager.Freshen();
}

void FrontEndApp::WriteRecord(const std::string& lines)
{
    // With a current profile named p1, the record is "Profiles/p1/userstats.cfg" inside the
    // temporary folder.
    mFolder.WriteFile(std::string("Profiles/") +
                          static_cast<const char*>(mProfileManager.mCurrentProfile) +
                          "/userstats.cfg",
                      lines);
}

std::string FrontEndApp::ReadRecord() const
{
    return mFolder.ReadFile(std::string("Profiles/") +
                            static_cast<const char*>(mProfileManager.mCurrentProfile) +
                            "/userstats.cfg");
}

std::string FrontEndApp::ReadHighScoreFile() const
{
    return mFolder.ReadFile(kHighScoreFile);
}

void FrontEndApp::SetControls(std::initializer_list<int> held, std::initializer_list<int> changed)
{
    // Every entry is cleared first, so SetControls({2}, {2}) leaves only control 2 pressed and
    // changed. Each number given must be below Control::Count.
    for (int c = 0; c < Control::Count; ++c)
        mControlPressed[c] = mControlChanged[c] = false;
    for (int c : held)
        mControlPressed[c] = true;
    for (int c : changed)
        mControlChanged[c] = true;
}
