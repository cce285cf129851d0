// Board_TorpedoRun: built from its row of the board table.
#include "boards/Board_TorpedoRun.h"

#include "boards/BoardTable.h"

Board_TorpedoRun::Board_TorpedoRun(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::TorpedoRun);
}

const char* Board_TorpedoRun::Name()
{
    return BoardEntryOf(BoardId::TorpedoRun).mName;
}
