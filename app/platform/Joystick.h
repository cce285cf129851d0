// Joystick: the axes and buttons of one attached joystick, as this update's snapshot and
// the previous one. Without a device it reads as centred with every button released.
#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "core/String.h"

struct _SDL_Joystick;

class Joystick
{
public:
    static constexpr int kMaxButtons = 32;
    // Raw axis values are divided by this and truncated: -32..32, with a dead zone of
    // raw values below 1000 in magnitude.
    static constexpr int kAxisDivisor = 1000;

    Joystick() = default;
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    static int GetJoystickCount();
    // Opens joystick index after closing any device already attached; false when the
    // index is out of range or the device cannot be opened.
    bool Attach(int index);
    void Poll();
    // Converts a raw signed 16-bit axis value.
    static float AxisValue(int raw) { return static_cast<float>(raw / kAxisDivisor); }

    _SDL_Joystick* mDevice = nullptr;
    String mName;
    Point mAxis;
    int mButtonCount = 0;
    uint8_t mButtons[2][kMaxButtons] = {};
    int mCurrent = 0;
};

// The update count at which the platform's joystick states were last refreshed, so that
// several joysticks polled in one update refresh them once.
extern int gLastJoystickUpdate;
