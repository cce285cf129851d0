// The texture splatter: placing pictures on pages and splitting free areas, locked and
// forced-size pages, requests no page can take, and when a splatter is unusable. Pages
// are made without a window (their textures wait for an upload).
#include "gfx/TextureSplatter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gfx/Graphics.h"
#include "gfx/Texture.h"
#include "shell/App.h"

namespace {

// Compares the four fields one at a time with float tolerance, so a failure shows which edge is
// off and is tagged with the place being checked.
void ExpectRect(const Rect& r, Rect want, const char* what)
{
    EXPECT_FLOAT_EQ(r.mX, want.mX) << what;
    EXPECT_FLOAT_EQ(r.mY, want.mY) << what;
    EXPECT_FLOAT_EQ(r.mWidth, want.mWidth) << what;
    EXPECT_FLOAT_EQ(r.mHeight, want.mHeight) << what;
}

// A display that allows atlases of up to 1024 pixels a side.
class Splatter : public ::testing::Test
{
protected:
    // Sets the shared display state so that Initialize accepts pages up to 1024 on a side. The
    // destructor puts back splatting off and zero limits, so no other test inherits them.
    Splatter()
    {
        gG.mSplatEnabled = true;
        gG.mMaxTextureWidth = kLargest;
        gG.mMaxTextureHeight = kLargest;
    }
    ~Splatter() override
    {
        gG.mSplatEnabled = false;
        gG.mMaxTextureWidth = 0.0f;
        gG.mMaxTextureHeight = 0.0f;
    }

    static constexpr float kLargest = 1024.0f;
    TextureSplatter mSplatter;
};

} // namespace

// A picture takes the top-left of a free area plus one spare column and row, and the rest of that
// area is split in two. The first picture is 30 by 20 on a 256 page. The strip to its right starts
// at x 31 (30 + 1) and is 225 wide (256 − 31) and 21 high (20 + 1). The area below starts at y 21
// and is 235 high (256 − 21).
TEST_F(Splatter, PicturesTakeFreeLeavesAndSplitTheRest)
{
    mSplatter.Initialize(256, 256);
    ASSERT_TRUE(mSplatter.IsInitialized());

    Rect uv;
    Texture* first = mSplatter.Splat(30, 20, &uv);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(mSplatter.mPageList.size(), 1u);
    // The uv's last two fields hold the far edges, not a size. The second place shows this: it
    // starts at 31 and ends at 41 (31 + 10).
    ExpectRect(uv, Rect(0, 0, 30.0f / 256, 20.0f / 256), "first place");
    TextureSplatter::Node& root = mSplatter.mPageList[0]->mRoot;
    ExpectRect(root.mChild[0]->mRect, Rect(31, 0, 225, 21), "strip right of the first picture");
    ExpectRect(root.mChild[1]->mRect, Rect(0, 21, 256, 235), "everything below it");

    EXPECT_EQ(mSplatter.Splat(10, 10, &uv), first) << "same page";
    ExpectRect(uv, Rect(31.0f / 256, 0, 41.0f / 256, 10.0f / 256), "second place");
    TextureSplatter::Node& strip = *root.mChild[0];
    // The 10 by 10 picture splits the 225 by 21 strip. The area below it is 11 wide (10 + 1) and
    // 10 high (21 − 11). The area to its right starts at 42 (31 + 11) and is 214 wide (225 − 11).
    ExpectRect(strip.mChild[0]->mRect, Rect(31, 11, 11, 10), "strip below the second picture");
    ExpectRect(strip.mChild[1]->mRect, Rect(42, 0, 214, 21), "everything right of it");
}

// The spare column and row count against the page, so 255 fits a 256 page and 256 does not. Each
// case builds its own splatter so that the page counts do not carry over.
TEST_F(Splatter, PageSizedRequests)
{
    struct Case
    {
        const char* name;
        int w, h;
        bool placed;
    };
    const Case cases[] = {
        {"fits exactly with its spare column and row", 255, 255, true},
        {"one column too wide", 256, 255, false},
        {"one row too high", 255, 256, false},
        {"far too large", 5000, 10, false},
    };
    for (const Case& c : cases)
    {
        TextureSplatter splatter;
        splatter.Initialize(256, 256);
        EXPECT_EQ(splatter.Splat(c.w, c.h, nullptr) != nullptr, c.placed) << c.name;
        EXPECT_EQ(splatter.mPageList.size(), c.placed ? 1u : 0u)
            << c.name << ": a request no page can take makes no page";
    }
}

