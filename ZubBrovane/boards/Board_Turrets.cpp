// Board_Turrets: built from its row of the board table.
#include "boards/Board_Turrets.h"

#include "boards/BoardTable.h"

Board_Turrets::Board_Turrets(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Turrets);
}

const char* Board_Turrets::Name()
{
    return BoardEntryOf(BoardId::Turrets).mName;
}
