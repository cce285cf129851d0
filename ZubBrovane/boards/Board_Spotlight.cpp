// Board_Spotlight: built from its row of the board table.
#include "boards/Board_Spotlight.h"

#include "boards/BoardTable.h"

Board_Spotlight::Board_Spotlight(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Spotlight);
}

const char* Board_Spotlight::Name()
{
    return BoardEntryOf(BoardId::Spotlight).mName;
}
