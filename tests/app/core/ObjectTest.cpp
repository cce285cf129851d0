// Objects and the object manager: killed objects leave the passes at once and are
// deleted two updates later, pauses nest, and a pass follows changes made during it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScopedRunState.h"
#include "core/Object.h"

namespace {

// An object that writes what happens to it into a shared log.
class Probe : public Object
{
public:
    Probe(std::string& log, char name) : mLog(log), mLetter(name) {}
    ~Probe() override { mLog += std::string("~") + mLetter; }
    void Update() override
    {
        mLog += mLetter;
        if (mOnUpdate)
            mOnUpdate(*this);
    }
    void Draw() override { mLog += static_cast<char>(mLetter + ('a' - 'A')); }

    std::string& mLog;
    char mLetter;
    std::function<void(Probe&)> mOnUpdate;
};

// An application, a manager and the log its probes write into; whatever the manager
// still holds is deleted at the end.
class ObjectManagerTest : public testing::Test
{
protected:
    ~ObjectManagerTest() override { mManager.Free(); }

    Probe* Add(char letter)
    {
        Probe* probe = new Probe(mLog, letter);
        mManager += probe;
        return probe;
    }

    // Runs one application update of the manager, as the main loop counts it.
    void Step()
    {
        ++mRun.mUpdateCount;
        mLog += '|';
        mManager.Update();
    }

