// Board_Bombed: built from its row of the board table.
#include "boards/Board_Bombed.h"

#include "boards/BoardTable.h"

Board_Bombed::Board_Bombed(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Bombed);
}

const char* Board_Bombed::Name()
{
    return BoardEntryOf(BoardId::Bombed).mName;
}
