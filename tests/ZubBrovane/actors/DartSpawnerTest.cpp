// The boards on which one smart dart flies at a time, each on its own level: never two darts;
// the first at the board's own update; each later one a fresh 200-wide or 400-wide random
// delay after the last has gone, counted only in the updates without a dart.
#include <gtest/gtest.h>

#include <functional>

#include "BoardHarness.h"
#include "actors/DartSpawner.h"
#include "boards/Board_GetTheBombs.h"
#include "boards/Board_MysteriousForces.h"
#include "boards/Board_Spotlight.h"
#include "boards/Board_TheRopes.h"
#include "boards/Board_TorpedoRun.h"
#include "game/Player.h"

namespace {

struct SpawnerCase
{
    const char* mName;
    BoardHarness::BoardMaker mMake;
    std::function<DartSpawner&(Board&)> mSpawner;
    int mFirst;
    int mLeast;
    int mMost;
};

template <class B>
SpawnerCase Row(const char* name, int first, int least, int most)
{
    return {name,
            [](Game* game) -> Board* { return new B(game); },
            [](Board& board) -> DartSpawner& { return static_cast<B&>(board).mDarts; },
            first,
            least,
            most};
}

TEST(DartSpawner, OneDartAtATimeTheFirstOnTimeEachNextAFreshDelayAfterTheLastHasGone)
{
    const SpawnerCase cases[] = {
        Row<Board_GetTheBombs>("run zub run", 800, 200, 599),
        Row<Board_TheRopes>("acrobatics", 200, 400, 799),
        Row<Board_MysteriousForces>("mirror mystery", 400, 200, 599),
        Row<Board_Spotlight>("spotlight", 400, 200, 599),
        Row<Board_TorpedoRun>("torpedo run", 1000, 200, 599),
    };
    for (const SpawnerCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        BoardHarness h(LevelText({}), 1, c.mMake);
        Board& board = *h.mBoard;
        h.Run(c.mFirst - 1);
        EXPECT_EQ(board.mActors.CountID(ActorID::Dart), 0);
        h.Step();
        ASSERT_EQ(board.mActors.CountID(ActorID::Dart), 1);
        int delay = c.mSpawner(board).mCountdown;
        int idle = 0;
        int spawns = 0;
        for (int update = 0; update < 30000 && spawns < 4; ++update)
        {
            EXPECT_GE(delay, c.mLeast);
            EXPECT_LE(delay, c.mMost);
            const bool flying = board.mActors.CountID(ActorID::Dart) > 0;
            h.Step();
            const int now = board.mActors.CountID(ActorID::Dart);
            ASSERT_LE(now, 1);
            if (now == 0)
            {
                ++idle;
                continue;
            }
            if (flying || idle == 0)
                continue;
            // The countdown ran only in the updates without a dart; the last of them made one.
            EXPECT_EQ(idle + 1, delay);
            delay = c.mSpawner(board).mCountdown;
            idle = 0;
            ++spawns;
        }
        EXPECT_EQ(spawns, 4);
    }
}

} // namespace
