// Board_Showdown: the final board, "SHOWDOWN!". The villain walks along the top dropping
// bombs, and every untaken bomb falls. The hero stands on a lift that rises with each bomb
// he catches; a bomb that reaches the lift blows up there and knocks it down. Once the hero
// is high the villain runs for his ladder: touching him captures him, and if he climbs off
// the top he has escaped. Either way the game is won; in challenge runs the board completes.
#pragma once

#include "game/Board.h"

class Girder;
class OttoBomber;

class Board_Showdown : public Board
{
public:
    explicit Board_Showdown(Game* game);

    // The falling bombs, the lift, then the capture and the escape.
    void Update() override;
    // A catch pays and raises the lift, unless the lift is being knocked down; it never
    // completes the board.
    void GotBombBase(Bomb* bomb) override;
    // Taking bombs never completes this board.
    void CheckBombs() override {}
    const char* Name() override;
    // The win screen closes its iris onto the villain.
    Point VillainPosition() const override;

    // The girder of the level under the lift point; null when the level has none.
    Girder* mLift = nullptr;
    // Pixels per update the lift is knocked down: 6 when a bomb reaches it, then one less
    // each update.
    int mLiftDrop = 0;
    // The villain, owned by the actor list.
    OttoBomber* mOtto = nullptr;

    static constexpr float kOttoStartX = 400.0f;
    static constexpr float kOttoStartY = 50.0f;
    static constexpr int kLiftX = 463;
    static constexpr int kLiftY = 497;
    static constexpr int kCatchScore = 250;
    // Each catch raises the lift this far, never above the top; a knock never sinks it
    // below the bottom.
    static constexpr float kLiftStep = 6.0f;
    static constexpr float kLiftTop = 134.0f;
    static constexpr float kLiftBottom = 510.0f;
    static constexpr int kKnockSpeed = 6;
    // Bombs fall 2 px per update, faster below the fall line, and go off this far above
    // the lift.
    static constexpr float kFallSpeed = 2.0f;
    static constexpr float kFallLine = 123.0f;
    static constexpr float kFallSpeedUp = 200.0f;
    static constexpr float kLiftReach = 5.0f;
    // Hero and villain touch when ellipses of these radii around them meet.
    static constexpr float kTouchRadiusX = 7.0f;
    static constexpr float kTouchRadiusY = 15.0f;
    // Above this the villain is off the top of the screen.
    static constexpr float kEscapeHeight = -5.0f;
    static constexpr int kCaptureTime = 500;
    static constexpr int kCaptureScore = 100000;

private:
    // The height at which falling bombs go off: the lift's, or the bottom without a lift.
    float LiftHeight() const;
    // Moves the lift down (positive) or up, never above the top nor below the bottom; true
    // when it reached the bottom.
    bool MoveLift(float dy);
    void DropBombs();
    void BlowUpAtLift(Bomb* bomb);
    void KnockDownLift();
    // Ends the showdown with the villain captured or escaped.
    void Finish(bool captured);
};
