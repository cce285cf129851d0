// Board: the five lists, the piece probe and cuts, and one update of play: the hero's
// arrival, the bombs taken, the completion with its bonuses and the closing iris.
#include "game/Board.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Chain.h"
#include "game/Game.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/LevelFile.h"
#include "game/Rope.h"
#include "game/Wall.h"
#include "game/ZubBrovane.h"
#include "io/Files.h"
#include "platform/Keyboard.h"
#include "resources/ResourceTable.h"
#include "screens/CheatDialog.h"
#include "screens/ModalDialog.h"

namespace {

// The iris grows from a dot to beyond the page as the board begins, and shrinks onto the
// departing ship at its end.
constexpr float kIrisGrowth = 1.08f;
constexpr float kIrisOpen = 20.0f;
constexpr float kIrisShrink = 0.96f;
constexpr float kIrisShut = 0.3f;

// The water's wave, in pixels, over a turn of 360 updates.
constexpr float kWaveHeight = 3.0f;

// Keys: P pauses; Ctrl and Shift with C open the cheat dialog.
constexpr int kPauseKey = 112;
constexpr int kCheatKey = 99;
constexpr int kCheatShiftKey = 304;
constexpr int kCheatCtrlKey = 306;

constexpr float kColorFade = 0.1f;

// Completion: the flawless board from the third board of the order on, the departure lift,
// and the bonuses for finishing while not in play or while falling fast.
constexpr int kFlawlessFromLevel = 3;
constexpr int kFlawlessScore = 15000;
constexpr int kFlawlessFlash = 100;
constexpr float kDepartLift = 15.0f;
constexpr int kDepartEnergizeFactor = 100;
constexpr int kDeathDefyingTime = 12000;
constexpr int kDeathDefyingScore = 10000;
constexpr float kFreeFallSpeed = 3.135f;
constexpr int kFreeFallTime = 6000;
constexpr int kFreeFallScore = 5000;
constexpr int kBombScore = 100;
// The pick-up sound's pitch varies by up to this much above normal.
constexpr float kBombPitchSpread = 0.25f;

} // namespace

Board::Board(Game* game) : mGame(game), mApp(gApp)
{
    // Board classes with red pieces switch to the red set after this and before loading.
    if (mApp)
        mApp->mCurPieces = &mApp->mNormalPieces;
    mBackground.MakeStatic();
    Size(Rect(0.0f, 0.0f, kWidth, kHeight));
}

Board::~Board()
{
    mPieces.Free();
    mActors.Free();
    mHero = nullptr;
    mFrontEffects.Free();
    mBackEffects.Free();
    mOverlayEffects.Free();
    mBackground.Clean();
    if (mApp)
    {
        // Loops that pieces, actors and the board's own rules may have left running end with
        // the board.
        for (AudioLooper* loop :
             {&mApp->mLoopRopeHiss, &mApp->mLoopRopeHissLow, &mApp->mLoopSpaceLaser,
              &mApp->mLoopDeathRayImpact, &mApp->mLoopWindy})
        {
            while (loop->mUsers > 0)
                loop->Dec();
        }
    }
    // The pages freed with the board's pieces and pictures, and with the renderer's work for
    // them, go back to the system: the allocator would keep them, and the game grew by some
    // megabytes over its first ten boards.
    malloc_trim(0);
}

void Board::Load(const char* file)
{
    mPieces.Free();
    mLevelUnplayable = !LevelFile::Load(file ? file : kEditorLevel, mPieces);
}

void Board::LoadBackground(const char* name)
{
    if (DoesImageExist(name))
        mBackground.Load(name);
}

void Board::Update()
{
    UpdateWater();
    if (mExploding)
        UpdateExplode();
    if (PauseKeyPressed())
        mGame->SwitchPause(-1);
    if (!mCheatDialogOpen && CheatChordPressed())
        OpenCheatDialog();
    mShakeTicks = std::max(0, mShakeTicks - 1);
    UpdateIris();
    if (IrisClosed())
        return;
    if (mComplete && GetBombCount() == 0 && mHero)
        Complete();
    FadeColors();
    if (!mHero)
        MakeNewZub();
    UpdateLists();
}

