// Board_Phages: the pack at the edges, their turning rates and the four traps.
#include "boards/Board_Phages.h"

#include "actors/Phage.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "game/Bomb.h"

namespace {

// Two side traps cut the ladders at the outer ends of the middle floor under beams from the
// sides; two top ones cut the middle of the girders below them under beams from the floor.
std::vector<DisintegratorTrap> Traps()
{
    return {
        {{Point(580.0f, 319.0f)},
         {{TrapCut::Whole, Rect(761.0f, 286.0f, 0.0f, 0.0f)}},
         {{Point(850.0f, 286.0f), Point(761.0f, 286.0f)}}},
        {{Point(217.0f, 319.0f)},
         {{TrapCut::Whole, Rect(36.0f, 286.0f, 0.0f, 0.0f)}},
         {{Point(-50.0f, 286.0f), Point(36.0f, 286.0f)}}},
        {{Point(399.0f, 115.0f)},
         {{TrapCut::Band1, Rect(292.0f, 141.0f, 214.0f, 73.0f)}},
         {{Point(400.0f, 600.0f), Point(400.0f, 184.0f)}}},
        {{Point(399.0f, 37.0f)},
         {{TrapCut::Band1, Rect(292.0f, 234.0f, 214.0f, 73.0f)}},
         {{Point(400.0f, 600.0f), Point(400.0f, 259.0f)}}},
    };
}

// Where the pack waits, in the order the phages are made; the large ones' x varies.
struct Start
{
    Point mAt;
    bool mSmall;
};
const Start kStarts[Board_Phages::kPhages] = {
    {Point(50.0f, 250.0f), false},  {Point(25.0f, 300.0f), true},   {Point(50.0f, 350.0f), false},
    {Point(25.0f, 400.0f), true},   {Point(50.0f, 450.0f), false},  {Point(750.0f, 250.0f), false},
    {Point(775.0f, 300.0f), true},  {Point(750.0f, 350.0f), false}, {Point(775.0f, 400.0f), true},
    {Point(750.0f, 450.0f), false},
};

} // namespace

Board_Phages::Board_Phages(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::Phages);
    for (const Start& start : kStarts)
        AddPhage(start.mAt, start.mSmall);
    gRand.Shuffle(mPhages.data(), int(mPhages.size()));
    float turn = kSlowestTurn;
    for (Phage* phage : mPhages)
    {
        phage->mTurnRate = turn;
        turn += kTurnStep;
    }
}

void Board_Phages::AddPhage(Point at, bool small)
{
    auto* phage = new Phage();
    phage->mBoard = this;
    phage->mPack = &mPhages;
    phage->mPos = at;
    if (small)
        phage->mScale /= 2.0f;
    else
        phage->mPos.mX += float(gRand.Get(kStartSpread, true));
    mActors += phage;
    mPhages.push_back(phage);
}

const char* Board_Phages::Name()
{
    return BoardEntryOf(BoardId::Phages).mName;
}

void Board_Phages::GotBomb(Bomb* bomb)
{
    mTraps.Spring(*this, bomb->mPos);
}
