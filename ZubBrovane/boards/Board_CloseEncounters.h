// Board_CloseEncounters: board 4, "SAUCERY". Five flying saucers patrol the level and sweep
// death rays along the girders at the hero, who carries the cannon the whole time and shoots
// them down with its energy bolts.
#pragma once

#include <vector>

#include "game/Board.h"

class Saucer;

class Board_CloseEncounters : public Board
{
public:
    // The level, the cannon's target and the five saucers at their posts.
    explicit Board_CloseEncounters(Game* game);
    // The live saucers go with the board.
    ~Board_CloseEncounters() override;

    // The board's update, then the live saucers drawn over the hero and his cannon given.
    void Update() override;
    const char* Name() override;

    // Takes an exploded saucer out of the live ones.
    void Forget(Saucer* saucer);

    // The saucers that have not exploded, in the order they were made; the actor list owns
    // them.
    std::vector<Saucer*> mSaucers;
    // The one saucer now chasing or attacking the hero, or null.
    Saucer* mChaser = nullptr;

private:
    void PostSaucers();
    void KeepSaucersOnTop();
};
