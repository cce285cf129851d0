// Sprite bundles: the index with its strip descriptions, frames cut side by side or
// stacked, names found in any case, loading on first use, and the load-step counting.
// Pictures are written into a temporary resource folder; no window is needed.
#include "gfx/SpriteBundle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "TempFolder.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"
#include "shell/App.h"

namespace {

// Members are built in declaration order. The temporary folder therefore exists before mHere is
// made from its path, and the bundle is made last, inside that folder.
class Bundle : public ::testing::Test
{
protected:
    Bundle() : mHere(mFolder.Path()) {}

    // A picture of w by h pixels as bundle/<name>.png.
    void Picture(const std::string& name, int w, int h)
    {
        Image picture;
        picture.MakeBlank(w, h, true);
        mFolder.MakeFolder("bundle");
        // The ASSERT only ends this helper. A failed save is still recorded as a fatal failure of
        // the test.
        ASSERT_TRUE(picture.SavePNG((mFolder / ("bundle/" + name + ".png")).c_str()));
    }

    void Index(const std::string& text) { mFolder.WriteFile("bundle/splat.dat", text); }

    // The names of the bundle's entries with their sizes, in load order.
    std::string Entries() const
    {
        // Formats each entry as "name WxH;". This puts load order, the frame names and the cut
        // sizes into one comparable string.
        std::string text;
        for (const auto& entry : mBundle.mTextures)
            text += std::string(static_cast<const char*>(entry->mName)) + " " +
                std::to_string(entry->mWidth) + "x" + std::to_string(entry->mHeight) + ";";
        return text;
    }

    TempFolder mFolder;
    WorkingDirectory mHere;
    SpriteBundle mBundle;
};

} // namespace

TEST_F(Bundle, IndexDecidesWhatIsLoadedAndHowItIsCut)
{
    struct Case
    {
        const char* name;
        const char* index;
        const char* entries;
    };
    // The explosion picture is 100 by 8. Four side-by-side frames are 25x8, four stacked frames
    // are 100x2, and three frames are 33 wide, leaving column 99 unused. A description that comes
    // after its picture is ignored, as is the unknown <other> tag. A non-numeric frame count
    // registers nothing, and a missing file still leaves an entry sized -1x-1.
    const Case cases[] = {
        {"a strip and a plain picture",
         "<EXTENDEDINFO><STRIP>explosion:4</STRIP></EXTENDEDINFO><IMAGE>explosion</IMAGE>"
         "<IMAGE>title</IMAGE>",
         "explosion__0 25x8;explosion__1 25x8;explosion__2 25x8;explosion__3 25x8;title 6x5;"},
        {"a third field stacks the frames",
         "<EXTENDEDINFO><STRIP>explosion:4:v</STRIP>"
         "</EXTENDEDINFO><IMAGE>explosion</IMAGE>",
         "explosion__0 100x2;explosion__1 100x2;explosion__2 100x2;explosion__3 100x2;"},
        {"the last column of a 100-pixel strip of 3 belongs to no frame",
         "<EXTENDEDINFO><STRIP>explosion:3</STRIP></EXTENDEDINFO><IMAGE>explosion</IMAGE>",
         "explosion__0 33x8;explosion__1 33x8;explosion__2 33x8;"},
        {"a picture before its description is one picture",
         "<IMAGE>explosion</IMAGE><EXTENDEDINFO><STRIP>explosion:4</STRIP></EXTENDEDINFO>",
         "explosion 100x8;"},
        {"names compare in any case, across line breaks",
         "<extendedinfo>\r\n<strip>EXPLOSION:2</strip>\r\n</extendedinfo>\r\n"
         "<Image>explosion</Image>\r\n<other>title</other>",
         "explosion__0 50x8;explosion__1 50x8;"},
        {"no frames registers nothing",
         "<EXTENDEDINFO><STRIP>explosion:x</STRIP></EXTENDEDINFO><IMAGE>explosion</IMAGE>", ""},
        {"a missing picture leaves an empty entry", "<IMAGE>missing</IMAGE>", "missing -1x-1;"},
        {"no index", nullptr, ""},
    };
    Picture("explosion", 100, 8);
    Picture("title", 6, 5);
    for (const Case& c : cases)
    {
        // Cleared, so the entries checked belong to this case's load alone.
        mBundle.mTextures.clear();
        mFolder.WriteFile("bundle/splat.dat", c.index ? c.index : "");
        if (!c.index)
            std::remove((mFolder / "bundle/splat.dat").c_str());
        mBundle.Load("bundle");
        EXPECT_EQ(Entries(), c.entries) << c.name;
        // Strip descriptions are dropped after the load, so a query afterwards finds none,
        // whatever the index said.
        EXPECT_EQ(mBundle.IsSpriteStrip("explosion"), nullptr)
            << c.name << ": descriptions are dropped after the load";
    }
}

