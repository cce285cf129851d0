// Board_TheRescue: the keyed bombs, the crusher and its crush, the gates and the drawing of
// the crusher, the gem and the princess.
#include "boards/Board_TheRescue.h"

#include <algorithm>
#include <iterator>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Console.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Girder.h"
#include "game/Wall.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// Taking any of these lowers the crusher's target and quickens the princess's panic blink.
const Point kWrongBombs[] = {{538, 48},  {260, 48},  {105, 193}, {105, 472}, {693, 472},
                             {583, 231}, {204, 472}, {594, 472}, {693, 335}};
// Taking any one of these restarts the gates' rise.
const Point kGateBombs[] = {{105, 336}, {399, 472}, {693, 193}, {215, 231}};
const Point kGemBomb(398.0f, 120.0f);
const Point kRescueBomb(399.0f, 362.0f);

// The gem is drawn 2 px below its bomb, which the constructor shrinks to kTinyBomb.
const Point kGemPlace(398.0f, 122.0f);
const Point kPrincessPlace(398.0f, 354.0f);
const Point kPanicPlace(398.0f, 327.0f);
// The halo shows beside the princess on the side away from the hero.
const Point kHaloRight(388.0f, 344.0f);
const Point kHaloLeft(408.0f, 344.0f);
constexpr float kHaloScale = 0.9f;
constexpr float kHaloScaleStep = 0.01f;
constexpr float kHaloAlpha = 3.0f;
constexpr float kHaloAlphaStep = 0.2f;
const Color kHaloWarm(1.0f, 1.0f, 0.75f, 1.0f);
const Color kHaloRed(1.0f, 0.0f, 0.0f, 1.0f);

// The crusher's dust.
constexpr float kPuffScale = 0.8f;
constexpr float kPuffScaleRange = 0.8f;
constexpr float kPuffScaleFactor = 0.75f;
constexpr float kPuffAlpha = 0.3f;
constexpr float kPuffAlphaRange = 0.5f;
constexpr float kPuffAlphaStep = 0.0025f;
constexpr float kPuffSpreadX = 10.0f;
constexpr float kPuffSpreadY = 20.0f;
constexpr float kPuffFriction = 0.9f;
const Color kPuffColor(0.25f, 0.65f, 1.0f, 1.0f);

// The rumble of the fatal drop, two notes a hair apart, then the clank of every wrong bomb.
constexpr float kRumblePitch = 0.25f;
constexpr float kRumbleBeatPitch = 0.26f;
constexpr float kClankPitch = 0.75f;
constexpr float kGatePitch = 0.75f;
constexpr float kRescuePitch = 0.75f;

const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Compares p for exact equality with every entry; N is taken from the array, so a list can grow
// with no count to update.
template <size_t N>
bool Among(Point p, const Point (&list)[N])
{
    return std::find(std::begin(list), std::end(list), p) != std::end(list);
}

} // namespace

// The crusher's target starts at its own height, so the crusher stays put until a wrong bomb.
// gateX pairs index 0 with the right gate and index 1 with the left. A piece that is not found
// stays null and is skipped wherever it is used.
Board_TheRescue::Board_TheRescue(Game* game) : Board(game)
{
    mHaloBlink.mPeriod = kHaloPeriod;
    mPanicBlink.mPeriod = kPanicPeriod;
    SetUpBoard(*this, BoardId::TheRescue);
    mCrusher = PickGameObject(kCrusherX, kCrusherY).mGirder;
    if (mCrusher)
        mCrusherTarget = mCrusher->mPoints[0].mY;
    else
        Message("crusher girder", kCrusherX, kCrusherY);
    const int gateX[] = {kRightGateX, kLeftGateX};
    for (size_t i = 0; i < mPlatforms.size(); ++i)
    {
        mPlatforms[i] = PickGameObject(gateX[i], kGateY).mWall;
        if (!mPlatforms[i])
            Message("gate wall", gateX[i], kGateY);
    }
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Bomb)
            continue;
        auto* bomb = static_cast<Bomb*>(piece);
        // Drawn tiny under the gem and the princess.
        if (bomb->mPos == kGemBomb || bomb->mPos == kRescueBomb)
            bomb->mScale = kTinyBomb;
    }
}

void Board_TheRescue::Message(const char* piece, int x, int y) const
{
    gOut.Out("Level file %s has no %s under (%d, %d); the board plays on without it",
             BoardEntryOf(BoardId::TheRescue).mLevel, piece, x, y);
}

const char* Board_TheRescue::Name()
{
    return BoardEntryOf(BoardId::TheRescue).mName;
}

