// Board_FreezerBurn: board 29, "FREEZER BURN". After a quiet start, freezing ghosts glide in
// from the edges of the page, at most three at a time, each into a quarter of the page that
// holds none; they hunt the hero along rows and columns and shut him in ice on contact.
#pragma once

#include "game/Board.h"
#include "game/OldObjectManager.h"

class Freezie;

class Board_FreezerBurn : public Board
{
public:
    explicit Board_FreezerBurn(Game* game);
    // The freezies go with the board. The low slide hiss of a frozen hero's cube is his own
    // to let go of; the board takes no part in it.
    ~Board_FreezerBurn() override;

    // The board's own update, the freezies, then the spawner.
    void Update() override;
    // The freezies over everything else.
    void Draw() override;
    const char* Name() override;

    // Brings in one freezie from the edge of a quarter of the page that holds none.
    void AddCube();

    // The freezies; the list owns them, and one that catches the hero leaves it.
    OldObjectManager mFreezies;
    int mSpawnTimer = 0;
    int mStartDelay = kStartDelay;

    static constexpr int kStartDelay = 360;
    static constexpr int kMaxFreezies = 3;
    static constexpr int kSpawnDelay = 30;
    static constexpr int kSpawnDelayRange = 70;
    // The quarters of the page, split here: 0 top right, 1 top left, 2 bottom right,
    // 3 bottom left.
    static constexpr float kSplitX = 400.0f;
    static constexpr float kSplitY = 275.0f;
    static constexpr int kQuarters = 4;

private:
    void Spawn();
    int QuarterOf(const Point& at) const;
    // Places a new freezie at the edge of a quarter, entering from its side or from the top
    // or bottom as `fromSide` says; `a` and `b` say how far along the edge.
    void Place(Freezie& freezie, int quarter, bool fromSide, float a, float b) const;
};
