// Animator_SmokyBit: the puff's random start, its drift and fade, and its additive drawing.
#include "effects/Animator_SmokyBit.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/SpriteBatch.h"
#include "game/OldObjectManager.h"
#include "gfx/Graphics.h"

namespace {

void DrawAdditive(SpriteBatch& puffs)
{
    if (puffs.Count() == 0)
        return;
    gG.SetAdditive(true);
    puffs.Draw();
    gG.SetAdditive(false);
}

} // namespace

Animator_SmokyBit::Animator_SmokyBit(Point at) : mPos(at)
{
    // Opacity is kAlphaBase times 1 to 1.25, so 0.5 to 0.625.
    mAlpha = kAlphaBase * (1.0f + kAlphaRange * gRand.GetFraction());
    // The fade is half of 0.02 to 0.025, so 0.01 to 0.0125 an update.
    mAlphaStep = kFadeShare * (kFadeBase + kFadeRange * gRand.GetFraction());
    mScale = 1.0f + kScaleRange * gRand.GetFraction();
    if (gRand.Get(2) == 0)
        mScale /= 2.0f;
    // The drift, a point within radius 5 divided by 25, moves the puff at most 0.2 pixels an
    // update.
    mVelocity = gMath.GetRandomPoint(kDriftRadius) / kDriftDivisor;
}

void Animator_SmokyBit::Update()
{
    mPos += mVelocity;
    // The opacity falls in a straight line: starting at 0.625 and fading by 0.01, the puff dies on
    // its 63rd update.
    mAlpha -= mAlphaStep;
    if (mAlpha <= 0.0f)
        Kill();
}

void Animator_SmokyBit::Draw()
{
    if (!gApp)
        return;
    // A lone puff goes through a one-copy batch, so it is placed and tinted just as DrawAll's
    // puffs are.
    SpriteBatch puff(gApp->mSmokyBit);
    AddTo(puff);
    DrawAdditive(puff);
}

void Animator_SmokyBit::AddTo(SpriteBatch& puffs) const
{
    Matrix m;
    m.Scale(mScale, mScale, mScale);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    puffs.Add(m, Color(1.0f, 1.0f, 1.0f, mAlpha));
}

void Animator_SmokyBit::DrawAll(OldObjectManager& smoke)
{
    if (!gApp)
        return;
    SpriteBatch puffs(gApp->mSmokyBit);
    for (Object* o : ListWalk<Object>(smoke.mList, LIST_SITE))
    {
        // Killed objects still in the list are left undrawn.
        if (o->mKilled)
            continue;
        if (auto* puff = dynamic_cast<Animator_SmokyBit*>(o))
        {
            puff->AddTo(puffs);
            continue;
        }
        // Any other object first sends the puffs gathered before it, which empties the batch, so
        // the list's drawing order holds.
        DrawAdditive(puffs);
        o->Draw();
    }
    // The puffs after the last other object.
    DrawAdditive(puffs);
}