TEST_F(Bundle, TexturesAreFoundInAnyCaseWithTheirSize)
{
    Picture("explosion", 100, 8);
    Index("<EXTENDEDINFO><STRIP>explosion:4</STRIP></EXTENDEDINFO><IMAGE>explosion</IMAGE>");
    mBundle.Load("bundle");
    IPoint size{-7, -7};
    // The -7 values show whether GetTexture wrote the size. Lookup ignores case, so "EXPLOSION__0"
    // finds the first frame cut from the strip.
    Texture* frame = mBundle.GetTexture("EXPLOSION__0", &size);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame, mBundle.mTextures[0]->mTexture.get());
    EXPECT_EQ(size.mX, 25);
    EXPECT_EQ(size.mY, 8);
    EXPECT_EQ(frame->mWidth, 25);
    EXPECT_TRUE(mBundle.Exists("Explosion__3"));
    // Once split into frames, the strip's own name is not registered.
    EXPECT_FALSE(mBundle.Exists("explosion"));

    size = IPoint{-7, -7};
    EXPECT_EQ(mBundle.GetTexture("explosion__4", &size), nullptr);
    EXPECT_EQ(size.mX, -7) << "size untouched for a missing name";
}

TEST_F(Bundle, DynamicBundleLoadsOnFirstUseAndCountsItsPictures)
{
    Picture("a", 4, 4);
    // Five <IMAGE> entries name the same picture. Each one becomes its own entry and counts its
    // own progress step.
    Index("<IMAGE>a</IMAGE><IMAGE>a</IMAGE><IMAGE>a</IMAGE><IMAGE>a</IMAGE><IMAGE>a</IMAGE>");
    App app;
    app.mLoadProgress = 10;
    app.mOwedTime = 500.0;
    mBundle.LoadDynamic("bundle");
    EXPECT_TRUE(mBundle.mTextures.empty()) << "nothing loaded yet";
    EXPECT_FALSE(mBundle.Exists("a")) << "Exists never loads";

    // The first GetTexture performs the deferred load. It adds one progress step per picture (10
    // to 15) and sets the owed time to zero.
    EXPECT_NE(mBundle.GetTexture("a", nullptr), nullptr);
    EXPECT_EQ(app.mLoadProgress, 15) << "one step for each picture";
    EXPECT_EQ(app.mOwedTime, 0.0) << "loading time is not made up afterwards";
    EXPECT_EQ(mBundle.mTextures.size(), 5u);

    mBundle.GetTexture("a", nullptr);
    EXPECT_EQ(mBundle.mTextures.size(), 5u) << "a second call does not load again";
    EXPECT_EQ(app.mLoadProgress, 15);
}

TEST_F(Bundle, ProgressCanGoElsewhereOrNowhere)
{
    Picture("a", 4, 4);
    Index("<EXTENDEDINFO><STRIP>a:2</STRIP></EXTENDEDINFO><IMAGE>a</IMAGE><IMAGE>b</IMAGE>");
    std::atomic<int> steps{0};
    mBundle.mProgress = &steps;
    mBundle.Load("bundle");
    // The two-frame strip of "a" counts as a single step, and the missing "b" counts one more, for
    // a total of 2.
    EXPECT_EQ(steps, 2) << "a strip of frames is one step, a missing picture one too";

    SpriteBundle quiet;
    quiet.mProgress = &steps;
    // With mNoProgress set, the second bundle's load leaves the counter at 2.
    quiet.mNoProgress = true;
    quiet.Load("bundle");
    EXPECT_EQ(steps, 2);
}

TEST_F(Bundle, NeverToldItsFolderLoadsNothing)
{
    // Without a Load or LoadDynamic call there is no folder to load from. GetTexture returns null,
    // and the bundle still marks itself as needing a load.
    EXPECT_EQ(mBundle.GetTexture("a", nullptr), nullptr);
    EXPECT_TRUE(mBundle.mNeedsLoad);
}
