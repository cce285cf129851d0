// FallingBomb: a bomb dropped from the sky on the bombed board. It falls at a steady speed,
// spinning, from above the top edge. It bursts in the air on the hero, killing him, or lands
// on the floor line, where its blast kills a hero close by, pays a close-call bonus to one
// moving just outside it, and dents the floor girder. Passing close by a hero who leapt from a
// ladder arms the board's close-call countdown.
#pragma once

#include "game/Player.h"

class Board_Bombed;
class Girder;

class FallingBomb : public Player
{
public:
    // Placed above the page by its first update; the board counts it as falling until it
    // bursts.
    explicit FallingBomb(Board_Bombed* board);

    void Update() override;
    // The spinning frame, centred on the bomb.
    void Draw() override;

    Board_Bombed* mBombedBoard;
    // Not yet placed above the page.
    bool mUnplaced = true;
    // The spin frame, 0 up to the strip's frame count.
    float mFrame;
    // Added to the fall speed, fixed for the bomb's life.
    float mExtraSpeed;

    // Bombs appear over the left 480 px of the page only.
    static constexpr int kDropWidth = 480;
    static constexpr float kStartY = -50.0f;
    static constexpr float kFallSpeed = 2.5f;
    static constexpr float kMostExtraSpeed = 0.25f;
    static constexpr int kFrames = 21;
    static constexpr float kSpinStep = 0.25f;
    // Below this the bomb has reached the floor line; it bursts at the floor's height.
    static constexpr float kLandingY = 468.0f;
    static constexpr float kBurstY = 498.0f;
    static constexpr int kLandingShake = 10;
    // The bomb's body for a direct hit, and the wider one a passing bomb grazes.
    static constexpr float kBodyX = 15.0f;
    static constexpr float kBodyY = 20.0f;
    static constexpr float kGrazeX = 20.0f;
    static constexpr float kGrazeY = 25.0f;
    // The blast of a burst in the air, of a landing, and the edge a moving hero escapes.
    static constexpr float kAirBlast = 45.0f;
    static constexpr float kLandingBlastX = 110.0f;
    static constexpr float kLandingBlastY = 45.0f;
    static constexpr float kCloseCallX = 120.0f;
    static constexpr int kCloseCallTime = 3000;
    static constexpr int kCloseCallScore = 2000;
    // The floor girder is picked here; its point nearest the landing sinks, down to a limit,
    // and its neighbours rise, up to a limit.
    static constexpr int kFloorPickX = 400;
    static constexpr int kFloorPickY = 500;
    static constexpr float kDent = 0.3f;
    static constexpr float kDeepestDent = 518.0f;
    static constexpr float kHighestRim = 505.0f;

private:
    // The hero hit or grazed; true when the bomb burst on him.
    bool PassHero();
    void Land();
    void Burst(bool landed);
    void SmokeRing(bool landed);
    void SideBursts();
    void Flash();
    // A smoke puff at an offset from the bomb, moving outwards, its velocity scaled.
    void Puff(Point offset, Point speedUp);
    void BlastHero(bool landed);
    void Dent();
    // Out of the board's count of falling bombs.
    void StopFalling();
};
