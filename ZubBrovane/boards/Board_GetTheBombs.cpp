// Board_GetTheBombs: built from its row of the board table.
#include "boards/Board_GetTheBombs.h"

#include "boards/BoardTable.h"

Board_GetTheBombs::Board_GetTheBombs(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::GetTheBombs);
}

const char* Board_GetTheBombs::Name()
{
    return BoardEntryOf(BoardId::GetTheBombs).mName;
}
