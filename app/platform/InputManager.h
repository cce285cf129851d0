// InputManager: starts the platform's joystick support on first use and counts the
// joysticks attached.
#pragma once

class InputManager
{
public:
    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
    virtual ~InputManager() = default;

    // Starts the joystick subsystem the first time; later calls do nothing.
    void InitializeJoysticks();
    int GetJoystickCount();
    void Quit() {}

    bool mJoysticksReady = false;
};

extern InputManager gInputManager;
