// Gadgets driven through the application's event pump by scripted platform events:
// routing down the tree, hover, drags, double clicks, keys and focus, notification,
// modal loops and the delayed deletion of killed gadgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingGadget.h"
#include "ScriptedAppFixture.h"
#include "platform/Keyboard.h"
#include "shell/App.h"
#include "ui/GadgetManager.h"

namespace {

using Log = std::vector<std::string>;

// Each test adds this many ticks before a press it wants kept apart from earlier clicks.
// DoubleClickTiming shows that a gap of 300 already gives a plain press, so 5000 never pairs a
// press with the one before it.
constexpr unsigned int kLater = 5000;

// A clock that moves only when the loop sleeps, so modal loops run without waiting.
class StepClock : public LoopClock
{
public:
    // Each call adds one tick, so a loop that only polls the clock still sees time pass. Delay
    // adds the asked milliseconds at once instead of sleeping.
    unsigned int Now() override { return mNow += 1; }
    void Delay(unsigned int ms) override { mNow += ms; }
    unsigned int mNow = 1000;
};

// Each test gets a scripted application with the stepping clock and the mouse inside the window.
// The first pump has already run and the event ticks have moved on by kLater.
class GadgetTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        // The clock is set before the first pump, so every pass, modal loops included, runs on it.
        mApp->SetClock(std::make_unique<StepClock>());
        mApp->mMouseInWindow = true;
        // Zeroed so the counts the tests check start from nothing: a press through three levels
        // leaves 3.
        gThrottleMouseWarning = 0;
        // The first pump counts as an activation for double clicks.
        Pump();
        // The first pump counts as an activation, and a press within the double-click window after
        // it is a double click (see the end of DoubleClickTiming). Moving on by kLater keeps each
        // test's first press a plain one.
        mInput->mTicks += kLater;
    }

    void TearDown() override
    {
        // The children are destroyed first, while their parents still sit in the application's
        // list. A destroyed member takes itself out of its parent, as
        // MemberWidgetLeavesItsParentWhenDestroyed shows.
        mChildren.clear();
        ScriptedAppFixture::TearDown();
    }

    // A top-level gadget, created with new and added on top of the application's list. While it
    // stays there the test does not delete it. One taken out with -= is deleted by the test
    // itself, as in ListChangesUnderAHeldButtonReleaseTheMouse.
    RecordingGadget* Screen(const std::string& name, Rect r)
    {
        auto* g = new RecordingGadget(name, mLog, r);
        mApp->mGadgets += g;
        return g;
    }

    // A nested gadget owned by mChildren, so the returned pointer stays valid until TearDown, even
    // after its parent is deleted.
    RecordingGadget* Child(Gadget* parent, const std::string& name, Rect r)
    {
        mChildren.push_back(std::make_unique<RecordingGadget>(name, mLog, r));
        parent->AddChildGadget(mChildren.back().get());
        return mChildren.back().get();
    }

    // A click well apart from any earlier one.
    void Click(int x, int y)
    {
        // The kLater ticks put this press outside the double-click window of any earlier one.
        mInput->mTicks += kLater;
        QuickClick(x, y);
    }

    // Both events are queued and one Pump delivers them. No ticks are added, so two QuickClicks
    // with a small gap between them make a double click.
    void QuickClick(int x, int y)
    {
        mInput->Press(x, y);
        mInput->Release(x, y);
        Pump();
    }

    Log mLog;
    std::vector<std::unique_ptr<RecordingGadget>> mChildren;
};

