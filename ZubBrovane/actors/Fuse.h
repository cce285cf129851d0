// Fuse: the flame that burns a chain away from its lower end upwards, on the melt board. It
// shortens the piece's bounds, and since a rope or chain is grabbed and drawn only inside
// them, the burnt part is gone. The flame flickers at the burning end, throws sparks and
// keeps the dissolving hiss looping while any fuse burns.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Board;
class Rope;
class ZubBrovaneApp;

class Fuse : public Object
{
public:
    // Lights the piece with a flash and a crack; the caller adds the fuse to the board's back
    // effects.
    Fuse(Board* board, Rope* rope);
    // Its share of the hiss goes.
    ~Fuse() override;

    void Update() override;
    // The flickering, turning flame at the burning end.
    void Draw() override;

    // The middle of the piece's lower edge.
    Point BurningEnd() const;

    // Burnt, not owned.
    Rope* mRope;
    Board* mBoard;
    ZubBrovaneApp* mApp;
    // Degrees the flame has turned.
    float mSpin;

    static constexpr float kBurn = 0.35f;
    // The fuse goes out once the piece is shorter than this; what is left stays.
    static constexpr float kShortest = 22.0f;
    static constexpr float kSpinStep = 6.0f;

private:
    void Spark();
};
