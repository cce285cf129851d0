// Board_Barrels: built from its row of the board table.
#include "boards/Board_Barrels.h"

#include "boards/BoardTable.h"

Board_Barrels::Board_Barrels(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Barrels);
}

const char* Board_Barrels::Name()
{
    return BoardEntryOf(BoardId::Barrels).mName;
}
