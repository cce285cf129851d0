// Board_Phages: built from its row of the board table.
#include "boards/Board_Phages.h"

#include "boards/BoardTable.h"

Board_Phages::Board_Phages(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Phages);
}

const char* Board_Phages::Name()
{
    return BoardEntryOf(BoardId::Phages).mName;
}
