// Bonus: placement beside the hero, the grow-hold-shrink life and the one payment.
#include "game/Bonus.h"

#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {
constexpr float kGrowth = 1.2f;
constexpr float kShrink = 0.75f;
// The clock shows green this long after any bonus, also one without time.
constexpr int kTimeBonusFlash = 150;
// The picture sits this far beside the hero, or this far above him near a page edge.
constexpr float kSideGap = 16.667f;
constexpr float kAboveGap = 33.333f;
constexpr float kPageWidth = 800.0f;
// The hero's body, for the touch test: 10 wide and 20 high around his position.
constexpr float kBodyHalfWidth = 5.0f;
constexpr float kBodyHalfHeight = 10.0f;
} // namespace

Bonus* Bonus::Award(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus)
{
    Bonus* bonus = Make(hero, picture, timeBonus, scoreBonus);
    if (bonus)
        bonus->Place();
    return bonus;
}

Bonus* Bonus::Award(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus, Point at)
{
    Bonus* bonus = Make(hero, picture, timeBonus, scoreBonus);
    if (bonus)
        bonus->mPos = at;
    return bonus;
}

Bonus* Bonus::Make(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus)
{
    Game* game = hero->mBoard->mGame;
    // Bonuses never add time to a challenge clock, which counts up.
    if (hero->mApp->mGameMode == GameMode::ChallengeRuns)
        timeBonus = 0;
    ++game->mBonusCount;
    Bonus* bonus = nullptr;
    // The tutorial counts its bonuses but shows and pays none.
    if (game->mBoardId != BoardId::Tutorial)
        bonus =
            new Bonus(hero, ResourceTable::Bonuses().Find(picture)->name, timeBonus, scoreBonus);
    // Loading the picture is not made up by extra updates.
    hero->mApp->RecoverTime();
    return bonus;
}

Bonus::Bonus(ZubBrovane* hero, const char* picture, int timeBonus, int scoreBonus)
    : mHero(hero), mBoard(hero->mBoard), mTimeBonus(timeBonus), mScoreBonus(scoreBonus)
{
    hero->mApp->mSoundBonus.Play(1.0f);
    mSprite.Load(picture);
    mBoard->mFrontEffects += this;
}

// Beside the hero on the side behind him; above him when that would leave the page sideways;
// never above the page's top.
void Bonus::Place()
{
    int halfWidth = mSprite.mWidth / 2;
    int halfHeight = mSprite.mHeight / 2;
    mPos = mHero->mPos;
    float side = float(halfWidth) + kSideGap;
    mPos.mX += mHero->mFacing == 1 ? -side : side;
    if (mPos.mX - float(halfWidth) < 0.0f || mPos.mX + float(halfWidth) >= kPageWidth)
    {
        mPos = mHero->mPos;
        mPos.mY -= float(halfHeight) + kAboveGap;
    }
    if (mPos.mY - float(halfHeight) < 0.0f)
        mPos.mY = float(mSprite.mHeight) * 0.5f;
}

void Bonus::Update()
{
    switch (mState)
    {
    case BonusState::Grow:
        mScale *= kGrowth;
        if (mScale < 1.0f)
            return;
        mScale = 1.0f;
        mState = BonusState::Hold;
        Pay();
        break;
    case BonusState::Hold:
        if (--mHoldTicks <= 0)
        {
            mState = BonusState::Shrink;
            return;
        }
        break;
    default:
        mScale *= kShrink;
        if (!(mScale > kStartScale))
            Kill();
        return;
    }
    if (TouchedByHero())
        mState = BonusState::Shrink;
}

void Bonus::Pay()
{
    Game* game = mBoard->mGame;
    game->mTime += mTimeBonus;
    game->mTimeBonusFlash = kTimeBonusFlash;
    game->AddScore(mScoreBonus);
}

bool Bonus::TouchedByHero() const
{
    ZubBrovane* hero = mBoard->HeroInPlay();
    if (!hero)
        return false;
    Rect body(hero->mPos.mX - kBodyHalfWidth, hero->mPos.mY - kBodyHalfHeight,
              2.0f * kBodyHalfWidth, 2.0f * kBodyHalfHeight);
    Rect picture(mPos.mX - float(mSprite.mWidth / 2), mPos.mY - float(mSprite.mHeight / 2),
                 float(mSprite.mWidth), float(mSprite.mHeight));
    return body.Intersects(picture);
}

void Bonus::Draw()
{
    Matrix world;
    world.Scale(mScale, mScale, mScale);
    world.Translate(mPos.mX, mPos.mY, 0.0f);
    mSprite.Draw(world);
}
