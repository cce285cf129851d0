// The options dialog in a window (under Xvfb), over a game in play with every picture loaded:
// OK with a new window size re-creates the display and the game is drawn again, every picture
// and text of it exactly as before once the size is back; the choices made reach "config.cfg"
// when the game ends; the check marks show on the main page, and the keyboard page draws its
// boxes and DONE button in the main page's look, the armed box green.
#include <gtest/gtest.h>

#include <string>

#include "FrameCapture.h"
#include "LoadedApp.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "game/Game.h"
#include "gfx/Graphics.h"
#include "platform/Keyboard.h"
#include "screens/OptionsDialog.h"

namespace {

constexpr int kKeyA = 97;
// Pixels this far apart around a probe: a flat patch keeps its colour when the page is scaled.
constexpr int kPatch = 4;
constexpr int kProbeStep = 40;

class OptionsDisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RequireWindowSystem("drawing needs a window system");
        if (IsSkipped() || HasFatalFailure())
            return;
        mApp = std::make_unique<LoadedApp>(ZUB_RESOURCE_DIR);
    }

    ZubBrovaneApp& App() { return **mApp; }
    // A game on the learn-to-play board, the how-to-play picture and the banner gone.
    void StartGame()
    {
        App().mShowTutorial = false;
        App().GoGame(GameMode::Normal);
        Game& game = *App().mGame;
        game.mIntroZoom = Game::kIntroZoomEnd;
        game.mBannerAlpha = 0.0f;
        for (int update = 0; update < 30; ++update)
            App().mGadgets.Update();
    }
    OptionsDialog& Open()
    {
        auto* dialog = new OptionsDialog(&App());
        App().mGadgets += dialog;
        return *dialog;
    }
    // What OK applies, chosen as a player would; the dialog is killed, as its caller does.
    void ApplyWindow(Button OptionsDialog::*size)
    {
        OptionsDialog& dialog = Open();
        if (!dialog.mWindowed)
            dialog.Notify(&dialog.mWindowedButton);
        dialog.Notify(&(dialog.*size));
        dialog.Notify(&dialog.mOkButton);
        dialog.Kill();
    }

    std::unique_ptr<LoadedApp> mApp;
};

bool Dark(const PagePixel& p)
{
    return p[0] < 80 && p[1] < 80 && p[2] < 110;
}

bool Light(const PagePixel& p)
{
    return p[0] > 140 && p[1] > 140 && p[2] > 140;
}

// Some pixel of the rectangle from (left, top) to (right, bottom) is light.
bool LightIn(const FrameCapture& frame, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Light(frame.Pixel(x, y)))
                return true;
    return false;
}

bool FlatAround(const FrameCapture& frame, int x, int y)
{
    PagePixel centre = frame.Pixel(x, y);
    for (int dx : {-kPatch, kPatch})
        for (int dy : {-kPatch, kPatch})
            if (frame.Pixel(x + dx, y + dy) != centre)
                return false;
    return true;
}

TEST_F(OptionsDisplayTest, OkWithANewWindowSizeDrawsTheGameAgain)
{
    StartGame();
    FrameCapture before = FrameCapture::Render(App());
    ASSERT_FALSE(before.IsBlank());
    int generation = gG.mContextGeneration;

    ApplyWindow(&OptionsDialog::mRes640Button);
    ASSERT_NE(gG.mContextGeneration, generation) << "a new display was made";
    FrameCapture small = FrameCapture::Render(App());
    EXPECT_EQ(small.mWidth, 640);
    EXPECT_EQ(small.mHeight, 480);
    for (int y = kPatch; y < FrameCapture::kPageHeight - kPatch; y += kProbeStep)
    {
        for (int x = kPatch; x < FrameCapture::kPageWidth - kPatch; x += kProbeStep)
        {
            if (!FlatAround(before, x, y))
                continue;
            EXPECT_TRUE(NearColour(small.Pixel(x, y), before.Pixel(x, y), 12))
                << "page " << x << ", " << y << ": " << ShowColour(small.Pixel(x, y))
                << " where it was " << ShowColour(before.Pixel(x, y));
        }
    }

    ApplyWindow(&OptionsDialog::mRes800Button);
    FrameCapture after = FrameCapture::Render(App());
    ASSERT_EQ(after.mWidth, before.mWidth);
    if (after.mRGB != before.mRGB)
    {
        before.Save("options-before.png");
        after.Save("options-after.png");
        ADD_FAILURE() << "the page differs from what it was before the two changes "
                         "(options-before.png, options-after.png)";
    }
}

