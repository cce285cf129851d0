// Board_SmartDarts: built from its row of the board table.
#include "boards/Board_SmartDarts.h"

#include "boards/BoardTable.h"

Board_SmartDarts::Board_SmartDarts(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::SmartDarts);
}

const char* Board_SmartDarts::Name()
{
    return BoardEntryOf(BoardId::SmartDarts).mName;
}
