// OptionsDialog: the settings dialog that the main menu and the in-game menu run modally. Its
// main page sets the sound and music volumes, which act at once, and the window mode, joystick
// and screen size, which OK applies; its keyboard page reassigns the six control keys and its
// credits page names who made the game. OK is the only way out.
#pragma once

#include <vector>

#include "game/ControlBlock.h"
#include "game/ControlStates.h"
#include "gfx/Sprite.h"
#include "ui/Button.h"
#include "ui/Gadget.h"
#include "ui/Slider.h"
#include "ui/SpriteCover.h"

class SoundInstance;
class ZubBrovaneApp;

class OptionsDialog : public Gadget
{
public:
    // Opens on the main page with the controls blocked, so that neither the hero nor a menu
    // reacts to the keys meant for the dialog.
    explicit OptionsDialog(ZubBrovaneApp* app);

    // Takes the key being captured on the keyboard page.
    void Update() override;
    // Nothing on the dialog moves by itself: it changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    // Its picture hides the page under it.
    Rect OpaqueCover() const override;
    void Notify(void* sender) override;

    // The main, credits and keyboard page; leaving the keyboard or credits page saves the
    // control keys.
    void GoOptions();
    void GoCredits();
    void GoCustomize();

    ZubBrovaneApp* mApp;
    mutable SpriteCover mCover;
    ControlBlock mControlBlock;
    Slider mSoundSlider;
    Slider mMusicSlider;
    // One channel of the bomb pickup, so that previews of the volume never overlap.
    SoundInstance* mPreviewSound = nullptr;
    // The main page's buttons, for their hover look; empty on the other pages.
    std::vector<Button*> mPageButtons;
    // The buttons have no pictures: they are hot areas over the dialog's pictures and texts.
    Button mOkButton;
    Button mKeysButton;
    Button mCreditsButton;
    Button mWindowedButton;
    Button mJoystickButton;
    Button mRes640Button;
    Button mRes800Button;
    Button mRes1024Button;
    Button mDoneButton;
    // The choices that OK applies.
    bool mWindowed = false;
    bool mEnableJoystick = false;
    int mScreenWidth = 0;
    int mScreenHeight = 0;
    Sprite mMark;
    bool mKeysPage = false;
    bool mCreditsPage = false;
    // One box per control, in Control order.
    Button mKeyButtons[Control::Count];
    // The application's key of the control being reassigned; null while no capture is armed.
    int* mCaptureTarget = nullptr;

    // The green of the slider thumbs and of a key box waiting for its key.
    static const Color kGreen;
    static constexpr float kCapturePitch = 1.25f;
    // The key code that stands for no key.
    static constexpr int kNoKey = 0;
    // What a key box shows for a key code: its name, or "NONE" for no key.
    static const char* KeyText(int key);

private:
    void Attach(Button& button, const Rect& rect);
    void ShowMainPage();
    void HideMainPage();
    void DrawMainPage();
    void DrawMarks();
    void DrawHover();
    void DrawCreditsPage();
    void DrawKeysPage();
    void DrawDone();
    void DrawKeyBox(int control);
};
