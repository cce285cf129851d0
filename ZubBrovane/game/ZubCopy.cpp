// ZubCopy: the replay of the recorded run, the catch, and the hologram's look.
#include "game/ZubCopy.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/Board_CopyCat.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// A white flicker fades over 10 updates and comes back about every 55.
constexpr float kFlickerFade = 0.1f;
// Gets 1 from a draw of kFlickerChance, about one update in 55.
constexpr int kFlickerChance = 55;
constexpr float kSpawnGlareFade = 0.1f;

// One frame in three shows whole and green; the others as cyan scan lines, every other row
// of the hologram's 66 px height, which narrow from both sides while it vanishes.
constexpr int kGreenChance = 3;
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
constexpr float kScanTop = 33.0f;
constexpr int kScanRows = 66;
constexpr int kScanStep = 2;
// The green channel of a scan line is 1 - 0.75 × a random fraction, so it lies between 0.25 and 1.
constexpr float kScanGreenRange = 0.75f;

// As the hero draws his poses: most 4 px above his position, the jump at it.
constexpr float kPoseLift = 4.0f;
constexpr int kRunFrames = 18;

} // namespace

ZubCopy::ZubCopy(Board_CopyCat* board) : mApp(board->mApp), mBoard(board) {}

void ZubCopy::Destroy()
{
    // Only the state changes here: Step then raises mFade once per update and kills the copy 32
    // updates later.
    mState = CopyState::Vanish;
}

void ZubCopy::Update()
{
    // Stops at zero, so a finished countdown stays finished.
    if (mTicks != 0)
        --mTicks;
    Step();
    Flicker();
    // While vanishing, the position stays where the replay stopped.
    if (mState != CopyState::Vanish)
        mPos = mBoard->mRecordPos[mIndex];
    if (mSpawnEffect)
        MakeSpawnGlare();
}

void ZubCopy::Step()
{
    // With mTicks still at its initial 0, Start moves to Appear in its first update.
    const bool framesAhead = mBoard->mRecordCount > mIndex;
    switch (mState)
    {
    case CopyState::Start:
        if (!framesAhead)
            Kill();
        if (mTicks <= 0)
        {
            mState = CopyState::Appear;
            mTicks = kAppearTicks;
        }
        break;
    case CopyState::Appear:
        // After the 40 updates of appearing, a recording with no frame at mIndex vanishes straight
        // away.
        if (mTicks <= 0)
            mState = framesAhead ? CopyState::Replay : CopyState::Vanish;
        break;
    case CopyState::Replay: StepReplay(); break;
    case CopyState::Vanish:
        mFade += 1.0f;
        if (mFade >= kFadeEnd)
            Kill();
        break;
    default: break;
    }
}

// The replay stops on the last frame of the run, never beyond what the recording holds.
void ZubCopy::StepReplay()
{
    // Checked before the step, so the frame at mIndex + 1 exists when it is read.
    if (!mBoard->RunGoesOnAfter(mIndex))
    {
        Destroy();
        return;
    }
    ++mIndex;
    ZubBrovane* hero = mBoard->HeroInPlay();
    const Point body(kBodyX, kBodyY);
    // Both bodies use the same half sizes, 11 by 22.
    if (hero && gMath.EllipseIntersect(mBoard->mRecordPos[mIndex], body, hero->mPos, body))
    {
        // The touch kills the hero and ends the copy in the same update.
        hero->DeathByDart(Point());
        Destroy();
    }
}

void ZubCopy::Flicker()
{
    mFlicker = std::max(mFlicker - kFlickerFade, 0.0f);
    if (gRand.Get(kFlickerChance) == 1)
        mFlicker = 1.0f;
}

void ZubCopy::MakeSpawnGlare()
{
    auto* glare = new Animator_Sprite(&mApp->mGlareHalo);
    glare->mPos = mPos;
    glare->mAlphaStep = kSpawnGlareFade;
    mBoard->mBackEffects += glare;
    mSpawnEffect = false;
}

void ZubCopy::Draw()
{
    const bool vanishing = mState == CopyState::Vanish;
    // Additive blending covers the white and green looks; DrawScanLines turns it off for itself.
    gG.SetAdditive(true);
    if (mFlicker != 0.0f && !vanishing)
    {
        gG.RenderWhite(true);
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, mFlicker));
        DrawX();
        gG.RenderWhite(false);
    }
    else if (mApp->mDrawRand.Get(kGreenChance) == 1 && !vanishing)
    {
        gG.SetColor(kGreen);
        DrawX();
    }
    else
    {
        DrawScanLines();
    }
    // Restores plain white, non-additive drawing for what is drawn next.
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    gG.SetAdditive(false);
}

void ZubCopy::DrawScanLines()
{
    gG.SetAdditive(false);
    gG.PushClip();
    // The 66 rows start 33 px above the recorded position, so they centre on it.
    const float top = mBoard->mRecordPos[mIndex].mY - kScanTop;
    for (int row = 0; row <= kScanRows - kScanStep; row += kScanStep)
    {
        // Rows below mFade or above 66 - 2 × mFade are skipped: at mFade 10, rows 10 to 46 show;
        // from mFade 23, none do, well before the kill at 32.
        if (float(row) < mFade || float(row) > float(kScanRows) - 2.0f * mFade)
            continue;
        // Each strip is one pixel high and spans the board, and the whole pose is drawn through
        // it.
        gG.Clip(0.0f, top + float(row), Board_CopyCat::kWidth, 1.0f);
        const float f = mApp->mDrawRand.GetFraction();
        gG.SetColor(Color(0.0f, 1.0f - kScanGreenRange * f, 1.0f, 1.0f));
        DrawX();
    }
    gG.PopClip();
}

Matrix ZubCopy::Placed(Point at, bool mirrored) const
{
    Matrix m;
    if (mState == CopyState::Appear)
    {
        // s grows from 0 to 1 as mTicks falls from 40: at mTicks 30, s is 0.25, a quarter size
        // turned 90°.
        const float s = 1.0f - float(mTicks) / float(kAppearTicks);
        m.Scale(s, s, s);
        m.RotateY(s * 360.0f);
    }
    // Frames recorded with facing 1 are flipped across x; the ladder pose never is.
    if (mirrored && mBoard->mRecordFacing[mIndex] == 1)
        m.Scale(-1.0f, 1.0f, 1.0f);
    m.Translate(at.mX, at.mY, 0.0f);
    return m;
}

void ZubCopy::DrawX()
{
    // Nothing shows before appearing begins.
    if (mState == CopyState::Start)
        return;
    const int mode = mBoard->mRecordMode[mIndex];
    const float frame = mBoard->mRecordFrame[mIndex];
    const Point lifted(mPos.mX, mPos.mY - kPoseLift);
    Sprite* picture = nullptr;
    Matrix m;
    if (mode == HeroMode::Ladder)
    {
        picture = HeroPictureRef(&mApp->mZubClimb).Frame(Trunc(frame));
        m = Placed(lifted, false);
    }
    else if (mode == HeroMode::Jump)
    {
        picture = &mApp->mZubJump;
        m = Placed(mPos, true);
    }
    else
    {
        // Running is told by a frame that changed since the previous recorded frame, so frame 0
        // always stands.
        const bool running = mIndex > 0 && frame != mBoard->mRecordFrame[mIndex - 1];
        picture = running
            ? HeroPictureRef(&mApp->mZubRun).Frame(std::clamp(Trunc(frame), 0, kRunFrames - 1))
            : &mApp->mZubStanding;
        m = Placed(lifted, true);
    }
    if (picture)
        picture->Draw(m);
}
