// Board_Monsoon: built from its row of the board table.
#include "boards/Board_Monsoon.h"

#include "boards/BoardTable.h"

Board_Monsoon::Board_Monsoon(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Monsoon);
}

const char* Board_Monsoon::Name()
{
    return BoardEntryOf(BoardId::Monsoon).mName;
}
