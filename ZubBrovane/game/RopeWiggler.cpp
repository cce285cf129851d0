// RopeWiggler: the decay of the swing and the straightening at its end.
#include "game/RopeWiggler.h"

#include <cmath>

#include "game/Rope.h"
#include "game/ZubBrovane.h"

namespace {
constexpr float kDecay = 0.95f;
// A swing smaller than a pixel either way is over.
constexpr float kStillAmount = 1.0f;
} // namespace

RopeWiggler::RopeWiggler(ZubBrovane* hero, Rope* rope, float amount)
    : mHero(hero), mRope(rope), mAmount(amount)
{}

RopeWiggler::~RopeWiggler()
{
    if (mHero->mWiggler == this)
        mHero->mWiggler = nullptr;
}

void RopeWiggler::Update()
{
    mAmount *= kDecay;
    if (std::fabs(mAmount) >= kStillAmount)
        return;
    mRope->GenerateWiggle(0.0f, mPoint);
    Kill();
}

void RopeWiggler::Draw()
{
    mRope->GenerateWiggle(mAmount, mPoint);
}