TEST_F(OptionsDisplayTest, TheChoicesReachTheSettingsFileWhenTheGameEnds)
{
    OptionsDialog& dialog = Open();
    dialog.mSoundSlider.mValue = 0.25f;
    dialog.Notify(&dialog.mSoundSlider);
    dialog.mMusicSlider.mValue = 0.5f;
    dialog.Notify(&dialog.mMusicSlider);
    dialog.Notify(&dialog.mJoystickButton);
    dialog.Notify(&dialog.mKeysButton);
    dialog.Notify(&dialog.mKeyButtons[Control::Jump]);
    uint8_t keys[Keyboard::kKeyCount] = {};
    gKeyboard.Poll(keys, Keyboard::kKeyCount);
    keys[kKeyA] = 1;
    gKeyboard.Poll(keys, Keyboard::kKeyCount);
    dialog.Update();
    dialog.Notify(&dialog.mDoneButton);
    dialog.Notify(&dialog.mRes640Button);
    dialog.Notify(&dialog.mOkButton);
    dialog.Kill();
    gKeyboard.Reset();
    std::string settings = mApp->CloseAndReadSettings();
    for (const char* entry :
         {"Audio::SoundVolume=0.250000", "Audio::MusicVolume=0.500000", "DX::ScreenWidth=640",
          "DX::ScreenHeight=480", "DX::Fullscreen=false", "EnableJoystick=true", "JumpControl=97"})
        EXPECT_NE(settings.find(std::string(entry) + "\r\n"), std::string::npos) << entry << " in\n"
                                                                                 << settings;
}

TEST_F(OptionsDisplayTest, TheMarksShowTheChoicesAndTheArmedBoxItsPrompt)
{
    StartGame();
    OptionsDialog& dialog = Open();
    dialog.mWindowed = true;
    dialog.mEnableJoystick = false;
    dialog.mScreenWidth = 800;
    FrameCapture main = FrameCapture::Render(App());
    struct Probe
    {
        const char* mName;
        int mX;
        int mY;
        bool mMarked;
    };
    const Probe probes[] = {
        {"window", 211, 237, true},    {"joystick", 211, 289, false},
        {"640 left", 210, 366, false}, {"800 left", 210, 389, true},
        {"800 right", 358, 389, true}, {"1024 right", 358, 413, false},
    };
    // A mark is the picture's white at 0.6 over the dialog: far brighter than an empty box.
    for (const Probe& p : probes)
        EXPECT_EQ(main.Pixel(p.mX, p.mY)[1] > 140, p.mMarked)
            << p.mName << ": " << ShowColour(main.Pixel(p.mX, p.mY));

    dialog.Notify(&dialog.mKeysButton);
    FrameCapture keys = FrameCapture::Render(App());
    // The boxes and the DONE button as the main page draws its own: white outlines round
    // dark wells, the key names bright in them.
    EXPECT_TRUE(Dark(keys.Pixel(520, 333))) << "a box's well: " << ShowColour(keys.Pixel(520, 333));
    EXPECT_TRUE(Light(keys.Pixel(335, 333))) << "its outline: " << ShowColour(keys.Pixel(335, 333));
    EXPECT_TRUE(LightIn(keys, 340, 328, 440, 343)) << "the Jump key's name";
    EXPECT_TRUE(Light(keys.Pixel(341, 448)))
        << "DONE's outline: " << ShowColour(keys.Pixel(341, 448));
    EXPECT_TRUE(Dark(keys.Pixel(350, 448))) << "inside DONE: " << ShowColour(keys.Pixel(350, 448));
    dialog.Notify(&dialog.mKeyButtons[Control::Jump]);
    FrameCapture armed = FrameCapture::Render(App());
    const PagePixel green{88, 154, 99};
    EXPECT_TRUE(NearColour(armed.Pixel(520, 333), green, 3))
        << "the armed box is green: " << ShowColour(armed.Pixel(520, 333));
    EXPECT_TRUE(Dark(armed.Pixel(520, 308))) << "the box above is not armed";
}

} // namespace
