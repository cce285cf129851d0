// Stand-in levels: every board has a level file; each stand-in loads without a message and
// can be played: a floor under the hero start, floors no further apart than a safe fall, a
// ladder up and a rope down between each two, and every bomb standing on a floor. The
// generator leaves out the boards whose level is written by hand and writes the same bytes
// on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PieceApp.h"
#include "TempFolder.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/LevelFile.h"
#include "io/Registry.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBoards = BoardId::Count;
// The hero stands this far above his floor; a walk off a floor onto one this much lower is
// survived.
constexpr float kFeet = 25.0f;
constexpr float kSafeFall = 125.0f;

fs::path Levels()
{
    return fs::path(ZUB_RESOURCE_DIR) / "levels";
}

// The build tree holds the resources at <build>/ZubBrovane/resources and the generator at
// <build>/tools/levelgen/levelgen.
fs::path Generator()
{
    return fs::path(ZUB_RESOURCE_DIR).parent_path().parent_path() / "tools" / "levelgen" /
        "levelgen";
}

bool RunGenerator(const fs::path& resources, const fs::path& handwritten)
{
    std::string command = "\"" + Generator().string() + "\" \"" + resources.string() + "\" \"" +
        handwritten.string() + "\"";
    return std::system(command.c_str()) == 0;
}

std::vector<fs::path> LevelFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The pieces of one level sorted by kind.
struct Level
{
    std::vector<GameObject*> mGirders, mLadders, mRopes, mBombs;
    Point mHeroStart;
    bool mStandIn = false;
};

class StandInLevelsTest : public testing::Test
{
protected:
    Level Load(const fs::path& file)
    {
        Level level;
        Registry store;
        store.mReadOnly = true;
        store.Open(file.c_str());
        String start = store.GetString("StandIn.HeroStart");
        List points;
        start.CParseToPointList(points);
        if (points.mCount == 1)
        {
            level.mStandIn = true;
            level.mHeroStart = *static_cast<Point*>(points.mData[0]);
            delete static_cast<Point*>(points.mData[0]);
        }
        testing::internal::CaptureStderr();
        LevelFile::Read(store, file.c_str(), mPieces.mPieces);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        for (int i = 0; i < mPieces.Count(); ++i)
        {
            GameObject* piece = mPieces.At(i);
            switch (piece->mType)
            {
            case PieceType::Girder: level.mGirders.push_back(piece); break;
            case PieceType::Ladder: level.mLadders.push_back(piece); break;
            case PieceType::Rope: level.mRopes.push_back(piece); break;
            case PieceType::Bomb: level.mBombs.push_back(piece); break;
            default: break;
            }
        }
        return level;
    }
    static bool OnGirder(const Level& level, Point at)
    {
        return std::any_of(level.mGirders.begin(), level.mGirders.end(),
                           [at](GameObject* g) { return g->Pick(int(at.mX), int(at.mY)); });
    }

    PieceApp mApp;
    LoadedPieces mPieces;
};

TEST_F(StandInLevelsTest, EveryBoardHasALevelFile)
{
    EXPECT_EQ(LevelFiles(Levels()).size(), size_t(kBoards));
}

TEST_F(StandInLevelsTest, EveryStandInCanBePlayedFromItsHeroStart)
{
    // Every board may have its own level by now: the generator writes a stand-in for each
    // into a folder of its own, where they are checked.
    TempFolder resources, handwritten;
    ASSERT_TRUE(RunGenerator(resources.Path(), handwritten.Path()));
    int standIns = 0;
    for (const fs::path& file : LevelFiles(fs::path(resources.Path()) / "levels"))
    {
        SCOPED_TRACE(file.filename().string());
        mPieces.mPieces.Free();
        Level level = Load(file);
        if (!level.mStandIn)
            continue;
        ++standIns;
        Point start = level.mHeroStart;
        EXPECT_TRUE(OnGirder(level, start + Point(0, kFeet))) << "a floor under the hero start";
        ASSERT_GE(level.mBombs.size(), 2u);
        for (GameObject* bomb : level.mBombs)
        {
            Point at = static_cast<Bomb*>(bomb)->mPos;
            EXPECT_TRUE(OnGirder(level, at + Point(0, kFeet)))
                << "bomb at " << at.mX << "," << at.mY;
        }

        std::set<float> floors;
        for (GameObject* girder : level.mGirders)
            floors.insert(girder->mPoints[0].mY);
        ASSERT_EQ(floors.size(), level.mGirders.size()) << "one girder a floor";
        for (auto upper = floors.begin(), lower = std::next(upper); lower != floors.end();
             ++upper, ++lower)
        {
            EXPECT_LE(*lower - *upper, kSafeFall) << "floors at " << *upper << " and " << *lower;
            bool ladder =
                std::any_of(level.mLadders.begin(), level.mLadders.end(), [&](GameObject* l) {
                    return l->mPoints.front().mY < *upper && l->mPoints.back().mY >= *lower;
                });
            bool rope = std::any_of(level.mRopes.begin(), level.mRopes.end(), [&](GameObject* r) {
                return r->mPoints[0].mY == *upper && r->mPoints[1].mY < *lower - kFeet &&
                    r->mPoints[1].mY > *upper;
            });
            EXPECT_TRUE(ladder) << "a ladder up from " << *lower << " to " << *upper;
            EXPECT_TRUE(rope) << "a rope down from " << *upper << " towards " << *lower;
        }
    }
    EXPECT_EQ(standIns, kBoards) << "the stand-ins name their hero start";
}

TEST(StandInGeneratorTest, LeavesOutHandWrittenLevelsAndWritesTheSameBytesAgain)
{
    TempFolder first, second, handwritten;
    handwritten.WriteFile("popdarts.dat", "GameObjectCount=0\r\n");
    handwritten.WriteFile("TheWinds.dat", "GameObjectCount=0\r\n");
    ASSERT_TRUE(RunGenerator(first.Path(), handwritten.Path()));
    ASSERT_TRUE(RunGenerator(second.Path(), handwritten.Path()));
    std::vector<std::string> written = first.Entries("levels");
    EXPECT_EQ(written.size(), size_t(kBoards - 2));
    EXPECT_EQ(std::count(written.begin(), written.end(), "popdarts.dat"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "thewinds.dat"), 0);
    for (const std::string& name : written)
        EXPECT_EQ(first.ReadFile("levels/" + name), second.ReadFile("levels/" + name)) << name;
}

} // namespace
