// Board drawing with the game's own pictures in a window (under Xvfb): the dark blue page or
// the background with its decor, the flash, white silhouettes, the water's colours at known
// rows, the iris, the laser bolt turned the way it flies, that drawing never draws from the
// game's random numbers; and a screenshot of a board in play with the hero in mid-jump,
// written next to the test program for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "actors/LBolt.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"

namespace {

using Pixel = PagePixel;

const Pixel kDarkBlue = {0, 0, 64};
const Pixel kBlack = {0, 0, 0};

bool Near(const Pixel& a, const Pixel& b, int tolerance = 2)
{
    return NearColour(a, b, tolerance);
}

// A board that counts the frames in which it drew its decor.
class DecorBoard : public Board
{
public:
    using Board::Board;
    void DrawBackground() override { ++mDecorDrawn; }
    int mDecorDrawn = 0;
};

class BoardDraw : public LoadedAppTest
{
protected:
    // A board of the level in play, its iris fully open.
    void Play(const std::string& level)
    {
        mPlay = std::make_unique<BoardHarness>(
            level, 1, [](Game* game) { return new DecorBoard(game); }, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }
    DecorBoard* GetBoard() const { return static_cast<DecorBoard*>(mPlay->mBoard); }
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(BoardDraw, LoadingTheGameWroteNoError)
{
    EXPECT_EQ(sApp->mLoadErrors.find("Could not load"), std::string::npos) << sApp->mLoadErrors;
}

TEST_F(BoardDraw, WithoutABackgroundThePageIsDarkBlueAndNoDecorIsDrawn)
{
    Play(LevelText({}));
    FrameCapture frame = Frame();
    for (auto [x, y] : {std::pair{10, 10}, {400, 300}, {790, 510}})
        EXPECT_TRUE(Near(frame.Pixel(x, y), kDarkBlue)) << ShowColour(frame.Pixel(x, y));
    EXPECT_EQ(GetBoard()->mDecorDrawn, 0);
}

TEST_F(BoardDraw, ABackgroundPictureLiesUnderThePiecesWithTheDecorOverIt)
{
    Play(LevelText({{PieceType::Girder, "(100,200),(300,200)"}}));
    Image picture = Solid<Image>(800, 524, {200, 100, 50, 255});
    GetBoard()->mBackground.Load(&picture);
    FrameCapture frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(600, 400), {200, 100, 50})) << ShowColour(frame.Pixel(600, 400));
    EXPECT_FALSE(Near(frame.Pixel(200, 200), {200, 100, 50}, 10)) << "the girder over it";
    EXPECT_EQ(GetBoard()->mDecorDrawn, 1);
}

TEST_F(BoardDraw, TheFlashFillsThePlayfieldAndWhiteTurnsThePiecesWhite)
{
    Play(LevelText({{PieceType::Girder, "(100,200),(300,200)"}}));
    Pixel girder = Frame().Pixel(200, 200);
    EXPECT_FALSE(Near(girder, {255, 255, 255}, 10)) << ShowColour(girder);
    GetBoard()->mWhiteColor = Color(0.0f, 0.0f, 0.0f, 0.3f);
    FrameCapture white = Frame();
    EXPECT_TRUE(Near(white.Pixel(200, 200), {255, 255, 255})) << "only the alpha counts";
    EXPECT_TRUE(Near(white.Pixel(600, 400), kDarkBlue)) << "the page stays";
    GetBoard()->mWhiteColor.mAlpha = 0.0f;
    GetBoard()->mFlashColor = Color(1.0f, 0.0f, 0.0f, 2.0f);
    FrameCapture flash = Frame();
    EXPECT_TRUE(Near(flash.Pixel(600, 400), {255, 0, 0})) << ShowColour(flash.Pixel(600, 400));
    EXPECT_FALSE(Near(flash.Pixel(600, 560), {255, 0, 0}, 10)) << "below the playfield";
}

// The foam on the waves is far brighter than the water under it.
constexpr int kFoamBrightness = 550;

int Brightness(const Pixel& p)
{
    return p[0] + p[1] + p[2];
}

// The first row from above, between two rows, where the foam line shows at x; -1 for none.
int FoamRow(const FrameCapture& frame, int x, int from, int to)
{
    for (int y = from; y <= to; ++y)
        if (Brightness(frame.Pixel(x, y)) > kFoamBrightness)
            return y;
    return -1;
}

TEST_F(BoardDraw, WaterShowsAFoamLineOnMovingWavesAndDeepensDownward)
{
    Play(LevelText({}));
    Board* board = GetBoard();
    // As the update leaves it with the bob at rest.
    board->mWaterLevel = 300.0f;
    board->mWaterSurface = 300.0f;
    FrameCapture frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(400, 294), kDarkBlue, 3))
        << "above the waves: " << ShowColour(frame.Pixel(400, 294));
    // The foam rides waves a few pixels high along the whole surface.
    std::vector<int> columns;
    std::vector<int> before;
    for (int x = 8; x < 800; x += 40)
    {
        columns.push_back(x);
        before.push_back(FoamRow(frame, x, 295, 305));
        EXPECT_NE(before.back(), -1) << "no foam at x " << x;
    }
    EXPECT_GE(std::set<int>(before.begin(), before.end()).size(), 3u) << "a flat surface";
    // Under it the sea is blue, lit near the surface and darker deep down.
    const Pixel lit = frame.Pixel(400, 330);
    const Pixel deep = frame.Pixel(400, 520);
    EXPECT_GT(lit[2], lit[0] + 80) << ShowColour(lit);
    EXPECT_GT(deep[2], deep[0] + 40) << ShowColour(deep);
    EXPECT_GT(Brightness(lit), Brightness(deep) + 60) << ShowColour(lit) << ShowColour(deep);
    // The waves run on with the updates.
    board->mApp->mUpdateCount += 40;
    FrameCapture later = Frame();
    int moved = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        moved += FoamRow(later, columns[i], 295, 305) != before[i] ? 1 : 0;
    EXPECT_GT(moved, 3);
    board->mWaterLevel = Board::kNoWater;
    EXPECT_TRUE(Near(Frame().Pixel(400, 420), kDarkBlue)) << "no water at -1";
}

