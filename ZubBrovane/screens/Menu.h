// Menu: the in-game menu, the panel that slides up at the left edge of the playfield when the
// player clicks the game's menu button or presses the Menu control. While it is open the board
// is paused; it offers resume, the options dialog over the game, and quit, which leaves for the
// main menu, or for the challenge-run menu from a challenge run. It is a child gadget of the
// game in play, which keeps it in Game::mMenu.
#pragma once

#include "screens/HiliteMenu.h"
#include "ui/Button.h"
#include "ui/SpriteCover.h"

class Game;

class Menu : public HiliteMenu
{
public:
    // Pauses the game's board and takes the keyboard.
    Menu(ZubBrovaneApp* app, Game* game);
    // Unpauses the board and gives the keyboard back to the game, if the game is still there.
    ~Menu() override;

    // Fade and slide, the mouse and keyboard hilite, the Menu control and the moves.
    void Update() override;
    // Once faded in and in place, the panel changes only with input.
    bool IsStill() const override;
    // The game draws the panel over its whole display, the how-to-play picture included,
    // rather than among its children under that display.
    void Draw() override {}
    void DrawPanel();
    // Once in place and faded in, the panel hides what the game drew under it.
    Rect OpaqueCover() const override;
    void Notify(void* sender) override;
    // Takes the mouse only over the panel, so clicks elsewhere reach the game's menu button.
    bool Pick(int x, int y) override;

    // The game is being destroyed: the menu leaves it alone from now on.
    void ForgetGame() { mGame = nullptr; }

    Game* mGame;
    float mAlpha = 0.0f;
    // How far the panel stands below its place, as a fraction of kSlideDistance.
    float mSlide = 1.0f;
    Button mResumeButton;
    Button mOptionsButton;
    Button mQuitButton;
    // Fading out and sliding away; the menu kills itself once it is off the playfield.
    bool mClosing = false;
    mutable SpriteCover mCover;

    static constexpr float kSlideDistance = 246.0f;
    static constexpr float kFadeInStep = 0.025f;
    static constexpr float kFadeOutStep = 0.05f;
    static constexpr float kSlideOutStep = 0.05f;
    static constexpr float kSlideInFactor = 0.9f;
    static constexpr float kSlideSnap = 0.01f;

private:
    void FadeAndSlide();
    void Navigate();
    void RunOptions();
    void Quit();
};
