// Board drawing: the playfield in two passes, the board's own (background, flash, pieces,
// effects and actors, all shaken together while the board shakes) and the overlay over its
// child gadgets (the sea with its waves, the overlay effects and the iris that opens and closes a board).
#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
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

// The water reads as sea: its body follows waves that travel along the surface, lit
// green-blue just under it and deepening to a dark blue below, with a foam line riding the
// waves, a paler band under it and glints flickering on the crests. The waves move with the
// update count; only the drawing's own generator makes the flicker. Safe mode draws it thinner.
constexpr float kWaterBottom = 540.0f;
constexpr int kWaterColumn = 8;
// Two waves along the surface, in px, px per cycle and degrees per update (the ripple runs
// the other way), on top of the 3 px bob the update gives the whole surface.
constexpr float kSwell = 1.5f;
constexpr float kSwellLength = 240.0f;
constexpr float kSwellSpeed = 1.5f;
constexpr float kRipple = 0.75f;
constexpr float kRippleLength = 56.0f;
constexpr float kRippleSpeed = -4.0f;
// The lit layer under the surface, then the deep water down to the bottom.
constexpr float kLitDepth = 70.0f;
const Color kWaterTop(0.08f, 0.5f, 0.85f, 0.62f);
const Color kWaterLit(0.0f, 0.25f, 0.7f, 0.62f);
const Color kWaterDeep(0.0f, 0.08f, 0.38f, 0.7f);
const Color kSafeWaterTop(0.08f, 0.5f, 0.85f, 0.45f);
const Color kSafeWaterLit(0.0f, 0.25f, 0.7f, 0.3f);
const Color kSafeWaterDeep(0.0f, 0.08f, 0.38f, 0.0f);
const Color kSurfaceBand(0.45f, 0.75f, 1.0f, 0.45f);
const Color kFoam(0.85f, 0.95f, 1.0f, 0.9f);
constexpr float kSurfaceBandHeight = 4.0f;
constexpr float kFoamHeight = 2.0f;
// Glints: short dashes drifting along the waves at their own speeds, flickering.
constexpr int kGlints = 9;
constexpr float kGlintSpacing = 97.0f;
constexpr float kGlintDrift = 0.13f;
constexpr float kGlintWidth = 9.0f;
constexpr float kGlintDepth = 5.0f;
constexpr float kGlintLeastAlpha = 0.25f;
constexpr float kGlintAlphaRange = 0.6f;

// The surface's height at x as drawn: the bob the update gives the whole surface, with the
// two waves running along it.
float WaveAt(float surface, float time, float x)
{
    const float swell = gMath.ToRadians(x * 360.0f / kSwellLength + time * kSwellSpeed);
    const float ripple = gMath.ToRadians(x * 360.0f / kRippleLength + time * kRippleSpeed);
    return surface + kSwell * std::sin(swell) + kRipple * std::sin(ripple);
}

// A band of one colour whose top edge runs from (a, ya) to (b, yb).
void FillWaveBand(float a, float b, float ya, float yb, float height, const Color& c)
{
    const Point corners[] = {Point(a, ya), Point(b, yb), Point(a, ya + height),
                             Point(b, yb + height)};
    const Color colors[] = {c, c, c, c};
    gG.FillRectEX(corners, colors);
}

// A band shaded from `top` along its wavy top edge to `bottom` at depth `height`.
void ShadeWaveBand(float a, float b, float ya, float yb, float height, const Color& top,
                   const Color& bottom)
{
    const Point corners[] = {Point(a, ya), Point(b, yb), Point(a, ya + height),
                             Point(b, yb + height)};
    const Color colors[] = {top, top, bottom, bottom};
    gG.FillRectEX(corners, colors);
}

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

// The surface with its bob is worked out by the update; drawing adds the waves running along
// it, which only the eye sees.
void Board::DrawWater()
{
    gG.PushColor();
    const bool thin = gG.mSafeMode;
    const Color& top = thin ? kSafeWaterTop : kWaterTop;
    const Color& lit = thin ? kSafeWaterLit : kWaterLit;
    const Color& deep = thin ? kSafeWaterDeep : kWaterDeep;
    const float time = float(mApp->mUpdateCount);
    for (int column = 0; column < int(kWidth); column += kWaterColumn)
    {
        const float a = float(column);
        const float b = float(column + kWaterColumn);
        const float ya = WaveAt(mWaterSurface, time, a);
        const float yb = WaveAt(mWaterSurface, time, b);
        // The lit layer ends at the bottom when the water is shallower than it.
        const float litDepth = std::max(0.0f, std::min(kLitDepth, kWaterBottom - std::max(ya, yb)));
        ShadeWaveBand(a, b, ya, yb, litDepth, top, lit);
        ShadeWaveBand(a, b, ya + litDepth, yb + litDepth,
                      std::max(0.0f, kWaterBottom - (std::max(ya, yb) + litDepth)), lit, deep);
        FillWaveBand(a, b, ya, yb, kSurfaceBandHeight, kSurfaceBand);
        FillWaveBand(a, b, ya, yb, kFoamHeight, kFoam);
    }
    DrawGlints(time);
    gG.PopColor();
}

// Each glint drifts along the waves at its own pace, wrapping round the page, and flickers.
void Board::DrawGlints(float time)
{
    for (int i = 0; i < kGlints; ++i)
    {
        const float pace = kGlintDrift * float(1 + i % 3);
        const float x = std::fmod(float(i) * kGlintSpacing + time * pace, kWidth);
        const float y = WaveAt(mWaterSurface, time, x) + kGlintDepth + float(i % 3) * kGlintDepth;
        const float alpha = kGlintLeastAlpha + kGlintAlphaRange * mApp->mDrawRand.GetFraction();
        gG.SetColor(Color(kFoam.mRed, kFoam.mGreen, kFoam.mBlue, alpha));
        gG.FillRect(x, y, kGlintWidth, 1.0f);
    }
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
