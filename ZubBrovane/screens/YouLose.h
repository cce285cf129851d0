// YouLose: the game-over screen that follows the board's explosion at the end of time (or of
// the last survival life). It opens on a white flash that fades, shows the lose picture, the
// final score as a big outlined number and a continue button, by mouse or by the controls.
#pragma once

#include "core/String.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"
#include "screens/HiliteMenu.h"
#include "ui/Button.h"

class ZubBrovaneApp;

class YouLose : public HiliteMenu
{
public:
    YouLose(ZubBrovaneApp* app, int score);
    ~YouLose() override;

    // The flash fades; the controls take over the continue button once one of them changes.
    void Update() override;
    void Draw() override;
    // The continue button: the high-score table, offered the score.
    void Notify(void* sender) override;
    void MouseMove(int, int) override {}

    // Opacity of the white over the screen; clamped to 1 when drawn.
    float mFlash = kStartFlash;
    int mScore;
    Sprite mContinuePanel;
    // Normal, hilite, pressed.
    SpriteStrip mContinueStrip;
    Sprite mPicture;
    Sprite mScoreImage;
    // An invisible hot area; the screen draws its look.
    Button mContinueButton;

    static constexpr float kStartFlash = 1.25f;
    static constexpr float kFlashFade = 0.003f;
    static constexpr float kButtonTop = 507.0f;

private:
    void MakeScoreImage();
};