TEST_F(GadgetTest, PressGoesToTheDeepestGadgetInItsOwnCoordinates)
{
    RecordingGadget* screen = Screen("screen", Rect(100, 100, 200, 200));
    RecordingGadget* panel = Child(screen, "panel", Rect(10, 10, 50, 50));
    RecordingGadget* knob = Child(panel, "knob", Rect(5, 5, 10, 10));
    // Page 117,118 lies in screen (100 to 300), panel (110 to 160) and knob (115 to 125). Taking
    // away 100, 10 and 5 gives 2,3 in the knob's coordinates. The log shows -1 for the left button
    // and 1 for the right.
    mInput->Press(117, 118);

    Pump();
    EXPECT_EQ(knob->Entries("down"), Log{"down 2,3,-1"});
    EXPECT_TRUE(screen->Entries("down").empty());
    EXPECT_TRUE(panel->Entries("down").empty());
    EXPECT_EQ(mApp->mDragGadget, knob);
    EXPECT_EQ(gThrottleMouseWarning, 3) << "one per level of the tree";
    // The release is outside the knob but still goes to it: 130 - 115 = 15 and 140 - 115 = 25.
    mInput->Release(130, 140);
    Pump();
    EXPECT_EQ(knob->Entries("up"), Log{"up 15,25,-1"}) << "the release goes to the pressed gadget";
    EXPECT_EQ(gThrottleMouseWarning, 2);
    EXPECT_EQ(mApp->mDragGadget, nullptr);
    mInput->mTicks += kLater;
    // 150,250 is inside screen but below panel, so screen gets it at 50,150.
    mInput->Press(150, 250, SDL_BUTTON_RIGHT);
    Pump();
    EXPECT_EQ(screen->Entries("down"), Log{"down 50,150,1"});
    EXPECT_EQ(mApp->mDragGadget, nullptr) << "only the left button starts a drag";
}

TEST_F(GadgetTest, TopmostGadgetIsPickedAndDisabledOnesShield)
{
    // An empty list picks nothing.
    EXPECT_EQ(mApp->mGadgets.Pick(10, 10), nullptr);
    RecordingGadget* under = Screen("under", Rect(0, 0, 400, 400));
    RecordingGadget* over = Screen("over", Rect(50, 50, 100, 100));
    EXPECT_EQ(mApp->mGadgets.Pick(60, 60), over);
    // over covers 50 to 149 on each axis, so 150,150 falls through to under.
    EXPECT_EQ(mApp->mGadgets.Pick(150, 150), under) << "right and bottom edges are outside";
    EXPECT_EQ(mApp->mGadgets.Pick(50, 50), over) << "left and top edges are inside";
    // The disabled gadget gets no press, move or key, and the focus request made while it is
    // disabled fails.
    over->mDisabled = true;
    mInput->Move(60, 60);
    Click(60, 60);
    mInput->KeyPress('x');
    over->FocusKeyboard();
    Pump();
    EXPECT_TRUE(over->Entries("down").empty());
    EXPECT_TRUE(over->Entries("move").empty());
    EXPECT_TRUE(over->Entries("key").empty());
    EXPECT_TRUE(under->Entries("down").empty()) << "a disabled gadget still blocks what lies below";
    // Hidden but enabled, it still takes the press.
    over->mHidden = true;
    over->mDisabled = false;
    Click(60, 60);
    EXPECT_EQ(over->Entries("down").size(), 1u) << "a hidden gadget is still picked";
}

TEST_F(GadgetTest, HoverSendsEnterAndLeaveToTheDeepestGadget)
{
    RecordingGadget* a = Screen("a", Rect(0, 0, 100, 100));
    RecordingGadget* b = Screen("b", Rect(200, 0, 100, 100));
    // The move is logged before the enter.
    mInput->Move(10, 10);
    Pump();
    EXPECT_EQ(a->Entries(), (Log{"move 10,10", "enter"}));
    EXPECT_EQ(mApp->mOverGadget, a);
    mInput->Move(210, 20);
    Pump();
    EXPECT_EQ(a->Entries("leave").size(), 1u);
    EXPECT_EQ(b->Entries("enter").size(), 1u);
    // The window loses the mouse focus but keeps input focus and activity. The pump clears
    // mMouseInWindow and sends a leave to the hovered gadget.
    mInput->Activation(false, SDL_APPMOUSEFOCUS);
    mInput->mAppState = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    Pump();
    EXPECT_EQ(b->Entries("leave").size(), 1u) << "the mouse leaving the window leaves the gadget";
    EXPECT_FALSE(mApp->mMouseInWindow);
}

