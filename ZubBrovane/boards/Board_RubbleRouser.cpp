// Board_RubbleRouser: built from its row of the board table.
#include "boards/Board_RubbleRouser.h"

#include "boards/BoardTable.h"

Board_RubbleRouser::Board_RubbleRouser(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::RubbleRouser);
}

const char* Board_RubbleRouser::Name()
{
    return BoardEntryOf(BoardId::RubbleRouser).mName;
}
