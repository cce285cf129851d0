// The options dialog, headless over a game in play with the game's sounds on an output that
// plays nowhere, driven by scripted mouse clicks and keys: it opens on the current choices with
// the controls quiet; the sliders set the volumes at once and preview the pickup sound without
// overlapping it; window mode, joystick and size change only the choices until OK applies them;
// the key boxes take the next new key and show key code 0 as no key; the control keys reach
// "config.cfg" on OK and when the keyboard or credits page is left, the joystick choice only on
// OK; both menus run it modally and stay open under it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "core/Object.h"
#include "game/Board.h"
#include "game/Game.h"
#include "gfx/Graphics.h"
#include "screens/GameMenu.h"
#include "screens/Menu.h"
#include "screens/OptionsDialog.h"

namespace {

// Long after any earlier click, so a click is no double click.
constexpr unsigned int kLater = 5000;
constexpr int kKeyA = 97;
constexpr int kKeyB = 98;
constexpr int kSpace = 32;
const int kDefaultKeys[Control::Count] = {
    ControlStates::kDefaultUpKey,    ControlStates::kDefaultDownKey, ControlStates::kDefaultLeftKey,
    ControlStates::kDefaultRightKey, ControlStates::kDefaultJumpKey, ControlStates::kDefaultMenuKey,
};
const char* const kKeySettings[Control::Count] = {
    "UpControl", "DownControl", "LeftControl", "RightControl", "JumpControl", "MenuControl",
};

// The display state the dialog reads, put back after each test: no display is open here.
struct DisplayState
{
    bool mFullscreen = gG.mFullscreen;
    int mWidth = gG.mScreenWidth;
    int mHeight = gG.mScreenHeight;
    void Restore() const
    {
        gG.mFullscreen = mFullscreen;
        gG.mScreenWidth = mWidth;
        gG.mScreenHeight = mHeight;
    }
};

class OptionsDialogTest : public testing::Test
{
protected:
    OptionsDialogTest() : mDriver(GameSetup{GameMode::Normal, 1, false, {}, true})
    {
        mDriver.Hold("", 50);
        mDriver.RunScript();
    }
    ~OptionsDialogTest() override { mDisplay.Restore(); }

