// Gadgets on the screen: the manager moves each gadget's drawing to its origin, clips it
// to its parent and gives it its own colour state; a button shows its frame there, an
// edit box its text and, while it has the keyboard focus, its caret inside its borders; a
// slider its background and its thumb in the colour of its state, only once made visible. A
// gadget wholly under an opaque cover drawn above it is not drawn, and the page is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "DisplayFixture.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "shell/App.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Slider.h"

namespace {

// A button inside a panel: the manager moves the drawing to each gadget's origin and
// clips it to the panel.
class GadgetOnScreen : public PageFrameFixture
{
protected:
    void SetUp() override
    {
        PageFrameFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gG.Clip();
    }
};

TEST_F(GadgetOnScreen, DrawsItsFrameAtItsPlaceInsideItsPanel)
{
    Gadget panel;
    panel.Size(Rect(200, 100, 150, 100));
    Image picture;
    picture.MakeBlank(300, 40, true);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 40; ++y)
        {
            unsigned char* p = picture.PixelAt(x, y);
            p[x / 100] = 255;
            p[3] = 255;
        }
    Button button;
    button.QuickSetup(&panel, &picture, Point(100, 20), nullptr, nullptr);
    button.mMouseOver = true;
    gG.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    mApp->mGadgets += &panel;
    mApp->mGadgets.Draw();
    mApp->mGadgets -= &panel;
    EXPECT_EQ(ScreenPixel(310, 130), (std::array<int, 4>{0, 255, 0, 255}))
        << "the mouse-over frame, at full white";
    EXPECT_EQ(ScreenPixel(349, 130)[1], 255);
    EXPECT_EQ(ScreenPixel(351, 130)[1], 0) << "clipped to the panel";
    EXPECT_EQ(ScreenPixel(110, 30)[1], 0)
        << "nothing at the page position of the button's own rectangle";
    EXPECT_EQ(gG.mColor, Color(0.5f, 0.5f, 0.5f, 1)) << "the caller's colour is restored";
    EXPECT_EQ(gG.mTranslate, Point(0, 0));
}

TEST_F(GadgetOnScreen, EditBoxShowsItsTextAndItsCaretOnlyWithTheFocus)
{
    // 'a' is a 10 by 10 white square advancing 12.
    Font font;
    Image square;
    square.MakeBlank(10, 10, true);
    std::fill(square.mBits.begin(), square.mBits.end(), 255);
    font.mCharacter[int('a')].mDefined = true;
    font.mCharacter[int('a')].mWidth = 12.0f;
    font.mCharacter[int('a')].mSprite = new Sprite(&square, Rect(0, 0, 10, 10));
    font.mLineHeight = 10.0f;
    font.mLoaded = true;
    EditBox box;
    box.Size(Rect(100, 100, 100, 30));
    box.mBackColor = Color(0, 0, 1, 1);
    box.mTextColor = Color(1, 0, 0, 1);
    box.mFont = &font;
    box.mBorder = 3;
    box.SetText("a");
    box.mBlink.mOn = true;
    mApp->mGadgets += &box;
    mApp->mGadgets.Draw();
    EXPECT_EQ(ScreenPixel(108, 108), (std::array<int, 4>{255, 0, 0, 255}))
        << "the letter in the text colour";
    EXPECT_EQ(ScreenPixel(116, 108), (std::array<int, 4>{0, 0, 255, 255}))
        << "no caret without the focus";
    box.FocusKeyboard();
    mApp->mGadgets.Draw();
    mApp->mGadgets -= &box;
    EXPECT_EQ(ScreenPixel(116, 103)[0], 255) << "the caret after the letter, from the top border";
    EXPECT_EQ(ScreenPixel(116, 126)[0], 255);
    EXPECT_EQ(ScreenPixel(116, 127), (std::array<int, 4>{0, 0, 255, 255}))
        << "the caret stops at the bottom border";
    EXPECT_EQ(ScreenPixel(116, 102)[2], 255) << "and at the top border";
    EXPECT_EQ(ScreenPixel(119, 110)[2], 255) << "the caret is 4 wide";
}

