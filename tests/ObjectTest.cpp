// Objects and the object manager: killed objects leave the passes at once and are
// deleted two updates later, pauses nest, and a pass follows changes made during it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "App.h"
#include "Object.h"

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

// Runs one application update of the manager, as the main loop counts it.
void Step(App& app, ObjectManager& manager, std::string& log)
{
    ++app.mUpdateCount;
    log += '|';
    manager.Update();
}

TEST(ObjectTest, KilledObjectIsDeletedTwoUpdatesLater)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    manager += a;
    manager += b;
    app.mUpdateCount = 9;
    a->mOnUpdate = [&](Probe& self) { if (app.mUpdateCount == 10) self.Kill(); };
    Step(app, manager, log); // 10: A kills itself during its own update
    EXPECT_EQ(manager.mList.Find(a), -1);
    Step(app, manager, log); // 11: A still valid, not updated
    EXPECT_TRUE(a->mKilled);
    Step(app, manager, log); // 12: deleted at the start of the pass
    EXPECT_EQ(log, "|AB|B|~AB");
    manager.Free();
}

TEST(ObjectTest, ObjectKilledAfterItsTurnMovesNextPass)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    manager += a;
    manager += b;
    b->mOnUpdate = [&](Probe&) { if (app.mUpdateCount == 10) a->Kill(); };
    app.mUpdateCount = 9;
    Step(app, manager, log); // 10: B kills A after A's turn
    Step(app, manager, log); // 11: A moves to the delete list
    Step(app, manager, log); // 12
    Step(app, manager, log); // 13: deleted
    EXPECT_EQ(log, "|AB|B|B|~AB");
    manager.Free();
}

TEST(ObjectTest, KillsInConsecutiveUpdatesWaitInSeparateListsAndFreeDeletesBoth)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    manager += a;
    manager += b;
    app.mUpdateCount = 9;
    a->Kill();
    Step(app, manager, log); // 10: A moves to list 0
    b->Kill();
    Step(app, manager, log); // 11: B moves to list 1
    EXPECT_EQ(manager.mDeleteList[0].Find(a), 0);
    EXPECT_EQ(manager.mDeleteList[1].Find(b), 0);
    manager.Free();
    EXPECT_EQ(log, "|B|~A~B");
    EXPECT_EQ(manager.mDeleteList[0].mCount + manager.mDeleteList[1].mCount + manager.mList.mCount, 0);
}

TEST(ObjectTest, PassFollowsChangesMadeDuringIt)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    Probe* c = new Probe(log, 'C');
    manager += a;
    manager += b;
    // A hands itself back to its owner and adds C: B is not skipped, C is reached.
    a->mOnUpdate = [&](Probe& self) {
        manager += c;
        manager -= &self;
    };
    Step(app, manager, log);
    EXPECT_EQ(log, "|ABC");
    EXPECT_EQ(manager.mList.Find(a), -1);
    manager += b;
    EXPECT_EQ(manager.mList.mCount, 2);
    manager.Free();
    delete a;
}

TEST(ObjectTest, ModalPassInsideAnUpdateEndsTheOuterPass)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* modal = new Probe(log, 'M');
    Probe* c = new Probe(log, 'C');
    manager += a;
    manager += modal;
    manager += c;
    bool inModal = false;
    modal->mOnUpdate = [&](Probe&) {
        if (inModal)
            return;
        inModal = true;
        Step(app, manager, log);
        inModal = false;
    };
    Step(app, manager, log);
    // The nested pass updated C; the outer pass does not revisit it.
    EXPECT_EQ(log, "|AM|AMC");
    manager.Free();
}

TEST(ObjectTest, PausedObjectsAreDrawnButNotUpdated)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    manager += a;
    manager += b;
    a->Pause();
    a->Pause();
    a->Unpause();
    Step(app, manager, log);
    manager.Draw();
    a->Unpause();
    a->Unpause();
    EXPECT_EQ(a->mPauseCount, 0);
    Step(app, manager, log);
    b->Kill();
    manager.Draw();
    EXPECT_EQ(log, "|Bab|ABa");
    manager.Free();
}

TEST(ObjectTest, FindersSeeKilledObjectsUntilTheNextPass)
{
    App app;
    std::string log;
    ObjectManager manager;
    Probe* a = new Probe(log, 'A');
    Probe* b = new Probe(log, 'B');
    a->mID = 7;
    b->mID = 7;
    manager += a;
    manager += b;
    EXPECT_EQ(manager.FindID(7), a);
    EXPECT_EQ(manager.CountID(7), 2);
    EXPECT_EQ(manager.FindUID(b->mUID), b);
    EXPECT_EQ(manager.FindID(3), nullptr);
    manager -= a->mUID;
    EXPECT_TRUE(a->mKilled);
    EXPECT_EQ(manager.FindID(7), a);
    Step(app, manager, log);
    EXPECT_EQ(manager.FindID(7), b);
    EXPECT_EQ(manager.CountID(7), 1);
    EXPECT_EQ(manager.CountUID(a->mUID), 0);
    manager.Free();
}

TEST(ObjectTest, SerialNumbersComeFromTheApplication)
{
    std::string log;
    Probe before(log, 'X');
    EXPECT_EQ(before.mUID, 0);
    App app;
    Probe first(log, 'Y');
    Probe second(log, 'Z');
    EXPECT_EQ(first.mUID, 0);
    EXPECT_EQ(second.mUID, 1);
    EXPECT_EQ(app.mNextUID, 2);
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
    for (const Case& c : cases) {
        App app;
        std::string log;
        ObjectManager manager;
        const float keys[] = {2, 5, 1, 2, 9};
        Probe* dead = nullptr;
        for (int i = 0; i < 5; ++i) {
            Probe* p = new Probe(log, static_cast<char>('A' + i));
            p->mSortKey = keys[i];
            manager += p;
            dead = p;
        }
        dead->Kill();
        std::string sortedDraw;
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

} // namespace
