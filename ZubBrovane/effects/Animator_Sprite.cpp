// Animator_Sprite: one update of a sprite effect and its drawing.
#include "effects/Animator_Sprite.h"

#include <algorithm>

#include "core/Matrix.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"

namespace {
float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

// The default bounds are a square of side 2 × 9999 centred on the page; on an 800-wide page x runs
// from -9599 to 10399.
Animator_Sprite::Animator_Sprite(Sprite* sprite)
    : mSprite(sprite),
      mBounds(float(gG.mPageWidth) / 2.0f - kFarBounds, float(gG.mPageHeight) / 2.0f - kFarBounds,
              2.0f * kFarBounds, 2.0f * kFarBounds)
{}

void Animator_Sprite::Update()
{
    mAlpha -= mAlphaStep;
    // Kill does not end the update: a dying effect still spins, moves and recolours once more.
    if (mAlpha <= 0.0f)
        Kill();
    mRotation += mRotationStep;
    mScale += mScaleStep;
    if (mScale <= 0.0f)
        Kill();
    mPos += mVelocity;
    // Gravity is added before friction scales: vY 2, gravity 0.5 and friction 0.9 give 2.25.
    mVelocity.mX = (mVelocity.mX + mGravity.mX) * mFriction.mX;
    mVelocity.mY = (mVelocity.mY + mGravity.mY) * mFriction.mY;
    StepColor();
    if (!mBounds.ContainsPoint(mPos))
        Kill();
}

void Animator_Sprite::StepColor()
{
    mColor.mRed = Clamp01(mColor.mRed + mColorStep.mRed);
    mColor.mGreen = Clamp01(mColor.mGreen + mColorStep.mGreen);
    mColor.mBlue = Clamp01(mColor.mBlue + mColorStep.mBlue);
    mColor.mAlpha = Clamp01(mColor.mAlpha + mColorStep.mAlpha);
}

void Animator_Sprite::Draw()
{
    // A frame that failed to load leaves the effect with nothing to show.
    if (!mSprite)
        return;
    gG.PushColor();
    // The drawn opacity is mAlpha, clamped; the colour's own alpha is ignored.
    gG.SetColor(Color(mColor.mRed, mColor.mGreen, mColor.mBlue, Clamp01(mAlpha)));
    Matrix m;
    // The sprite is scaled, mirrored and turned about its own centre before it is moved into
    // place.
    m.Scale(mScale, mScale, mScale);
    if (mFlipX)
        m.Scale(-1.0f, 1.0f, 1.0f);
    m.RotateZ(mRotation);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    mSprite->Draw(m);
    gG.PopColor();
}
