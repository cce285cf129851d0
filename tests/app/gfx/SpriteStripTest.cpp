// Sprite strips: frames cut with the running sum, borders passed to every frame, loads
// while quitting, and the strips and sprites that load on demand and unload after their
// quiet time. No window is needed: textures keep their pictures until a first bind.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "ScopedRunState.h"
#include "TempFolder.h"
#include "gfx/Image.h"
#include "gfx/SpriteStrip.h"
#include "shell/App.h"

namespace {

// A picture whose alpha byte is its column (or row) index, so a frame's pick at (0, 0)
// tells where in the picture it starts.
Image IndexPicture(int w, int h, bool rows)
{
    Image image;
    image.MakeBlank(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.PixelAt(x, y)[3] = static_cast<unsigned char>(rows ? y : x);
    return image;
}

int StartOf(Sprite& frame)
{
    return static_cast<int>(frame.Pick(0, 0) * 255.0f + 0.5f);
}

struct CutCase
{
    const char* name;
    int width, height, n;
    bool vertical;
    int frameWidth, frameHeight;
    std::vector<int> starts;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

const CutCase kCuts[] = {
    {"four even frames", 100, 20, 4, false, 25, 20, {0, 25, 50, 75}},
    {"three frames leave the last column out", 100, 20, 3, false, 33, 20, {0, 33, 66}},
    {"stacked frames", 20, 90, 3, true, 20, 30, {0, 30, 60}},
    // The running sum lands on column 6 for frame 6, where 6 x (14 / 12) would give 7.
    {"running sum, not a product", 14, 4, 12, false, 1, 4, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
    {"one frame is the whole picture", 30, 10, 1, false, 30, 10, {0}},
    {"no frames", 30, 10, 0, false, 0, 0, {}},
};

class StripCutTest : public testing::TestWithParam<CutCase>
{};

TEST_P(StripCutTest, FramesStartWhereTheRunningSumSays)
{
    const CutCase& c = GetParam();
    Image picture = IndexPicture(c.width, c.height, c.vertical);
    SpriteStrip strip;
    if (c.vertical)
        strip.LoadV(&picture, c.n);
    else
        strip.Load(&picture, c.n);
    ASSERT_EQ(strip.mCount, int(c.starts.size())) << c.name;
    EXPECT_EQ(strip.mSprite == nullptr, c.starts.empty()) << c.name;
    for (int i = 0; i < strip.mCount; ++i)
    {
        Sprite& frame = strip.mSprite[i];
        EXPECT_TRUE(frame.IsRealized()) << c.name << ", frame " << i;
        EXPECT_EQ(frame.mWidth, c.frameWidth) << c.name << ", frame " << i;
        EXPECT_EQ(frame.mHeight, c.frameHeight) << c.name << ", frame " << i;
        EXPECT_EQ(StartOf(frame), c.starts[i]) << c.name << ", frame " << i;
    }
    EXPECT_EQ(picture.mWidth, c.width) << "the given picture is left alone";
}

INSTANTIATE_TEST_SUITE_P(Pictures, StripCutTest, testing::ValuesIn(kCuts));

TEST(SpriteStripTest, FlagsReachEveryFrameBeforeItLoads)
{
    Image picture = IndexPicture(136, 34, false);
    SpriteStrip tiles;
    tiles.mBorder = true;
    tiles.Load(&picture, 4);
    ASSERT_EQ(tiles.mCount, 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(tiles.mSprite[i].mWidth, 32) << "frame " << i;
        EXPECT_EQ(tiles.mSprite[i].mHeight, 32) << "frame " << i;
    }

    SpriteStrip ropes;
    ropes.mWrappable = true;
    ropes.Load(&picture, 2);
    EXPECT_EQ(ropes.mSprite[1].mTextureRect, Rect(0, 0, 68.0f / 128.0f, 34.0f / 64.0f));
}

TEST(SpriteStripTest, MissingPictureStillGivesUnrealizedFrames)
{
    TempFolder folder;
    WorkingDirectory cwd(folder.Path());
    testing::internal::CaptureStderr();
    SpriteStrip strip;
    strip.Load(String("textures\\gone"), 3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not load image"), std::string::npos) << err;
    ASSERT_EQ(strip.mCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(strip.mSprite[i].IsRealized()) << "frame " << i;
}

TEST(SpriteStripTest, LoadsWhileQuittingKeepTheOldFrames)
{
    Image picture = IndexPicture(40, 10, false);
    ScopedRunState run;
    SpriteStrip strip;
    strip.Load(&picture, 4);
    Sprite* frames = strip.mSprite.get();
    run.mQuit = true;
    strip.Load(&picture, 2);
    strip.LoadV(&picture, 5);
    strip.Load(String("anything"), 3);
    EXPECT_EQ(strip.mCount, 4);
    EXPECT_EQ(strip.mSprite.get(), frames);
}

// The picture files that the on-demand variants load.
class DynamicTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Image picture = IndexPicture(40, 10, false);
        ASSERT_TRUE(picture.SavePNG((mFolder / "strip.png").c_str()));
    }

    void RunUpdates(int n)
    {
        for (int i = 0; i < n; ++i)
            mApp.mObjects.Update();
    }

    bool Listed(Object* o) { return mApp.mObjects.mList.Find(o) >= 0; }

    TempFolder mFolder;
    WorkingDirectory mCwd{mFolder.Path()};
    App mApp;
};

TEST_F(DynamicTest, StripLoadsOnReferenceAndUnloadsAfterItsQuietTime)
{
    SpriteStripDynamic strip;
    strip.mHoldSeconds = 2;
    strip.Load(String("strip"), 4);
    EXPECT_EQ(strip.mCount, 0) << "recording loads nothing";
    EXPECT_FALSE(Listed(&strip));

    strip.Reference();
    ASSERT_EQ(strip.mCount, 4);
    EXPECT_EQ(strip.mSprite[3].mWidth, 10);
    EXPECT_TRUE(Listed(&strip));

    RunUpdates(150);
    strip.Reference(); // drawn again: the quiet time starts over
    RunUpdates(199);
    EXPECT_EQ(strip.mCount, 4);
    RunUpdates(1);
    EXPECT_EQ(strip.mCount, 0);
    EXPECT_FALSE(Listed(&strip));

    strip.Reference();
    EXPECT_EQ(strip.mCount, 4) << "the next draw loads it again";
}

TEST_F(DynamicTest, VerticalStripRecordsEvenWhileQuitting)
{
    SpriteStripDynamic strip;
    mApp.mQuit = true;
    strip.Load(String("strip"), 4);
    EXPECT_EQ(strip.mFrames, 0) << "horizontal records are refused while quitting";
    strip.LoadV(String("strip"), 2);
    EXPECT_EQ(strip.mFrames, 2);
    EXPECT_TRUE(strip.mVertical);
    mApp.mQuit = false;
    strip.Reference();
    ASSERT_EQ(strip.mCount, 2);
    EXPECT_EQ(strip.mSprite[0].mWidth, 40);
    EXPECT_EQ(strip.mSprite[0].mHeight, 5);
}

TEST_F(DynamicTest, SpriteLoadsOnDrawAndUnloadsAfterItsQuietTime)
{
    SpriteDynamic sprite;
    sprite.mHoldSeconds = 1;
    sprite.Load(String("strip"), String());
    EXPECT_FALSE(sprite.IsRealized());
    EXPECT_FLOAT_EQ(sprite.Pick(5, 0), 0.0f) << "picking does not load";
    sprite.Reference();
    ASSERT_TRUE(sprite.IsRealized());
    EXPECT_EQ(sprite.mWidth, 40);
    EXPECT_TRUE(Listed(&sprite));
    RunUpdates(100);
    EXPECT_FALSE(sprite.IsRealized());
    EXPECT_FALSE(Listed(&sprite));
}

TEST_F(DynamicTest, DeletingThroughTheBaseRunsTheWholeDestructor)
{
    // The strip leaves the application's update list in its own destructor; deleting it
    // through a plain SpriteStrip pointer must still get there.
    auto* dynamic = new SpriteStripDynamic;
    dynamic->Load(String("strip"), 2);
    dynamic->Reference();
    ASSERT_TRUE(Listed(dynamic));
    SpriteStrip* base = dynamic;
    delete base;
    EXPECT_FALSE(Listed(dynamic));
    RunUpdates(3); // would touch the freed strip if it were still listed
}

} // namespace
