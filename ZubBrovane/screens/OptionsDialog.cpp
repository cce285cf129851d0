// OptionsDialog: the three pages, their hot areas laid over the dialog's pictures, the volumes
// and display choices, the key capture and the credits.
#include "screens/OptionsDialog.h"

#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "platform/Keyboard.h"
#include "screens/ModalDialog.h"

const Color OptionsDialog::kGreen(88.0f / 255.0f, 154.0f / 255.0f, 99.0f / 255.0f, 1.0f);

namespace {

const Rect kSoundSliderRect(312.0f, 163.0f, 288.0f, 24.0f);
const Rect kMusicSliderRect(312.0f, 193.0f, 288.0f, 24.0f);
constexpr float kThumbWidth = 30.0f;
constexpr float kThumbHeight = 15.0f;

const Rect kOkRect(417.0f, 393.0f, 183.0f, 76.0f);
const Rect kCreditsRect(416.0f, 323.0f, 182.0f, 65.0f);
const Rect kKeysRect(472.0f, 228.0f, 133.0f, 49.0f);
const Rect kWindowedRect(200.0f, 227.0f, 256.0f, 22.0f);
const Rect kJoystickRect(200.0f, 278.0f, 256.0f, 22.0f);
const Rect kRes640Rect(221.0f, 356.0f, 157.0f, 20.0f);
const Rect kRes800Rect(221.0f, 379.0f, 157.0f, 20.0f);
const Rect kRes1024Rect(221.0f, 403.0f, 157.0f, 20.0f);
const Rect kDoneRect(340.0f, 428.0f, 120.0f, 40.0f);
// The key boxes stand one under another.
constexpr float kKeyBoxX = 335.0f;
constexpr float kKeyBoxTop = 222.0f;
constexpr float kKeyRowStep = 25.0f;
constexpr float kKeyBoxWidth = 200.0f;
constexpr float kKeyBoxHeight = 23.0f;

// The main page's picture sits a little above the page's middle; its check marks are white
// squares in the picture's boxes.
constexpr float kPictureX = 400.0f;
constexpr float kPictureY = 295.0f;
constexpr int kMarkWidth = 10;
constexpr int kMarkHeight = 9;
const Point kWindowedMark(207.0f, 233.0f);
const Point kJoystickMark(207.0f, 285.0f);

// Each screen size is marked in two boxes, either side of its label.
struct SizeChoice
{
    Button OptionsDialog::*mButton;
    int mWidth;
    int mHeight;
    float mMarkY;
};
const SizeChoice kSizes[] = {
    {&OptionsDialog::mRes640Button, 640, 480, 362.0f},
    {&OptionsDialog::mRes800Button, 800, 600, 385.0f},
    {&OptionsDialog::mRes1024Button, 1024, 768, 409.0f},
};
constexpr float kSizeMarkLeft = 206.0f;
constexpr float kSizeMarkRight = 354.0f;

constexpr float kTextAlpha = 0.6f;
constexpr float kHeadingAlpha = 0.4f;
constexpr float kHoverAlpha = 0.5f;
constexpr float kPressedAlpha = 1.0f;
constexpr float kFullVolume = 1.0f;

constexpr float kCentreX = 400.0f;
constexpr float kTitleY = 145.0f;

// The keyboard page's boxes and its DONE button are drawn as the main page's picture draws
// its boxes and buttons: white outlines, here round dark wells that keep the key names
// readable; a box waiting for its key turns green.
constexpr float kOutlineWidth = 2.0f;
const Color kWell(0.0f, 0.0f, 0.0f, 0.45f);
constexpr float kKeyNameAlpha = 0.9f;
const char* const kNoKeyText = "NONE";

struct CreditLine
{
    const char* mText;
    float mY;
    float mAlpha;
};

const CreditLine kCredits[] = {
    {"GAME CREDITS", kTitleY, kTextAlpha},
    {"PROGRAMMING", 180.0f, kHeadingAlpha},
    {"THE ZUB BROVANE TEAM", 200.0f, kTextAlpha},
    {"AT MOLTARKEN", 220.0f, kTextAlpha},
    {"MUSIC", 260.0f, kHeadingAlpha},
    {"THE ZUB BROVANE TEAM", 280.0f, kTextAlpha},
    {"ART AND SOUND", 320.0f, kHeadingAlpha},
    {"THE ZUB BROVANE TEAM", 340.0f, kTextAlpha},
    {"SPECIAL THANKS", 380.0f, kHeadingAlpha},
    {"EVERYONE WHO PLAYS", 400.0f, kTextAlpha},
};

// The keyboard page's labels, right-aligned before the boxes, in Control order.
const char* const kKeyLabels[Control::Count] = {
    "UP:", "DOWN:", "LEFT:", "RIGHT:", "JUMP:", "MENU:"};
constexpr float kLabelRight = 320.0f;
constexpr float kLabelTop = 225.0f;
constexpr float kKeyNameX = 340.0f;
// "PRESS KEY" stands this far into the box being captured.
constexpr float kPromptInsetX = 5.0f;
constexpr float kPromptInsetY = 3.0f;

Color White(float alpha)
{
    return Color(1.0f, 1.0f, 1.0f, alpha);
}

float HoverAlpha(const Button& button)
{
    return button.mDown ? kPressedAlpha : kHoverAlpha;
}

void FillRect(const Rect& r)
{
    gG.FillRect(r.mX, r.mY, r.mWidth, r.mHeight);
}

// A frame of the given width just inside the rectangle.
void Outline(const Rect& r, float width)
{
    gG.FillRect(r.mX, r.mY, r.mWidth, width);
    gG.FillRect(r.mX, r.Bottom() - width, r.mWidth, width);
    gG.FillRect(r.mX, r.mY + width, width, r.mHeight - 2.0f * width);
    gG.FillRect(r.Right() - width, r.mY + width, width, r.mHeight - 2.0f * width);
}

Rect KeyBox(int control)
{
    return Rect(kKeyBoxX, kKeyBoxTop + kKeyRowStep * float(control), kKeyBoxWidth, kKeyBoxHeight);
}

void SetUpSlider(Slider& slider, const Rect& rect, float value)
{
    slider.Size(rect);
    slider.mInvisible = false;
    slider.mThumbWidth = kThumbWidth;
    slider.mThumbHeight = kThumbHeight;
    slider.mThumbColor = OptionsDialog::kGreen;
    slider.mThumbHoverColor = OptionsDialog::kGreen;
    slider.mThumbDragColor = OptionsDialog::kGreen;
    slider.mValue = value;
}

} // namespace

