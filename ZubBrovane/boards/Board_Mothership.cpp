// Board_Mothership: built from its row of the board table.
#include "boards/Board_Mothership.h"

#include "boards/BoardTable.h"

Board_Mothership::Board_Mothership(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Mothership);
}

const char* Board_Mothership::Name()
{
    return BoardEntryOf(BoardId::Mothership).mName;
}
