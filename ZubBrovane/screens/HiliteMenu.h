// HiliteMenu: what the game's menus share to be driven by the mouse and the controls alike:
// one hilited button, which the Up, Down, Left and Right controls move in keyboard mode and
// which the mouse takes back as soon as it moves.
#pragma once

#include <initializer_list>

#include "core/Geometry.h"
#include "ui/Gadget.h"

class Button;
class ZubBrovaneApp;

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
};
