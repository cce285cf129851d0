// Board_HotHail: built from its row of the board table.
#include "boards/Board_HotHail.h"

#include "boards/BoardTable.h"

Board_HotHail::Board_HotHail(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::HotHail);
}

const char* Board_HotHail::Name()
{
    return BoardEntryOf(BoardId::HotHail).mName;
}
