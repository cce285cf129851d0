// Board_MostlyHarmless: built from its row of the board table.
#include "boards/Board_MostlyHarmless.h"

#include "boards/BoardTable.h"

Board_MostlyHarmless::Board_MostlyHarmless(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::MostlyHarmless);
}

const char* Board_MostlyHarmless::Name()
{
    return BoardEntryOf(BoardId::MostlyHarmless).mName;
}
