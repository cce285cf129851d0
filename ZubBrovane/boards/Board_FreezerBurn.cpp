// Board_FreezerBurn: built from its row of the board table.
#include "boards/Board_FreezerBurn.h"

#include "boards/BoardTable.h"

Board_FreezerBurn::Board_FreezerBurn(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::FreezerBurn);
}

const char* Board_FreezerBurn::Name()
{
    return BoardEntryOf(BoardId::FreezerBurn).mName;
}