    ScopedRunState mRun;
    std::string mLog;
    ObjectManager mManager;
};

TEST_F(ObjectManagerTest, KilledObjectIsDeletedTwoUpdatesLater)
{
    Probe* a = Add('A');
    Add('B');
    mRun.mUpdateCount = 9;
    a->mOnUpdate = [&](Probe& self) {
        if (mRun.mUpdateCount == 10)
            self.Kill();
    };
    Step(); // 10: A kills itself during its own update
    EXPECT_EQ(mManager.mList.Find(a), -1);
    Step(); // 11: A still valid, not updated
    EXPECT_TRUE(a->mKilled);
    Step(); // 12: deleted at the start of the pass
    EXPECT_EQ(mLog, "|AB|B|~AB");
}

TEST_F(ObjectManagerTest, ObjectKilledAfterItsTurnMovesNextPass)
{
    Probe* a = Add('A');
    Probe* b = Add('B');
    b->mOnUpdate = [&](Probe&) {
        if (mRun.mUpdateCount == 10)
            a->Kill();
    };
    mRun.mUpdateCount = 9;
    Step(); // 10: B kills A after A's turn
    Step(); // 11: A moves to the delete list
    Step(); // 12
    Step(); // 13: deleted
    EXPECT_EQ(mLog, "|AB|B|B|~AB");
}

TEST_F(ObjectManagerTest, KillsInConsecutiveUpdatesWaitInSeparateListsAndFreeDeletesBoth)
{
    Probe* a = Add('A');
    Probe* b = Add('B');
    mRun.mUpdateCount = 9;
    a->Kill();
    Step(); // 10: A moves to list 0
    b->Kill();
    Step(); // 11: B moves to list 1
    EXPECT_EQ(mManager.mDeleteList[0].Find(a), 0);
    EXPECT_EQ(mManager.mDeleteList[1].Find(b), 0);
    mManager.Free();
    EXPECT_EQ(mLog, "|B|~A~B");
    EXPECT_EQ(
        mManager.mDeleteList[0].mCount + mManager.mDeleteList[1].mCount + mManager.mList.mCount, 0);
}

TEST_F(ObjectManagerTest, PassFollowsChangesMadeDuringIt)
{
    Probe* a = Add('A');
    Probe* b = Add('B');
    Probe* c = new Probe(mLog, 'C');
    // A hands itself back to its owner and adds C: B is not skipped, C is reached.
    a->mOnUpdate = [&](Probe& self) {
        mManager += c;
        mManager -= &self;
    };
    Step();
    EXPECT_EQ(mLog, "|ABC");
    EXPECT_EQ(mManager.mList.Find(a), -1);
    mManager += b;
    EXPECT_EQ(mManager.mList.mCount, 2);
    delete a;
}

TEST_F(ObjectManagerTest, ModalPassInsideAnUpdateEndsTheOuterPass)
{
    Add('A');
    Probe* modal = Add('M');
    Add('C');
    bool inModal = false;
    modal->mOnUpdate = [&](Probe&) {
        if (inModal)
            return;
        inModal = true;
        Step();
        inModal = false;
    };
    Step();
    // The nested pass updated C; the outer pass does not revisit it.
    EXPECT_EQ(mLog, "|AM|AMC");
}

TEST_F(ObjectManagerTest, PausedObjectsAreDrawnButNotUpdated)
{
    Probe* a = Add('A');
    Probe* b = Add('B');
    a->Pause();
    a->Pause();
    a->Unpause();
    Step();
    mManager.Draw();
    a->Unpause();
    a->Unpause();
    EXPECT_EQ(a->mPauseCount, 0);
    Step();
    b->Kill();
    mManager.Draw();
    EXPECT_EQ(mLog, "|Bab|ABa");
}

TEST_F(ObjectManagerTest, FindersSeeKilledObjectsUntilTheNextPass)
{
    Probe* a = Add('A');
    Probe* b = Add('B');
    a->mID = 7;
    b->mID = 7;
    EXPECT_EQ(mManager.FindID(7), a);
    EXPECT_EQ(mManager.CountID(7), 2);
    EXPECT_EQ(mManager.FindUID(b->mUID), b);
    EXPECT_EQ(mManager.FindID(3), nullptr);
    mManager -= a->mUID;
    EXPECT_TRUE(a->mKilled);
    EXPECT_EQ(mManager.FindID(7), a);
    Step();
    EXPECT_EQ(mManager.FindID(7), b);
    EXPECT_EQ(mManager.CountID(7), 1);
    EXPECT_EQ(mManager.CountUID(a->mUID), 0);
}

TEST(ObjectTest, SerialNumbersComeFromTheApplication)
{
    std::string log;
    Probe before(log, 'X');
    EXPECT_EQ(before.mUID, 0);
    ScopedRunState run;
    Probe first(log, 'Y');
    Probe second(log, 'Z');
    EXPECT_EQ(first.mUID, 0);
    EXPECT_EQ(second.mUID, 1);
    EXPECT_EQ(run.mNextUID, 2);
    EXPECT_STREQ(first.mName, "null object");
}

TEST(ObjectTest, SortingOrdersByKeyAndRetiresKilledObjects)
{
    struct Case
    {
        int direction;
        const char* order;
    } cases[] = {
        {1, "cadb"},  // ascending, equal keys in list order
        {-1, "badc"}, // descending, equal keys in list order
        {0, "abcd"},  // list order
    };
    for (const Case& c : cases)
    {
        ScopedRunState run;
        std::string log;
        ObjectManager manager;
        const float keys[] = {2, 5, 1, 2, 9};
        Probe* dead = nullptr;
        for (int i = 0; i < 5; ++i)
        {
            Probe* p = new Probe(log, static_cast<char>('A' + i));
            p->mSortKey = keys[i];
            manager += p;
            dead = p;
        }
        dead->Kill();
        manager.DrawSorted();
        EXPECT_EQ(log, "cadb") << "DrawSorted leaves out the killed object";
        log.clear();
        manager.Sort(c.direction);
        manager.Draw();
        EXPECT_EQ(log, c.order) << "direction " << c.direction;
        EXPECT_EQ(manager.mDeleteList[0].Find(dead), 0) << "killed object waits for deletion";
        manager.Free();
    }
}

// A list that borrows its objects takes killed ones out without deleting them, and Free
// only empties it: the objects here live on the stack, so any delete would crash.
TEST(ObjectTest, BorrowingListNeverDeletesItsObjects)
{
    ScopedRunState run;
    std::string log;
    Probe a(log, 'A'), b(log, 'B'), c(log, 'C');
    ObjectManager borrowed(ObjectManager::Ownership::Borrows);
    for (Probe* p : {&a, &b, &c})
        borrowed += p;
    b.Kill();
    for (int i = 0; i < 3; ++i)
    {
        ++run.mUpdateCount;
        borrowed.Update();
    }
    c.Kill();
    borrowed.Sort(1);
    EXPECT_EQ(log, "ACACAC");
    EXPECT_EQ(borrowed.mList.mCount, 1);
    EXPECT_EQ(borrowed.mDeleteList[0].mCount + borrowed.mDeleteList[1].mCount, 0);
    borrowed.Free();
    EXPECT_EQ(borrowed.mList.mCount, 0);
    EXPECT_EQ(log.find('~'), std::string::npos) << "deleted a borrowed object: " << log;
}

} // namespace
