// Cutting pictures into frames, and the sprites and strips that load on demand.
#include "gfx/SpriteStrip.h"

#include "core/RunState.h"
#include "gfx/Image.h"

namespace {

// The application updates this many times a second; hold times are counted in updates.
constexpr int kUpdatesPerSecond = 100;

// With no run state there is no quitting, so the loads go ahead.
bool Quitting()
{
    const RunState* run = RunState::Current();
    return run && run->mQuit;
}

} // namespace

SpriteStrip::~SpriteStrip()
{
    Clean();
}

void SpriteStrip::Clean()
{
    // Frames go last first, as an array's elements do.
    mSprite.reset();
    // With mCount at zero, Frame returns null and SpriteStripDynamic::Reference cuts the frames
    // again.
    mCount = 0;
}

void SpriteStrip::CanSharpen(bool on)
{
    for (int i = 0; i < mCount; ++i)
        mSprite[i].mSharpen = on;
}

void SpriteStrip::Cut(Image* image, int n, bool vertical)
{
    // The callers have already cleaned the strip, so a count of zero or less leaves it empty.
    if (n <= 0)
        return;
    mSprite = std::make_unique<Sprite[]>(n);
    // Each frame starts where the previous one ended, by a running single-precision sum;
    // the frame loads truncate it, so a 100-pixel picture cut in 3 gives columns 0, 33, 66.
    float along = float(vertical ? image->mHeight : image->mWidth) / float(n);
    float start = 0.0f;
    for (int i = 0; i < n; ++i)
    {
        Rect frame = vertical ? Rect(0.0f, start, float(image->mWidth), along)
                              : Rect(start, 0.0f, along, float(image->mHeight));
        start += along;
        Sprite& s = mSprite[i];
        // The flags are copied before Load because a sprite reads them while it loads.
        s.mWrappable = mWrappable;
        s.mBorder = mBorder;
        s.Load(image, frame);
    }
    // The count is set only after every frame has loaded, so Frame indexes none of the frames
    // while they are being cut.
    mCount = n;
}

void SpriteStrip::LoadNamed(String name, const char* mask, int n, bool vertical)
{
    if (Quitting())
        return;
    Clean();
    // A null mask loads the picture without one; the picture is freed on return, once the frames
    // hold their own textures.
    Image picture(name, mask);
    Cut(&picture, n, vertical);
}

void SpriteStrip::Load(String name, int n)
{
    LoadNamed(name, nullptr, n, false);
}

void SpriteStrip::Load(String name, String mask, int n)
{
    LoadNamed(name, mask, n, false);
}

void SpriteStrip::LoadV(String name, int n)
{
    LoadNamed(name, nullptr, n, true);
}

void SpriteStrip::LoadV(String name, String mask, int n)
{
    LoadNamed(name, mask, n, true);
}

void SpriteStrip::Load(Image* image, int n)
{
    if (Quitting())
        return;
    Clean();
    Cut(image, n, false);
}

void SpriteStrip::LoadV(Image* image, int n)
{
    if (Quitting())
        return;
    Clean();
    Cut(image, n, true);
}

SpriteDynamic::~SpriteDynamic()
{
    // The sprite leaves the free-objects list, so it is not updated once it has been destroyed.
    RunState::LeaveFreeObjects(this);
}

void SpriteDynamic::Load(String name, String mask)
{
    if (Quitting())
        return;
    // Only the names change; a picture that is already realized stays until Update cleans it.
    mName = name;
    mMaskName = mask;
}

void SpriteDynamic::Reference()
{
    // Reference runs before every draw, but the picture is loaded only when it is not yet
    // realized.
    if (!IsRealized())
    {
        if (mMaskName.mLength > 0)
            Sprite::Load(mName, mMaskName);
        else
            Sprite::Load(mName);
        // The sprite joins the list only on a load, and Update leaves it before cleaning, so the
        // two calls stay paired.
        RunState::JoinFreeObjects(this);
    }
    // Every draw restarts the hold: the default of 5 seconds gives 500 updates.
    mCountdown = kUpdatesPerSecond * mHoldSeconds;
}

void SpriteDynamic::Update()
{
    // Decrementing first means a countdown of 500 cleans on the 500th update without a draw.
    if (--mCountdown > 0)
        return;
    RunState::LeaveFreeObjects(this);
    Clean();
}

SpriteStripDynamic::~SpriteStripDynamic()
{
    RunState::LeaveFreeObjects(this);
}

void SpriteStripDynamic::Record(String name, String mask, int n, bool vertical)
{
    mName = name;
    mMaskName = mask;
    mFrames = n;
    mVertical = vertical;
}

void SpriteStripDynamic::Load(String name, String mask, int n)
{
    if (!Quitting())
        Record(name, mask, n, false);
}

void SpriteStripDynamic::Load(String name, int n)
{
    if (!Quitting())
        Record(name, String(), n, false);
}

void SpriteStripDynamic::LoadV(String name, String mask, int n)
{
    Record(name, mask, n, true);
}

void SpriteStripDynamic::LoadV(String name, int n)
{
    Record(name, String(), n, true);
}

void SpriteStripDynamic::Reference()
{
    // A strip whose load gives no frames is tried again at every reference.
    if (mCount == 0)
    {
        bool masked = mMaskName.mLength > 0;
        if (mVertical)
            masked ? SpriteStrip::LoadV(mName, mMaskName, mFrames)
                   : SpriteStrip::LoadV(mName, mFrames);
        else
            masked ? SpriteStrip::Load(mName, mMaskName, mFrames)
                   : SpriteStrip::Load(mName, mFrames);
        RunState::JoinFreeObjects(this);
    }
    mCountdown = kUpdatesPerSecond * mHoldSeconds;
}

void SpriteStripDynamic::Update()
{
    if (--mCountdown > 0)
        return;
    RunState::LeaveFreeObjects(this);
    // Clean resets mCount to zero, so the next Reference cuts the frames afresh.
    Clean();
}
