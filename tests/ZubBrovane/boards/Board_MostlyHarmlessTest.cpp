// Board 18: no dart in the calm of the first 300 updates; then a swarm of harmless darts at
// half speed that never passes 40, and smart darts at 0.65 of their speed that join only a
// swarm of more than 8, never more than two at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/HarmlessDart.h"
#include "boards/Board_MostlyHarmless.h"

namespace {

Board* Make(Game* game)
{
    return new Board_MostlyHarmless(game);
}

std::vector<SmartDart*> SmartOnes(Board& board)
{
    std::vector<SmartDart*> smart;
    for (SmartDart* dart : ObjectsOfKind<SmartDart>(board.mActors.mList))
        if (dart->mID == ActorID::Dart)
            smart.push_back(dart);
    return smart;
}

TEST(Board_MostlyHarmless, NoDartInTheCalmThenASwarmWithAFewSmartDartsHiddenInIt)
{
    BoardHarness h(LevelText({}), 3, Make);
    Board& b = *h.mBoard;
    h.Run(299);
    EXPECT_EQ(b.mActors.CountID(ActorID::HarmlessDart), 0);
    EXPECT_EQ(b.mActors.CountID(ActorID::Dart), 0);
    std::set<int> seen;
    int largestSwarm = 0;
    int smartMade = 0;
    for (int update = 300; update < 6000; ++update)
    {
        h.Step();
        std::vector<HarmlessDart*> swarm = ObjectsOfKind<HarmlessDart>(b.mActors.mList);
        std::vector<SmartDart*> smart = SmartOnes(b);
        ASSERT_LE(swarm.size(), 40u);
        ASSERT_LE(smart.size(), 2u);
        largestSwarm = std::max(largestSwarm, int(swarm.size()));
        // The swarm the board counted, before this update's new harmless dart.
        int counted = int(swarm.size());
        for (HarmlessDart* dart : swarm)
        {
            if (!seen.insert(dart->mUID).second)
                continue;
            --counted;
            EXPECT_EQ(dart->mVelocity.Length(), 0.4f);
        }
        for (SmartDart* dart : smart)
        {
            if (!seen.insert(dart->mUID).second)
                continue;
            ++smartMade;
            EXPECT_GT(counted, 8);
            EXPECT_FLOAT_EQ(dart->mVelocity.Length(), 0.52f);
        }
    }
    EXPECT_EQ(largestSwarm, 40);
    EXPECT_GT(smartMade, 2);
}

} // namespace