// Pages are 64 by 64 and page 1 is forced to 512 by 128. After the first 40 by 40 picture, page 0
// has only 23 pixels left (64 − 41) either way, so the second picture needs a new page, and that
// page takes the forced size.
TEST_F(Splatter, FullLockedAndForcedPages)
{
    mSplatter.Initialize(64, 64);
    mSplatter.ForceTextureSize(1, 512, 128);
    Texture* first = mSplatter.Splat(40, 40, nullptr);
    Texture* second = mSplatter.Splat(40, 40, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a full page makes a new one";
    ASSERT_EQ(mSplatter.mPageList.size(), 2u);
    EXPECT_EQ(mSplatter.mPageList[1]->mWidth, 512) << "forced size of page 1";
    EXPECT_EQ(mSplatter.mPageList[1]->mHeight, 128);
    EXPECT_EQ(mSplatter.mPageList[1]->mTexture->mWidth, 512);

    // Locking closes the pages that exist now. The 4 by 4 request therefore opens page 2, which
    // has no forced size and so is 64.
    mSplatter.Lock(true);
    Texture* third = mSplatter.Splat(4, 4, nullptr);
    ASSERT_EQ(mSplatter.mPageList.size(), 3u)
        << "locked pages take nothing, though page 1 has room";
    EXPECT_EQ(third, mSplatter.mPageList[2]->mTexture.get());
    EXPECT_EQ(mSplatter.mPageList[2]->mWidth, 64) << "later pages keep the page size";
    EXPECT_EQ(mSplatter.Splat(4, 4, nullptr), third) << "a page made after the lock is open";
}

// The uv is preset to 7s so the last check can tell whether a refused request wrote to it.
TEST_F(Splatter, UnusableSplattersPlaceNothing)
{
    Rect uv(7, 7, 7, 7);
    EXPECT_EQ(mSplatter.Splat(8, 8, &uv), nullptr) << "never initialised";

    mSplatter.Initialize(2048, 2048);
    EXPECT_FALSE(mSplatter.IsInitialized()) << "larger than the display's largest texture";
    EXPECT_EQ(mSplatter.Splat(8, 8, &uv), nullptr);

    // Splatting is turned back on before the next case, because the fixture's state is what the
    // remaining cases expect.
    gG.mSplatEnabled = false;
    mSplatter.Initialize(256, 256);
    EXPECT_FALSE(mSplatter.IsInitialized()) << "atlases not allowed";
    gG.mSplatEnabled = true;

    {
        // The first App ends at the closing brace, so the splatter was initialised under an
        // application that no longer exists.
        App first;
        mSplatter.Initialize(256, 256);
        EXPECT_TRUE(mSplatter.IsInitialized());
    }
    App next;
    EXPECT_FALSE(mSplatter.IsInitialized()) << "initialised under an earlier application";
    EXPECT_EQ(mSplatter.Splat(8, 8, &uv), nullptr);
    ExpectRect(uv, Rect(7, 7, 7, 7), "uv is not written");
    EXPECT_TRUE(mSplatter.mPageList.empty());
}

// CreateSplatTexture goes through gG.mActiveSplatter and gives null when it is not set. The
// pointer is cleared at the end because mSplatter dies with the fixture.
TEST_F(Splatter, TheActiveSplatterServesTheDisplay)
{
    Rect uv;
    EXPECT_EQ(gG.CreateSplatTexture(8, 8, &uv), nullptr) << "no active splatter";
    mSplatter.Initialize(128, 128);
    gG.mActiveSplatter = &mSplatter;
    EXPECT_NE(gG.CreateSplatTexture(8, 8, &uv), nullptr);
    gG.mActiveSplatter = nullptr;
}

// A second Initialize drops both the pages and the forced sizes. Page 0 was forced to 32, but
// after the restart it comes back at 128.
TEST_F(Splatter, InitializeStartsAfresh)
{
    mSplatter.Initialize(128, 128);
    mSplatter.ForceTextureSize(0, 32, 32);
    mSplatter.Splat(8, 8, nullptr);
    mSplatter.Initialize(128, 128);
    EXPECT_TRUE(mSplatter.mPageList.empty());
    EXPECT_TRUE(mSplatter.mForcedSizeList.empty());
    mSplatter.Splat(8, 8, nullptr);
    EXPECT_EQ(mSplatter.mPageList[0]->mWidth, 128);
}
