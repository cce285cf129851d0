// Board_TheRopes: built from its row of the board table.
#include "boards/Board_TheRopes.h"

#include "boards/BoardTable.h"

Board_TheRopes::Board_TheRopes(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::TheRopes);
}

const char* Board_TheRopes::Name()
{
    return BoardEntryOf(BoardId::TheRopes).mName;
}
