// Board_VanishingAct: built from its row of the board table.
#include "boards/Board_VanishingAct.h"

#include "boards/BoardTable.h"

Board_VanishingAct::Board_VanishingAct(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::VanishingAct);
}

const char* Board_VanishingAct::Name()
{
    return BoardEntryOf(BoardId::VanishingAct).mName;
}
