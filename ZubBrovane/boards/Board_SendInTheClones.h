// Board_SendInTheClones: board 28, "CLONING AROUND". Evil clones of the hero drop in one after
// another at the top left corner, wander the level and shoot at him with the gun; he carries
// the gun for the whole board too, and its bolts down clones as well as him.
#pragma once

#include "game/Board.h"

class Board_SendInTheClones : public Board
{
public:
    explicit Board_SendInTheClones(Game* game);

    // The board's update, then the hero's gun and the clone timer.
    void Update() override;
    const char* Name() override;

    // The wait before the next clone, by the number of actors on the board once a clone has
    // come: the busier the board, the longer the wait.
    static int CloneDelay(int actors);

    // Updates until the next clone; it comes in the update in which this reaches exactly 0.
    int mCloneTimer = kFirstCloneDelay;

    static constexpr int kFirstCloneDelay = 400;
    // While no clone lives and the hero plays, the next one is never further off than this.
    static constexpr int kLonelyDelay = 100;
    // Clones drop in above the top left corner.
    static constexpr float kCloneX = 38.0f;
    static constexpr float kCloneY = -50.0f;

private:
    void HurryWhileNoCloneLives();
    void SendClone();
};