// These are separate ifs, not a chain. The gem bonus and the hiding of the gem need a hero;
// without one the gem stays drawn.
void Board_TheRescue::GotBomb(Bomb* bomb)
{
    const Point at = bomb->mPos;
    if (Among(at, kWrongBombs))
        WrongBomb();
    if (Among(at, kGateBombs))
    {
        mPlatformRise = kRiseStart;
        mApp->mSoundPhageStop.PlayPitched(kGatePitch, 1.0f);
    }
    if (at == kGemBomb && mHero)
    {
        Bonus::Award(mHero, ResourceId::BonusBonus, kGemTime, kGemScore);
        mGemShown = false;
    }
    if (at == kRescueBomb)
        Rescue();
}

// Each wrong bomb shortens the panic blink period and lowers the target by kWrongDrop. Once the
// target passes kLowestSafe it jumps to kFatalDrop and the rumble sounds. The clank plays every
// time.
void Board_TheRescue::WrongBomb()
{
    mPanicBlink.mPeriod -= kPanicSpeedUp;
    mCrusherTarget += kWrongDrop;
    if (mCrusherTarget > kLowestSafe)
    {
        mCrusherTarget = kFatalDrop;
        mApp->mSoundRubbleFall.PlayPitched(kRumblePitch, 1.0f);
        mApp->mSoundRubbleFall.PlayPitched(kRumbleBeatPitch, 1.0f);
    }
    mApp->mSoundRubbleFall.PlayPitched(kClankPitch, 1.0f);
}

// Every bomb is marked taken, so the board ends as after its last bomb, but without the
// death-defying bonus: the rescue is the board's own end.
void Board_TheRescue::Rescue()
{
    if (mHero)
        mHero->mCanDeathDefy = false;
    TakeEveryBomb();
    CheckBombs();
    mApp->mSoundBonus.PlayPitched(kRescuePitch, 1.0f);
    if (mHero)
        Bonus::Award(mHero, ResourceId::BonusBonus, 0, kRescueScore);
    mRescued = true;
}

void Board_TheRescue::Update()
{
    Board::Update();
    UpdateCrusher();
    UpdatePlatforms();
    UpdateHalo();
}

// The fall accelerates from rest and may overshoot the target by its last step.
void Board_TheRescue::UpdateCrusher()
{
    if (!mCrusher)
        return;
    std::vector<Point>& points = mCrusher->mPoints;
    if (points[0].mY < mCrusherTarget)
    {
        points[0].mY += mCrusherSpeed;
        points[1].mY += mCrusherSpeed;
        mCrusher->Generate();
        mCrusherSpeed += kFallGrowth;
        return;
    }
    // Speed left on reaching the target means the crusher was falling. The crush follows only a
    // fall below kCrushedBelow, and resetting the speed keeps it to one crush per fall.
    if (mCrusherSpeed != 0.0f && mCrusherTarget > kCrushedBelow)
        Crush();
    mCrusherSpeed = 0.0f;
}

// Puffs start along the lower edge at a's height, spaced by kPuffSpacing scaled by the edge's
// slope, and fly away from its middle, faster the further out they start. With a level edge 200 px
// long and a spacing of 10, twenty puffs start from a.mX to a.mX + 190.
void Board_TheRescue::Crush()
{
    mShakeTicks = kCrushShake;
    const std::vector<Point>& points = mCrusher->mPoints;
    const Point a(points[0].mX, points[0].mY + kLowerEdge);
    const Point b(points[1].mX, points[1].mY + kLowerEdge);
    const Point middle = (a + b) / 2.0f;
    const float distance = gMath.Distance(a.mX, a.mY, b.mX, b.mY);
    const float step = distance > 0.0f ? kPuffSpacing * (b.mX - a.mX) / distance : 0.0f;
    const int puffs = int(distance / kPuffSpacing);
    for (int i = 0; i < puffs; ++i)
    {
        const Point at(a.mX + step * float(i), a.mY);
        auto* puff = new Animator_Sprite(&mApp->mExhaust);
        puff->mPos = at;
        puff->mScale = (kPuffScale + kPuffScaleRange * gRand.GetFraction()) * kPuffScaleFactor;
        puff->mRotation = float(gRand.Get(360));
        puff->mRotationStep = gRand.GetFraction(true);
        puff->mAlpha = kPuffAlpha + kPuffAlphaRange * gRand.GetFraction();
        puff->mAlphaStep = kPuffAlphaStep;
        puff->mVelocity =
            Point((at.mX - middle.mX) / kPuffSpreadX, (at.mY - middle.mY) / kPuffSpreadY);
        puff->mFriction = Point(kPuffFriction, kPuffFriction);
        puff->mColor = kPuffColor;
        mBackEffects += puff;
    }
    // The hero may have died since the fatal bomb.
    if (mHero)
        mHero->mCanDeathDefy = false;
    // With every bomb taken, CheckBombs ends the board as after its last bomb.
    TakeEveryBomb();
    CheckBombs();
}

