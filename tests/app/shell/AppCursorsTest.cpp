// The application's cursors: the nesting of the wait cursor, and the choice between the
// system cursor and the drawn one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "ScopedVariable.h"
#include "gfx/CursorManager.h"
#include "gfx/Graphics.h"
#include "shell/App.h"

namespace {

// Wait nests by count: after two Wait(true) calls one Wait(false) keeps the wait cursor, the
// second restores the arrow, and a further Wait(false) leaves the count at 0 instead of going
// below it.
TEST(AppCursorsTest, WaitCursorNests)
{
    ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    App app;
    // Stand-in handles: only their identity matters to the choice.
    int arrow = 0;
    int wait = 0;
    app.mArrowCursor = reinterpret_cast<SDL_Cursor*>(&arrow);
    app.mWaitCursor = reinterpret_cast<SDL_Cursor*>(&wait);
    app.Wait(true);
    app.Wait(true);
    app.Wait(false);
    EXPECT_EQ(app.mCurrentCursor, app.mWaitCursor);
    app.Wait(false);
    EXPECT_EQ(app.mCurrentCursor, app.mArrowCursor);
    app.Wait(false);
    EXPECT_EQ(app.mWaitCount, 0);
    // The handles point at locals, so they are cleared before app goes out of scope.
    app.mArrowCursor = nullptr;
    app.mWaitCursor = nullptr;
}

// Cursor choice without a window: stand-in handles (only their identity matters), the
// system cursor's visibility as the platform keeps it, and the drawn cursor's frame.
class CursorChoiceTest : public ::testing::Test
{
protected:
    // Marks a frame that no choice has set.
    static constexpr int kNoFrame = -1;

    // Each of the six cursor handles points at its own element of mStandIns, in the order of the
    // Choice enum below, and each test gets a fresh cursor manager.
    void SetUp() override
    {
        mApp = std::make_unique<App>();
        SDL_Cursor** handles[] = {&mApp->mArrowCursor, &mApp->mWaitCursor, &mApp->mFingerCursor,
                                  &mApp->mIBeamCursor, &mApp->mHandCursor, &mApp->mBlankCursor};
        for (int i = 0; i < kHandles; ++i)
            *handles[i] = reinterpret_cast<SDL_Cursor*>(&mStandIns[i]);
        gG.mCursorManager = std::make_unique<Sys::CursorManager>();
    }

    // gG and SDL's cursor visibility outlive the test, so the drawn-cursor setting, the manager
    // and the visible system cursor are all put back.
    void TearDown() override
    {
        gG.mCursorManager.reset();
        gG.mCustomCursors = false;
        mApp->mArrowCursor = mApp->mWaitCursor = mApp->mFingerCursor = nullptr;
        mApp->mIBeamCursor = mApp->mHandCursor = mApp->mBlankCursor = nullptr;
        mApp.reset();
        SDL_ShowCursor(SDL_ENABLE);
    }

    static bool SystemCursorShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

    static constexpr int kHandles = 6;
    // One more element than there are handles: its address matches no handle and is what the
    // Unknown choice passes.
    int mStandIns[kHandles + 1] = {};
    ScopedVariable mDriver{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<App> mApp;
};

TEST_F(CursorChoiceTest, SystemCursorHidesForTheDrawnOrBlankOneAndTheFrameFollows)
{
    enum Choice
    {
        Arrow,
        Wait,
        Finger,
        IBeam,
        Hand,
        Blank,
        Unknown
    };
    struct Case
    {
        const char* mName;
        bool mCustom;
        bool mInWindow;
        Choice mChoice;
        int mWaits;
        bool mShown;
        int mFrame;
        Choice mCurrent;
    };
    // Frames follow the handle order: arrow 0, wait 1, finger 2, I-beam 3, hand 4; a blank or
    // unknown handle, or a mouse outside the window, sets none, and a wait count of 1 turns a
    // finger choice into the wait cursor with frame 1.
    const Case cases[] = {
        {"system arrow", false, true, Arrow, 0, true, 0, Arrow},
        {"system finger", false, true, Finger, 0, true, 2, Finger},
        {"blank hides the system cursor", false, true, Blank, 0, false, kNoFrame, Blank},
        {"drawn finger", true, true, Finger, 0, false, 2, Finger},
        {"drawn hand", true, true, Hand, 0, false, 4, Hand},
        {"drawn I-beam", true, true, IBeam, 0, false, 3, IBeam},
        {"mouse outside: system arrow", true, false, Finger, 0, true, kNoFrame, Finger},
        {"unknown handle, drawn", true, true, Unknown, 0, false, kNoFrame, Unknown},
        {"unknown handle, system", false, true, Unknown, 0, true, kNoFrame, Unknown},
        {"waiting", true, true, Finger, 1, false, 1, Wait},
    };
    for (const Case& c : cases)
    {
        gG.mCustomCursors = c.mCustom;
        mApp->mMouseInWindow = c.mInWindow;
        mApp->mWaitCount = c.mWaits;
        // Reset before each case so a case that sets no frame reads kNoFrame.
        gG.mCursorManager->mFrame = kNoFrame;
        // Start from the opposite visibility, so that a choice that changes nothing fails.
        SDL_ShowCursor(c.mShown ? SDL_DISABLE : SDL_ENABLE);
        mApp->SetCursor(reinterpret_cast<SDL_Cursor*>(&mStandIns[c.mChoice]));
        EXPECT_EQ(SystemCursorShown(), c.mShown) << c.mName;
        EXPECT_EQ(gG.mCursorManager->mFrame, c.mFrame) << c.mName;
        EXPECT_EQ(mApp->mCurrentCursor, reinterpret_cast<SDL_Cursor*>(&mStandIns[c.mCurrent]))
            << c.mName;
    }
}

// Turning drawn cursors on must reapply the hand cursor already chosen, hiding the system cursor
// and setting frame 4; turning them off shows it again.
TEST_F(CursorChoiceTest, SwitchingDrawnCursorsOnAndOffShowsTheCurrentCursorAgain)
{
    mApp->mMouseInWindow = true;
    mApp->SetCursor(mApp->mHandCursor);
    ASSERT_TRUE(SystemCursorShown());
    gG.UseCustomCursors(true);
    EXPECT_FALSE(SystemCursorShown()) << "the drawn cursor stands in for the system one";
    EXPECT_EQ(gG.mCursorManager->mFrame, 4);
    EXPECT_EQ(mApp->mCurrentCursor, mApp->mHandCursor);
    gG.UseCustomCursors(false);
    EXPECT_TRUE(SystemCursorShown());
}

// Two blank choices followed by one arrow choice must leave the system cursor visible.
TEST_F(CursorChoiceTest, HidesDoNotNest)
{
    mApp->mMouseInWindow = true;
    mApp->SetCursor(mApp->mBlankCursor);
    mApp->SetCursor(mApp->mBlankCursor);
    mApp->SetCursor(mApp->mArrowCursor);
    EXPECT_TRUE(SystemCursorShown()) << "one show undoes any number of hides";
}

} // namespace