OptionsDialog::OptionsDialog(ZubBrovaneApp* app) : mApp(app), mControlBlock(*app)
{
    Size();
    SetUpSlider(mSoundSlider, kSoundSliderRect, gAudio.mSoundVolume);
    SetUpSlider(mMusicSlider, kMusicSliderRect, gAudio.mMusicVolume);
    mPreviewSound = mApp->mSoundGetBomb.GetSoundInstance();
    ShowMainPage();
    mWindowed = !gG.mFullscreen;
    mEnableJoystick = mApp->mEnableJoystick;
    mScreenWidth = gG.mScreenWidth;
    mScreenHeight = gG.mScreenHeight;
    FXImage mark;
    mark.MakeBlank(kMarkWidth, kMarkHeight, true);
    mark.Fill(White(1.0f), true);
    mMark.Load(&mark);
}

void OptionsDialog::Attach(Button& button, const Rect& rect)
{
    button.Size(rect);
    button.SetClickSound(&mApp->mSoundClickButton);
    button.SetHiliteSound(&mApp->mSoundHilite);
    button.SetNotify(this, true);
}

void OptionsDialog::ShowMainPage()
{
    mSoundSlider.SetNotify(this, true);
    mMusicSlider.SetNotify(this, true);
    mPageButtons = {&mOkButton,       &mCreditsButton, &mKeysButton,   &mWindowedButton,
                    &mJoystickButton, &mRes640Button,  &mRes800Button, &mRes1024Button};
    const Rect* rects[] = {&kOkRect,       &kCreditsRect, &kKeysRect,   &kWindowedRect,
                           &kJoystickRect, &kRes640Rect,  &kRes800Rect, &kRes1024Rect};
    for (size_t i = 0; i < mPageButtons.size(); ++i)
        Attach(*mPageButtons[i], *rects[i]);
}

