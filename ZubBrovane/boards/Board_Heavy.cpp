// Board_Heavy: built from its row of the board table.
#include "boards/Board_Heavy.h"

#include "boards/BoardTable.h"

Board_Heavy::Board_Heavy(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Heavy);
}

const char* Board_Heavy::Name()
{
    return BoardEntryOf(BoardId::Heavy).mName;
}
