// Board_Shakedown: the wrapping level, the scroll and its wraps, the hero carried along, the
// hum, the glow pulses, and the drawing of the level a period above and below itself.
#include "boards/Board_Shakedown.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Matrix.h"
#include "game/Game.h"
#include "game/Ladder.h"
#include "game/Rope.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// The gears behind the level: each turns by a multiple of the distance scrolled plus a start.
struct Gear
{
    float mTurnPerPixel;
    float mStartDegrees;
    float mScale;
    Point mCentre;
};

const Gear kGears[] = {
    {3.0f, 0.0f, 1.0f, {50.0f, 50.0f}},      {1.0f, 0.0f, 1.0f, {750.0f, 50.0f}},
    {-3.0f, 60.0f, 0.75f, {150.0f, 150.0f}}, {-1.0f, 20.0f, 0.75f, {750.0f, 190.0f}},
    {1.0f, 10.0f, 1.25f, {590.0f, 250.0f}},  {-1.0f, -15.0f, 1.45f, {400.0f, 380.0f}},
    {-2.0f, 0.0f, 1.0f, {0.0f, 500.0f}},
};

const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kFlash(1.0f, 1.0f, 1.0f, 1.0f);
// The glow tints the white silhouettes of the pieces warm.
const Color kGlowTint(1.0f, 1.0f, 0.75f, 1.0f);

} // namespace

Board_Shakedown::Board_Shakedown(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Shakedown);
    WrapLevel();
    if (mApp)
        mHum = mApp->mSoundMachine.GetSoundInstance();
}

Board_Shakedown::~Board_Shakedown()
{
    if (mApp)
        mApp->mSoundMachine.StopAll();
}

// Only the first two points of a piece count.
void Board_Shakedown::WrapLevel()
{
    std::vector<Rope*> copies;
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mPoints.size() < 2)
            continue;
        Point& first = piece->mPoints[0];
        Point& second = piece->mPoints[1];
        if (piece->mType == PieceType::Rope)
        {
            if (first.mY < kNearTop)
            {
                first.mY -= kSeamReach;
                piece->Generate();
            }
            // Grabbed by a hero below the level's bottom seam, and drawn by the copy of the
            // level a period lower.
            auto* copy = new Rope();
            copy->mPoints = {first + Point(0.0f, kPeriod), second + Point(0.0f, kPeriod)};
            copy->Generate();
            copy->mHidden = true;
            copies.push_back(copy);
        }
        if (piece->mType == PieceType::Ladder)
        {
            const bool top = first.mY < kNearTop;
            const bool bottom = second.mY > kNearBottom;
            if (top)
                first.mY -= kSeamReach;
            if (bottom)
                second.mY += kSeamReach;
            if (top || bottom)
                piece->Generate();
        }
    }
    for (Rope* copy : copies)
        mPieces += copy;
}

const char* Board_Shakedown::Name()
{
    return BoardEntryOf(BoardId::Shakedown).mName;
}

void Board_Shakedown::GotBomb(Bomb*)
{
    if (!mShaking)
    {
        if (mHum)
        {
            mHum->SetPitch(kRestPitch);
            mHum->Loop(1.0f);
        }
        mGlow = kFirstGlow;
    }
    mShaking = true;
}

float Board_Shakedown::StartPhase() const
{
    float phase = std::fmod(mViewTop, kPeriod);
    if (phase < kPhaseLowest)
        phase += kPeriod;
    if (phase >= kPhaseLowest + kPeriod)
        phase -= kPeriod;
    return phase;
}

// The view is moved to the phase, a whole number of periods from where it is, so the hero
// arrives at the copy of the start point that shows on the page.
bool Board_Shakedown::CanMakeZub()
{
    if (!mShaking)
        return true;
    const float phase = StartPhase();
    const float below = mHeroStart.mY - phase;
    if (below < kArriveHighest || below > kArriveLowest)
        return false;
    MoveView(phase - mViewTop);
    return true;
}

