// Entry point of Zub Brovane: runs the game, and runs it again from scratch whenever a
// restart was asked for (the options dialog does so after changing display settings).
#include "ZubBrovaneApp.h"

#include <SDL.h>

#include <cstdlib>

int main()
{
    // However the program ends, SDL is shut down, so a full-screen mode never outlives it.
    std::atexit(SDL_Quit);
    bool restart = false;
    do
    {
        gApp = new ZubBrovaneApp();
        gApp->Initialize();
        if (!gApp->Go())
        {
            // A load is stuck and still uses the application object: leave without
            // destroying anything, but give the display back first.
            SDL_Quit();
            std::_Exit(EXIT_SUCCESS);
        }
        gApp->Quit();
        restart = gApp->mReboot;
        delete gApp;
        gApp = nullptr;
    } while (restart);
    return 0;
}
