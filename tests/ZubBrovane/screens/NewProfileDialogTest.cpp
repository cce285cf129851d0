// The new-profile dialog: which typed names become profiles (unsafe names included) against
// the stored list and the profile folders, "CADET" whenever a first profile would otherwise
// be missing, the characters the box refuses, and the controls it holds while open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "FrontEndApp.h"
#include "io/Registry.h"
#include "screens/NewProfileDialog.h"

namespace {

// Each test gets its own fixture, so its own app built on the resource folder, with no profiles
// stored until a test adds one.
class NewProfileDialogTest : public testing::Test
{
protected:
    // Registers the dialog in the app's gadget list and flags it for deletion on cleanup, so the
    // tests that open it never delete it themselves.
    NewProfileDialog* Open()
    {
        auto* dialog = new NewProfileDialog(&mApp);
        mApp.mGadgets += dialog;
        dialog->mDeleteOnCleanup = true;
        return dialog;
    }
    FrontEndApp mApp{ZUB_RESOURCE_DIR};
};

// Each case starts from its own empty per-user folder.
TEST(NewProfileDialogNames, TypedNamesBecomeProfilesOnlyWhenTheyAreSafeFolderNames)
{
    struct Case
    {
        const char* mName;
        const char* mExisting; // "" for none
        std::string mTyped;
        const char* mStored;  // the stored list afterwards
        const char* mCurrent; // the current profile afterwards
        // Whether OK killed the dialog; only the refused unsafe name beside an existing profile
        // keeps it open.
        bool mClosed;
    };
    // One character past the limit and exactly at it: the longest name is kept, the over-long one
    // falls back to "CADET" like any other refused first name.
    const std::string tooLong(ProfileManager::kMaxProfileNameLength + 1, 'x');
    const std::string longest(ProfileManager::kMaxProfileNameLength, 'y');
    const Case cases[] = {
        {"a first name", "", "Zed", "Zed", "Zed", true},
        {"nothing typed on a first start", "", "", "CADET", "CADET", true},
        {"a climb out of the folder", "", "../up", "CADET", "CADET", true},
        {"the folder itself", "", ".", "CADET", "CADET", true},
        {"the parent folder", "", "..", "CADET", "CADET", true},
        {"a hidden folder", "", ".zed", "CADET", "CADET", true},
        {"a slash", "", "a/b", "CADET", "CADET", true},
        {"a backslash", "", "a\\b", "CADET", "CADET", true},
        {"a list separator", "", "a,b", "CADET", "CADET", true},
        {"a control byte", "", "a\tb", "CADET", "CADET", true},
        {"an over-long name", "", tooLong, "CADET", "CADET", true},
        {"the longest name", "", longest, longest.c_str(), longest.c_str(), true},
        {"nothing typed beside a profile", "Ada", "", "Ada", "Ada", true},
        {"a taken name in other letters", "Ada", "ADA", "Ada,ADA2", "ADA2", true},
        {"an unsafe name beside a profile is refused", "Ada", "../x", "Ada", "Ada", false},
    };
    for (const Case& c : cases)
    {
        FrontEndApp app{ZUB_RESOURCE_DIR};
        // Tests the first character, so an empty name adds no profile.
        if (*c.mExisting)
            app.AddProfiles({c.mExisting});
        auto* dialog = new NewProfileDialog(&app);
        app.mGadgets += dialog;
        dialog->mDeleteOnCleanup = true;
        // Sets the text directly and sends the OK button to Notify, as a click on OK would,
        // without any typing or mouse input.
        dialog->mNameBox.mText = c.mTyped.c_str();
        dialog->Notify(&dialog->mOkButton);

        ProfileManager& profiles = app.mProfileManager;
        // Joins the names with commas, the same form the "Profiles" setting is compared in below,
        // e.g. "Ada,ADA2".
        std::string stored;
        for (int i = 0; i < profiles.mProfiles.mCount; ++i)
            stored += std::string(i ? "," : "") + static_cast<const char*>(profiles.GetProfile(i));
        EXPECT_EQ(stored, c.mStored) << c.mName;
        EXPECT_STREQ(profiles.mCurrentProfile, c.mCurrent) << c.mName;
        EXPECT_EQ(dialog->mKilled, c.mClosed) << c.mName;

        // A second, read-only registry reads the settings file back from disk, so these checks
        // pass only if the dialog saved it before returning.
        Registry settings;
        settings.mReadOnly = true;
        settings.Open(app.mSettingsFile);
        EXPECT_STREQ(settings.GetString("Profiles"), c.mStored) << c.mName << ": saved at once";
        EXPECT_STREQ(settings.GetString("CurrentProfile"), c.mCurrent) << c.mName;

        // Called for its effect before the folder is listed; the check below expects the current
        // profile's folder and nothing else under "Profiles".
        profiles.GetCurrentProfileDir();
        std::vector<std::string> folders = app.mFolder.Entries("Profiles");
        EXPECT_EQ(folders, std::vector<std::string>{c.mCurrent})
            << c.mName << ": the only folder made is the profile's own";
        // The root holds only these two entries, so a name such as "../up" or "a/b" made no folder
        // beside or above the profile folders.
        EXPECT_EQ(app.mFolder.Entries(""), (std::vector<std::string>{"Profiles", "config.cfg"}))
            << c.mName << ": nothing is made outside the profile folders";
    }
}

TEST_F(NewProfileDialogTest, TheBoxRefusesTheCharactersNoProfileNameMayHold)
{
    NewProfileDialog* dialog = Open();
    // Feeds the characters one at a time as typed keys; the slash, backslash and comma are dropped
    // and only "A" and "b" stay.
    for (char c : std::string("A/\\,b"))
        dialog->mNameBox.Char(c);
    EXPECT_STREQ(dialog->mNameBox.mText, "Ab");
    EXPECT_EQ(dialog->mNameBox.mRect, Rect(182.0f, 285.0f, 340.0f, 27.0f));
    EXPECT_EQ(dialog->mNameBox.mMaxWidth, 300);
    EXPECT_EQ(mApp.mKeyboardFocus, &dialog->mNameBox) << "typing goes to the box at once";
}

TEST_F(NewProfileDialogTest, EnterInTheBoxIsOkButNotOnAnEmptyBox)
{
    NewProfileDialog* dialog = Open();
    // Unlike OK on a first start, which stores "CADET", Enter on an empty box neither closes the
    // dialog nor adds a profile.
    dialog->mNameBox.KeyDown(SDLK_RETURN);
    EXPECT_FALSE(dialog->mKilled) << "Enter on an empty box does nothing";
    EXPECT_EQ(mApp.mProfileManager.mProfiles.mCount, 0);
    dialog->mNameBox.SetText("Zed");
    dialog->mNameBox.KeyDown(SDLK_RETURN);
    EXPECT_TRUE(dialog->mKilled);
    EXPECT_STREQ(mApp.mProfileManager.mCurrentProfile, "Zed");
}

TEST_F(NewProfileDialogTest, TheControlsAreBlockedWhileTheDialogExists)
{
    // Both flags are set before the dialog exists, so the checks below show that creating it
    // clears them.
    mApp.mControlPressed[Control::Jump] = mApp.mControlChanged[Control::Jump] = true;
    NewProfileDialog* dialog = Open();
    EXPECT_TRUE(mApp.ControlsBlocked());
    EXPECT_FALSE(mApp.mControlPressed[Control::Jump]) << "the flags are cleared at once";
    EXPECT_FALSE(mApp.mControlChanged[Control::Jump]);
    // The dialog leaves the gadget list before it is deleted, and once it is gone the controls are
    // no longer blocked.
    mApp.mGadgets -= dialog;
    delete dialog;
    EXPECT_FALSE(mApp.ControlsBlocked());
}

} // namespace
