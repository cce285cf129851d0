// PauseOverlay: the dimmed page with its band and two lines, and the way out of the pause.
#include "screens/PauseOverlay.h"

#include "ZubBrovaneApp.h"
#include "game/Game.h"
#include "gfx/Graphics.h"

namespace {

const Color kDim(0.0f, 0.0f, 0.0f, 0.75f);
const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Rect kBand(0.0f, 225.0f, 800.0f, 150.0f);
constexpr float kCentreX = 400.0f;
constexpr float kTitleTop = 260.0f;
constexpr float kLineTop = 305.0f;

// Centred in whole pixels, as the texts are laid out on the page.
void CentredLine(Font& font, const char* text, float top)
{
    font.Draw(text, kCentreX - float(font.StringWidth(text) / 2), top);
}

} // namespace

PauseOverlay::PauseOverlay(ZubBrovaneApp* app) : mApp(app)
{
    mApp->mPauseOverlay = this;
    FocusKeyboard();
    Size();
    // Shown at once, also when the focus was lost on the way out of the program.
    mApp->ForcePaint();
}

PauseOverlay::~PauseOverlay()
{
    if (mApp->mPauseOverlay == this)
        mApp->mPauseOverlay = nullptr;
}

void PauseOverlay::Draw()
{
    gG.SetColor(kDim);
    gG.FillPage();
    gG.SetColor(kBlack);
    gG.FillRect(kBand.mX, kBand.mY, kBand.mWidth, kBand.mHeight);
    gG.SetColor(kWhite);
    CentredLine(mApp->mFont44, "GAME PAUSED", kTitleTop);
    CentredLine(mApp->mFont15, "Click or press any key to resume", kLineTop);
}

void PauseOverlay::MouseDown(int, int, int)
{
    QuitPause();
}

void PauseOverlay::Char(int)
{
    QuitPause();
}

void PauseOverlay::QuitPause()
{
    Kill();
    Game* game = mApp->mGame;
    if (!game)
        return;
    game->SwitchPause(0);
    game->FocusKeyboard();
}
