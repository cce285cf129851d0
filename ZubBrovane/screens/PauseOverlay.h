// PauseOverlay: the "GAME PAUSED" page laid over the game while it stands paused, by the P
// key or because the window lost the focus. A click anywhere or a typed key resumes play.
#pragma once

#include "ui/Gadget.h"

class ZubBrovaneApp;

class PauseOverlay : public Gadget
{
public:
    // Takes the keyboard and registers itself as the application's pause overlay; the caller
    // adds it to the screens.
    explicit PauseOverlay(ZubBrovaneApp* app);
    ~PauseOverlay() override;

    // The page under it stands paused, and it changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    // Any button, anywhere.
    void MouseDown(int x, int y, int button) override;
    // Any key that types a character: space, letters, digits, punctuation. Escape, the arrows
    // and the modifier keys type none.
    void Char(int c) override;
    // Goes, and lets the game run again with the keyboard back.
    void QuitPause();

    ZubBrovaneApp* mApp;
};
