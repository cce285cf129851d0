// The click by Jump that every menu and result screen shares: holding Jump shows the button
// pressed, the release clicks, and a screen that waits for the press ignores a release whose
// press it never saw, which a screen that takes the release alone does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceApp.h"
#include "game/ControlStates.h"
#include "screens/HiliteMenu.h"
#include "ui/Button.h"

namespace {

class JumpScreen : public HiliteMenu
{
public:
    using HiliteMenu::ClickOnJumpRelease;
    using HiliteMenu::HiliteMenu;
    void Notify(void* sender) override { mClicks.push_back(sender); }

    std::vector<void*> mClicks;
};

// Jump in one update: held or not, and whether that changed since the last one.
struct JumpUpdate
{
    bool mHeld;
    bool mChanged;
};

struct ClickCase
{
    const char* mName;
    JumpRelease mRelease;
    // The button was pressed by the mouse before the first update.
    bool mMouseDown;
    std::vector<JumpUpdate> mUpdates;
    // The update that clicks, or -1; and whether the button looks pressed after the last.
    int mClickAt;
    bool mDownAtEnd;
};

constexpr JumpUpdate kPress{true, true};
constexpr JumpUpdate kHold{true, false};
constexpr JumpUpdate kRelease{false, true};
constexpr JumpUpdate kIdle{false, false};

TEST(HiliteMenu, JumpPressesTheButtonAndItsReleaseClicks)
{
    const ClickCase cases[] = {
        {"press, hold, release",
         JumpRelease::AfterPress,
         false,
         {kPress, kHold, kRelease},
         2,
         false},
        {"the same taking the release alone",
         JumpRelease::Alone,
         false,
         {kPress, kHold, kRelease},
         2,
         false},
        {"held: pressed, no click yet", JumpRelease::AfterPress, false, {kPress, kHold}, -1, true},
        {"a release whose press came before is ignored",
         JumpRelease::AfterPress,
         false,
         {kRelease},
         -1,
         false},
        {"a release alone clicks", JumpRelease::Alone, false, {kRelease}, 0, false},
        {"a mouse press stays until Jump's own release",
         JumpRelease::AfterPress,
         true,
         {kIdle},
         -1,
         true},
        {"taking the release alone, Jump up clears a mouse press",
         JumpRelease::Alone,
         true,
         {kIdle},
         -1,
         false},
        {"the mouse's press clicks on Jump's release",
         JumpRelease::AfterPress,
         true,
         {kRelease},
         0,
         false},
    };
    PieceApp app;
    for (const ClickCase& c : cases)
    {
        JumpScreen screen(&*app);
        Button button;
        button.mDown = c.mMouseDown;
        int clickAt = -1;
        for (int i = 0; i < int(c.mUpdates.size()); ++i)
        {
            app->mControlPressed[Control::Jump] = c.mUpdates[i].mHeld;
            app->mControlChanged[Control::Jump] = c.mUpdates[i].mChanged;
            size_t before = screen.mClicks.size();
            bool clicked = screen.ClickOnJumpRelease(button, c.mRelease);
            EXPECT_EQ(clicked, screen.mClicks.size() > before)
                << c.mName << ", update " << i << ": true exactly when it clicked";
            if (clicked)
                clickAt = i;
            EXPECT_TRUE(button.mMouseOver) << c.mName << ": the button shows lit";
        }
        EXPECT_EQ(clickAt, c.mClickAt) << c.mName;
        EXPECT_EQ(screen.mClicks,
                  clickAt == -1 ? std::vector<void*>{} : std::vector<void*>{&button})
            << c.mName << ": the click reaches the screen's Notify with the button";
        EXPECT_EQ(button.mDown, c.mDownAtEnd) << c.mName;
    }
}

} // namespace