TEST_F(GadgetOnScreen, SliderShowsItsThumbInTheColourOfItsState)
{
    using Pixel = std::array<int, 4>;
    const Pixel black{0, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    struct Case
    {
        const char* mName;
        bool mOver;
        bool mDragging;
        Pixel mThumb;
    };
    const Case cases[] = {
        {"at rest", false, false, {255, 0, 0, 255}},
        {"under the mouse", true, false, {0, 255, 0, 255}},
        {"dragged, also under the mouse", true, true, {255, 255, 0, 255}},
    };
    // A 200 by 20 slider inside a panel that ends at x 150: the slider draws unclipped.
    Gadget panel;
    panel.Size(Rect(100, 100, 50, 100));
    Slider slider;
    slider.Size(Rect(0, 40, 200, 20));
    slider.SetNotify(&panel, true);
    slider.mThumbWidth = 30;
    slider.mThumbHeight = 10;
    slider.mValue = 1.0f;
    slider.mBackColor = Color(0, 0, 1, 1);
    slider.mThumbColor = Color(1, 0, 0, 1);
    slider.mThumbHoverColor = Color(0, 1, 0, 1);
    slider.mThumbDragColor = Color(1, 1, 0, 1);
    mApp->mGadgets += &panel;
    mApp->mGadgets.Draw();
    EXPECT_EQ(ScreenPixel(120, 150), black) << "an invisible slider draws nothing";
    slider.mInvisible = false;
    for (const Case& c : cases)
    {
        slider.mOverThumb = c.mOver;
        slider.mDragging = c.mDragging;
        mApp->mGadgets.Draw();
        // Value 1 puts the thumb's centre at 185 of the slider: page x 285, y 150 its middle.
        EXPECT_EQ(ScreenPixel(285, 150), c.mThumb) << c.mName;
        EXPECT_EQ(ScreenPixel(285, 143), blue) << c.mName << ": the thumb is 10 high";
        EXPECT_EQ(ScreenPixel(265, 150), blue) << c.mName << ": and 30 wide";
        EXPECT_EQ(ScreenPixel(120, 141), blue) << c.mName << ": the background fills the slider";
        EXPECT_EQ(ScreenPixel(120, 139), black) << c.mName;
    }
    mApp->mGadgets -= &panel;
}

// Fills its rectangle in its colour and counts its draws.
class Patch : public Gadget
{
public:
    Patch(Rect r, Color c) : mColor(c) { Size(r); }
    void Initialize() override { ++mInitializations; }
    void Draw() override
    {
        ++mDraws;
        gG.SetColor(mColor);
        gG.FillRect(0, 0, mRect.mWidth, mRect.mHeight);
    }
    Color mColor;
    int mDraws = 0;
    int mInitializations = 0;
};

// Claims a cover; draws it in opaque white, and nothing else.
class Cover : public Gadget
{
public:
    Cover(Rect r, Rect cover) : mCover(cover) { Size(r); }
    Rect OpaqueCover() const override { return mCover; }
    void Draw() override
    {
        gG.SetColor(Color(1, 1, 1, 1));
        gG.FillRect(mCover.mX, mCover.mY, mCover.mWidth, mCover.mHeight);
    }
    Rect mCover;
};

TEST_F(GadgetOnScreen, AGadgetWhollyUnderAnOpaqueCoverAboveItIsNotDrawn)
{
    using Pixel = std::array<int, 4>;
    const Pixel white{255, 255, 255, 255};
    const Pixel red{255, 0, 0, 255};
    // The cover's gadget lies at the page's origin, so its cover is in page coordinates.
    const Rect page(0, 0, 800, 600);
    const Rect cover(0, 0, 200, 200);
    struct Case
    {
        const char* mName;
        Rect mPatch;
        Rect mCoverGadget;
        bool mCoverHidden;
        bool mCoverBelow;
        bool mPatchClips;
        Rect mCover;
        bool mDrawn;
    };
    const Case cases[] = {
        {"wholly under the cover", Rect(120, 130, 50, 40), page, false, false, true, cover, false},
        {"reaching its very edges", Rect(0, 0, 200, 200), page, false, false, true, cover, false},
        {"a pixel out of it", Rect(150, 150, 51, 40), page, false, false, true, cover, true},
        {"the cover hidden", Rect(120, 130, 50, 40), page, true, false, true, cover, true},
        {"the cover drawn first", Rect(120, 130, 50, 40), page, false, true, true, cover, true},
        {"drawing outside its rectangle", Rect(120, 130, 50, 40), page, false, false, false, cover,
         true},
        {"nothing covered for certain", Rect(120, 130, 50, 40), page, false, false, true, Rect(),
         true},
        {"the cover beyond its own clip", Rect(120, 130, 50, 40), Rect(0, 0, 150, 150), false,
         false, true, Rect(0, 0, 400, 400), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        gG.Clear(Color(0, 0, 0, 1));
        Patch patch(c.mPatch, Color(1, 0, 0, 1));
        patch.mClip = c.mPatchClips;
        Cover top(c.mCoverGadget, c.mCover);
        top.mHidden = c.mCoverHidden;
        mApp->mGadgets += c.mCoverBelow ? static_cast<Gadget*>(&top) : &patch;
        mApp->mGadgets += c.mCoverBelow ? static_cast<Gadget*>(&patch) : &top;
        mApp->mGadgets.Draw();
        mApp->mGadgets -= &top;
        mApp->mGadgets -= &patch;
        EXPECT_EQ(patch.mDraws, c.mDrawn ? 1 : 0);
        EXPECT_EQ(patch.mInitializations, 1) << "its first draw initializes it all the same";
        const Pixel seen = ScreenPixel(int(c.mPatch.mX) + 10, int(c.mPatch.mY) + 10);
        const bool shown = !c.mCoverHidden && !c.mCoverBelow && c.mCover.mWidth > 0.0f &&
            c.mCoverGadget.ContainsPoint(c.mPatch.mX + 10, c.mPatch.mY + 10);
        EXPECT_EQ(seen, shown ? white : red) << "the page shows what lies on top";
    }
}

} // namespace
