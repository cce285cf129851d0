// HighScoreScreen: the table of the ten best scores. After a game it enters the final score
// under the current profile's name and lets the player edit that name in place; from the main
// menu it only shows the table. Its one button leads back to the main menu.
#pragma once

#include <optional>

#include "game/ControlBlock.h"
#include "gfx/Sprite.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Gadget.h"

class Font;
class ZubBrovaneApp;

class HighScoreScreen : public Gadget
{
public:
    // A score below 0 only shows the table.
    HighScoreScreen(ZubBrovaneApp* app, int score);
    ~HighScoreScreen() override;

    // Enters the score, when it earns a row, and opens the name entry over that row.
    void Initialize() override;
    // Jump presses and releases the main-menu button.
    void Update() override;
    // The pulsing rows ask for a frame only when their colour moves by a step the display
    // shows; everything else changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    // The name entry's Enter, and the main-menu button.
    void Notify(void* sender) override;

    // The top of a table row.
    static float RowTop(int row);
    // The name as it fits in `width` pixels of the font: whole, or cut short with "...".
    static String FitName(Font& font, const String& name, int width);

    ZubBrovaneApp* mApp;
    Sprite mBackground;
    Button mMainMenuButton;
    // A child only while a name is entered.
    EditBox mNameEdit;
    // The keys are the name's while it is typed: the space bar must not press the button.
    std::optional<ControlBlock> mNameControlBlock;
    int mScore;
    // The row whose name is being entered, or -1.
    int mEditRow = -1;

    static constexpr int kViewOnly = -1;
    static constexpr float kMainMenuLeft = 269.0f;
    static constexpr float kMainMenuTop = 504.0f;
    static constexpr float kFirstRowTop = 100.0f;
    static constexpr float kRowHeight = 35.0f;
    static constexpr float kNameLeft = 50.0f;
    static constexpr float kScoreRight = 750.0f;
    // A name ends at least this far left of its row's score.
    static constexpr float kNameGap = 24.0f;
    // The name entry sits a pixel left of and two above the row's name.
    static constexpr float kEditLeft = 49.0f;
    static constexpr float kEditRaise = 2.0f;
    static constexpr float kEditWidth = 500.0f;
    static constexpr float kEditHeight = 35.0f;
    static constexpr const char* kMusic = "High Score Theme";
    static constexpr float kMusicFadeInSeconds = 2.0f;
    static constexpr float kMusicFadeOutSeconds = 1.0f;
    // Steps of a colour channel the eye tells apart on a row of text: a change of one display
    // level (of 255) is not seen, one of three (a little over one per cent) just is. The
    // pulse asks for a frame only per seen step, and for no more than one frame in this many
    // updates: the quick yellow pulse needs no more frames than the eye follows.
    static constexpr int kSeenColourSteps = 85;
    static constexpr int kPulseFrameUpdates = 3;

private:
    bool EntersScore() const;
    void OpenNameEntry(int row);
    // Writes the entered name (the profile's when none was typed) into its row and saves
    // the table.
    void FinishNameEntry();
    String ProfileName() const;
    // Pulse of the entered row's yellow, between 0.5 and 1.
    float Pulse() const;
    Color RowColor(int row, float pulse) const;
    // The display's colour steps of the two pulsing rows, as one number.
    int PulseSteps() const;
    void NotePulseChange();

    // PulseSteps when last noted, and the update that asked for its frame.
    int mShownPulseSteps = -1;
    std::optional<int> mPulseFrameUpdate;
};
