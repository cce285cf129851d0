// NewProfileDialog: asks for the name of a new player profile. OK, or Enter in the box, adds
// the typed name as the current profile and saves the profile list. The game always has a
// profile after it: with none yet, an empty or unusable name becomes "CADET".
#pragma once

#include "core/Geometry.h"
#include "game/ControlBlock.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Gadget.h"
#include "ui/SpriteCover.h"

class ZubBrovaneApp;

class NewProfileDialog : public Gadget
{
public:
    explicit NewProfileDialog(ZubBrovaneApp* app);

    // Nothing but the box's caret moves by itself.
    bool IsStill() const override { return true; }
    void Draw() override;
    // Its picture hides the page under it.
    Rect OpaqueCover() const override;
    // OK's click and the box's Enter arrive here alike.
    void Notify(void* sender) override;

    ZubBrovaneApp* mApp;
    mutable SpriteCover mCover;
    // The keys are the box's while the dialog is open: no control reacts to them.
    ControlBlock mControlBlock;
    Button mOkButton;
    EditBox mNameBox;

    static constexpr const char* kFallbackName = "CADET";
    static constexpr float kOkLeft = 542.0f;
    static constexpr float kOkTop = 270.0f;
    static const Rect kNameBoxRect;
    static constexpr int kNameBoxInset = 5;
    static constexpr int kNameBoxMaxWidth = 300;
    static constexpr float kTextAlpha = 0.7f;
    // The characters a profile name can never hold; the box does not take them.
    static constexpr const char* kRefusedCharacters = "/\\,";

private:
    // Adds the name as the current profile and saves the list; false when it is refused.
    bool AddProfile(String name);
    // The dialog stays open so the player can mend the name.
    void RefuseName();
    void Close();
};
