// Board 28 on its own level: the wait after each clone by the actors on the board, also when
// a clone comes to a board with nobody else on it; the first clone at 400 updates or within
// 100 of the hero's first move; a clone brought on within 100 updates while none lives and the
// hero plays; clones that keep coming over a long run with no hero; the hero's gun.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/LBolt.h"
#include "boards/Board_SendInTheClones.h"
#include "game/BoardId.h"
#include "game/ZubBrovane.h"
#include "game/ZubClone.h"

namespace {

using B = Board_SendInTheClones;

B& Clones(const BoardHarness& h)
{
    return *static_cast<B*>(h.mBoard);
}

std::vector<ZubClone*> LiveClones(const BoardHarness& h)
{
    return ObjectsOfKind<ZubClone>(h.mBoard->mActors.mList);
}

bool CloneAtTheDrop(const BoardHarness& h)
{
    for (ZubClone* clone : LiveClones(h))
        if (clone->mPos == Point(B::kCloneX, B::kCloneY))
            return true;
    return false;
}

// Steps with the controls held until a clone comes: one stands at the drop point, not yet
// moved. The updates it took, or -1 when none came within `limit`.
int UpdatesToNextClone(BoardHarness& h, int limit, const std::string& held = "")
{
    bool there = CloneAtTheDrop(h);
    for (int update = 1; update <= limit; ++update)
    {
        h.Step(held);
        const bool now = CloneAtTheDrop(h);
        if (now && !there)
            return update;
        there = now;
    }
    return -1;
}

// A board whose hero never comes: nobody on it but the clones.
struct HeroLess : B
{
    using B::B;
    bool CanMakeZub() override { return false; }
};

TEST(Board_SendInTheClones, TheWaitAfterACloneGrowsWithTheActorsOnTheBoard)
{
    const struct
    {
        int actors;
        int delay;
    } cases[] = {{1, 300},  {2, 300},  {3, 500},  {4, 700},
                 {5, 1000}, {6, 2000}, {7, 5000}, {30, 5000}};
    for (const auto& c : cases)
        EXPECT_EQ(B::CloneDelay(c.actors), c.delay) << c.actors << " actors";
}

TEST(Board_SendInTheClones, TheFirstCloneComesAt400UpdatesOrSoonAfterTheHerosFirstMove)
{
    BoardHarness idle(BoardId::SendInTheClones, 1);
    EXPECT_EQ(UpdatesToNextClone(idle, 1000), B::kFirstCloneDelay);
    ZubClone* clone = LiveClones(idle).front();
    EXPECT_EQ(clone->mPos, Point(B::kCloneX, B::kCloneY));
    EXPECT_TRUE(clone->mHasGun);
    EXPECT_EQ(Clones(idle).mCloneTimer, B::CloneDelay(2));

    BoardHarness moving(BoardId::SendInTheClones, 1);
    ASSERT_TRUE(moving.ArriveHero());
    const int arrived = B::kFirstCloneDelay - Clones(moving).mCloneTimer;
    moving.Step("L");
    const int after = UpdatesToNextClone(moving, 1000, "L");
    EXPECT_LE(after, B::kLonelyDelay) << "the hero arrived after " << arrived << " updates";
    EXPECT_GT(after, 0);
}

// While a clone lives the board waits its full time; once the only clone is gone and the
// hero plays, the next one comes within 100 updates.
TEST(Board_SendInTheClones, ABoardWithoutAliveCloneHurriesTheNextOne)
{
    BoardHarness h(BoardId::SendInTheClones, 1);
    ASSERT_TRUE(h.ArriveHero());
    h.Step("L");
    ASSERT_GT(UpdatesToNextClone(h, 1000, "L"), 0);
    EXPECT_EQ(Clones(h).mCloneTimer, 300);
    h.Run(10);
    EXPECT_EQ(Clones(h).mCloneTimer, 290) << "a clone lives: no hurry";
    ZubClone* clone = LiveClones(h).front();
    h.mBoard->mActors -= clone;
    delete clone;
    const int next = UpdatesToNextClone(h, 1000);
    EXPECT_GT(next, 0);
    EXPECT_LE(next, B::kLonelyDelay);
}

// With nobody else on the board a new clone finds no wait in the table; it waits as after two
// actors, and clones keep coming as the board fills, ever more slowly.
TEST(Board_SendInTheClones, ClonesKeepComingOverALongRunWithNoHero)
{
    BoardHarness h("", 1, [](Game* game) { return new HeroLess(game); });
    h.LoadLevel("levels\\sendintheclones.dat");
    std::vector<int> arrivals;
    int update = 0;
    for (int more; (more = UpdatesToNextClone(h, 20000 - update)) > 0;)
    {
        update += more;
        arrivals.push_back(update);
    }
    ASSERT_GE(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[0], B::kFirstCloneDelay);
    EXPECT_EQ(arrivals[1], B::kFirstCloneDelay + B::CloneDelay(2)) << "the lone clone's wait";
    EXPECT_GT(arrivals.back(), 15000) << "clones stopped coming";
}

TEST(Board_SendInTheClones, TheHeroCarriesTheGunAndJumpFiresALaserBolt)
{
    BoardHarness h(BoardId::SendInTheClones, 1);
    ASSERT_TRUE(h.ArriveHero());
    h.Step();
    EXPECT_TRUE(h.Hero()->mHasGun);
    h.Step("J");
    const std::vector<LBolt*> bolts = ObjectsOfKind<LBolt>(h.mBoard->mActors.mList);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts.front()->mShooter, h.Hero());
}

} // namespace