    ZubBrovaneApp& App() { return mDriver.App(); }
    OptionsDialog& Open()
    {
        mDialog = new OptionsDialog(&App());
        App().mGadgets += mDialog;
        mDialog->mDeleteOnCleanup = true;
        mDriver.Run(1);
        return *mDialog;
    }
    void Click(const Rect& r)
    {
        int x = int(r.mX + r.mWidth / 2.0f);
        int y = int(r.mY + r.mHeight / 2.0f);
        mDriver.Input().mTicks += kLater;
        mDriver.Input().Move(x, y);
        mDriver.Input().Press(x, y);
        mDriver.Input().Release(x, y);
        mDriver.Run(1);
    }
    void Click(const Button& button) { Click(button.mRect); }
    // Presses a mouse button at the first x, moves along the others and lets go at the last.
    void Drag(int y, std::vector<int> xs)
    {
        mDriver.Input().mTicks += kLater;
        mDriver.Input().Move(xs.front(), y);
        mDriver.Input().Press(xs.front(), y);
        for (int x : xs)
            mDriver.Input().Move(x, y);
        mDriver.Input().Release(xs.back(), y);
        mDriver.Run(1);
    }
    // Holds the keys for one update, then lets go.
    void PressKeys(std::vector<int> keys)
    {
        mDriver.Add(ScriptStep{"", keys, ""});
        mDriver.Hold("");
        mDriver.RunScript();
    }
    std::string Settings()
    {
        std::ifstream file(static_cast<const char*>(App().mSettingsFile), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool SettingsHold(const std::string& entry)
    {
        return Settings().find(entry + "\r\n") != std::string::npos;
    }
    int PlayingPickups()
    {
        int playing = 0;
        for (auto& instance : App().mSoundGetBomb.mInstanceList)
            playing += instance->IsPlaying();
        return playing;
    }

    DisplayState mDisplay;
    GameDriver mDriver;
    OptionsDialog* mDialog = nullptr;
};

TEST_F(OptionsDialogTest, ItOpensOnTheCurrentChoicesWithTheControlsQuiet)
{
    struct Case
    {
        const char* mName;
        bool mFullscreen;
        bool mJoystick;
        int mWidth;
        int mHeight;
    };
    const Case cases[] = {
        {"full screen 800", true, false, 800, 600},
        {"window with the joystick", false, true, 640, 480},
        {"a size the dialog does not offer", false, false, 1280, 1024},
    };
    for (const Case& c : cases)
    {
        gG.mFullscreen = c.mFullscreen;
        gG.mScreenWidth = c.mWidth;
        gG.mScreenHeight = c.mHeight;
        App().mEnableJoystick = c.mJoystick;
        mDriver.Hold("J", 3);
        mDriver.RunScript();
        ASSERT_TRUE(App().mControlPressed[Control::Jump]);
        auto* dialog = new OptionsDialog(&App());
        App().mGadgets += dialog;
        EXPECT_FALSE(App().mControlPressed[Control::Jump]) << c.mName << ": quiet at once";
        mDriver.Hold("J", 3);
        mDriver.RunScript();
        EXPECT_FALSE(App().mControlPressed[Control::Jump]) << c.mName << ": and while open";
        EXPECT_EQ(dialog->mWindowed, !c.mFullscreen) << c.mName;
        EXPECT_EQ(dialog->mEnableJoystick, c.mJoystick) << c.mName;
        EXPECT_EQ(dialog->mScreenWidth, c.mWidth) << c.mName;
        EXPECT_EQ(dialog->mScreenHeight, c.mHeight) << c.mName;
        EXPECT_FLOAT_EQ(dialog->mSoundSlider.mValue, gAudio.mSoundVolume) << c.mName;
        EXPECT_FLOAT_EQ(dialog->mMusicSlider.mValue, gAudio.mMusicVolume) << c.mName;
        dialog->Kill();
        mDriver.Run(2);
        EXPECT_FALSE(App().ControlsBlocked())
            << c.mName << ": the controls are back once it has gone";
    }
}

TEST_F(OptionsDialogTest, TheSlidersSetTheVolumesAtOnceAndPreviewWithoutOverlap)
{
    gAudio.SetSoundVolume(1.0f, true);
    gAudio.SetMusicVolume(1.0f);
    OptionsDialog& dialog = Open();
    // Each thumb stands at the right end: its centre 15 pixels from the slider's end.
    Drag(175, {585, 580, 456});
    EXPECT_NEAR(gAudio.mSoundVolume, 134.0f / 258.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dialog.mSoundSlider.mValue, gAudio.mSoundVolume);
    EXPECT_EQ(PlayingPickups(), 1) << "the pickup previews the new volume";
    ASSERT_TRUE(dialog.mPreviewSound->IsPlaying());
    // The thumb moves by as much as the mouse after the drag has started.
    Drag(175, {456, 450, 330});
    EXPECT_NEAR(gAudio.mSoundVolume, 14.0f / 258.0f, 1e-4f);
    EXPECT_EQ(PlayingPickups(), 1) << "while it plays, moves change the volume silently";
    Drag(205, {585, 580, 320});
    EXPECT_NEAR(gAudio.mMusicVolume, 0.0f, 1e-4f) << "dragged past the left end";
    EXPECT_NEAR(gAudio.mSoundVolume, 14.0f / 258.0f, 1e-4f)
        << "the music slider leaves sound alone";
}

TEST_F(OptionsDialogTest, WindowJoystickAndSizeChangeOnlyTheChoicesUntilOk)
{
    gG.mFullscreen = true;
    gG.mScreenWidth = 800;
    gG.mScreenHeight = 600;
    OptionsDialog& dialog = Open();
    Click(dialog.mWindowedButton);
    Click(dialog.mJoystickButton);
    Click(dialog.mRes1024Button);
    EXPECT_TRUE(dialog.mWindowed);
    EXPECT_TRUE(dialog.mEnableJoystick);
    EXPECT_EQ(dialog.mScreenWidth, 1024);
    EXPECT_EQ(dialog.mScreenHeight, 768);
    EXPECT_TRUE(gG.mFullscreen) << "nothing is applied before OK";
    EXPECT_EQ(gG.mScreenWidth, 800);
    EXPECT_FALSE(App().mEnableJoystick);
    EXPECT_FALSE(SettingsHold("EnableJoystick=true"));
    Click(dialog.mRes640Button);
    Click(dialog.mRes800Button);
    EXPECT_EQ(dialog.mScreenWidth, 800) << "the last size clicked";
    dialog.mThrottleResult = -1;
    Click(dialog.mOkButton);
    EXPECT_EQ(dialog.mThrottleResult, 0) << "OK ends the dialog's run";
    EXPECT_FALSE(gG.mFullscreen);
    EXPECT_EQ(gG.mScreenWidth, 800);
    EXPECT_TRUE(App().mEnableJoystick);
    EXPECT_TRUE(SettingsHold("EnableJoystick=true"));
    EXPECT_TRUE(SettingsHold("JumpControl=32"));
}

TEST_F(OptionsDialogTest, AKeyBoxTakesTheNextNewKey)
{
    struct Case
    {
        const char* mName;
        int mControl;
        std::vector<int> mKeys;
        // DONE is clicked between arming and the key press.
        bool mLeft;
        int mKey;
    };
    const Case cases[] = {
        {"the next key", Control::Jump, {kKeyA}, false, kKeyA},
        {"two keys at once: the lower code", Control::Menu, {kKeyB, kKeyA}, false, kKeyA},
        {"a key another control has", Control::Up, {kSpace}, false, kSpace},
        {"a capture left with DONE takes nothing", Control::Left, {kKeyA}, true, 276},
    };
    for (const Case& c : cases)
    {
        for (int control = 0; control < Control::Count; ++control)
            *App().ControlKey(control) = kDefaultKeys[control];
        OptionsDialog& dialog = Open();
        Click(dialog.mKeysButton);
        ASSERT_TRUE(dialog.mKeysPage) << c.mName;
        Click(dialog.mKeyButtons[c.mControl]);
        EXPECT_EQ(dialog.mCaptureTarget, App().ControlKey(c.mControl)) << c.mName;
        if (c.mLeft)
            Click(dialog.mDoneButton);
        PressKeys(c.mKeys);
        EXPECT_EQ(*App().ControlKey(c.mControl), c.mKey) << c.mName;
        EXPECT_EQ(dialog.mCaptureTarget, nullptr) << c.mName;
        PressKeys({kKeyB});
        EXPECT_EQ(*App().ControlKey(c.mControl), c.mKey) << c.mName << ": one key per capture";
        if (!c.mLeft)
            Click(dialog.mDoneButton);
        EXPECT_FALSE(dialog.mKeysPage) << c.mName;
        EXPECT_TRUE(
            SettingsHold(std::string(kKeySettings[c.mControl]) + "=" + std::to_string(c.mKey)))
            << c.mName << ": leaving the page saves the keys\n"
            << Settings();
        dialog.Kill();
        mDriver.Run(2);
    }
}

TEST(OptionsKeyText, AKeyBoxNamesItsKeyAndCodeZeroAsNoKey)
{
    const struct
    {
        int mKey;
        const char* mText;
    } cases[] = {
        {0, "NONE"}, {32, "SPACE"}, {97, "A"}, {273, "UP ARROW"}, {268, "???"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(OptionsDialog::KeyText(c.mKey), c.mText) << c.mKey;
}

TEST_F(OptionsDialogTest, LeavingTheCreditsSavesTheKeysButNotAJoystickChoiceMadeBeforeOk)
{
    OptionsDialog& dialog = Open();
    Click(dialog.mJoystickButton);
    App().mDownControl = kKeyB;
    Click(dialog.mCreditsButton);
    EXPECT_TRUE(dialog.mCreditsPage);
    Click(dialog.mWindowedButton.mRect);
    EXPECT_EQ(dialog.mWindowed, !gG.mFullscreen) << "the main page's buttons are gone";
    Click(dialog.mDoneButton);
    EXPECT_FALSE(dialog.mCreditsPage);
    EXPECT_TRUE(SettingsHold("DownControl=98"));
    EXPECT_TRUE(SettingsHold("EnableJoystick=false"));
    EXPECT_TRUE(dialog.mEnableJoystick) << "the choice stays for OK";
}

// Watches every update of an options dialog's modal run, checks what must hold while it is
// open and closes it with OK after a while; the application's object list owns it.
class OptionsWatch : public Object
{
public:
    OptionsWatch(ZubBrovaneApp& app, std::function<bool()> holds) : mApp(app), mHolds(holds)
    {
        mApp.mObjects += this;
    }
    // The application's list only borrows it.
    ~OptionsWatch() override { mApp.mObjects -= this; }
    void Update() override
    {
        OptionsDialog* dialog = Open();
        if (!dialog)
            return;
        mHeld = mHeld && mHolds();
        mControlsQuiet = mControlsQuiet && !mApp.mControlPressed[Control::Jump];
        if (++mUpdatesOpen == kUpdatesBeforeOk)
            dialog->Notify(&dialog->mOkButton);
    }
    // The dialog, a top-level gadget or a child of the main menu, while it is open.
    OptionsDialog* Open()
    {
        GadgetManager* lists[] = {&mApp.mGadgets,
                                  mApp.mGameMenu ? mApp.mGameMenu->mChildren : nullptr};
        for (GadgetManager* list : lists)
        {
            if (!list)
                continue;
            for (Gadget* g : ListWalk<Gadget>(list->mList, LIST_SITE))
                if (auto* dialog = dynamic_cast<OptionsDialog*>(g); dialog && !g->mKilled)
                    return dialog;
        }
        return nullptr;
    }
    static constexpr int kUpdatesBeforeOk = 20;
    ZubBrovaneApp& mApp;
    std::function<bool()> mHolds;
    int mUpdatesOpen = 0;
    bool mHeld = true;
    bool mControlsQuiet = true;
};

TEST(OptionsFromTheMenus, BothMenusRunItModallyAndStayOpenUnderIt)
{
    struct Case
    {
        const char* mName;
        bool mMainMenu;
        // Controls held in each update; Jump is held on into the dialog, where it must reach
        // neither the hero nor the menu.
        std::vector<std::string> mSteps;
        // What must hold while the dialog is open, and afterwards.
        std::function<bool(ZubBrovaneApp&)> mWhileOpen;
        std::function<bool(ZubBrovaneApp&)> mAfter;
    };
    auto inGameMenuOpen = [](ZubBrovaneApp& app) {
        Game* game = app.mGame;
        return game && game->mMenu && !game->mMenu->mClosing && game->mBoard->mPauseCount > 0;
    };
    const Case cases[] = {
        {"in-game menu: Down to options",
         false,
         {"M", "", "D", "", "J", "", "J", "J", "J", "J", "J"},
         inGameMenuOpen,
         inGameMenuOpen},
        {"main menu: Left from the normal game to options",
         true,
         {"R", "", "L", "", "J", "", "J", "J", "J", "J", "J"},
         [](ZubBrovaneApp& app) { return app.mGameMenu && app.mGameMenu->mDialogOpen; },
         [](ZubBrovaneApp& app) {
             return app.mGameMenu && !app.mGameMenu->mDialogOpen && !app.mGame;
         }},
    };
    for (const Case& c : cases)
    {
        GameDriver driver(GameSetup{GameMode::Normal, 1, false, {}, false});
        ZubBrovaneApp& app = driver.App();
        app.mProfileManager.Open(app.mSettingsFile);
        app.mProfileManager.AddProfile("Ada");
        driver.Hold("", 50);
        driver.RunScript();
        if (c.mMainMenu)
        {
            app.GoGameMenu();
            driver.Run(3);
        }
        auto watch =
            std::make_unique<OptionsWatch>(app, [&app, &c]() { return c.mWhileOpen(app); });
        for (const std::string& step : c.mSteps)
            driver.Hold(step);
        driver.RunScript();
        driver.Run(3);
        EXPECT_EQ(watch->mUpdatesOpen, OptionsWatch::kUpdatesBeforeOk) << c.mName;
        EXPECT_TRUE(watch->mHeld) << c.mName;
        EXPECT_TRUE(watch->mControlsQuiet) << c.mName;
        EXPECT_EQ(watch->Open(), nullptr) << c.mName;
        EXPECT_TRUE(c.mAfter(app)) << c.mName;
        EXPECT_FALSE(app.ControlsBlocked()) << c.mName;
    }
}

} // namespace