TEST_F(GadgetTest, DragStartsBeyondTheThreshold)
{
    struct Case
    {
        int mDx, mDy;
        bool mStarts;
    };
    // The cases split at 2 pixels in total: moves of 2 (|dx| + |dy|) start no drag, moves of 3 or
    // 4 do.
    const Case cases[] = {{2, 0, false}, {0, -2, false}, {1, 1, false},
                          {2, 1, true},  {3, 0, true},   {-2, -2, true}};
    for (const Case& c : cases)
    {
        // Each round uses a fresh gadget. The Kill and Update at its end take the old one out of
        // the list (see KilledGadgetIsDeletedOneUpdateLater), so it cannot catch the next round's
        // press.
        mLog.clear();
        RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
        // Keeps this round's press from pairing with the previous round's as a double click.
        mInput->mTicks += kLater;
        mInput->Press(100, 100);
        mInput->Move(100 + c.mDx, 100 + c.mDy);
        Pump();
        EXPECT_EQ(g->Entries("startdrag").size(), c.mStarts ? 1u : 0u) << c.mDx << "," << c.mDy;
        if (c.mStarts)
        {
            // Once started, the drag keeps reporting moves, even at the press point.
            mInput->Move(100, 100);
            Pump();
            EXPECT_EQ(g->Entries("drag 100,100").size(), 1u)
                << "a running drag follows even back at the press point";
        }
        mInput->Release(100, 100);
        Pump();
        EXPECT_EQ(g->Entries("finishdrag").size(), c.mStarts ? 1u : 0u);
        g->Kill();
        mApp->mGadgets.Update();
    }
}

TEST_F(GadgetTest, LeftPressDuringADragIsIgnored)
{
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    // mDragging is set by hand and BaseMouseDown is called directly, outside the pump. The left
    // press is dropped and the right one is logged with 1.
    g->mDragging = true;
    g->BaseMouseDown(5, 5, MouseButton::Left);
    g->BaseMouseDown(5, 5, MouseButton::Right);
    EXPECT_EQ(g->Entries("down"), Log{"down 5,5,1"});
}

class AbortingGadget : public RecordingGadget
{
public:
    using RecordingGadget::RecordingGadget;
    // Aborts inside StartDrag, before any drag move can be sent.
    void StartDrag(int x, int y) override
    {
        RecordingGadget::StartDrag(x, y);
        Manual_AbortDrag();
    }
};

TEST_F(GadgetTest, DragAbortedAtItsStartPostsASyntheticRelease)
{
    auto* g = new AbortingGadget("g", mLog, Rect(0, 0, 300, 300));
    mApp->mGadgets += g;
    mInput->Press(10, 10);
    mInput->Move(20, 10);
    Pump();
    for (const std::string& e : g->Entries())
        EXPECT_NE(e.rfind("drag", 0), 0u) << e;
    EXPECT_TRUE(g->Entries("finishdrag").empty());
    // The abort posts a release, and the same Pump drains it from the queue.
    ASSERT_EQ(mInput->mQueue.size(), 0u) << "the posted release was pumped in the same pass";
    EXPECT_EQ(g->Entries("up").size(), 1u);
    EXPECT_EQ(mApp->mMouseButtonsDown, 0);
    EXPECT_EQ(mApp->mDragGadget, nullptr);
}

TEST_F(GadgetTest, DoubleClickTiming)
{
    struct Case
    {
        unsigned int mGap;
        const char* mSecond;
    };
    // A second press 299 ticks after the first is a double click and one at 300 is not, so the
    // limit lies between them. The gaps 0 and 1000 fall on either side.
    const Case cases[] = {{299, "double"}, {300, "down"}, {0, "double"}, {1000, "down"}};
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    Pump();
    for (const Case& c : cases)
    {
        mInput->mTicks += kLater;
        mLog.clear();
        QuickClick(10, 10);
        mInput->mTicks += c.mGap;
        QuickClick(10, 10);
        // Each round logs two presses in all. Counting the plain ones (matched with the colon
        // before "down") tells whether the second became a double click.
        ASSERT_EQ(Matching(mLog, "double").size() + Matching(mLog, "down").size(), 2u);
        EXPECT_EQ(Matching(mLog, ":down").size(), std::string(c.mSecond) == "down" ? 2u : 1u)
            << c.mGap;
    }
    mLog.clear();
    // After the activation, a press 200 ticks later is still taken as the second of a double
    // click.
    mInput->mTicks += 5000;
    mInput->Activation(true, SDL_APPACTIVE);
    Pump();
    mInput->mTicks += 200;
    QuickClick(10, 10);
    EXPECT_EQ(g->Entries("double").size(), 1u) << "a press just after activation is a double click";
}

