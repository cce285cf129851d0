// Board_Orbital: built from its row of the board table.
#include "boards/Board_Orbital.h"

#include "boards/BoardTable.h"

Board_Orbital::Board_Orbital(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Orbital);
}

const char* Board_Orbital::Name()
{
    return BoardEntryOf(BoardId::Orbital).mName;
}
