// Board_RubbleRouser: board 20, "RUBBLE ROUSER". Every bomb the hero takes but one brings
// down the first girder above it as falling rubble, so he must take each bomb and get out from
// under; a near miss pays a close-call bonus.
#pragma once

#include <vector>

#include "game/Board.h"

class Board_RubbleRouser : public Board
{
public:
    explicit Board_RubbleRouser(Game* game);

    // The board's update, then the close-call countdown.
    void Update() override;
    // The first girder above the bomb that has not fallen yet falls.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // A falling girder just missed the hero: the bonus is paid a little later, unless one is
    // already due.
    void CloseCall();
    // The girder a bomb at `at` brings down: the first above it that has not fallen, of two
    // points at least; null when there is none.
    GameObject* GirderAbove(Point at);

    // Girders already brought down, only compared: they leave the level when they land.
    std::vector<const GameObject*> mRubbled;
    // Updates until the close-call bonus is paid; 0 when none is due.
    int mCloseCallTicks = 0;

    // The one bomb that brings nothing down.
    static constexpr float kQuietBombX = 399.0f;
    static constexpr float kQuietBombY = 324.0f;
    // The search for a girder climbs from the bomb this many pixels at a time.
    static constexpr int kSearchStep = 5;
    static constexpr int kCloseCallDelay = 10;
    static constexpr int kCloseCallTime = 1000;
    static constexpr int kCloseCallScore = 1000;

private:
    void CountDownCloseCall();
};
