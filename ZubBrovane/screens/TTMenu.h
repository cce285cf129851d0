// TTMenu: the challenge-run menu. It offers the eight challenges of five boards each, locked
// until the player has started the last board of a challenge in some game, shows beside each
// the mini medals won for its goals, and starts a run of the one chosen. Its back button
// leads to the main menu; every challenge run ends back here.
#pragma once

#include "game/ChallengeGoals.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"
#include "screens/HiliteMenu.h"
#include "ui/Button.h"

class TTMenu : public HiliteMenu
{
public:
    // Reads the profile's record: the mini medals, the locks, and the challenge runs' own
    // medal once every mini medal is won.
    explicit TTMenu(ZubBrovaneApp* app);
    ~TTMenu() override;

    // Waits for the controls held from the screen before to be let go, then moves the
    // keyboard hilite and takes Jump as a click.
    void Update() override;
    void Draw() override;
    // The back button leaves for the main menu; an open challenge's button starts its run.
    void Notify(void* sender) override;

    // The button a walk from a point meets in a direction, passing over locked challenges; the
    // back button once the walk passes the page's foot; null when it leaves the page on any
    // other side.
    Button* FindButton(Point from, Point direction, Button* current);
    bool IsLocked(int challenge) const { return mChallengeButton[challenge].mDisabled; }
    // The challenge of a button, or kBackButtonIndex for the back button, or -1.
    int IndexOf(const Button* button) const;

    Sprite mBackground;
    Sprite mLockedSprite;
    SpriteStrip mBackButtonStrip;
    Button mBackButton;
    // Hot areas over the background's slots, without pictures of their own.
    Button mChallengeButton[ChallengeGoals::kChallengeCount];
    bool mMiniMedalWon[ChallengeGoals::kChallengeCount][ChallengeGoal::Count] = {};
    // Every control has been seen let go since the menu opened.
    bool mControlsReleased = false;

    // What the application remembers when the mouse was last over the back button.
    static constexpr int kBackButtonIndex = 9;
    static constexpr float kButtonWidth = 247.0f;
    static constexpr float kButtonHeight = 49.0f;
    // The walk of a keyboard move, in pixels a step; from the back button it starts this far
    // left of its centre, under the left column.
    static constexpr float kWalkStep = 5.0f;
    static constexpr float kBackWalkOffset = 100.0f;
    static constexpr float kMusicFadeOutSeconds = 1.0f;

private:
    void LoadPictures();
    void PlaceButtons();
    void ReadRecord();
    // The open challenge the keyboard hilite starts on: the one remembered when it is open,
    // else the first open one, else the back button.
    Button* StartButton();
    void RememberMouseOver();
    void MoveHilite();
    void DrawMiniMedals(int challenge, float dy);
};
