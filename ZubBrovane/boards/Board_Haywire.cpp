// Board_Haywire: built from its row of the board table.
#include "boards/Board_Haywire.h"

#include "boards/BoardTable.h"

Board_Haywire::Board_Haywire(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Haywire);
}

const char* Board_Haywire::Name()
{
    return BoardEntryOf(BoardId::Haywire).mName;
}
