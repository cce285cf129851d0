// Board_Reptilia: built from its row of the board table.
#include "boards/Board_Reptilia.h"

#include "boards/BoardTable.h"

Board_Reptilia::Board_Reptilia(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Reptilia);
}

const char* Board_Reptilia::Name()
{
    return BoardEntryOf(BoardId::Reptilia).mName;
}
