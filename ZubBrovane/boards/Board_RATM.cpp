// Board_RATM: built from its row of the board table.
#include "boards/Board_RATM.h"

#include "boards/BoardTable.h"

Board_RATM::Board_RATM(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::RATM);
}

const char* Board_RATM::Name()
{
    return BoardEntryOf(BoardId::RATM).mName;
}
