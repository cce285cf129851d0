// Animator_DisintegratorBeam: the zig-zag through the beam's length, its life and drawing.
#include "effects/Animator_DisintegratorBeam.h"

#include "ZubBrovaneApp.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "game/Board.h"

namespace {
constexpr int kFullTurn = 360;
} // namespace

Animator_DisintegratorBeam::Animator_DisintegratorBeam(Board* board, Point from, Point to)
    : mApp(board->mApp), mBoard(board), mFrom(from), mTo(to)
{
    AdjustBeam();
    if (mApp)
        mApp->mSoundDisintegratorBeam.Play(1.0f);
}

void Animator_DisintegratorBeam::Update()
{
    --mTicks;
    if (mTicks < 1)
        Kill();
    if (mTicks % kRejagTicks == 0)
        AdjustBeam();
}

void Animator_DisintegratorBeam::AdjustBeam()
{
    Point d = mTo - mFrom;
    float length = d.Length();
    int jags = int(length) / int(kJagSpacing);
    Point step = length > 0.0f ? d * kJagSpacing / length : Point();
    // The first jag changes side from one set of jags to the next.
    float side = mTicks % (2 * kRejagTicks) != 0 ? 1.0f : -1.0f;
    mSpline.Reset();
    for (int i = 0; i < jags; ++i)
    {
        Point across = Point(d.mY, -d.mX) * side;
        float reach = float(gRand.Get(mWide ? kWideJagReach : kJagReach));
        Point at = mFrom + step * float(i) + across.Unit() * reach;
        mSpline.AddPoint(at.mX, at.mY);
        side = -side;
    }
    mSpline.AddPoint(mTo.mX, mTo.mY);
    if (mApp)
        mSpline.Generate(&mApp->mDisintegratorBeam, true);
}

void Animator_DisintegratorBeam::Draw()
{
    if (!mApp)
        return;
    // The blast's flicker is for the eye only, so it draws from the drawing's own generator.
    Random& flicker = mApp->mDrawRand;
    Matrix m;
    m.RotateZ(float(flicker.Get(kFullTurn)));
    float scale = 1.0f + kBlastScaleRange * flicker.GetFraction(true);
    m.Scale(scale, scale, scale);
    m.Translate(mTo.mX, mTo.mY, 0.0f);
    m.Translate(float(flicker.Get(kBlastShake, true)), float(flicker.Get(kBlastShake, true)), 0.0f);
    mApp->mDisintegratorBlast.Draw(m);
    mSpline.Draw(0.0f, 1.0f);
}
