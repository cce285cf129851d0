// Board_FreezerBurn: the freezies' list, the spawner and the quarters they enter by.
#include "boards/Board_FreezerBurn.h"

#include "actors/Freezie.h"
#include "boards/BoardTable.h"
#include "core/Random.h"

namespace {

// A new freezie enters this far beyond the page, so that it glides in.
constexpr float kEnterLeft = -40.0f;
constexpr float kEnterRight = 900.0f;
constexpr float kEnterTop = -40.0f;
constexpr float kEnterBottom = 590.0f;
// How far from the split it enters: along the top or bottom edge, and along a side.
constexpr float kEdgeMargin = 30.0f;
constexpr float kAlongTop = 360.0f;
constexpr float kAlongSide = 235.0f;

bool RightQuarter(int quarter)
{
    return quarter == 0 || quarter == 2;
}

bool BottomQuarter(int quarter)
{
    return quarter >= 2;
}

} // namespace

Board_FreezerBurn::Board_FreezerBurn(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::FreezerBurn);
}

Board_FreezerBurn::~Board_FreezerBurn()
{
    mFreezies.Free();
}

const char* Board_FreezerBurn::Name()
{
    return BoardEntryOf(BoardId::FreezerBurn).mName;
}

void Board_FreezerBurn::Update()
{
    Board::Update();
    mFreezies.Update();
    Spawn();
}

// The first freezie comes 31 to 100 updates after the quiet start, each next one 31 to 100
// updates after the one before, counting only updates with fewer than three about.
void Board_FreezerBurn::Spawn()
{
    if (mStartDelay > 0)
    {
        --mStartDelay;
        return;
    }
    if (mFreezies.mList.mCount >= kMaxFreezies)
        return;
    if (mSpawnTimer <= 0)
    {
        mSpawnTimer = kSpawnDelay + gRand.Get(kSpawnDelayRange);
        return;
    }
    if (--mSpawnTimer <= 0)
        AddCube();
}

int Board_FreezerBurn::QuarterOf(const Point& at) const
{
    const bool right = at.mX >= kSplitX;
    const bool bottom = at.mY >= kSplitY;
    return (bottom ? 2 : 0) + (right ? 0 : 1);
}

void Board_FreezerBurn::AddCube()
{
    bool taken[kQuarters] = {};
    for (Object* o : ListWalk<Object>(mFreezies.mList, LIST_SITE))
        taken[QuarterOf(static_cast<Freezie*>(o)->mPos)] = true;
    auto* freezie = new Freezie();
    freezie->mBoard = this;
    mFreezies += freezie;
    const int first = gRand.Get(kQuarters);
    const float a = kEdgeMargin + kAlongTop * gRand.GetFraction();
    const float b = kEdgeMargin + kAlongSide * gRand.GetFraction();
    // Fewer than three freezies leave at least one quarter free.
    for (int i = 0; i < kQuarters; ++i)
    {
        const int quarter = (first + i) % kQuarters;
        if (taken[quarter])
            continue;
        Place(*freezie, quarter, gRand.Get(2) == 0, a, b);
        return;
    }
}

void Board_FreezerBurn::Place(Freezie& freezie, int quarter, bool fromSide, float a, float b) const
{
    const bool right = RightQuarter(quarter);
    const bool bottom = BottomQuarter(quarter);
    if (fromSide)
    {
        freezie.mPos = Point(right ? kEnterRight : kEnterLeft, bottom ? kSplitY + b : kSplitY - b);
        freezie.mMoveDir = right ? FreezieDir::Left : FreezieDir::Right;
        return;
    }
    freezie.mPos = Point(right ? kSplitX + a : kSplitX - a, bottom ? kEnterBottom : kEnterTop);
    freezie.mMoveDir = bottom ? FreezieDir::Up : FreezieDir::Down;
}

void Board_FreezerBurn::Draw()
{
    Board::Draw();
    mFreezies.Draw();
}
