// Tile: a bordered sprite.
#include "gfx/Tile.h"

Tile::Tile()
{
    mBorder = true;
}
