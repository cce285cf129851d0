// Board_Haywire: board 3, "ROBOT RAMPAGE". Two security robots patrol the building on fixed
// routes, one leg for each bomb taken, and carry off a hero who touches them. A monitor in
// the background types the alarm message line by line, three search lights swing over the
// scene, and jumping over a running robot pays a bonus.
#pragma once

#include <memory>

#include "actors/RobotVoices.h"
#include "boards/RobotJumpBonus.h"
#include "boards/TrackLights.h"
#include "core/Oscillator.h"
#include "game/Board.h"

class SecurityBot;

class Board_Haywire : public Board
{
public:
    // The level, the two robots at their posts on their routes, the lights and the voices.
    explicit Board_Haywire(Game* game);
    // Takes the robots back from the actor list before they go.
    ~Board_Haywire() override;

    // The board's update, the typing of the message, then the jump bonus.
    void Update() override;
    // The status light, the typing cursor and the message typed so far.
    void DrawBackground() override;
    // The three search lights, then the board's overlay.
    void DrawOverlay() override;
    // Each bomb taken sends the waiting robots on their next leg, with the alarm line.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Any of the robots' lines is being spoken.
    bool IsVoicePlaying() { return mVoices.IsVoicePlaying(); }

    // [0] the status light, [1] the typing cursor.
    Oscillator mBlinks[2];
    // Revealed width of each message line.
    float mMessageWidth[3] = {};
    // Top-left of the typing cursor.
    Point mCursor = Point(kCursorHomeX, kCursorHomeY);
    // The line being typed, 0 to 2; -1 before the first.
    int mMessageLine = -1;
    // Updates until typing goes on.
    int mTypeDelay = kFirstTypeDelay;
    // The next typing step starts the next line.
    bool mNextLine = true;
    // Owned here and lent to the actor list, which updates and draws them.
    std::unique_ptr<SecurityBot> mSecurityBots[2];
    RobotVoices mVoices;
    TrackLights mTrackLights;
    RobotJumpBonus mJumpBonus;

    // Where the robots stand at the start, on routes 1 and 2.
    static constexpr float kRobot0X = 405.0f;
    static constexpr float kRobot0Y = 105.0f;
    static constexpr float kRobot1X = 112.0f;
    static constexpr float kRobot1Y = 201.0f;
    static constexpr int kStatusBlinkPeriod = 25;
    static constexpr int kCursorBlinkPeriod = 20;
    static constexpr int kFirstTypeDelay = 100;
    // Where the cursor blinks before the first line, and after each wipe.
    static constexpr float kCursorHomeX = 83.0f;
    static constexpr float kCursorHomeY = 99.0f;

private:
    // One column of the message each update, with pauses at the line ends.
    void TypeMessage();
    void StartNextLine();
};