void OptionsDialog::HideMainPage()
{
    mCaptureTarget = nullptr;
    for (Button* button : mPageButtons)
        RemoveChildGadget(button);
    mPageButtons.clear();
    RemoveChildGadget(&mSoundSlider);
    RemoveChildGadget(&mMusicSlider);
}

void OptionsDialog::GoCredits()
{
    mCreditsPage = true;
    HideMainPage();
    Attach(mDoneButton, kDoneRect);
}

void OptionsDialog::GoCustomize()
{
    mKeysPage = true;
    HideMainPage();
    Attach(mDoneButton, kDoneRect);
    for (int control = 0; control < Control::Count; ++control)
        Attach(mKeyButtons[control], KeyBox(control));
}

void OptionsDialog::GoOptions()
{
    mApp->SaveControls();
    mKeysPage = false;
    mCreditsPage = false;
    mCaptureTarget = nullptr;
    RemoveChildGadget(&mDoneButton);
    for (Button& button : mKeyButtons)
        RemoveChildGadget(&button);
    ShowMainPage();
}

void OptionsDialog::Notify(void* sender)
{
    if (sender == &mSoundSlider)
    {
        gAudio.SetSoundVolume(mSoundSlider.mValue, true);
        // The pickup previews the volume, never over itself.
        if (mPreviewSound && !mPreviewSound->IsPlaying())
            mPreviewSound->Play(kFullVolume);
    }
    else if (sender == &mMusicSlider)
        gAudio.SetMusicVolume(mMusicSlider.mValue);
    else if (sender == &mOkButton)
    {
        gG.ChangeDisplayMode(mScreenWidth, mScreenHeight, !mWindowed);
        mApp->mEnableJoystick = mEnableJoystick;
        mApp->SaveControls();
        ThrottleRelease(0);
    }
    else if (sender == &mCreditsButton)
        GoCredits();
    else if (sender == &mWindowedButton)
        mWindowed = !mWindowed;
    else if (sender == &mJoystickButton)
        mEnableJoystick = !mEnableJoystick;
    else if (sender == &mKeysButton)
        GoCustomize();
    else if (sender == &mDoneButton)
        GoOptions();
    else
    {
        for (const SizeChoice& size : kSizes)
        {
            if (sender == &(this->*size.mButton))
            {
                mScreenWidth = size.mWidth;
                mScreenHeight = size.mHeight;
            }
        }
        for (int control = 0; control < Control::Count; ++control)
            if (sender == &mKeyButtons[control])
                mCaptureTarget = mApp->ControlKey(control);
    }
}

// The first key, by code, that went down in this update is taken, whatever it is and even
// when another control already has it.
void OptionsDialog::Update()
{
    if (!mCaptureTarget)
        return;
    for (int key = 0; key < Keyboard::kKeyCount; ++key)
    {
        if (gKeyboard.WentDown(key))
        {
            mApp->mSoundClickButton.PlayPitched(kCapturePitch, kFullVolume);
            *mCaptureTarget = key;
            mCaptureTarget = nullptr;
            return;
        }
    }
}

Rect OptionsDialog::OpaqueCover() const
{
    return DialogCover(mCover, mApp->mOptionsBkg);
}

void OptionsDialog::Draw()
{
    DrawDialogBackdrop(mApp->mOptionsBkg);
    if (mCreditsPage)
        DrawCreditsPage();
    else if (mKeysPage)
        DrawKeysPage();
    else
        DrawMainPage();
    gG.SetColor(White(1.0f));
}

void OptionsDialog::DrawMainPage()
{
    gG.SetColor(White(kTextAlpha));
    mApp->mOptions.Center(kPictureX, kPictureY);
    DrawMarks();
    DrawHover();
}