TEST_F(GadgetTest, ReleaseWithoutPressIsDeliveredOnce)
{
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    mInput->Move(10, 10);
    // A release with no press before it reaches the gadget once, and the button count stays at 0.
    mInput->Release(10, 10);
    Pump();
    EXPECT_EQ(g->Entries("up"), Log{"up 10,10,-1"});
    EXPECT_EQ(mApp->mMouseButtonsDown, 0);
}

TEST_F(GadgetTest, KeysGoToTheFocusWithShiftedCharacters)
{
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    // With no focus gadget this key is dropped.
    mInput->KeyPress('a');
    Pump();
    EXPECT_TRUE(mLog.empty()) << "without a focus gadget keys reach no gadget";
    g->FocusKeyboard();
    // Shifted 'a' gives keydown 65 and char 65, but the keyup carries 97. SDLK_UP (273) gives only
    // a keydown, being outside 32 to 127.
    mInput->KeyPress('a', KMOD_LSHIFT);
    mInput->KeyRelease('a', KMOD_LSHIFT);
    mInput->KeyPress(SDLK_UP);
    Pump();
    EXPECT_EQ(g->Entries("key"), (Log{"keydown 65", "keyup 97", "keydown 273"}));
    EXPECT_EQ(g->Entries("char"), Log{"char 65"}) << "only codes 32..127 are characters";
    // Unfocusing clears mKeyboardFocus. A disabled gadget's focus request then leaves it empty.
    g->UnfocusKeyboard();
    EXPECT_EQ(mApp->mKeyboardFocus, nullptr);
    g->mDisabled = true;
    g->FocusKeyboard();
    EXPECT_EQ(mApp->mKeyboardFocus, nullptr) << "a disabled gadget cannot take the focus";
}

TEST_F(GadgetTest, ControlShortcuts)
{
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    g->FocusKeyboard();
    // Ctrl+Q is logged as char 113 before keydown 113 and sets mQuit. The pump then stops, so the
    // queued 'z' is left undelivered.
    mInput->KeyPress('q', KMOD_LCTRL);
    mInput->KeyPress('z');
    Pump();
    EXPECT_TRUE(mApp->mQuit);
    EXPECT_EQ(g->Entries(), (Log{"char 113", "keydown 113"}))
        << "the quit key is still typed, then the pump stops";
    EXPECT_EQ(mInput->mQueue.size(), 1u);
}

TEST_F(GadgetTest, KeySnapshotsComeFromTheEventSource)
{
    // Hold changes the key state the event source reports, and each AppUpdate takes a snapshot.
    // The first shows the key going down, the second only held, the third released.
    mInput->Hold(SDLK_SPACE);
    mApp->AppUpdate();
    EXPECT_TRUE(gKeyboard.WentDown(SDLK_SPACE));
    mApp->AppUpdate();
    EXPECT_TRUE(gKeyboard.IsDown(SDLK_SPACE));
    EXPECT_FALSE(gKeyboard.WentDown(SDLK_SPACE));
    mInput->Hold(SDLK_SPACE, false);
    mApp->AppUpdate();
    EXPECT_FALSE(gKeyboard.IsDown(SDLK_SPACE));
}

TEST_F(GadgetTest, InputFocusGainClicksTheWindowCorner)
{
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    // Gaining input focus while inactive makes the app active and sends a click at 0,0. Its press
    // may be logged as down or as double, so the test counts both.
    mApp->mActive = false;
    mInput->Activation(true, SDL_APPINPUTFOCUS);
    Pump();
    EXPECT_TRUE(mApp->mActive);
    EXPECT_EQ(g->Entries("down").size() + g->Entries("double").size(), 1u);
    EXPECT_EQ(g->Entries("up 0,0,-1").size(), 1u);
    mLog.clear();
    // When an active event comes first in the same pump, the input-focus event after it sends no
    // click.
    mInput->Activation(true, SDL_APPACTIVE);
    mInput->Activation(true, SDL_APPINPUTFOCUS);
    Pump();
    EXPECT_TRUE(g->Entries("down").empty())
        << "the input-focus event after an active event is swallowed";
}

