// Board_TheWinds: built from its row of the board table.
#include "boards/Board_TheWinds.h"

#include "boards/BoardTable.h"

Board_TheWinds::Board_TheWinds(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::TheWinds);
}

const char* Board_TheWinds::Name()
{
    return BoardEntryOf(BoardId::TheWinds).mName;
}
