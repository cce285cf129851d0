// Button: the push button of every screen. A click (a left press accepted on the
// button and a release over it) tells the owner through NotifyUI; a radio button stays
// down once pressed; a notify-on-press button tells the owner at the press.
#pragma once

#include "Gadget.h"

class Sound;

class Button : public Gadget
{
public:
    Button();

    void MouseDown(int x, int y, int button) override;
    void MouseDoubleClick(int x, int y, int button) override;
    void MouseUp(int x, int y, int button) override;
    void Enter() override;

    void SetNotify(Gadget* owner, bool addAsChild);
    void SetClickSound(Sound* sound) { mClickSound = sound; }
    void SetHiliteSound(Sound* sound) { mHiliteSound = sound; }
    void SetRadioButtonState(bool on);
    void ResetRadioButton();

    Sound* mClickSound = nullptr;
    Sound* mHiliteSound = nullptr;
    // The last left press landed on this button.
    bool mPressedInside = false;
    // Pressed and not yet released; for a radio button: selected.
    bool mDown = false;
    bool mRadio = false;
    bool mNotifyOnPress = false;
    Gadget* mNotify = nullptr;
};
