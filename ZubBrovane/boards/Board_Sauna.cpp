// Board_Sauna: built from its row of the board table.
#include "boards/Board_Sauna.h"

#include "boards/BoardTable.h"

Board_Sauna::Board_Sauna(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Sauna);
}

const char* Board_Sauna::Name()
{
    return BoardEntryOf(BoardId::Sauna).mName;
}