class NotifyingGadget : public RecordingGadget
{
public:
    using RecordingGadget::RecordingGadget;
    // Tells its owner after every MouseUp it gets, so the test can see when NotifyUI stays silent.
    void MouseUp(int x, int y, int button) override
    {
        RecordingGadget::MouseUp(x, y, button);
        if (mOwner)
            mOwner->NotifyUI(this);
    }
    Gadget* mOwner = nullptr;
};

TEST_F(GadgetTest, NotifyUIIsSilentDuringASyntheticRelease)
{
    RecordingGadget* owner = Screen("owner", Rect(0, 0, 300, 300));
    auto* widget = new NotifyingGadget("widget", mLog, Rect(10, 10, 50, 50));
    widget->mOwner = owner;
    mApp->mGadgets += widget;
    Click(20, 20);
    EXPECT_EQ(owner->Entries("notify").size(), 1u);
    mInput->mTicks += kLater;
    mInput->Press(20, 20);
    Pump();
    // A release made while the button is held: the widget gets its second up, but the owner gets
    // no second notify. The button count and drag gadget are cleared as well.
    mApp->MouseFunctionRelease();
    EXPECT_EQ(widget->Entries("up").size(), 2u);
    EXPECT_EQ(owner->Entries("notify").size(), 1u);
    EXPECT_EQ(mApp->mMouseButtonsDown, 0);
    EXPECT_EQ(mApp->mDragGadget, nullptr);
}

TEST_F(GadgetTest, ListChangesUnderAHeldButtonReleaseTheMouse)
{
    RecordingGadget* a = Screen("a", Rect(0, 0, 100, 100));
    RecordingGadget* other = Screen("other", Rect(200, 200, 10, 10));
    mInput->Move(10, 10);
    mInput->Press(10, 10);
    Pump();
    // Taking out an unrelated gadget keeps the press. Adding a gadget that covers the held press
    // ends it and sends a an up. other is no longer in the list, so the test deletes it at the
    // end.
    mApp->mGadgets -= other;
    EXPECT_EQ(mApp->mMouseButtonsDown, 1) << "removing another gadget keeps the press";
    Screen("cover", Rect(0, 0, 800, 600));
    EXPECT_EQ(mApp->mMouseButtonsDown, 0) << "a gadget laid over the held press ends it";
    EXPECT_EQ(a->Entries("up").size(), 1u);
    delete other;
}

TEST_F(GadgetTest, UpdateRunsChildrenBeforeParents)
{
    RecordingGadget* screen = Screen("screen", Rect(0, 0, 300, 300));
    RecordingGadget* panel = Child(screen, "panel", Rect(0, 0, 100, 100));
    Child(panel, "knob", Rect(0, 0, 10, 10));
    Screen("later", Rect(0, 0, 10, 10));
    // Depth first, each child before its parent, with top-level gadgets in list order.
    mApp->mGadgets.Update();
    EXPECT_EQ(Matching(mLog, "update"),
              (Log{"knob:update", "panel:update", "screen:update", "later:update"}));
    mLog.clear();
    // With screen paused and panel given an update delay of 1, only the separate top-level gadget
    // updates in this pass.
    screen->Pause();
    panel->mUpdateDelay = 1;
    mApp->mGadgets.Update();
    EXPECT_EQ(Matching(mLog, "update"), Log{"later:update"});
}

TEST_F(GadgetTest, KilledGadgetIsDeletedOneUpdateLater)
{
    bool destroyed = false;
    RecordingGadget* g = Screen("g", Rect(0, 0, 300, 300));
    RecordingGadget* child = Child(g, "child", Rect(0, 0, 10, 10));
    // The gadget sets this flag when it is destroyed, so the test can see when deletion happens.
    g->mDestroyed = &destroyed;
    // Puts the mouse over g, so the Update after Kill has a hover to end with a leave.
    mInput->Move(50, 50);
    Pump();
    g->Kill();
    // The first pass after Kill takes g out of the list, disables g and its child, sends the leave
    // and skips g's update, but does not delete g. The second pass deletes it.
    mApp->mGadgets.Update();
    EXPECT_FALSE(destroyed) << "still valid during the pass that found it killed";
    EXPECT_EQ(g->Entries("leave").size(), 1u);
    EXPECT_TRUE(g->mDisabled);
    EXPECT_TRUE(child->mDisabled) << "its children are made harmless too";
    EXPECT_TRUE(g->Entries("update").empty());
    EXPECT_EQ(mApp->mGadgets.mList.Find(static_cast<Object*>(g)), -1);
    mApp->mGadgets.Update();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(child->mParent, nullptr) << "a live child outliving its parent forgets it";
}

