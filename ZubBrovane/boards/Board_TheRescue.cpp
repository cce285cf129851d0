// Board_TheRescue: built from its row of the board table.
#include "boards/Board_TheRescue.h"

#include "boards/BoardTable.h"

Board_TheRescue::Board_TheRescue(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::TheRescue);
}

const char* Board_TheRescue::Name()
{
    return BoardEntryOf(BoardId::TheRescue).mName;
}
