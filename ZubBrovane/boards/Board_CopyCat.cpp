// Board_CopyCat: built from its row of the board table.
#include "boards/Board_CopyCat.h"

#include "boards/BoardTable.h"

Board_CopyCat::Board_CopyCat(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::CopyCat);
}

const char* Board_CopyCat::Name()
{
    return BoardEntryOf(BoardId::CopyCat).mName;
}
