// The opaque covers the dialogs offer: each lies on its picture where the picture truly hides
// the page (the same pixels over any page), and takes in nearly all of the picture, so the
// main menu's buttons under a dialog are left undrawn.
#include <gtest/gtest.h>

#include <functional>

#include "LoadedAppTest.h"
#include "gfx/Graphics.h"
#include "screens/GameMenu.h"
#include "screens/NewProfileDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PMDialog.h"
#include "ui/GadgetManager.h"

namespace {

// A whole page in one colour.
class PageFill : public Gadget
{
public:
    PageFill() { Size(); }
    void Draw() override
    {
        gG.SetColor(mColor);
        gG.FillRect(0, 0, mRect.mWidth, mRect.mHeight);
    }
    Color mColor;
};

class DialogCover : public LoadedScreenTest
{};

TEST_F(DialogCover, EachDialogsCoverHidesThePageAndTakesInNearlyAllOfItsPicture)
{
    ZubBrovaneApp& app = App();
    struct Case
    {
        const char* mName;
        std::function<Gadget*()> mOpen;
        Sprite& mPicture;
    };
    const Case cases[] = {
        {"options", [&] { return new OptionsDialog(&app); }, app.mOptionsBkg},
        {"profiles", [&] { return new PMDialog(&app); }, app.mPMDialogBkg},
        {"new profile", [&] { return new NewProfileDialog(&app); }, app.mNewProfileDialog},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        PageFill page;
        Gadget* dialog = c.mOpen();
        app.mGadgets += &page;
        app.mGadgets += dialog;
        page.mColor = Color(1, 0, 0, 1);
        FrameCapture overRed = Frame();
        page.mColor = Color(0, 1, 0, 1);
        FrameCapture overGreen = Frame();
        const Rect cover = dialog->OpaqueCover();
        app.mGadgets -= dialog;
        app.mGadgets -= &page;
        delete dialog;

        const float pictureArea = float(c.mPicture.mWidth * c.mPicture.mHeight);
        EXPECT_GE(cover.mWidth * cover.mHeight, 0.9f * pictureArea);
        int seeThrough = 0;
        for (int y = int(cover.mY); y < int(cover.Bottom()); ++y)
            for (int x = int(cover.mX); x < int(cover.Right()); ++x)
                seeThrough += overRed.Pixel(x, y) != overGreen.Pixel(x, y);
        EXPECT_EQ(seeThrough, 0) << "pixels of the cover that show the page";
        EXPECT_NE(overRed.Pixel(5, 5), overGreen.Pixel(5, 5)) << "the page shows beside it";
    }
}

TEST_F(DialogCover, TheOptionsOverTheMainMenuLeaveOutTheButtonsWhollyUnderThem)
{
    ZubBrovaneApp& app = App();
    app.GoGameMenu();
    // Left uninitialized: with no profile its first update would ask for one.
    GameMenu& menu = *app.mGameMenu;
    auto* dialog = new OptionsDialog(&app);
    menu.AddChildGadget(dialog);
    const std::vector<const Gadget*> covered = menu.mChildren->CoveredGadgets();
    const Rect cover = dialog->OpaqueCover();
    for (const Button* button : {&menu.mNormalGameButton, &menu.mProfilesButton,
                                 &menu.mHighScoresButton, &menu.mQuitButton})
    {
        const Rect& r = button->mRect;
        const bool under = r.mX >= cover.mX && r.mY >= cover.mY && r.Right() <= cover.Right() &&
            r.Bottom() <= cover.Bottom();
        const bool left = std::find(covered.begin(), covered.end(), button) != covered.end();
        EXPECT_EQ(left, under) << "the button at " << r.mX << ", " << r.mY;
    }
    EXPECT_FALSE(covered.empty()) << "no button of the menu lies under the options";
    menu.RemoveChildGadget(dialog);
    delete dialog;
}

} // namespace
