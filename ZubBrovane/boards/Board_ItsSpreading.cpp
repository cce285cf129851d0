// Board_ItsSpreading: the hop pulses, the flight and landing of each bomb, the breeding with
// its pop and cap, and the loss of bombs that leave the screen.
#include "boards/Board_ItsSpreading.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"

Board_ItsSpreading::Board_ItsSpreading(Game* game) : Board(game)
{
    // SetUpBoard must run first, since it fills mPieces; every Bomb piece it made then gets a
    // spreader at rest, which hops at the first pulse.
    SetUpBoard(*this, BoardId::ItsSpreading);
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType == PieceType::Bomb)
            AddSpreader(static_cast<Bomb*>(piece));
    }
    mHopTimer.mPeriod = kHopPeriod;
}

const char* Board_ItsSpreading::Name()
{
    return BoardEntryOf(BoardId::ItsSpreading).mName;
}

Board_ItsSpreading::BombSpreader& Board_ItsSpreading::AddSpreader(Bomb* bomb)
{
    // The spreader lives on the heap, so the reference returned here and any held by a caller stay
    // valid when the vector grows.
    auto s = std::make_unique<BombSpreader>();
    s->mPos = bomb->mPos;
    s->mBomb = bomb;
    s->mBombUID = bomb->mUID;
    mSpreaders.push_back(std::move(s));
    return *mSpreaders.back();
}

void Board_ItsSpreading::Update()
{
    Board::Update();
    if (mHero)
    {
        // Bombs that land on a hero standing still are his too.
        mHero->mAlwaysCheckBombs = true;
        if (HeroInPlay())
            mHeroSeen = true;
    }
    // The flip is read and cleared once, so every spreader sees the same pulse in this update.
    bool pulse = mHopTimer.mChanged;
    mHopTimer.mChanged = false;
    bool spread = false;
    bool lost = false;
    // Spreading appends new spreaders, which this walk reaches and moves in the same update.
    for (size_t i = 0; i < mSpreaders.size();)
    {
        if (UpdateSpreader(*mSpreaders[i], pulse, spread, lost))
            ++i;
        else
            mSpreaders.erase(mSpreaders.begin() + long(i));
    }
    if (lost)
        CheckBombs();
    // Breeding alternates only once the hero has been seen: pulses after that breed, skip, breed,
    // because Breeds() reads mSpreadNext during the walk and the toggle comes after it.
    if (!pulse)
        return;
    mApp->mSoundSpreading.Play(spread ? kLoudSpread : kQuietHop);
    if (mHeroSeen)
        mSpreadNext = !mSpreadNext;
}

bool Board_ItsSpreading::UpdateSpreader(BombSpreader& s, bool pulse, bool& spread, bool& lost)
{
    // A bomb that blew up has left the pieces already; a taken one is the hero's.
    if (!StillOnBoard(s) || s.mBomb->mTaken)
        return false;
    if (!s.mHopping)
    {
        if (pulse)
            Hop(s, spread);
        return true;
    }
    if (Fly(s, pulse, spread))
        return true;
    s.mBomb->Kill();
    lost = true;
    return false;
}

bool Board_ItsSpreading::Fly(BombSpreader& s, bool pulse, bool& spread)
{
    s.mPos += s.mVelocity;
    s.mVelocity.mX *= kDrag;
    // Landing is tested only while falling, so a bomb rising through a girder passes it.
    if (s.mVelocity.mY > 0.0f && GirderUnder(s))
    {
        float lift = kFirstLift;
        do
        {
            s.mPos.mY -= lift;
            lift = kLift;
        } while (GirderUnder(s));
        s.mVelocity = Point();
        s.mHopping = false;
        if (pulse)
            Hop(s, spread);
    }
    // Gravity comes after a landing too, so a hop started on landing leaves at -1.4 rather than
    // -1.5.
    s.mVelocity.mY += kGravity;
    s.mBomb->mPos = s.mPos;
    // Nothing is lost off the top; a bomb above the page falls back.
    return s.mPos.mY < kLostBelowY && s.mPos.mX >= kLostLeftX && s.mPos.mX <= kLostRightX;
}

void Board_ItsSpreading::Hop(BombSpreader& s, bool& spread)
{
    s.mVelocity.mY = kHopSpeed;
    s.mHopping = true;
    if (!Breeds())
        return;
    Spread(s);
    spread = true;
}

bool Board_ItsSpreading::GirderUnder(const BombSpreader& s)
{
    // The probe is truncated to whole pixels, kFootY below the centre.
    return PickGameObject(int(s.mPos.mX), int(s.mPos.mY + kFootY)).mGirder != nullptr;
}

bool Board_ItsSpreading::StillOnBoard(const BombSpreader& s) const
{
    return mPieces.mList.Find(s.mBomb) >= 0 && s.mBomb->mUID == s.mBombUID;
}

void Board_ItsSpreading::Spread(BombSpreader& s)
{
    float direction = float(gRand.Negate(1));
    bool big = gRand.Get(kBigHopChance) == 1;
    // A fraction of 0.5 gives -2.5 upward, -4 on a big hop, and sideways half of that, 1.25 or 2,
    // signed by direction.
    float upward = -(kBreedHopSpeed + gRand.GetFraction());
    s.mVelocity.mY = big ? upward * kBigHopFactor : upward;
    s.mVelocity.mX = direction * std::fabs(s.mVelocity.mY) / 2.0f;
    // The breeding bomb is drawn over the others.
    mPieces -= s.mBomb;
    mPieces += s.mBomb;
    auto* pop = new Animator_Sprite(&mApp->mEyeballPop);
    pop->mPos = s.mPos;
    pop->mScaleStep = kPopScaleStep;
    pop->mAlphaStep = kPopAlphaStep;
    mBackEffects += pop;
    // Above the cap the breeder still pops and makes its breeding hop; only the child is skipped.
    if (GetBombCount() > kMostBombsToBreed)
        return;
    auto* bomb = new Bomb();
    bomb->mPoints.push_back(s.mPos);
    bomb->Generate();
    mPieces += bomb;
    BombSpreader& child = AddSpreader(bomb);
    // The child already hops, so it flies at once rather than waiting for a pulse, mirrored
    // sideways at the same upward speed.
    child.mHopping = true;
    child.mVelocity = Point(-s.mVelocity.mX, s.mVelocity.mY);
}
