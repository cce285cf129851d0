// Board_MysteriousForces: built from its row of the board table.
#include "boards/Board_MysteriousForces.h"

#include "boards/BoardTable.h"

Board_MysteriousForces::Board_MysteriousForces(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::MysteriousForces);
}

const char* Board_MysteriousForces::Name()
{
    return BoardEntryOf(BoardId::MysteriousForces).mName;
}
