// CheatDialog: the small modal box in which the player types a cheat code during play. The
// board opens it on its key chord with the game paused; a code the dialog knows changes the
// game and marks it cheated, which costs the medal and the high score.
#pragma once

#include "core/String.h"
#include "game/ControlBlock.h"
#include "ui/EditBox.h"
#include "ui/Gadget.h"

class Game;

class CheatDialog : public Gadget
{
public:
    // Takes the keyboard from the controls while it exists.
    CheatDialog();

    // Nothing but the box's caret moves by itself.
    bool IsStill() const override { return true; }
    void Draw() override;
    // Enter on a non-empty code: the code is applied to the game in play, if it is one, and
    // the dialog's modal run ends either way.
    void Notify(void* sender) override;

    // Applies a code, in any letter case, to a game; false for a text that is no code.
    static bool ApplyCode(Game& game, const String& code);

    ControlBlock mControlBlock;
    EditBox mEditBox;

    static constexpr const char* kRefillClock = "PLUXWARD";
    static constexpr const char* kNoDarts = "QUIVERB";
    static constexpr const char* kSkipBoard = "BOWTAN";
    static constexpr const char* kSlowMotion = "GRAVELPUDDINGSX";
    // The clock a refill gives: far beyond a full one.
    static constexpr int kRefilledTime = 599999;
};
