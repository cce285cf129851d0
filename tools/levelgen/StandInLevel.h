// StandInLevel: the level a board plays until its own level file is written: a floor under
// the board's hero start, more floors above and below it, a ladder up and a rope down between
// each two, and a bomb on every floor, all within reach of the hero.
#pragma once

#include "core/Geometry.h"

class Registry;

// Writes the stand-in's records and "GameObjectCount" into the store, with the hero start it
// was laid out for under "StandIn.HeroStart".
void WriteStandInLevel(Point heroStart, Registry& level);
