// Board_MysteriousForces: board 10, "MIRROR MYSTERY". Every bomb the hero takes mirrors the
// whole level left to right about the middle of the page, with the hero in it, under a white
// flash and a shower of sparkles: what was on his left is now on his right. One smart dart at
// a time flies about, and two translucent arcs turn behind the level.
#pragma once

#include "actors/DartSpawner.h"
#include "game/Board.h"
#include "gfx/Sprite.h"

class Board_MysteriousForces : public Board
{
public:
    explicit Board_MysteriousForces(Game* game);

    // The board's update, then the dart.
    void Update() override;
    // The two arcs, turning opposite ways; none in safe mode.
    void DrawBackground() override;
    // Every bomb mirrors the level and the hero.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Mirrors a piece about the middle of the page and rebuilds it. A girder's points are
    // listed again from left to right, as every girder's are.
    static void MirrorPiece(GameObject& piece);
    // Every piece, and the hero with the ladder he climbs from; darts and effects stay.
    void MirrorLevel();

    // The first dart after 400 updates, each later one 200 to 599 after the last has gone.
    DartSpawner mDarts{kFirstDart, kDartDelay, kDartDelayRange};
    Sprite mArc;

    static constexpr float kMirrorX = 400.0f;
    static constexpr int kFirstDart = 400;
    static constexpr int kDartDelay = 200;
    static constexpr int kDartDelayRange = 400;

private:
    void Sparkle();
};
