// Attaching and polling a joystick.
#include "platform/Joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/RunState.h"
#include "platform/InputManager.h"

// Attaches one SDL joystick and, on each Poll, flips to the other snapshot buffer and fills it
// with the two axes and the buttons. SDL's shared joystick state is refreshed only when the run's
// update count has moved since the last refresh, so several joysticks polled in one update refresh
// it once. The -1 start differs from the 0 used when there is no run state, so the first Poll
// always refreshes.
int gLastJoystickUpdate = -1;

int Joystick::GetJoystickCount()
{
    return gInputManager.GetJoystickCount();
}

bool Joystick::Attach(int index)
{
    if (mDevice)
    {
        SDL_JoystickClose(mDevice);
        mDevice = nullptr;
    }
    mName = "";
    mButtonCount = 0;
    // Any earlier device was closed and the name and count cleared first, so a failed attach
    // leaves the joystick detached.
    if (index < 0 || index >= gInputManager.GetJoystickCount())
        return false;
    mDevice = SDL_JoystickOpen(index);
    if (!mDevice)
        return false;
    if (const char* name = SDL_JoystickName(index))
        mName = name;
    mButtonCount = SDL_JoystickNumButtons(mDevice);
    return true;
}

void Joystick::Poll()
{
    // The flip and clear come before the device check, so without a device the new snapshot is all
    // released and the axis centred.
    mCurrent = 1 - mCurrent;
    mAxis = Point(0.0f, 0.0f);
    std::memset(mButtons[mCurrent], 0, kMaxButtons);
    if (!mDevice)
        return;
    const RunState* run = RunState::Current();
    int updateCount = run ? run->mUpdateCount : 0;
    if (updateCount != gLastJoystickUpdate)
    {
        SDL_JoystickUpdate();
        gLastJoystickUpdate = updateCount;
    }
    mAxis = Point(AxisValue(SDL_JoystickGetAxis(mDevice, 0)),
                  AxisValue(SDL_JoystickGetAxis(mDevice, 1)));
    // Buttons beyond kMaxButtons are never read: a device reporting 40 fills only 0 to 31.
    int buttons = std::min(mButtonCount, kMaxButtons);
    for (int b = 0; b < buttons; ++b)
        mButtons[mCurrent][b] = SDL_JoystickGetButton(mDevice, b);
}
