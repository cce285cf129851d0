// GameMenu: the main menu, the hub of the front end. It offers the game modes the player's
// progress record has opened, the profile dialog, the options, the high-score table and the
// exit. Hovering a mode button, or moving onto it with the controls, shows the mode's title
// and description, or its medal once won, on the panel in the middle of the page.
#pragma once

#include "core/Geometry.h"
#include "screens/HiliteMenu.h"
#include "ui/Button.h"

class GameMenu : public HiliteMenu
{
public:
    explicit GameMenu(ZubBrovaneApp* app);
    ~GameMenu() override;

    // Asks for a first profile when none exists, then fits the menu to the profile.
    void Initialize() override;
    void Update() override;
    // Between its flickers, which ask for their own frames, the menu changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    // The award icons on the mode buttons whose medals are won.
    void DrawOverlay() override;
    void Notify(void* sender) override;

    // Reads the current profile's record and places or removes the mode buttons.
    void AdjustToProfile();
    // The button is on the menu (the profile's record has placed it).
    bool IsPlaced(const Button& button) const;

    Button mQuitButton;
    Button mNormalGameButton;
    Button mProfilesButton;
    // No picture of its own: a hot area over the "OPTIONS" label.
    Button mOptionsButton;
    Button mHighScoresButton;
    Button mScrambledGameButton;
    Button mSurvivalGameButton;
    Button mDaredevilGameButton;
    Button mChallengeRunsButton;
    Point mOptionsJitter;
    float mOptionsAlpha = kStartAlpha;
    int mOptionsTimer = kStartOptionsTimer;
    // The new-profile dialog has been offered by this menu.
    bool mProfilePromptShown = false;
    Point mTextJitter;
    float mTextAlpha = kStartAlpha;
    int mTextTimer = 0;
    // The profile has opened the scrambled, survival and daredevil games.
    bool mUnlocked = false;
    // A modal dialog opened from the menu is showing: the menu leaves the controls to it.
    bool mDialogOpen = false;

    static constexpr float kStartAlpha = 0.25f;
    static constexpr int kStartOptionsTimer = 100;
    static const Rect kOptionsRect;
    static constexpr const char* kMusic = "main menu theme";
    static constexpr float kMusicFadeOutSeconds = 2.0f;

private:
    void PlaceModeButtons(bool unlocked, bool challengeRunsOpen);
    void Place(Button& button, SpriteStrip& strip, Point position);
    void Remove(Button& button);
    // Draws a new flicker: how long it holds, how faint it is and how far it is shaken.
    void Flicker(int& timer, float& alpha, Point& jitter);
    void UpdateFlicker();
    // False when the update ends with keyboard mode just entered, or without it.
    bool UpdateKeyboardMode();
    void MoveHilite();
    void RunDialog(Gadget* dialog);
    void DrawPanel();
    void DrawOptionsLabel();
};
