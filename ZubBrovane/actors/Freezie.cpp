// Freezie: its glide, the bounce at the page's edges, the chase and the catch, its sounds,
// and its glowing picture.
#include "actors/Freezie.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Right and Left run along rows; Up and Down run along columns.
bool Horizontal(int dir)
{
    return dir == FreezieDir::Right || dir == FreezieDir::Left;
}

} // namespace

// Speed is fixed for its life; the position is a default until the board places it.
Freezie::Freezie() : mSpeed(kMinSpeed + kSpeedRange * gRand.GetFraction())
{
    mID = ActorID::Freezie;
    mPos = Point(300.0f, 200.0f);
}

void Freezie::Update()
{
    mFrame += kFrameStep;
    if (mFrame >= float(kFrames))
        mFrame -= float(kFrames);
    Glide();
    TurnAtEdges();
    // The heading is taken after the edge bounce, so only a turn after the hero whooshes.
    const int heading = mMoveDir;
    if (ZubBrovane* hero = HeroInPlay())
    {
        Chase(hero->mPos);
        // The catch reaches 25 px each way from its centre.
        if (Touches(*hero, Point(kReach, kReach)))
            Boom();
    }
    if (mMoveDir != heading)
        mApp->mSoundFreezerChase.PlayPitched(1.0f + kPitchRange * gRand.GetFraction(), 1.0f);
    Hum();
}

void Freezie::Glide()
{
    switch (mMoveDir)
    {
    case FreezieDir::Up: mPos.mY -= mSpeed; break;
    case FreezieDir::Down: mPos.mY += mSpeed; break;
    case FreezieDir::Right: mPos.mX += mSpeed; break;
    // Left, and any value outside the four directions, both glide left.
    default: mPos.mX -= mSpeed; break;
    }
}

// Each test overrides the one before, so that in a corner the vertical bounce wins.
void Freezie::TurnAtEdges()
{
    // At (835, -35) the right edge first sets Left, then the top edge sets Down, which stands.
    if (mPos.mX >= kEdgeRight)
        mMoveDir = FreezieDir::Left;
    if (mPos.mX <= kEdgeLeft)
        mMoveDir = FreezieDir::Right;
    if (mPos.mY > kEdgeBottom)
        mMoveDir = FreezieDir::Up;
    if (mPos.mY <= kEdgeTop)
        mMoveDir = FreezieDir::Down;
}

void Freezie::Chase(const Point& hero)
{
    // A hero within 10 px across counts as being in its column or row.
    const bool inColumn = std::fabs(hero.mX - mPos.mX) <= kSight;
    const bool inRow = std::fabs(hero.mY - mPos.mY) <= kSight;
    // Across its line first: a freezie turns off its line towards him rather than along it.
    const bool first = Horizontal(mMoveDir) ? inColumn : inRow;
    // Moving right, a hero in its column turns it up or down; a hero only in its row turns it
    // along the row.
    const bool second = Horizontal(mMoveDir) ? inRow : inColumn;
    if (first)
        TurnAcross(hero, !Horizontal(mMoveDir));
    else if (second)
        TurnAcross(hero, Horizontal(mMoveDir));
}

// Ties go up and left.
void Freezie::TurnAcross(const Point& hero, bool horizontal)
{
    // When horizontal, his x picks left or right; otherwise his y picks up or down.
    if (horizontal)
        mMoveDir = hero.mX <= mPos.mX ? FreezieDir::Left : FreezieDir::Right;
    else
        mMoveDir = mPos.mY < hero.mY ? FreezieDir::Down : FreezieDir::Up;
}

void Freezie::Boom()
{
    // The frozen hero is the board's hero, whether or not he is in play.
    Kill();
    if (mBoard->mHero)
        mBoard->mHero->DeathByIce();
    mApp->mSoundFreezerChase.PlayPitched(1.0f - kPitchRange * gRand.GetFraction(), 1.0f);
}

void Freezie::Hum()
{
    // The counter runs down from 100, so the hum plays once every 100 updates at a quarter of full
    // volume.
    if (--mMoveSoundTicks > 0)
        return;
    mMoveSoundTicks = kHumEvery;
    mApp->mSoundFreezerMove.PlayPitched(1.0f + kPitchRange * gRand.GetFraction(), kHumVolume);
}

// The picture points down.
float Freezie::Heading() const
{
    switch (mMoveDir)
    {
    // The angle for each heading: 0 down, 90 left, 180 up, 270 right.
    case FreezieDir::Up: return 180.0f;
    case FreezieDir::Right: return 270.0f;
    case FreezieDir::Left: return 90.0f;
    default: return 0.0f;
    }
}

void Freezie::Draw()
{
    Sprite* picture = mApp->mFreeze.Frame(int(mFrame));
    if (!picture)
        return;
    Matrix body;
    body.RotateZ(Heading());
    body.Translate(mPos.mX, mPos.mY, 0.0f);
    Matrix glow;
    glow.Scale(kGlowScale, kGlowScale, 1.0f);
    glow.RotateZ(Heading());
    glow.Translate(mPos.mX, mPos.mY, 0.0f);
    // The glow is half-alpha white and additive; colour and blending are restored before the body,
    // so the body draws plain.
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, kGlowAlpha));
    gG.SetAdditive(true);
    picture->Draw(glow);
    gG.SetAdditive(false);
    gG.SetColor(kWhite);
    picture->Draw(body);
}
