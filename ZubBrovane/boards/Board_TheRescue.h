// Board_TheRescue: board 30, "The Rescue!". Princess Ganymede stands in the middle of the
// board under a crusher, a girder of the level hanging over her. Most bombs are ordinary, but
// some are keyed: each wrong bomb lowers the crusher, and the one that would take it too low
// drops it on her, which ends the board; four bombs lift the two gates of her cage; a bomb
// shown as a gem pays a large bonus; and the bomb at her feet rescues her and ends the board
// at once with a bonus.
#pragma once

#include <array>

#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "game/Board.h"

class Girder;
class Wall;

class Board_TheRescue : public Board
{
public:
    // A level without the crusher or a gate plays on without what is missing.
    explicit Board_TheRescue(Game* game);

    // The board's update, then the crusher's fall and the crush, the gates' lift and the
    // rescued princess's halo.
    void Update() override;
    // The whole frame: the crusher behind the pieces, the gem, the princess in front of them.
    void Draw() override;
    // The keyed bombs.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // The girder of the level under the crusher's point, or null.
    Girder* mCrusher = nullptr;
    // The y its first point falls to; its first point's y at the start.
    float mCrusherTarget = 0.0f;
    // Pixels per update; it grows while the crusher falls.
    float mCrusherSpeed = 0.0f;
    // The walls of the level under the gates' points, or null.
    std::array<Wall*, 2> mPlatforms = {};
    // Pixels per update; it shrinks while the gates rise.
    float mPlatformRise = 0.0f;
    bool mGemShown = true;
    bool mRescued = false;
    // Paces the halo after the rescue and picks its colour.
    Oscillator mHaloBlink;
    // Blinks the princess's panic, faster with every wrong bomb.
    Oscillator mPanicBlink;

    static constexpr int kCrusherX = 387;
    static constexpr int kCrusherY = 141;
    static constexpr int kRightGateX = 512;
    static constexpr int kLeftGateX = 278;
    static constexpr int kGateY = 306;
    // Each wrong bomb lowers the crusher 10 px; one that takes it below 186 drops it onto
    // the princess, at 229, and it crushes her once it is lower than 220.
    static constexpr float kWrongDrop = 10.0f;
    static constexpr float kLowestSafe = 186.0f;
    static constexpr float kFatalDrop = 229.0f;
    static constexpr float kCrushedBelow = 220.0f;
    static constexpr float kFallGrowth = 0.5f;
    static constexpr int kCrushShake = 8;
    // The crusher's picture hangs 13 px below its girder; its lower edge is 146 px below.
    static constexpr float kPictureBelow = 13.0f;
    static constexpr float kLowerEdge = 146.0f;
    // One puff of dust for every 5 px of the lower edge.
    static constexpr float kPuffSpacing = 5.0f;
    // A gate bomb starts the gates up at 5 px per update; each update keeps 0.72 of the
    // speed until it falls below 0.25, about 17.2 px in all.
    static constexpr float kRiseStart = 5.0f;
    static constexpr float kRiseKeep = 0.72f;
    static constexpr float kRiseStop = 0.25f;
    static constexpr int kHaloPeriod = 16;
    static constexpr int kPanicPeriod = 50;
    static constexpr int kPanicSpeedUp = 10;
    static constexpr int kGemTime = 25000;
    static constexpr int kGemScore = 100000;
    static constexpr int kRescueScore = 50000;
    static constexpr float kTinyBomb = 0.1f;

private:
    void UpdateCrusher();
    // The crusher's lower edge meets the stage: dust along it, a shake, and the board ends.
    void Crush();
    void UpdatePlatforms();
    void UpdateHalo();
    void WrongBomb();
    void Rescue();
    void DrawCrusher();
    void DrawPrincess();
    // Where the halo and the energized princess show: beside her, away from the hero.
    Point HaloPlace() const;
    void Message(const char* piece, int x, int y) const;
};
