// Game: the board hand-over and the pause.
#include "game/Game.h"

#include "audio/Audio.h"
#include "game/Board.h"

Game::Game(ZubBrovaneApp* app) : mApp(app)
{
    Size();
}

void Game::GoNextLevel()
{
    if (!mBoard)
        return;
    mBoard->Kill();
    mBoard = nullptr;
}

void Game::SwitchPause(int how)
{
    bool paused = mPauseCount > 0;
    bool pause = how == -1 ? !paused : how != 0;
    if (pause == paused)
        return;
    gAudio.Activate(!pause);
    if (pause)
        Pause();
    else
        Unpause();
}
