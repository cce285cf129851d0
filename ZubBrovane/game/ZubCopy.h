// ZubCopy: a hologram of the hero on the copy-cat board. It appears spinning and growing,
// replays the hero's recorded run from its first frame, one frame an update, and vanishes at
// the end of the run or when it catches the hero, whom its touch kills. It is drawn in the
// hero's own pictures, green and flickering, or as scan lines.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Board_CopyCat;
class Matrix;
class ZubBrovaneApp;

namespace CopyState {
enum : int
{
    Start,
    Appear,
    Vanish,
    Replay
};
} // namespace CopyState

class ZubCopy : public Object
{
public:
    // The board adds it to its holograms.
    explicit ZubCopy(Board_CopyCat* board);

    void Update() override;
    void Draw() override;
    // The hero's pose of the frame being replayed, in the current colour.
    virtual void DrawX();
    // Starts vanishing.
    void Destroy();

    ZubBrovaneApp* mApp;
    Board_CopyCat* mBoard;
    int mState = CopyState::Start;
    // The frame of the run being shown.
    int mIndex = 0;
    // Counts down the appearing.
    int mTicks = 0;
    // Vanishing progress, 0 to kFadeEnd.
    float mFade = 0.0f;
    Point mPos;
    // Opacity of a white flicker.
    float mFlicker = 0.0f;
    bool mSpawnEffect = true;

    static constexpr int kAppearTicks = 40;
    static constexpr float kFadeEnd = 32.0f;
    // Its body and the hero's, as half sizes.
    static constexpr float kBodyX = 11.0f;
    static constexpr float kBodyY = 22.0f;

private:
    void Step();
    void StepReplay();
    void Flicker();
    void MakeSpawnGlare();
    void DrawScanLines();
    // The pose's transform: grown and turned while it appears.
    Matrix Placed(Point at, bool mirrored) const;
};
