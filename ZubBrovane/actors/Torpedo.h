// Torpedo: the carrier of one bomb on the torpedo run. It lies dormant, its bomb an ordinary
// bomb of the level, until the board wakes it; then its invisible walker wanders the level
// and the bomb goes with it, drawn as a bomb on little feet. The hero still takes the bomb by
// touching it; the carrier itself never hurts anybody.
#pragma once

#include <memory>

#include "game/FootBomb.h"
#include "game/Player.h"

class Bomb;

class Torpedo : public Player
{
public:
    // Dormant, its walker standing just above the bomb. The creator adds it to the board's
    // actors.
    Torpedo(Board* board, Bomb* bomb);

    // Awake, the walker's step and the bomb moved with it; dormant, the count to waking. A
    // torpedo whose bomb has left the board (blown up at the end of time) goes with it.
    void Update() override;
    // Once the bomb is drawn by the torpedo (scale 0): the bomb walking, climbing, or still.
    void Draw() override;

    // Wakes it: it walks from its next update, and from now on it draws the bomb.
    void Wake();
    bool Awake() const { return mDelay < 1; }

    // Updates until it walks; it wakes by itself only after this long.
    int mDelay = kDormant;
    // The bomb it carries, a piece of the board, and its serial number: a bomb that blew up
    // is gone from the pieces, and another piece may be made where it was.
    Bomb* mBomb;
    int mBombUID;
    // Its walker, in no object list: the torpedo updates it.
    std::unique_ptr<FootBomb> mFootBomb;

    static constexpr int kDormant = 99999;

    // The walker stands this far above the bomb; the walking picture is drawn this far below
    // the bomb.
    static constexpr float kWalkerLift = 5.0f;
    static constexpr int kClimbFrames = 25;
    static constexpr float kClimbFrameScale = 0.5f;

private:
    // The bomb is no longer one of the board's pieces.
    bool BombGone() const;
};
