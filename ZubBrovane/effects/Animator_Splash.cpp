// Animator_Splash: the half turn and the squashed drawing at the water line.
#include "effects/Animator_Splash.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "game/Board.h"
#include "gfx/Sprite.h"

Animator_Splash::Animator_Splash(Sprite* sprite, Board* board)
    : Animator_Sprite(sprite), mBoard(board)
{}

void Animator_Splash::Update()
{
    mSplashAngle += kTurnStep;
    if (mSplashAngle >= kHalfTurn)
        Kill();
}

void Animator_Splash::Draw()
{
    float a = gMath.ToRadians(mSplashAngle);
    // The flicker is for the eye only, so it draws from the drawing's own generator.
    float flicker = gApp ? gApp->mDrawRand.GetFraction() : 0.0f;
    Matrix m;
    m.Scale(kWidest * (0.5f - 0.5f * std::cos(a)), std::sin(a), 1.0f);
    m.Scale(1.0f, 1.0f + kFlicker * flicker, 1.0f);
    m.Translate(mPos.mX, mBoard->mWaterSurface + kBelowSurface, 0.0f);
    mSprite->Draw(m);
}
