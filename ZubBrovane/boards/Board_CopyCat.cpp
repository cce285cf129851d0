// Board_CopyCat: the camera's recording of the hero's run, the holograms it projects, the
// bonus for jumping through one, and the camera with its ray.
#include "boards/Board_CopyCat.h"

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"
#include "game/ZubCopy.h"
#include "gfx/Graphics.h"

namespace {

// The hologram's feet are this far below its position; a jump through counts when a small
// circle there meets the hologram's body.
constexpr float kFeetDrop = 25.0f;
const Point kFeetRadii(5.0f, 5.0f);
const Point kHologramRadii(25.0f, 22.0f);
constexpr int kJumpBonusTime = 500;
constexpr int kJumpBonusScore = 1000;

// The camera and its ray: the ray's pattern slides down a 69 px band, a step every 5 updates,
// and flickers between half and full strength.
constexpr float kCameraX = 152.0f;
constexpr float kCameraY = 406.0f;
constexpr float kRayX = 161.0f;
constexpr float kRayTop = 417.0f;
constexpr int kRayBand = 69;
constexpr int kRaySlideTicks = 5;
constexpr float kRayShift = 1.0f;
constexpr float kRayFlicker = 0.5f;

} // namespace

Board_CopyCat::Board_CopyCat(Game* game)
    : Board(game),
      mRecordPos(kRecordFrames),
      mRecordFacing(kRecordFrames),
      mRecordMode(kRecordFrames),
      mRecordFrame(kRecordFrames),
      mRecordEnd(kRecordFrames + 1)
{
    SetUpBoard(*this, BoardId::CopyCat);
    // Whatever happens to a run, no replay steps beyond the last frame the recording holds.
    mRecordEnd[kRecordFrames] = true;
}

Board_CopyCat::~Board_CopyCat()
{
    mHolograms.Free();
}

const char* Board_CopyCat::Name()
{
    return BoardEntryOf(BoardId::CopyCat).mName;
}

bool Board_CopyCat::CanCreate() const
{
    if (mRecordCount < kMinRecorded)
        return false;
    const Rect front(kCameraFrontX, kCameraFrontY, kCameraFrontW, kCameraFrontH);
    return !mHero || !front.ContainsPoint(mHero->mPos);
}

bool Board_CopyCat::CanRecord() const
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return false;
    if (mRecordCount > 0)
        return true;
    return hero->mMode == HeroMode::Walk &&
        gMath.Distance(hero->mPos.mX, hero->mPos.mY, mHeroStart.mX, mHeroStart.mY) >=
        kRunStartDistance;
}

void Board_CopyCat::Record(int i)
{
    mRecordEnd[i] = false;
    mRecordPos[i] = mHero->mPos;
    mRecordFacing[i] = mHero->mFacing;
    mRecordMode[i] = mHero->mMode;
    mRecordFrame[i] = mHero->mMode == HeroMode::Ladder
        ? float(mHero->ClimbFrame(mHero->mLadderAnchor.mY))
        : mHero->mRunFrame;
}

bool Board_CopyCat::RunGoesOnAfter(int i) const
{
    return i >= 0 && i + 1 < kRecordFrames && !mRecordEnd[i + 1];
}

void Board_CopyCat::Update()
{
    Board::Update();
    mHolograms.Update();
    UpdateHolograms();
    UpdateRecording();
    ArmJumpBonus();
    UpdateJumpBonus();
    UpdateCameraFlash();
}

void Board_CopyCat::UpdateHolograms()
{
    if (mHologramTimer != 0)
    {
        --mHologramTimer;
        return;
    }
    if (!CanCreate())
        return;
    mHologramTimer = kHologramInterval;
    mHolograms += new ZubCopy(this);
    mApp->mSoundMakeHologram.Play(1.0f);
}

// A run that fills the recording ends there, marked as any run, and the next frame begins a
// new one; the replays of the old one stop at its last frame.
void Board_CopyCat::UpdateRecording()
{
    if (CanRecord())
    {
        Record(mRecordCount);
        if (++mRecordCount == kRecordFrames)
            mRecordCount = 0;
        return;
    }
    if (mRecordCount > 0)
    {
        mRecordEnd[mRecordCount] = true;
        mRecordCount = 0;
    }
}

void Board_CopyCat::ArmJumpBonus()
{
    ZubBrovane* hero = HeroInPlay();
    if (mJumpArmed || !hero || hero->mMode != HeroMode::Jump)
        return;
    const Point feet(hero->mPos.mX, hero->mPos.mY + kFeetDrop);
    for (int i = 0; i < mHolograms.mList.mCount; ++i)
    {
        auto* hologram = static_cast<ZubCopy*>(mHolograms.mList.mData[i]);
        if (!gMath.EllipseIntersect(feet, kFeetRadii, hologram->mPos, kHologramRadii))
            continue;
        mJumpArmed = true;
        mJumpTimer = kJumpBonusDelay;
        return;
    }
}

void Board_CopyCat::UpdateJumpBonus()
{
    if (!mJumpArmed)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        mJumpArmed = false;
        return;
    }
    if (--mJumpTimer > 0)
        return;
    mJumpArmed = false;
    Bonus::Award(hero, ResourceId::BonusBonus, kJumpBonusTime, kJumpBonusScore);
}

void Board_CopyCat::UpdateCameraFlash()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        mCameraFlash = false;
        return;
    }
    if (mCameraFlash || hero->mPos.mX < kCameraFlashX)
        return;
    mCameraFlash = true;
    mApp->mSoundTakeHologram.Play(1.0f);
    mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void Board_CopyCat::Draw()
{
    Board::Draw();
    mHolograms.Draw();
    if (mCameraFlash)
        DrawCameraRay();
    mApp->mHoloCamera.Draw(kCameraX, kCameraY);
}

void Board_CopyCat::DrawCameraRay()
{
    gG.PushColor();
    gG.PushClip();
    gG.PushTranslate();
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f - kRayFlicker * mApp->mDrawRand.GetFraction()));
    gG.Clip(0.0f, kRayTop, kWidth, float(kRayBand));
    gG.Translate(kRayShift, float((mApp->mUpdateCount / kRaySlideTicks) % kRayBand));
    for (int band = -1; band <= 1; ++band)
        mApp->mHoloRay.Draw(kRayX, kRayTop + float(band * kRayBand));
    gG.PopTranslate();
    gG.PopClip();
    gG.PopColor();
}
