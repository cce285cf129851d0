// Board_PopDarts: built from its row of the board table.
#include "boards/Board_PopDarts.h"

#include "boards/BoardTable.h"

Board_PopDarts::Board_PopDarts(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::PopDarts);
}

const char* Board_PopDarts::Name()
{
    return BoardEntryOf(BoardId::PopDarts).mName;
}
