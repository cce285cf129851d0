// Joystick subsystem start-up and the joystick count.
#include "platform/InputManager.h"

#include <SDL.h>

void InputManager::InitializeJoysticks()
{
    if (mJoysticksReady)
        return;
    // A machine without joysticks still starts the subsystem; the count is then 0.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    mJoysticksReady = true;
}

int InputManager::GetJoystickCount()
{
    InitializeJoysticks();
    return SDL_NumJoysticks();
}
