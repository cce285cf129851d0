// Board_BallsOfSteel: built from its row of the board table.
#include "boards/Board_BallsOfSteel.h"

#include "boards/BoardTable.h"

Board_BallsOfSteel::Board_BallsOfSteel(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::BallsOfSteel);
}

const char* Board_BallsOfSteel::Name()
{
    return BoardEntryOf(BoardId::BallsOfSteel).mName;
}