TEST_F(GadgetTest, MemberWidgetLeavesItsParentWhenDestroyed)
{
    RecordingGadget* screen = Screen("screen", Rect(0, 0, 300, 300));
    {
        // A member on the stack leaves its parent's children when it goes out of scope. The Update
        // and Cleanup after that then reach nothing of it.
        RecordingGadget member("member", mLog, Rect(0, 0, 10, 10));
        screen->AddChildGadget(&member);
        ASSERT_EQ(screen->mChildren->mList.mCount, 1);
    }
    EXPECT_EQ(screen->mChildren->mList.mCount, 0);
    mApp->mGadgets.Update();
    mApp->mGadgets.Cleanup();
    EXPECT_EQ(Matching(mLog, "member:"), Log{});
}

TEST_F(GadgetTest, CleanupDeletesOnlyKilledGadgets)
{
    bool liveGone = false;
    bool killedGone = false;
    RecordingGadget* live = Screen("live", Rect(0, 0, 10, 10));
    RecordingGadget* killed = Screen("killed", Rect(0, 0, 10, 10));
    live->mDestroyed = &liveGone;
    killed->mDestroyed = &killedGone;
    // Cleanup deletes a killed gadget at once, with no Update pass in between, and leaves the live
    // one alone.
    killed->Kill();
    mApp->mGadgets.Cleanup();
    EXPECT_FALSE(liveGone);
    EXPECT_TRUE(killedGone);
    // Cleared before liveGone goes out of scope, so a later destruction of live writes into no
    // dead local.
    live->mDestroyed = nullptr;
}

TEST_F(GadgetTest, ExclusiveGadgetAloneTakesInput)
{
    RecordingGadget* a = Screen("a", Rect(0, 0, 100, 100));
    RecordingGadget* b = Screen("b", Rect(200, 0, 100, 100));
    // While b is exclusive, a press on a reaches nothing. Clearing it keeps both gadgets in the
    // list.
    mApp->mGadgets.SetExclusive(b);
    Click(10, 10);
    EXPECT_TRUE(a->Entries("down").empty());
    mApp->mGadgets.SetExclusive(nullptr);
    EXPECT_EQ(mApp->mGadgets.mList.mCount, 2);
    Click(10, 10);
    EXPECT_EQ(a->Entries("down").size(), 1u);
}

// A dialog that runs a modal loop in its first update; "releaser" ends it.
class ModalGadget : public RecordingGadget
{
public:
    using RecordingGadget::RecordingGadget;
    // The first update runs a modal loop and records what it returns. Later updates, including
    // those made from inside that loop, only log.
    void Update() override
    {
        RecordingGadget::Update();
        if (mRan)
            return;
        mRan = true;
        mResult = Throttle();
        Log("returned");
    }
    bool mRan = false;
    int mResult = -1;
};

class ReleasingGadget : public RecordingGadget
{
public:
    using RecordingGadget::RecordingGadget;
    void Update() override
    {
        RecordingGadget::Update();
        // On its third update it ends the given gadget's modal loop with the value 7.
        if (++mUpdates == 3 && mDialog)
            mDialog->ThrottleRelease(7);
    }
    Gadget* mDialog = nullptr;
    int mUpdates = 0;
};

TEST_F(GadgetTest, ModalLoopRunsUntilReleasedAndTheOuterPassStops)
{
    Screen("first", Rect(0, 0, 10, 10));
    auto* dialog = new ModalGadget("dialog", mLog, Rect(0, 0, 10, 10));
    mApp->mGadgets += dialog;
    auto* releaser = new ReleasingGadget("releaser", mLog, Rect(0, 0, 10, 10));
    releaser->mDialog = dialog;
    mApp->mGadgets += releaser;
    // The outer pass updates first, then the dialog, which enters its loop. Each loop pass updates
    // first and releaser while the dialog only logs. Releaser's third update ends the loop, so
    // first has 4 updates. The outer pass then stops after the dialog, leaving releaser at 3.
    mApp->mGadgets.Update();
    EXPECT_EQ(dialog->mResult, 7);
    EXPECT_EQ(releaser->mUpdates, 3)
        << "the outer pass does not visit gadgets after the dialog again";
    EXPECT_EQ(mLog.back(), "dialog:returned");
    EXPECT_EQ(Matching(mLog, "first:update").size(), 4u)
        << "everything keeps updating during the loop";
}

