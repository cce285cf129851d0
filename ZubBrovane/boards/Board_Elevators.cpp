// Board_Elevators: built from its row of the board table.
#include "boards/Board_Elevators.h"

#include "boards/BoardTable.h"

Board_Elevators::Board_Elevators(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Elevators);
}

const char* Board_Elevators::Name()
{
    return BoardEntryOf(BoardId::Elevators).mName;
}
