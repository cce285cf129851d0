// Button pictures and set-up, presses, releases and the click rule.
#include "ui/Button.h"

#include <algorithm>

#include "audio/Sound.h"
#include "core/Math.h"
#include "gfx/SpriteStrip.h"
#include "shell/App.h"

namespace {
constexpr float kFullVolume = 1.0f;
// A picture whose width divides by this is cut into that many frames, else into four.
constexpr int kFramesWithoutDisabled = 3;
} // namespace

Button::Button()
{
    mName = "button";
    SetFingerCursor();
}

Button::~Button()
{
    DropOwnedStrip();
}

void Button::DropOwnedStrip()
{
    if (!mSharedStrip)
        delete mStrip;
    mStrip = nullptr;
    mSharedStrip = false;
    // The pick sprite was a frame of the strip.
    mPickSprite = nullptr;
}

void Button::MoveTo(Point p)
{
    mRect.mX = static_cast<float>(Trunc(p.mX));
    mRect.mY = static_cast<float>(Trunc(p.mY));
}

void Button::Attach(Gadget* owner, Sound* click, Sound* hilite)
{
    SetNotify(owner, true);
    SetClickSound(click);
    SetHiliteSound(hilite);
}

void Button::QuickSetup(Gadget* owner, SpriteStrip* strip, Point position, Sound* click,
                        Sound* hilite)
{
    MoveTo(position);
    SetSpriteStrip(strip);
    Attach(owner, click, hilite);
}

void Button::QuickSetup(Gadget* owner, Image* picture, Point position, Sound* click, Sound* hilite)
{
    MoveTo(position);
    SetImage(picture);
    Attach(owner, click, hilite);
}

void Button::QuickSetup(Gadget* owner, String file, Point position, Sound* click, Sound* hilite)
{
    MoveTo(position);
    SetSprite(file);
    Attach(owner, click, hilite);
}

void Button::SetSpriteStrip(SpriteStrip* strip)
{
    // Handing the button the strip it already has changes neither the strip nor who owns it.
    if (strip != mStrip)
    {
        DropOwnedStrip();
        mStrip = strip;
        mSharedStrip = true;
    }
    int x = Trunc(mRect.mX);
    int y = Trunc(mRect.mY);
    if (FrameCount() > 0)
        Size(x, y, &mStrip->mSprite[0]);
    else
        Size(x, y, static_cast<Sprite*>(nullptr));
}

void Button::CutOwnStrip(Image* picture)
{
    DropOwnedStrip();
    if (!picture || !picture->HasPixels())
        return;
    int frames = picture->mWidth % kFramesWithoutDisabled == 0 ? kFramesWithoutDisabled
                                                               : kFramesWithDisabled;
    mStrip = new SpriteStrip;
    mStrip->Load(picture, frames);
}

void Button::SetImage(Image* picture)
{
    CutOwnStrip(picture);
    mImage.Clean();
    if (mStrip)
    {
        int frameWidth =
            Trunc(static_cast<float>(picture->mWidth) / static_cast<float>(mStrip->mCount));
        mImage.Copy(picture, 0, 0, frameWidth, picture->mHeight);
    }
    Size(Trunc(mRect.mX), Trunc(mRect.mY), &mImage);
}

void Button::SetSprite(String file)
{
    Image picture;
    picture.Load(file);
    CutOwnStrip(&picture);
    Size(Trunc(mRect.mX), Trunc(mRect.mY), mStrip ? &mStrip->mSprite[0] : nullptr);
}

void Button::SetImageEx(Image* picture)
{
    mImage.Clean();
    if (picture)
        mImage = *picture;
    Size(Trunc(mRect.mX), Trunc(mRect.mY), &mImage);
}

void Button::SetPosition(Point p)
{
    MoveTo(p);
    Size(Trunc(mRect.mX), Trunc(mRect.mY), &mImage);
}

void Button::SetNotify(Gadget* owner, bool addAsChild)
{
    mNotify = owner;
    if (addAsChild && owner)
        owner->AddChildGadget(this);
}

void Button::SetRadioButtonState(bool on)
{
    mDown = on;
    if (on)
        SetArrowCursor();
    else
        SetFingerCursor();
}

void Button::ResetRadioButton()
{
    mDown = false;
    SetFingerCursor();
}

int Button::FrameCount()
{
    if (!mStrip)
        return 0;
    mStrip->Reference();
    return mStrip->mSprite ? mStrip->mCount : 0;
}

int Button::StateLook() const
{
    // A held button that the mouse has left looks normal until the mouse comes back.
    if (mMouseOver || (mRadio && mDown))
        return mDown ? ButtonFrame::Pressed : ButtonFrame::Over;
    return ButtonFrame::Normal;
}

int Button::GetDrawState(bool withDisabled)
{
    if (withDisabled && mDisabled)
        return ButtonFrame::Disabled;
    if (FrameCount() == kUpDownFrames)
        return mDown ? 1 : 0;
    return StateLook();
}

int Button::DrawFrame()
{
    if (mDisabled && FrameCount() == kFramesWithDisabled)
        return ButtonFrame::Disabled;
    return StateLook();
}

void Button::Draw()
{
    int count = FrameCount();
    if (count <= 0)
        return;
    // A strip shorter than the look needs shows its last picture rather than reading past its end.
    int frame = std::min(DrawFrame(), count - 1);
    mStrip->mSprite[frame].Draw(0.0f, 0.0f);
}

void Button::MouseDown(int, int, int button)
{
    if (button != MouseButton::Left)
        return;
    mPressedInside = false;
    // A selected radio button ignores further presses.
    if (mDown)
        return;
    if (mClickSound)
        mClickSound->Play(kFullVolume);
    mDown = true;
    mPressedInside = true;
    if (mRadio)
    {
        SetArrowCursor();
        if (mNotify)
            mNotify->NotifyUI(this);
    }
    if (mNotifyOnPress && mNotify)
        mNotify->NotifyUI(this);
}

void Button::MouseDoubleClick(int x, int y, int button)
{
    // The second press of a double click is no new click on an ordinary button.
    if (mNotifyOnPress)
        MouseDown(x, y, button);
}

void Button::MouseUp(int, int, int button)
{
    if (button != MouseButton::Left || mRadio)
        return;
    if (!mPressedInside)
    {
        mDown = false;
        return;
    }
    bool wasDown = mDown;
    mDown = false;
    if (mMouseOver && mNotify && !mNotifyOnPress && wasDown && gAppPtr)
        mNotify->NotifyUI(this);
}

void Button::Enter()
{
    if (mHiliteSound)
        mHiliteSound->Play(kFullVolume);
}
