// Board_CloseEncounters: built from its row of the board table.
#include "boards/Board_CloseEncounters.h"

#include "boards/BoardTable.h"

Board_CloseEncounters::Board_CloseEncounters(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::CloseEncounters);
}

const char* Board_CloseEncounters::Name()
{
    return BoardEntryOf(BoardId::CloseEncounters).mName;
}
