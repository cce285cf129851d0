// Board_TheRopes: the five traps and the dart.
#include "boards/Board_TheRopes.h"

#include "actors/SmartDart.h"
#include "boards/BoardTable.h"
#include "game/Bomb.h"

namespace {

// Whole cuts take the ladder under a pixel; band cuts the strip of every piece they meet.
Rect Pixel(float x, float y)
{
    return Rect(x, y, 0.0f, 0.0f);
}

// The top corners cut the side ladders up from the floor; either middle bomb cuts both ladders
// up from the middle floor; the floor bombs cut the outer ends of the side ledges, with the
// tops of the side ladders.
std::vector<DisintegratorTrap> Traps()
{
    return {
        {{Point(74.0f, 143.0f)},
         {{TrapCut::Whole, Pixel(82.0f, 372.0f)}},
         {{Point(-50.0f, 380.0f), Point(82.0f, 372.0f)}}},
        {{Point(724.0f, 143.0f)},
         {{TrapCut::Whole, Pixel(708.0f, 372.0f)}},
         {{Point(850.0f, 380.0f), Point(708.0f, 372.0f)}}},
        {{Point(433.0f, 351.0f), Point(365.0f, 351.0f)},
         {{TrapCut::Whole, Pixel(433.0f, 157.0f)}, {TrapCut::Whole, Pixel(357.0f, 157.0f)}},
         {{Point(800.0f, -50.0f), Point(433.0f, 158.0f)},
          {Point(0.0f, -50.0f), Point(359.0f, 158.0f)}}},
        {{Point(457.0f, 475.0f)},
         {{TrapCut::Band1, Rect(646.0f, 232.0f, 154.0f, 56.0f)}},
         {{Point(681.0f, 0.0f), Point(681.0f, 260.0f)}}},
        {{Point(341.0f, 475.0f)},
         {{TrapCut::Band1, Rect(2.0f, 232.0f, 154.0f, 56.0f)}},
         {{Point(114.0f, 0.0f), Point(114.0f, 260.0f)}}},
    };
}

} // namespace

Board_TheRopes::Board_TheRopes(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::TheRopes);
}

const char* Board_TheRopes::Name()
{
    return BoardEntryOf(BoardId::TheRopes).mName;
}

void Board_TheRopes::Update()
{
    Board::Update();
    if (mDarts.Due(mActors))
        mActors += new SmartDart(this);
}

void Board_TheRopes::GotBomb(Bomb* bomb)
{
    mTraps.Spring(*this, bomb->mPos);
}
