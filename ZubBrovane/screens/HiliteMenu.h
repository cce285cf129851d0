// HiliteMenu: what the game's menus and screens share to be driven by the mouse and the
// controls alike: a keyboard mode, one hilited button, which the Up, Down, Left and Right
// controls move and which the mouse takes back as soon as it moves, and Jump, held to press a
// button and released to click it.
#pragma once

#include <initializer_list>

#include "core/Geometry.h"
#include "ui/Gadget.h"

class Button;
class ZubBrovaneApp;

// When the release of Jump clicks a button.
enum class JumpRelease
{
    // Only once the press was shown on it here: a key held down from before opens nothing.
    AfterPress,
    // Whether or not the press was seen here.
    Alone
};

class HiliteMenu : public Gadget
{
public:
    explicit HiliteMenu(ZubBrovaneApp* app) : mApp(app) {}

    // Moves the hilite to a button, with the hilite sound; the button it leaves loses its lit
    // and pressed look.
    void SwitchHilitedButton(Button* button);

    ZubBrovaneApp* mApp;
    // The hilite follows the controls rather than the mouse.
    bool mKeyboardMode = false;
    // Where keyboard moves start from; null until the controls or the mouse pick one.
    Button* mHilitedButton = nullptr;
    Point mLastMousePos;

protected:
    // Outside keyboard mode the hilite becomes the last of the buttons under the mouse, and
    // stays when none is; any movement of the mouse ends keyboard mode and its hilite.
    void FollowMouse(std::initializer_list<Button*> buttons);
    // Holding Jump shows the button lit and pressed, with the click sound as Jump goes down;
    // letting go of it is the click, sent to this screen's Notify as a mouse click is. True in
    // the update of the click: the screen may be gone, and the update ends there.
    bool ClickOnJumpRelease(Button& button, JumpRelease release);
};
