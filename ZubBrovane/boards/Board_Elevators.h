// Board_Elevators: board 22, "Elevators". Two lift shafts each carry two girders 290 px apart
// endlessly through the screen, the right shaft down and the left shaft up; a girder leaving
// one edge comes back at the other. The hero rides a girder he stands on. Every bomb taken and
// every death of the hero reverses both shafts, smoothly over 80 updates, with a sound.
#pragma once

#include <array>

#include "game/Board.h"

class Girder;

class Board_Elevators : public Board
{
public:
    // A board whose level lacks a lift girder runs the shafts without it.
    explicit Board_Elevators(Game* game);

    // The board's update, then the shafts moved.
    void Update() override;
    // Any bomb reverses both shafts.
    void GotBomb(Bomb* bomb) override;
    // So does every death.
    void FinishDeathCallback() override;
    const char* Name() override;

    using Lift = std::array<Girder*, 2>;

    // Each shaft's girders: the one picked at the upper point, then the one at the lower.
    Lift mLeftLift = {};
    Lift mRightLift = {};
    // Each shaft's travel, within 0 to 580.
    float mRightPhase = kStartPhase;
    float mLeftPhase = kStartPhase;
    // Pixels per update, positive downwards.
    float mRightSpeed = kRightStartSpeed;
    float mLeftSpeed = kLeftStartSpeed;
    bool mTurning = false;
    // The turn's countdown from 2.
    float mTurnTime = 0.0f;
    // The sign each shaft's speed moves towards while turning: -1, 0 or +1.
    float mLeftTurnStep = 0.0f;
    float mRightTurnStep = 0.0f;

    static constexpr int kLeftX = 151;
    static constexpr int kRightX = 612;
    static constexpr int kUpperPickY = 275;
    static constexpr int kLowerPickY = 515;
    // A girder travels 580 px, from 25 px above the playfield to 31 below it, and its
    // shaft's second girder follows 290 px behind it.
    static constexpr float kTravel = 580.0f;
    static constexpr float kSpacing = 290.0f;
    static constexpr float kAboveTop = 25.0f;
    static constexpr float kStartPhase = 300.0f;
    static constexpr float kRightStartSpeed = 1.0f;
    static constexpr float kLeftStartSpeed = -1.0f;
    // A turn counts down from 2 by 0.025 an update while each speed moves by 0.025 towards
    // its opposite, so it lasts 80 updates and stops each shaft halfway.
    static constexpr float kTurnTime = 2.0f;
    static constexpr float kTurnStep = 0.025f;
    static constexpr float kTurnPitch = 0.75f;

private:
    // Places the girders of both shafts, carries their riders and moves the shafts on.
    void UpdateGirders();
    void MoveShaft(Lift& lift, float& phase, float speed);
    void Reverse();
    void PickLift(Lift& lift, int x);
};
