// SteppedGame: games started through the application's own switch and stepped update by
// update by the test, for tests of the game in play and of the screens around it. The
// application has plain piece pictures (PieceApp), the game's fonts, the resource folder as
// working directory and a temporary per-user folder; nothing is drawn and no sound plays.
#pragma once

#include "PieceApp.h"
#include "TempFolder.h"
#include "TempHome.h"

class Game;

class SteppedGame
{
public:
    SteppedGame();
    ~SteppedGame();
    SteppedGame(const SteppedGame&) = delete;
    SteppedGame& operator=(const SteppedGame&) = delete;

    // A new game in a GameMode with play seeded; the screens before it are gone. A game whose
    // order holds no board ends at once and leaves no game behind.
    void Launch(int mode, int seed = 1);
    // Launches a game that must still be in play, and gives it.
    Game& Start(int mode, int seed = 1);
    // Updates as the main loop runs them: the screens, then the application's objects.
    void Step(int updates = 1);

    ZubBrovaneApp* operator->() { return &*mApp; }
    ZubBrovaneApp& operator*() { return *mApp; }

private:
    TempHome mHome;
    WorkingDirectory mResources;
    PieceApp mApp;
};
