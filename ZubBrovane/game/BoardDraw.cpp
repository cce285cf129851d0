// Board drawing: the playfield in two passes, the board's own (background, flash, pieces,
// effects and actors, all shaken together while the board shakes) and the overlay over its
// child gadgets (the water, the overlay effects and the iris that opens and closes a board).
#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Matrix.h"
#include "game/Board.h"
#include "game/Game.h"
#include "gfx/Graphics.h"

namespace {

// The shake moves the whole playfield by up to this many pixels each way, every frame anew.
constexpr int kShakeReach = 10;

const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kOpaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);
// The page behind a board that has no background picture.
const Color kDarkBlue(0.0f, 0.0f, 0.25f, 1.0f);

// The water: a body shaded from its surface down to below the playfield, and a light line
// on a lighter band at the surface. Safe mode draws it thinner.
constexpr float kWaterBottom = 540.0f;
const Color kWaterTop(0.0f, 0.0f, 1.0f, 0.76f);
const Color kWaterDeep(0.0f, 0.0f, 0.75f, 0.5f);
const Color kSafeWaterTop(0.0f, 0.0f, 1.0f, 0.5f);
const Color kSafeWaterDeep(0.0f, 0.0f, 0.75f, 0.0f);
const Color kWaterColor(0.0f, 0.0f, 1.0f, 0.5f);
const Color kSurfaceBand(0.5f, 0.5f, 1.0f, 0.5f);
const Color kSurfaceLine(0.75f, 0.75f, 1.0f, 0.5f);
constexpr float kSurfaceBandHeight = 3.0f;
constexpr float kSurfaceLineHeight = 1.0f;

} // namespace

void Board::Draw()
{
    const Point shake = ShakeOffset();
    gG.mTranslate += shake;
    DrawBackdrop();
    DrawFlash();
    DrawPieces();
    mBackEffects.Draw();
    mActors.Draw();
    mFrontEffects.Draw();
    gG.mTranslate -= shake;
}

// The shake is for the eye only, so it draws from the drawing's own generator.
Point Board::ShakeOffset() const
{
    if (mShakeTicks == 0)
        return Point();
    return Point(float(mApp->mDrawRand.Get(kShakeReach, true)),
                 float(mApp->mDrawRand.Get(kShakeReach, true)));
}

void Board::DrawBackdrop()
{
    if (mBackground.mWidth > 0 && mBackground.mHeight > 0)
    {
        mBackground.Draw(0.0f, 0.0f);
        DrawBackground();
    }
    else
    {
        gG.Clear(kDarkBlue);
    }
    gG.SetColor(kOpaqueWhite);
}

void Board::DrawGameObjects()
{
    mPieces.Draw();
}

void Board::DrawFlash()
{
    if (!(mFlashColor.mAlpha > 0.0f))
        return;
    gG.SetColor(Color(mFlashColor.mRed, mFlashColor.mGreen, mFlashColor.mBlue,
                      std::min(1.0f, mFlashColor.mAlpha)));
    gG.FillRect(0.0f, 0.0f, kWidth, kHeight);
    gG.SetColor(kOpaqueWhite);
}

// While the white colour shows, the pieces are white silhouettes; only its alpha counts,
// as the time left.
void Board::DrawPieces()
{
    if (!(mWhiteColor.mAlpha > 0.0f))
    {
        DrawGameObjects();
        return;
    }
    gG.RenderWhite(true);
    DrawGameObjects();
    gG.RenderWhite(false);
    gG.SetColor(kOpaqueWhite);
}

void Board::DrawOverlay()
{
    if (mWaterLevel != kNoWater)
        DrawWater();
    mOverlayEffects.Draw();
    // The last board of a challenge run closes onto the run's results, not onto black.
    if (mIrisClosing && mGame && mGame->OnLastBoardOfChallengeRun())
        return;
    if (mIrisOpening || mIrisClosing)
        DrawIris();
}

// The surface with its wave is worked out by the update; drawing only shows it.
void Board::DrawWater()
{
    gG.PushColor();
    gG.SetColor(kWaterColor);
    float surface = mWaterSurface;
    const Point corners[] = {Point(0.0f, surface), Point(kWidth, surface),
                             Point(0.0f, kWaterBottom), Point(kWidth, kWaterBottom)};
    Color top = gG.mSafeMode ? kSafeWaterTop : kWaterTop;
    Color deep = gG.mSafeMode ? kSafeWaterDeep : kWaterDeep;
    const Color colors[] = {top, top, deep, deep};
    gG.FillRectEX(corners, colors);
    gG.SetColor(kSurfaceBand);
    gG.FillRect(0.0f, surface, kWidth, kSurfaceBandHeight);
    gG.SetColor(kSurfaceLine);
    gG.FillRect(0.0f, surface, kWidth, kSurfaceLineHeight);
    gG.PopColor();
}

// The iris: the round hole of the transition picture, scaled about its centre, and black
// everywhere outside the picture up to the page's edges.
void Board::DrawIris()
{
    Sprite& iris = mApp->mTransitionH;
    Matrix m;
    m.Scale(mIrisScale, mIrisScale, mIrisScale);
    m.Translate(mIrisCenter.mX, mIrisCenter.mY, 0.0f);
    gG.SetColor(kOpaqueBlack);
    iris.Draw(m);
    float w = float(iris.mWidth / 2);
    float h = float(iris.mHeight / 2);
    Point a = m.ProcessPoint(Point(-w, -h));
    Point b = m.ProcessPoint(Point(w, h));
    float pageWidth = float(Graphics::kPageWidth);
    float pageHeight = float(Graphics::kPageHeight);
    gG.FillRect(0.0f, 0.0f, pageWidth, a.mY);
    gG.FillRect(0.0f, b.mY, pageWidth, pageHeight - b.mY);
    gG.FillRect(0.0f, a.mY, a.mX, b.mY - a.mY);
    gG.FillRect(b.mX, a.mY, pageWidth - b.mX, b.mY - a.mY);
    gG.SetColor(kOpaqueWhite);
}
