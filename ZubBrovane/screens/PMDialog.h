// PMDialog: the profile manager that the main menu opens. It lists the player profiles with
// the current one marked; a click on a row makes that profile current. Create opens the
// new-profile dialog, Delete asks YES or NO about the current profile, OK closes. Deleting
// the last profile asks for a new one at once, so a profile always exists.
#pragma once

#include "core/Geometry.h"
#include "ui/Button.h"
#include "ui/Gadget.h"
#include "ui/SpriteCover.h"

class SpriteStrip;
class ZubBrovaneApp;

class PMDialog : public Gadget
{
public:
    explicit PMDialog(ZubBrovaneApp* app);

    // Nothing on the dialog moves by itself: it changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    // Its picture hides the page under it.
    Rect OpaqueCover() const override;
    // The covers over the three big buttons.
    void DrawOverlay() override;
    void Notify(void* sender) override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int button) override;

    // The YES and NO question about the current profile takes the list's place.
    void GoDeleteMode();
    void LeaveDeleteMode();
    // The profile row whose hover zone holds the point, or -1.
    int RowAt(int x, int y) const;

    ZubBrovaneApp* mApp;
    mutable SpriteCover mCover;
    Button mCreateButton;
    Button mDeleteButton;
    Button mOkButton;
    bool mDeleteMode = false;
    // Hit areas over the question's words; children only in delete mode.
    Button mYesButton;
    Button mNoButton;
    Point mMousePos;
    int mHoverRow = -1;

    static const Point kCreatePosition;
    static const Point kDeletePosition;
    static const Point kOkPosition;
    static const Rect kYesRect;
    static const Rect kNoRect;
    // The list: rows of 20 pixels from the top, clipped to its well, never scrolled.
    static const Rect kListClip;
    static constexpr float kRowLeft = 255.0f;
    static constexpr float kRowRight = 539.0f;
    static constexpr float kFirstRowTop = 162.0f;
    static constexpr float kRowHeight = 20.0f;
    // Pitch of the click that makes a profile current.
    static constexpr float kChoosePitch = 0.9f;

private:
    void DrawList();
    void DrawQuestion();
    void DrawCover(Button& button, SpriteStrip& cover);
    // The new-profile dialog, run modally over this one.
    void AskForNewProfile();
    void DeleteCurrentProfile();
    void Close();
};