TEST_F(BoardDraw, TheIrisShowsTheBoardInsideItsHoleAndBlackEverywhereElse)
{
    Play(LevelText({}));
    Board* board = GetBoard();
    board->mIrisOpening = true;
    board->mIrisScale = 1.0f;
    board->mIrisCenter = Point(200.0f, 200.0f);
    FrameCapture open = Frame();
    EXPECT_TRUE(Near(open.Pixel(200, 200), kDarkBlue)) << "inside the hole";
    EXPECT_TRUE(Near(open.Pixel(200, 320), kBlack)) << "outside the hole";
    for (auto [x, y] : {std::pair{400, 300}, {5, 5}, {795, 520}, {5, 520}, {795, 5}})
        EXPECT_TRUE(Near(open.Pixel(x, y), kBlack))
            << x << ", " << y << ShowColour(open.Pixel(x, y));
    // Closed to nothing, the whole playfield is black; the strip below it is the game's
    // display's, which the board does not draw on.
    board->mIrisOpening = false;
    board->mIrisClosing = true;
    board->mIrisScale = 0.0f;
    FrameCapture closed = Frame();
    for (auto [x, y] : {std::pair{200, 200}, {400, 300}, {0, 0}, {799, 523}, {0, 523}})
        EXPECT_TRUE(Near(closed.Pixel(x, y), kBlack))
            << x << ", " << y << ShowColour(closed.Pixel(x, y));
    // Wide open and no longer opening, it is not drawn at all.
    board->mIrisClosing = false;
    board->mIrisScale = 25.0f;
    EXPECT_TRUE(Near(Frame().Pixel(5, 5), kDarkBlue));
}

struct ClosingCase
{
    const char* mName;
    int mMode;
    int mLevelIndex;
    bool mBlack;
};

TEST_F(BoardDraw, TheLastBoardOfAChallengeRunClosesWithoutTheIris)
{
    const ClosingCase cases[] = {
        {"a challenge run's last board", GameMode::ChallengeRuns, 5, false},
        {"a challenge run's fourth board", GameMode::ChallengeRuns, 4, true},
        {"the fifth board of a normal game", GameMode::Normal, 5, true},
    };
    Play(LevelText({}));
    Board* board = GetBoard();
    Game* game = mPlay->mGame;
    int mode = (*sApp)->mGameMode;
    game->mBoardOrder = {1, 2, 3, 4, 5};
    board->mIrisOpening = false;
    board->mIrisClosing = true;
    board->mIrisScale = 0.0f;
    for (const ClosingCase& c : cases)
    {
        (*sApp)->mGameMode = c.mMode;
        game->mLevelIndex = c.mLevelIndex;
        Pixel middle = Frame().Pixel(400, 300);
        EXPECT_EQ(Near(middle, kBlack), c.mBlack) << c.mName << ": " << ShowColour(middle);
        EXPECT_EQ(Near(middle, kDarkBlue), !c.mBlack) << c.mName << ": " << ShowColour(middle);
    }
    (*sApp)->mGameMode = mode;
}

