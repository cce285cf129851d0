// Board_MostlyHarmless: the calm, the swarm of harmless darts and the smart darts among them.
#include "boards/Board_MostlyHarmless.h"

#include "boards/BoardTable.h"
#include <algorithm>

#include "actors/HarmlessDart.h"
#include "core/Random.h"

Board_MostlyHarmless::Board_MostlyHarmless(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::MostlyHarmless);
}

const char* Board_MostlyHarmless::Name()
{
    return BoardEntryOf(BoardId::MostlyHarmless).mName;
}

void Board_MostlyHarmless::Update()
{
    Board::Update();
    mStartDelay = std::max(mStartDelay - 1, 0);
    if (mStartDelay > 0)
        return;
    // The swarm's size before this update's new dart decides whether a smart dart may come.
    const int swarm = mActors.CountID(ActorID::HarmlessDart);
    if (swarm < kMostHarmless && gRand.Get(kHarmlessChance) == 0)
    {
        auto* dart = new HarmlessDart(this);
        dart->mVelocity *= kHarmlessSpeed;
        mActors += dart;
    }
    if (swarm > kSwarmForSmart && mActors.CountID(ActorID::Dart) < kMostSmart &&
        gRand.Get(kSmartChance) == kSmartDraw)
    {
        auto* dart = new SmartDart(this);
        dart->mVelocity *= kSmartSpeed;
        mActors += dart;
    }
}
