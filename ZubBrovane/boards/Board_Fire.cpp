// Board_Fire: built from its row of the board table.
#include "boards/Board_Fire.h"

#include "boards/BoardTable.h"

Board_Fire::Board_Fire(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Fire);
}

const char* Board_Fire::Name()
{
    return BoardEntryOf(BoardId::Fire).mName;
}