bool Board::IsStill() const
{
    return mPauseCount > 0 || (mGame && mGame->mPauseCount > 0);
}

void Board::UpdateWater()
{
    if (mWaterLevel > mWaterTarget)
        mWaterLevel -= 1.0f;
    // The surface is worked out here rather than where the water is drawn, so that play
    // never depends on when frames are drawn.
    if (mWaterLevel != kNoWater)
        mWaterSurface =
            mWaterLevel + kWaveHeight * std::sin(gMath.ToRadians(float(mApp->mUpdateCount)));
}

// The key that ends a pause must not start another in the same update: the overlay is
// still there then.
bool Board::PauseKeyPressed() const
{
    return gKeyboard.WentDown(kPauseKey) && !mApp->mPauseOverlay;
}

bool Board::CheatChordPressed() const
{
    return gKeyboard.WentDown(kCheatKey) && gKeyboard.IsDown(kCheatCtrlKey) &&
        gKeyboard.IsDown(kCheatShiftKey);
}

// The dialog runs modally here, the game paused under it.
void Board::OpenCheatDialog()
{
    mCheatDialogOpen = true;
    mGame->Pause();
    RunModalDialog(*mApp, new CheatDialog());
    mGame->Unpause();
    mCheatDialogOpen = false;
}

void Board::UpdateIris()
{
    if (!mIrisOpening)
        return;
    mIrisScale *= kIrisGrowth;
    if (mIrisScale > kIrisOpen)
        mIrisOpening = false;
}

bool Board::IrisClosed()
{
    // The iris closes once the ship has taken the hero away.
    if (!mIrisClosing || !mHero || mHero->mPresent)
        return false;
    mIrisScale *= kIrisShrink;
    if (mIrisScale >= kIrisShut)
        return false;
    mIrisScale = 0.0f;
    mGame->GoNextLevel();
    return true;
}

// The last bomb has shrunk away: the bonuses, then the ship comes for the hero.
void Board::Complete()
{
    bool deathDefying = false;
    if (mFlawless && mGame->mLevelIndex >= kFlawlessFromLevel)
    {
        ++mGame->mBonusCount;
        mGame->AddScore(kFlawlessScore);
        mGame->mFlawlessFlash = kFlawlessFlash;
    }
    if (!HeroInPlay() && mHero->mCanDeathDefy)
    {
        Bonus::Award(mHero, ResourceId::BonusDeathDefying, kDeathDefyingTime, kDeathDefyingScore);
        deathDefying = true;
    }
    mIrisClosing = true;
    mHero->mPos.mY -= kDepartLift;
    mHero->GoShipMode(true);
    mHero->GoEnergizeMode();
    mHero->mEnergizeTicks *= kDepartEnergizeFactor;
    mApp->mSoundEnergize.PlayPitched(1.0f, 1.0f);
    mComplete = false;
    mGame->mClockRunning = false;
    if (!deathDefying && mHero->mVelocityY >= kFreeFallSpeed)
        Bonus::Award(mHero, ResourceId::BonusFreeFall, kFreeFallTime, kFreeFallScore);
}

void Board::FadeColors()
{
    mFlashColor.mAlpha = std::max(0.0f, mFlashColor.mAlpha - kColorFade);
    mWhiteColor.mAlpha = std::max(0.0f, mWhiteColor.mAlpha - kColorFade);
}

void Board::UpdateLists()
{
    mActors.Update();
    mPieces.Update();
    mFrontEffects.Update();
    mBackEffects.Update();
    mOverlayEffects.Update();
}

void Board::MakeNewZub()
{
    if (mExploding || !CanMakeZub())
        return;
    // A survival game without lives left ends as a game out of time does.
    if (mApp->mGameMode == GameMode::Survival && mGame->mLives <= 0)
    {
        Explode();
        return;
    }
    SendHero(new ZubBrovane());
}

