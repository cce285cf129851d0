// Tile: a bordered sprite.
#include "Tile.h"

Tile::Tile()
{
    mBorder = true;
}
