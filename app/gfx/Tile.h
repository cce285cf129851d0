// Tile: a sprite whose picture carries a one-pixel border that loading trims, so that
// walls built from many tiles meet without seams.
#pragma once

#include "gfx/Sprite.h"

class Tile : public Sprite
{
public:
    Tile();
};