// In its second update it kills its victim and runs a modal loop of its own.
class KillingGadget : public RecordingGadget
{
public:
    using RecordingGadget::RecordingGadget;
    void Update() override
    {
        RecordingGadget::Update();
        // Only its second update kills the victim and opens its own loop.
        if (++mUpdates != 2)
            return;
        mVictim->Kill();
        Throttle();
    }
    Gadget* mVictim = nullptr;
    int mUpdates = 0;
};

TEST_F(GadgetTest, AGadgetKilledInsideNestedModalLoopsLivesUntilItsOwnUpdateHasReturned)
{
    // The killer's loop runs inside the dialog's: its passes find the dialog killed while the
    // dialog's update (its own loop) is still under way and must not delete it.
    auto* killer = new KillingGadget("killer", mLog, Rect(0, 0, 10, 10));
    mApp->mGadgets += killer;
    bool destroyed = false;
    auto* dialog = new ModalGadget("dialog", mLog, Rect(0, 0, 10, 10));
    dialog->mDestroyed = &destroyed;
    killer->mVictim = dialog;
    mApp->mGadgets += dialog;
    auto* releaser = new ReleasingGadget("releaser", mLog, Rect(0, 0, 10, 10));
    releaser->mDialog = killer;
    mApp->mGadgets += releaser;
    // The killer's second update runs inside the dialog's loop. Its own loop then finds the dialog
    // killed while the dialog's update is still running, until releaser's third update ends it.
    // The dialog's loop then ends too, and the dialog logs last.
    mApp->mGadgets.Update();
    EXPECT_FALSE(destroyed) << "deleted while its update was still running";
    EXPECT_EQ(mLog.back(), "dialog:returned");
    mApp->mGadgets.Update();
    EXPECT_TRUE(destroyed) << "deleted once no pass holds it";
}

TEST_F(GadgetTest, ModalLoopEndsOnQuitOrAtOnceWhenKilled)
{
    auto* dialog = new ModalGadget("dialog", mLog, Rect(0, 0, 10, 10));
    mApp->mGadgets += dialog;
    dialog->Kill();
    // A killed gadget's loop returns at once with mThrottleResult.
    dialog->mThrottleResult = 4;
    EXPECT_EQ(dialog->Throttle(), 4);
    // With a quit queued, a loop returns 0, sets mQuit and zeroes gThrottleMouseWarning.
    mInput->Quit();
    RecordingGadget* g = Screen("g", Rect(0, 0, 10, 10));
    gThrottleMouseWarning = 2;
    EXPECT_EQ(g->Throttle(), 0);
    EXPECT_TRUE(mApp->mQuit);
    EXPECT_EQ(gThrottleMouseWarning, 0);
}

TEST_F(GadgetTest, ClipRectangleIsLimitedByTheParentOnly)
{
    RecordingGadget* screen = Screen("screen", Rect(100, 100, 200, 200));
    RecordingGadget* panel = Child(screen, "panel", Rect(150, 20, 100, 100));
    panel->mClip = false;
    // The unclipped panel is held to screen's own area, at screen's origin: 0,0 and 200 by 200.
    EXPECT_EQ(panel->DrawClipRect(), Rect(0, 0, 200, 200))
        << "an unclipped child is held by its clipping parent";
    panel->mClip = true;
    // Clipped, it is cut at screen's right edge: it starts at 150, so the width 100 becomes 200 -
    // 150 = 50.
    EXPECT_EQ(panel->DrawClipRect(), Rect(150, 20, 50, 100));
    screen->mClip = false;
    // With screen unclipped, the panel keeps its whole rectangle.
    EXPECT_EQ(panel->DrawClipRect(), Rect(150, 20, 100, 100));
    // Its page position is screen's 100,100 plus its own 150,20.
    EXPECT_EQ(panel->GetRealPosition(), Point(250, 120));
}

} // namespace
