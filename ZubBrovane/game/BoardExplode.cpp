// Board: the explosion at the end of time. Every bomb burns down on a short fuse while the
// screen shakes more and more often; then blasts go off at random points ever faster while
// the page fades to white, and at full white the lose screen follows.
#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Bomb.h"

namespace {

// Each bomb gets a fuse of 75 to 149 updates.
constexpr int kFuseBase = 75;
constexpr int kFuseRange = 75;
// The first extra blast comes this long after the last bomb has gone; each next one comes
// 2 updates sooner than the one before, down to every update.
constexpr int kFirstBlastInterval = 20;
constexpr int kBlastSpeedUp = 2;
constexpr int kFastestBlastInterval = 1;
// The shake gets likelier every 25 updates, within these bounds.
constexpr int kShakeRampTicks = 25;
constexpr int kLeastShake = 3;
constexpr int kMostShake = 10;
// Extra blasts fall anywhere within this radius of the page centre and go off at once.
constexpr float kBlastRadius = 400.0f;
const Point kPageCentre(400.0f, 300.0f);
constexpr int kBlastFuse = 1;
constexpr float kFadeStep = 0.006f;
constexpr float kFullFade = 1.0f;

} // namespace

void Board::Explode()
{
    if (mExploding)
        return;
    mExploding = true;
    mExplodeTicks = 0;
    mExplodeInterval = kFirstBlastInterval;
    mExplodeCountdown = kFirstBlastInterval;
    // Taken bombs too: they go on shrinking and never go off.
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        if (auto* bomb = dynamic_cast<Bomb*>(o))
        {
            bomb->mFuseLit = true;
            bomb->mFuse = kFuseBase + gRand.Get(kFuseRange);
        }
    }
}

void Board::UpdateExplode()
{
    // Board::Update takes one off later in this update, so a draw of 2 or more shakes.
    mShakeTicks = gRand.Get(std::clamp(mExplodeTicks / kShakeRampTicks, kLeastShake, kMostShake));
    ++mExplodeTicks;
    // The blasts wait until every bomb has gone off or shrunk away.
    if (GetBombCount() != 0 || mFade >= kFullFade)
        return;
    if (--mExplodeCountdown <= 0)
    {
        // It goes off in this update, when the pieces update.
        auto* blast = new Bomb();
        blast->mPos = gMath.GetRandomPoint(kBlastRadius) + kPageCentre;
        blast->mFuseLit = true;
        blast->mFuse = kBlastFuse;
        mPieces += blast;
        mExplodeInterval = std::max(kFastestBlastInterval, mExplodeInterval - kBlastSpeedUp);
        mExplodeCountdown = mExplodeInterval;
    }
    mFade += kFadeStep;
    if (mFade <= kFullFade)
        return;
    mFade = kFullFade;
    mApp->GoYouLose();
}