void Board::SendHero(ZubBrovane* hero)
{
    mHero = hero;
    hero->mBoard = this;
    hero->mPos = mHeroStart;
    hero->mLongEnergize = mFirstSpawn;
    hero->GoShipMode(false);
    mActors += hero;
    mFirstSpawn = false;
}

void Board::TakeBomb(Bomb* bomb)
{
    if (mExploding)
        return;
    GotBombBase(bomb);
    mApp->mSoundGetBomb.PlayPitched(1.0f + kBombPitchSpread * gRand.GetFraction(), 1.0f);
    bomb->mTaken = true;
}

void Board::TakeEveryBomb()
{
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        if (auto* bomb = dynamic_cast<Bomb*>(o))
            bomb->mTaken = true;
    }
}

void Board::GotBombBase(Bomb* bomb)
{
    if (mExploding)
        return;
    GotBomb(bomb);
    mGame->AddScore(kBombScore);
    CheckBombs();
}

void Board::CheckBombs()
{
    if (mExploding || GetLiveBombCount() > 1)
        return;
    if (mHero && mHero->mMode != HeroMode::Jump)
        mHero->GoJumpMode(true, true);
    // The low rope hiss is not the board's: a hero frozen in a sliding ice cube lets go of it
    // himself when the ship takes him.
    mComplete = true;
}

int Board::GetBombCount() const
{
    return CountBombs([](const Bomb&) { return true; });
}

int Board::GetLiveBombCount() const
{
    return CountBombs([](const Bomb& bomb) { return !bomb.mTaken; });
}

int Board::CountBombs(const std::function<bool(const Bomb&)>& counts) const
{
    int count = 0;
    for (int i = 0; i < mPieces.mList.mCount; ++i)
        if (auto* bomb = dynamic_cast<const Bomb*>(static_cast<Object*>(mPieces.mList.mData[i])))
            count += counts(*bomb);
    return count;
}

void Board::SkipBoard()
{
    TakeEveryBomb();
    CheckBombs();
}

ZubBrovane* Board::HeroInPlay() const
{
    return mHero && mHero->InPlay() ? mHero : nullptr;
}

ZubBrovane* Board::HeroWithSerial(int uid) const
{
    return mHero && mHero->mUID == uid ? mHero : nullptr;
}

PickResult Board::PickGameObject(int x, int y)
{
    PickResult result;
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (!piece->Pick(x, y))
            continue;
        switch (piece->mType)
        {
        case PieceType::Girder:
            result.mGirder = static_cast<Girder*>(piece);
            result.mMask |= PieceMask::Girder;
            break;
        case PieceType::Ladder:
            result.mLadder = static_cast<Ladder*>(piece);
            result.mMask |= PieceMask::Ladder;
            break;
        case PieceType::Rope:
            result.mRope = static_cast<Rope*>(piece);
            result.mMask |= PieceMask::Rope;
            break;
        case PieceType::Chain:
            result.mChain = static_cast<Chain*>(piece);
            result.mMask |= PieceMask::Chain;
            break;
        case PieceType::Wall:
            result.mWall = static_cast<Wall*>(piece);
            result.mMask |= PieceMask::Wall;
            break;
        default: break;
        }
    }
    return result;
}

void Board::Disintegrate(int x, int y)
{
    PickResult pick = PickGameObject(x, y);
    for (GameObject* piece :
         {static_cast<GameObject*>(pick.mWall), static_cast<GameObject*>(pick.mLadder)})
    {
        if (!piece || piece->mDisintegrated)
            continue;
        piece->mDisintegrated = true;
        piece->mDisintegratedTicks = 0;
    }
}

void Board::Disintegrate1(Rect r)
{
    CutBands(r, &GameObject::Disintegrate1);
}

void Board::Disintegrate2(Rect r)
{
    CutBands(r, &GameObject::Disintegrate2);
}

void Board::CutBands(Rect r, void (GameObject::*cut)(Rect))
{
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mBounds.Intersects(r))
            (piece->*cut)(r);
    }
}
