// SteppedGame: the application set up for hand-stepped games.
#include "SteppedGame.h"

#include "core/Random.h"
#include "game/Game.h"
#include "platform/Platform.h"

// Members are built in declaration order: the temporary home, then the working directory, then the
// application, so the application and the fonts loaded below start in the resource folder.
SteppedGame::SteppedGame() : mResources(static_cast<const char*>(ResourceFolder()))
{
    mApp->InitializeWorkingDirInformation();
    mApp->mFont15.Load(ZubBrovaneApp::kFont15, false);
    mApp->mFont30.Load(ZubBrovaneApp::kFont30, false);
    mApp->mFont44.Load(ZubBrovaneApp::kFont44, false);
}

SteppedGame::~SteppedGame()
{
    mApp->Cleanup();
    mApp->mGadgets.Cleanup();
}

void SteppedGame::Launch(int mode, int seed)
{
    // Seeding comes before the switch, so anything GoGame draws from gRand is seeded.
    gRand.Seed(seed);
    mApp->GoGame(mode);
}

Game& SteppedGame::Start(int mode, int seed)
{
    Launch(mode, seed);
    return *mApp->mGame;
}

void SteppedGame::Step(int updates)
{
    for (int i = 0; i < updates; ++i)
    {
        // The update count rises before the screens and then the objects update, in the main
        // loop's order.
        ++mApp->mUpdateCount;
        mApp->mGadgets.Update();
        mApp->mObjects.Update();
    }
}