void OptionsDialog::DrawMarks()
{
    if (mWindowed)
        mMark.Draw(kWindowedMark.mX, kWindowedMark.mY);
    if (mEnableJoystick)
        mMark.Draw(kJoystickMark.mX, kJoystickMark.mY);
    for (const SizeChoice& size : kSizes)
    {
        if (size.mWidth != mScreenWidth)
            continue;
        mMark.Draw(kSizeMarkLeft, size.mMarkY);
        mMark.Draw(kSizeMarkRight, size.mMarkY);
    }
}

// The button under the mouse shows its part of the picture brighter, its mark included.
void OptionsDialog::DrawHover()
{
    for (Button* button : mPageButtons)
    {
        if (!button->mMouseOver)
            continue;
        const Rect& r = button->mRect;
        gG.Clip(float(int(r.mX)), float(int(r.mY)), float(int(r.mWidth)), float(int(r.mHeight)));
        gG.SetColor(White(HoverAlpha(*button)));
        mApp->mOptions.Center(kPictureX, kPictureY);
        if (button == &mWindowedButton && mWindowed)
            mMark.Draw(kWindowedMark.mX, kWindowedMark.mY);
        if (button == &mJoystickButton && mEnableJoystick)
            mMark.Draw(kJoystickMark.mX, kJoystickMark.mY);
        gG.SetColor(White(1.0f));
        DoDrawClip();
    }
}

void OptionsDialog::DrawCreditsPage()
{
    for (const CreditLine& line : kCredits)
    {
        gG.SetColor(White(line.mAlpha));
        mApp->mFont15.Center(line.mText, kCentreX, line.mY);
    }
    DrawDone();
}

// A button as the main page's are: outline and label in the page's white, once more over
// them while the mouse is over it.
void OptionsDialog::DrawDone()
{
    Font& font = mApp->mFont15;
    const Rect& r = mDoneButton.mRect;
    float textTop = r.mY + (r.mHeight - font.StringDimensions("DONE").mY) / 2.0f;
    gG.SetColor(White(kTextAlpha));
    Outline(r, kOutlineWidth);
    font.Center("DONE", kCentreX, textTop);
    if (!mDoneButton.mMouseOver)
        return;
    gG.SetColor(White(HoverAlpha(mDoneButton)));
    Outline(r, kOutlineWidth);
    font.Center("DONE", kCentreX, textTop);
}

void OptionsDialog::DrawKeysPage()
{
    Font& font = mApp->mFont15;
    gG.SetColor(White(kTextAlpha));
    font.Center("CUSTOMIZE KEYBOARD", kCentreX, kTitleY);
    for (int control = 0; control < Control::Count; ++control)
        font.Right(kKeyLabels[control], kLabelRight, kLabelTop + kKeyRowStep * float(control));
    DrawDone();
    for (int control = 0; control < Control::Count; ++control)
        DrawKeyBox(control);
}

void OptionsDialog::DrawKeyBox(int control)
{
    const Button& box = mKeyButtons[control];
    bool armed = mCaptureTarget == mApp->ControlKey(control);
    gG.SetColor(armed ? kGreen : kWell);
    FillRect(box.mRect);
    gG.SetColor(White(kTextAlpha));
    Outline(box.mRect, kOutlineWidth);
    Font& font = mApp->mFont15;
    float textTop = kLabelTop + kKeyRowStep * float(control);
    if (armed)
    {
        gG.SetColor(White(1.0f));
        font.Draw("PRESS KEY", box.mRect.mX + kPromptInsetX, box.mRect.mY + kPromptInsetY);
        return;
    }
    if (box.mMouseOver)
    {
        gG.SetColor(White(HoverAlpha(box)));
        Outline(box.mRect, kOutlineWidth);
    }
    gG.SetColor(White(box.mMouseOver ? 1.0f : kKeyNameAlpha));
    font.Draw(KeyText(*mApp->ControlKey(control)), kKeyNameX, textTop);
}

// Key code 0 is no key (a damaged settings file, or a key the platform cannot name), though
// the key-name table calls it a browser key.
const char* OptionsDialog::KeyText(int key)
{
    return key == kNoKey ? kNoKeyText : Keyboard::KeyName(key);
}
