// Board_Shakedown: built from its row of the board table.
#include "boards/Board_Shakedown.h"

#include "boards/BoardTable.h"

Board_Shakedown::Board_Shakedown(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Shakedown);
}

const char* Board_Shakedown::Name()
{
    return BoardEntryOf(BoardId::Shakedown).mName;
}
