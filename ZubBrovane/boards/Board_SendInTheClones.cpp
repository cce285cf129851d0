// Board_SendInTheClones: built from its row of the board table.
#include "boards/Board_SendInTheClones.h"

#include "boards/BoardTable.h"

Board_SendInTheClones::Board_SendInTheClones(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::SendInTheClones);
}

const char* Board_SendInTheClones::Name()
{
    return BoardEntryOf(BoardId::SendInTheClones).mName;
}
