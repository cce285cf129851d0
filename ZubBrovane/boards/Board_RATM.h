// Board_RATM: board 21, "ROBOT RAMPAGE 2". Three kill robots guard a second building; every
// bomb taken wakes the standing ones, two running the same way close together are turned
// apart, three search lights swing over the scene, and jumping over a running robot pays a
// bonus.
#pragma once

#include <vector>

#include "actors/RobotVoices.h"
#include "boards/RobotJumpBonus.h"
#include "boards/TrackLights.h"
#include "game/Board.h"

class KillBot;

class Board_RATM : public Board
{
public:
    // The level, the three robots standing at their posts, the voices and the lights.
    explicit Board_RATM(Game* game);

    // The board's update, the turning apart, then the jump bonus.
    void Update() override;
    // The three search lights, then the board's overlay.
    void DrawOverlay() override;
    // Each bomb taken wakes the standing robots, with the alarm line.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Any of the robots' lines is being spoken.
    bool IsVoicePlaying() { return mVoices.IsVoicePlaying(); }

    // The robots by index; the back-effect list owns them.
    std::vector<KillBot*> mKillBots;
    // Updates until two robots may be turned apart again.
    int mTurnCooldown = 0;
    RobotVoices mVoices;
    TrackLights mTrackLights;
    RobotJumpBonus mJumpBonus;

    // Two robots running the same way this close are turned apart, then none for a while.
    static constexpr float kTurnApart = 60.0f;
    static constexpr int kTurnCooldown = 100;

private:
    void TurnApart();
};