void Board_Shakedown::Update()
{
    Board::Update();
    // Where the hero was on the page before the level slid on.
    const float screenY = mHero ? mHero->mPos.mY - mViewTop : 0.0f;
    if (mHum)
        mHum->SetPitch(mSpeed / kMostSpeed * kPitchRise + kRestPitch);
    if (!(mGame->mSlowMotion && mApp->mUpdateCount % 2 == 0))
        Scroll();
    WrapScroll();
    if (mShaking)
        mSpeed = std::min(mSpeed + kSpeedUp, kMostSpeed);
    if (mHero)
        UpdateHero(screenY);
    UpdateGlow();
}

void Board_Shakedown::Scroll()
{
    mScroll += mSpeed;
    mScrolled += mSpeed;
    mViewTop -= mSpeed;
    mViewBottom = mViewTop + kPeriod;
}

void Board_Shakedown::WrapScroll()
{
    while (mScroll < -kPeriod)
        MoveView(-kPeriod);
    if (mScroll > kPeriod)
        MoveView(kPeriod);
}

void Board_Shakedown::MoveView(float distance)
{
    mScroll -= distance;
    mViewTop += distance;
    mViewBottom = mViewTop + kPeriod;
    if (mHero)
        mHero->MoveBy(Point(0.0f, distance));
}

void Board_Shakedown::UpdateHero(float screenY)
{
    if (!mHero->mInShip && screenY > kBelowPage)
    {
        // Once every bomb is taken he may be carried out of sight.
        if (GetLiveBombCount() != 0)
        {
            mHero->InstantDeath();
            mFlashColor = kFlash;
            mApp->mSoundOuchCrunch.Play(1.0f);
        }
        if (!mHero)
            return;
    }
    if (!HeroInPlay())
        return;
    // He cannot leave the page upwards.
    float& y = mHero->mPos.mY;
    y = std::max(y, mViewTop);
    if (y < kOverTop)
        MoveView(kPeriod);
    else if (y > kPeriod && std::fabs(y - mViewBottom) > kUnderSeam)
        MoveView(-kPeriod);
}

// The first pulse fades in 180 updates; 100 updates later comes a pulse of 0.35, and each
// later one 250 updates after the previous one has faded.
void Board_Shakedown::UpdateGlow()
{
    mGlow = std::max(mGlow - kGlowFade, 0.0f);
    if (!mShaking || mGlow != 0.0f)
        return;
    if (--mGlowTimer >= 1)
        return;
    mGlow = kGlow;
    mGlowTimer = kPulseDelay;
}

void Board_Shakedown::Draw()
{
    const Point shake = ShakeOffset();
    gG.mTranslate += shake;
    DrawBackdrop();
    DrawFlash();
    gG.mTranslate.mY += mScroll;
    DrawLevel(false);
    if (mGlow != 0.0f && !gG.mSafeMode)
        DrawLevel(true);
    gG.PushClip();
    gG.Clip(0.0f, mViewTop, kWidth, mViewBottom - mViewTop + kActorBand);
    mBackEffects.Draw();
    mActors.Draw();
    mFrontEffects.Draw();
    gG.PopClip();
    gG.mTranslate.mY -= mScroll;
    gG.mTranslate -= shake;
}

void Board_Shakedown::DrawLevel(bool glow)
{
    if (glow)
    {
        gG.RenderWhite(true);
        gG.mTint = Color(kGlowTint.mRed, kGlowTint.mGreen, kGlowTint.mBlue, mGlow);
        gG.mTintOn = true;
        gG.SetColor(kOpaqueWhite);
    }
    for (int copy = -1; copy <= 1; ++copy)
    {
        const float shift = float(copy) * kPeriod;
        gG.PushClip();
        gG.Clip(0.0f, shift, kWidth, kPeriod);
        gG.mTranslate.mY += shift;
        if (glow)
            DrawGameObjects();
        else
            DrawPieces();
        gG.mTranslate.mY -= shift;
        gG.PopClip();
    }
    if (!glow)
        return;
    gG.mTintOn = false;
    gG.RenderWhite(false);
    gG.SetColor(kOpaqueWhite);
}

void Board_Shakedown::DrawBackground()
{
    for (const Gear& gear : kGears)
    {
        Matrix m;
        m.RotateZ(gear.mTurnPerPixel * mScrolled + gear.mStartDegrees);
        m.Scale(gear.mScale, gear.mScale, 1.0f);
        m.Translate(gear.mCentre.mX, gear.mCentre.mY, 0.0f);
        mApp->mBackgroundGear1.Draw(m);
    }
}
