// Bomb: the level piece the hero collects, a blinking bomb picture at one point. Taken, it
// shrinks away. With its fuse lit it counts down, glows and shakes as the fuse runs short,
// and explodes: a blast, a smoke ring and a shaken board, after which the board checks its
// bombs, and a hero in play standing close by dies. Otherwise it waits until the board ends.
#pragma once

#include <optional>

#include "core/Color.h"
#include "core/Oscillator.h"
#include "game/GameObject.h"

class Board;
class Matrix;

class Bomb : public GameObject
{
public:
    // A random look and blink phase; all bombs made in one update blink in step.
    Bomb();

    // Only the position: the first point.
    void Generate() override;
    // Shrinks a taken bomb, burns a lit fuse and explodes at its end.
    void Update() override;
    void Draw() override;
    // The colour a lit fuse glows in, brighter and redder as it runs short; none for an
    // unlit or long fuse.
    std::optional<Color> Glow() const;
    // The last stretch of a lit fuse, over which the bomb shakes.
    bool Shaking() const { return mFuseLit && mFuse <= kRedFuse; }

    // The first point; boards key their events on its exact value and may move it.
    Point mPos;
    // Flips the picture between its two blink phases.
    Oscillator mBlink;
    // Which of the six looks.
    int mVariant;
    // Drawing scale; 0 hides the bomb.
    float mScale = 1.0f;
    bool mTaken = false;
    // Fell below the floor: its explosion leaves a smaller, shorter smoke ring.
    bool mSunk = false;
    bool mFuseLit = false;
    // Updates left on a lit fuse.
    int mFuse = 0;

    static constexpr int kBlinkPeriod = 60;
    static constexpr int kLooks = 6;
    // A taken bomb shrinks by this factor each update and goes once this small.
    static constexpr float kShrink = 0.9f;
    static constexpr float kGoneScale = 0.1f;
    // The last updates of a fuse: a red glow and a shake.
    static constexpr int kRedFuse = 74;
    static constexpr int kPinkFuse = 149;
    static constexpr int kYellowFuse = 499;
    static constexpr float kShakeRadius = 6.0f;
    static constexpr int kBoardShake = 10;
    static constexpr float kBlastScale = 3.0f;
    static constexpr float kBlastShrink = 0.1f;
    static constexpr float kBlastAlpha = 0.5f;
    // A hero in play closer than this to the blast is killed by it.
    static constexpr float kKillReach = 60.0f;
    // Smoke puffs every this many degrees around the bomb.
    static constexpr int kRingStep = 10;
    static constexpr int kSunkRingStep = 15;
    static constexpr float kRingFade = 0.0025f;
    static constexpr float kSunkRingFade = 0.025f;

private:
    void Explode();
    void LayBlast(Board* board);
    void LaySmokeRing(Board* board);
    void DrawFrame(const Matrix& m);
};