TEST_F(BoardDraw, ALaserBoltIsDrawnAlongItsFlight)
{
    Play(LevelText({}));
    Board* board = GetBoard();
    for (bool level : {true, false})
    {
        Point direction = level ? Point(1.0f, 0.0f) : Point(0.0f, -1.0f);
        auto* bolt = new LBolt(board, Point(400.0f, 300.0f), direction, nullptr);
        board->mActors += bolt;
        FrameCapture frame = Frame();
        Pixel along = level ? frame.Pixel(412, 300) : frame.Pixel(400, 288);
        Pixel across = level ? frame.Pixel(400, 288) : frame.Pixel(412, 300);
        EXPECT_GT(along[1], 150) << (level ? "level" : "upward") << ": " << ShowColour(along);
        EXPECT_TRUE(Near(across, kDarkBlue)) << (level ? "level" : "upward") << ShowColour(across);
        board->mActors -= bolt;
        delete bolt;
    }
}

// The frames of a busy board: shaking, a hero electrocuted and the next one's ship shaking
// as it hands him over.
TEST_F(BoardDraw, DrawingNeverDrawsFromTheGamesRandomNumbers)
{
    Play(LevelText({{PieceType::Girder, "(100,400),(700,400)"}, {PieceType::Bomb, "(600,370)"}}));
    Board* board = GetBoard();
    mPlay->Step();
    mPlay->PlaceHero(Point(300.0f, 300.0f));
    mPlay->Hero()->DeathByDart(Point(1.0f, 0.0f));
    board->mShakeTicks = 50;
    Random before = gRand;
    Random drawBefore = (*sApp)->mDrawRand;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(
        std::equal(std::begin(before.mState), std::end(before.mState), std::begin(gRand.mState)) &&
        before.mIndex == gRand.mIndex);
    EXPECT_NE((*sApp)->mDrawRand.mIndex, drawBefore.mIndex) << "the jitter drew from its own";
    EXPECT_EQ(gG.mTranslate, Point()) << "the shake is taken off again";
}

// The executable's folder in the build tree.
std::filesystem::path BuildFolder()
{
    char exe[PATH_MAX] = {};
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    return std::filesystem::path(std::string(exe, size_t(std::max<ssize_t>(length, 0))))
        .parent_path();
}

TEST_F(BoardDraw, ABoardInPlayWithTheHeroInMidJumpForReview)
{
    Play(LevelText({
        {PieceType::Girder, "(40,470),(760,470)"},
        {PieceType::Girder, "(40,330),(330,330)"},
        {PieceType::Girder, "(470,330),(760,300)"},
        {PieceType::Girder, "(200,180),(600,180)"},
        {PieceType::Ladder, "(120,330),(120,470)"},
        {PieceType::Ladder, "(560,180),(560,310)"},
        {PieceType::Rope, "(250,180),(250,290)"},
        {PieceType::Chain, "(700,60),(700,280)"},
        {PieceType::Wall, "(40,60),(40,470)"},
        {PieceType::Bomb, "(300,440)"},
        {PieceType::Bomb, "(400,150)"},
        {PieceType::Bomb, "(660,270)"},
        {PieceType::Bomb, "(90,300)"},
    }));
    Board* board = GetBoard();
    board->mHeroStart = Point(420.0f, 420.0f);
    ASSERT_TRUE(mPlay->ArriveHero());
    auto* burning = static_cast<Bomb*>(static_cast<Object*>(board->mPieces.mList.mData[11]));
    burning->mFuseLit = true;
    burning->mFuse = 1000;
    board->mWaterLevel = 490.0f;
    board->mWaterTarget = 490.0f;
    mPlay->Run(20, "L");
    mPlay->Step("LJ");
    mPlay->Run(14, "L");
    ZubBrovane* hero = mPlay->Hero();
    ASSERT_EQ(hero->mMode, HeroMode::Jump);
    ASSERT_LT(hero->mVelocityY, 0.0f) << "still rising";
    FrameCapture frame = Frame();
    std::filesystem::path folder = BuildFolder() / "review";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(frame.Save((folder / "board-in-play.png").c_str()));
    // Something of the hero shows around his position, and the page around him is clear.
    int shown = 0;
    for (int dy = -20; dy <= 20; dy += 4)
        for (int dx = -10; dx <= 10; dx += 4)
            shown +=
                !Near(frame.Pixel(int(hero->mPos.mX) + dx, int(hero->mPos.mY) + dy), kDarkBlue, 12);
    EXPECT_GT(shown, 10);
}

} // namespace
