// Board_CopyCat: board 31, "ZUBPY HOLOGRAMS". A camera in the lower left corner records every
// move of the hero's current run, and every 160 updates it projects a hologram that replays
// the run from its start, well behind him; a hologram that catches him kills him. Jumping
// through one and living on a little pays a bonus.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "game/Board.h"
#include "game/OldObjectManager.h"

class Board_CopyCat : public Board
{
public:
    // The level, the empty recording and the camera.
    explicit Board_CopyCat(Game* game);
    // The holograms go with the board.
    ~Board_CopyCat() override;

    // The board's update, the holograms, the recording, the jump bonus and the camera.
    void Update() override;
    // The board, the holograms over it, the camera's ray while it films, the camera.
    void Draw() override;
    const char* Name() override;

    // A hologram may come: enough of the run is held and the hero is not in front of the
    // camera.
    bool CanCreate() const;
    // The hero in play keeps recording a run, or starts one by walking off the start point.
    bool CanRecord() const;
    // Writes frame i of the run from the hero in play.
    void Record(int i);
    // Whether a replay may step from frame i to frame i + 1: the run goes on past i. The
    // last frame the recording holds always ends a replay.
    bool RunGoesOnAfter(int i) const;

    // Updates before the next hologram may come.
    int mHologramTimer = 0;
    OldObjectManager mHolograms;
    // Frames recorded in the current run; 0 = no run.
    int mRecordCount = 0;
    // The recording, one entry per frame of the run; the markers have one entry more, so
    // that a run filling every frame is marked at its end too.
    std::vector<Point> mRecordPos;
    std::vector<int> mRecordFacing;
    std::vector<int> mRecordMode;
    std::vector<float> mRecordFrame;
    std::vector<bool> mRecordEnd;
    // The hero jumped through a hologram; the bonus waits.
    bool mJumpArmed = false;
    int mJumpTimer = 0;
    // The camera has flashed for the hero's current stay in play.
    bool mCameraFlash = false;

    // 33 minutes of play.
    static constexpr int kRecordFrames = 200000;
    static constexpr int kHologramInterval = 160;
    // A hologram replays at least this far behind the hero.
    static constexpr int kMinRecorded = 140;
    // A run starts once the hero has walked this far from where he landed.
    static constexpr float kRunStartDistance = 40.0f;
    static constexpr int kJumpBonusDelay = 50;
    // The camera flashes as the hero passes this x.
    static constexpr float kCameraFlashX = 176.0f;
    // The floor in front of the camera, where no hologram is made.
    static constexpr float kCameraFrontX = 0.0f;
    static constexpr float kCameraFrontY = 403.0f;
    static constexpr float kCameraFrontW = 125.0f;
    static constexpr float kCameraFrontH = 135.0f;

private:
    void UpdateHolograms();
    void UpdateRecording();
    void ArmJumpBonus();
    void UpdateJumpBonus();
    void UpdateCameraFlash();
    void DrawCameraRay();
};