// A gate bomb taken while the gates still rise starts the speed at 5 again.
void Board_TheRescue::UpdatePlatforms()
{
    if (mPlatformRise <= 0.0f)
        return;
    for (Wall* gate : mPlatforms)
    {
        if (!gate)
            continue;
        for (Point& p : gate->mPoints)
            p.mY -= mPlatformRise;
        gate->Generate();
    }
    // The rise shrinks by kRiseKeep each update and is set to zero below kRiseStop, so the gates
    // ease to a stop.
    mPlatformRise *= kRiseKeep;
    if (mPlatformRise < kRiseStop)
        mPlatformRise = 0.0f;
}

void Board_TheRescue::UpdateHalo()
{
    // Runs only after the rescue while the hero is present. Clearing mChanged limits it to one
    // halo per blink change, and the halo's colour follows the blink.
    if (!mHero || !mRescued || !mHero->mPresent || !mHaloBlink.mChanged)
        return;
    mHaloBlink.mChanged = false;
    auto* halo = new Animator_Sprite(&mApp->mPrincessGanymedeHalo);
    halo->mPos = HaloPlace();
    halo->mScale = kHaloScale;
    halo->mScaleStep = kHaloScaleStep;
    halo->mAlpha = kHaloAlpha;
    halo->mAlphaStep = kHaloAlphaStep;
    halo->mColor = mHaloBlink.mOn ? kHaloRed : kHaloWarm;
    mBackEffects += halo;
}

Point Board_TheRescue::HaloPlace() const
{
    // Facing 1 puts the halo on the right; any other facing, or no hero, puts it on the left.
    return mHero && mHero->mFacing == 1 ? kHaloRight : kHaloLeft;
}

void Board_TheRescue::Draw()
{
    // The shake offsets the whole board and is removed at the end. The crusher is drawn under the
    // pieces, and the princess over the back effects but under the actors.
    const Point shake = ShakeOffset();
    gG.mTranslate += shake;
    DrawBackdrop();
    DrawFlash();
    DrawCrusher();
    DrawPieces();
    if (mGemShown)
        mApp->mGem.Center(kGemPlace.mX, kGemPlace.mY);
    mBackEffects.Draw();
    DrawPrincess();
    mActors.Draw();
    mFrontEffects.Draw();
    gG.mTranslate -= shake;
}

void Board_TheRescue::DrawCrusher()
{
    if (!mCrusher)
        return;
    Sprite& crusher = mApp->mCrusher;
    // Centred across the page rather than at the girder's x, and drawn kPictureBelow below the
    // girder's first point.
    crusher.Draw(kPageCentreX - float(crusher.mWidth / 2), mCrusher->mPoints[0].mY + kPictureBelow);
}

// Before the rescue the princess shows below the crusher's lower edge only, so that the
// descending crusher hides her from the top.
void Board_TheRescue::DrawPrincess()
{
    if (mRescued)
    {
        // After the rescue the energized princess shows at the halo place, and only while the hero
        // is present.
        if (mHero && mHero->mPresent)
        {
            const Point at = HaloPlace();
            mApp->mPrincessEnergize.Center(at.mX, at.mY);
        }
        return;
    }
    // The clip begins at the crusher's lower edge, taken from its second point truncated to whole
    // pixels. With no crusher it begins at 0 and the princess shows whole.
    const float edge = mCrusher ? float(Trunc(mCrusher->mPoints[1].mY)) + kLowerEdge : 0.0f;
    gG.PushClip();
    gG.Clip(0.0f, edge, float(Graphics::kPageWidth), float(Graphics::kPageHeight));
    mApp->mPrincessGanymede.Center(kPrincessPlace.mX, kPrincessPlace.mY);
    gG.PopClip();
    // Panic shows only while the target is still safe and the blink is on.
    if (mCrusherTarget <= kLowestSafe && mPanicBlink.mOn)
        mApp->mPrincessPanic.Center(kPanicPlace.mX, kPanicPlace.mY);
    // Restores opaque white for the drawing that follows.
    gG.SetColor(kOpaqueWhite);
}
