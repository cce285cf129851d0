// Board_TorpedoRun: board 7, "TORPEDO RUN". Every bomb of the level rides a torpedo. At first
// the torpedoes lie still and the bombs look ordinary; the first bomb the hero takes wakes all
// the others, which pop and walk off on little feet, so that the rest have to be chased. Smart
// darts come one at a time.
#pragma once

#include "actors/DartSpawner.h"
#include "game/Board.h"

class Board_TorpedoRun : public Board
{
public:
    // A torpedo for every bomb; the bombs move behind every other piece in the list, so that
    // they are drawn over the level.
    explicit Board_TorpedoRun(Game* game);

    // The hero looks for bombs even while he stands still, since they come to him; then the
    // board's update and the dart.
    void Update() override;
    // Every torpedo walks from now on, those woken now with a pop and one cuckoo call; the
    // taken bomb's torpedo goes.
    void GotBomb(Bomb* bomb) override;
    // Every bomb taken and every torpedo with it, so that no walker is left.
    void SkipBoard() override;
    const char* Name() override;

    // The first dart after 1000 updates, each later one 200 to 599 after the last has gone.
    DartSpawner mDarts{kFirstDart, kDartDelay, kDartDelayRange};

    static constexpr int kFirstDart = 1000;
    static constexpr int kDartDelay = 200;
    static constexpr int kDartDelayRange = 400;
    static constexpr float kPopScale = 1.25f;
    static constexpr float kPopShrink = -0.1f;
};
