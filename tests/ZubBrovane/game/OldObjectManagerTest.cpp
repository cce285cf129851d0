// The game's object list: single entries, immediate deletes in the pass that finds a killed
// object, pauses, the slow-motion cheat with its hero exemption, counting by kind, freeing
// in order, and objects added while a pass runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/OldObjectManager.h"
#include "game/Player.h"
#include "game/ZubBrovane.h"

namespace {

// An actor that writes its updates, draws and deletion into a shared log and runs an
// optional action in its update; hero-like, so that it can stand as the board's hero.
class Probe : public ZubBrovane
{
public:
    Probe(std::string name, std::vector<std::string>& log, int id = ActorID::None)
        : mNameText(std::move(name)), mLog(log)
    {
        mID = id;
    }
    ~Probe() override { mLog.push_back("delete " + mNameText); }
    void Update() override
    {
        mLog.push_back("update " + mNameText);
        if (mAction)
            mAction();
    }
    void Draw() override { mLog.push_back("draw " + mNameText); }

    std::string mNameText;
    std::vector<std::string>& mLog;
    std::function<void()> mAction;
};

class OldObjectManagerTest : public testing::Test
{
protected:
    void TearDown() override { mList.Free(); }

    Probe* Add(const char* name, int id = ActorID::None)
    {
        auto* probe = new Probe(name, mLog, id);
        mList += probe;
        return probe;
    }

    std::vector<std::string> mLog;
    OldObjectManager mList;
};

using Log = std::vector<std::string>;

TEST_F(OldObjectManagerTest, AnObjectIsHeldOnceAndRemovedWithoutDeleting)
{
    Probe* a = Add("a");
    mList += a;
    EXPECT_EQ(mList.mList.mCount, 1);
    mList -= a;
    EXPECT_EQ(mList.mList.mCount, 0);
    EXPECT_FALSE(a->mKilled);
    EXPECT_TRUE(mLog.empty()) << "neither updated nor deleted";
    delete a;
}

TEST_F(OldObjectManagerTest, AnObjectThatKillsItselfGoesInTheSamePass)
{
    Probe* a = Add("a");
    Add("b");
    a->mAction = [a]() { a->Kill(); };
    mList.Update();
    EXPECT_EQ(mLog, (Log{"update a", "delete a", "update b"}));
    EXPECT_EQ(mList.mList.mCount, 1);
}

TEST_F(OldObjectManagerTest, AnObjectKilledByAnotherGoesWhenThePassReachesIt)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    Probe* c = Add("c");
    // a kills the later b, c kills the earlier a.
    a->mAction = [b]() { b->Kill(); };
    c->mAction = [a]() { a->Kill(); };
    mList.Update();
    EXPECT_EQ(mLog, (Log{"update a", "delete b", "update c"}));
    mLog.clear();
    c->mAction = nullptr;
    mList.Update();
    EXPECT_EQ(mLog, (Log{"delete a", "update c"})) << "a, already passed, goes in the next pass";
}

TEST_F(OldObjectManagerTest, APausedObjectStaysUntilKilledAndIsStillDrawn)
{
    Probe* a = Add("a");
    a->Pause();
    mList.Update();
    mList.Draw();
    EXPECT_EQ(mLog, (Log{"draw a"}));
    a->Kill();
    mLog.clear();
    mList.Draw();
    mList.Update();
    EXPECT_EQ(mLog, (Log{"delete a"})) << "a killed object is not drawn and goes, paused or not";
}

TEST_F(OldObjectManagerTest, AnObjectAddedDuringAPassRunsInIt)
{
    Probe* a = Add("a");
    a->mAction = [this]() { Add("late"); };
    mList.Update();
    EXPECT_EQ(mLog, (Log{"update a", "update late"}));
}

TEST_F(OldObjectManagerTest, CountsAndFindsByKindKilledOnesIncluded)
{
    EXPECT_EQ(mList.FindID(ActorID::Dart), nullptr);
    EXPECT_EQ(mList.CountID(ActorID::Dart), 0);
    Add("hero", ActorID::Hero);
    Probe* dart = Add("dart", ActorID::Dart);
    Add("other dart", ActorID::Dart);
    dart->Kill();
    EXPECT_EQ(mList.CountID(ActorID::Dart), 2);
    EXPECT_EQ(mList.FindID(ActorID::Dart), dart);
    EXPECT_EQ(mList.CountID(ActorID::Torpedo), 0);
}

TEST_F(OldObjectManagerTest, FreeDeletesInListOrder)
{
    Probe* a = Add("a");
    Probe* b = Add("b");
    // Each holds the other; neither touches the other while they go.
    a->mAction = [b]() { b->Kill(); };
    b->mAction = [a]() { a->Kill(); };
    mList.Free();
    EXPECT_EQ(mLog, (Log{"delete a", "delete b"}));
    EXPECT_EQ(mList.mList.mCount, 0);
}

class SlowMotionTest : public OldObjectManagerTest
{
protected:
    void SetUp() override
    {
        gApp = &mApp;
        mApp.mGame = &mGame;
        mGame.mSlowMotion = true;
        mBoard = new Board(&mGame);
        mGame.mBoard = mBoard;
    }
    void TearDown() override
    {
        OldObjectManagerTest::TearDown();
        delete mBoard;
        gApp = nullptr;
    }

    // The objects that ran in one pass at the given update count.
    Log RunAt(int updateCount)
    {
        mLog.clear();
        mApp.mUpdateCount = updateCount;
        mList.Update();
        return mLog;
    }

    ZubBrovaneApp mApp;
    Game mGame;
    Board* mBoard = nullptr;
};

TEST_F(SlowMotionTest, OnEvenUpdatesOnlyTheBoardsHeroRuns)
{
    Add("piece");
    mBoard->mHero = Add("hero", ActorID::Hero);
    Add("copy", ActorID::Hero);
    EXPECT_EQ(RunAt(10), (Log{"update hero"}));
    EXPECT_EQ(RunAt(11), (Log{"update piece", "update hero", "update copy"}));
    mGame.mSlowMotion = false;
    EXPECT_EQ(RunAt(12), (Log{"update piece", "update hero", "update copy"}));
}

TEST_F(SlowMotionTest, WithoutAHeroOrBoardNothingKeepsFullSpeed)
{
    Add("piece");
    Add("copy", ActorID::Hero);
    EXPECT_EQ(RunAt(4), Log{});
    mGame.mBoard = nullptr;
    EXPECT_EQ(RunAt(6), Log{});
    EXPECT_EQ(RunAt(7), (Log{"update piece", "update copy"}));
}

} // namespace
