// Level pieces on the screen: a small level drawn with the normal and with the red piece
// set shows every kind of piece in its set's colour where the level puts it, a band cut
// leaves its gap, a ladder half through its dissolve shows only its white copy, a lit bomb
// glows, and a dissolve leaves the board's white flash on for the pieces after it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DisplayFixture.h"
#include "PieceApp.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/LevelFile.h"
#include "gfx/Graphics.h"

namespace {

// A girder, a ladder, a wall, a rope, a chain and two bombs, apart from each other.
const char* const kLevel = "GameObjectCount=8\n"
                           "Object[1].id=0\nObject[1].points=(100,200),(300,200)\n"
                           "Object[2].id=1\nObject[2].points=(450,100),(450,300)\n"
                           "Object[3].id=4\nObject[3].points=(550,100),(550,300)\n"
                           "Object[4].id=2\nObject[4].points=(650,100),(650,300)\n"
                           "Object[5].id=3\nObject[5].points=(740,100),(740,300)\n"
                           "Object[6].id=5\nObject[6].points=(400,420)\n"
                           "Object[7].id=5\nObject[7].points=(500,420)\n"
                           "Object[8].id=1\nObject[8].points=(200,300),(200,500)\n";

struct Spot
{
    const char* mWhat;
    int mX, mY;
};

const Spot kPieceSpots[] = {
    {"girder", 150, 200}, {"ladder", 450, 200}, {"wall", 550, 200},     {"rope", 650, 200},
    {"chain", 740, 200},  {"bomb", 400, 420},   {"rope cap", 649, 100},
};

class PieceDrawTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The game's application object in place of the plain one, before the display opens.
        mApp.reset();
        auto app = std::make_unique<ZubBrovaneApp>();
        app->mSettingsFile = SettingsPath().c_str();
        gApp = app.get();
        mApp = std::move(app);
        OpenDisplay("DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\n"
                    "DX::Fullscreen=false\r\n");
        PieceApp::LoadPieces(*gApp);
        gApp->mGame = &mGame;
    }
    void TearDown() override
    {
        mBoard.reset();
        if (gApp)
            gApp->mGame = nullptr;
        gApp = nullptr;
        DisplayFixture::TearDown();
    }

    // A board with the level, drawn with the red set when asked, as the red boards switch
    // before they load.
    void MakeBoard(bool red)
    {
        mBoard = std::make_unique<Board>(&mGame);
        if (red)
            gApp->mCurPieces = &gApp->mRedPieces;
        LevelFile::LoadText("draw", kLevel, int(std::strlen(kLevel)), mBoard->mPieces);
    }
    GameObject* Piece(int i) { return static_cast<GameObject*>(mBoard->mPieces.mList.mData[i]); }
    void DrawPieces()
    {
        gG.BeginRender();
        gG.mTranslate = Point(0, 0);
        gG.Clear(Color(0, 0, 0, 1));
        gG.SetColor(Color(1, 1, 1, 1));
        mBoard->mPieces.Draw();
    }
    Rgba At(int x, int y) const
    {
        std::array<int, 4> p = ScreenPixel(x, y);
        return {p[0], p[1], p[2], 255};
    }

    Game mGame;
    std::unique_ptr<Board> mBoard;
};

bool Near(Rgba a, Rgba b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
        std::abs(a.b - b.b) <= tolerance;
}

TEST_F(PieceDrawTest, EveryPieceShowsInItsSetsColourAndCutsShowAsTheyShould)
{
    for (bool red : {false, true})
    {
        SCOPED_TRACE(red ? "red set" : "normal set");
        MakeBoard(red);
        Rgba color = red ? PieceApp::kRedColor : PieceApp::kNormalColor;
        ASSERT_EQ(mBoard->mPieces.mList.mCount, 8);
        // The girder loses a band, the second ladder is half through its dissolve, the
        // second bomb burns.
        Piece(0)->Disintegrate1(Rect(180, 150, 40, 100));
        Piece(0)->mDisintegrate1.mTicks = GameObject::kDissolveTicks;
        Piece(7)->mDisintegrated = true;
        Piece(7)->mDisintegratedTicks = GameObject::kWhiteFullTicks;
        auto* burning = static_cast<Bomb*>(Piece(6));
        burning->mFuseLit = true;
        burning->mFuse = 300;
        DrawPieces();

        for (const Spot& spot : kPieceSpots)
            EXPECT_EQ(At(spot.mX, spot.mY), color) << spot.mWhat;
        EXPECT_EQ(At(50, 50), (Rgba{0, 0, 0, 255})) << "nothing drawn beside the pieces";
        EXPECT_EQ(At(200, 200), (Rgba{0, 0, 0, 255})) << "the band cut's gap";
        EXPECT_EQ(At(260, 200), color) << "the girder beyond the gap";
        EXPECT_EQ(At(200, 400), (Rgba{255, 255, 255, 255})) << "the ladder's white copy alone";
        Rgba glow{(color.r + 255) / 2, (color.g + 255) / 2, color.b / 2, 255};
        EXPECT_TRUE(Near(At(500, 420), glow, 3))
            << "a yellow glow over the burning bomb: " << At(500, 420) << " not " << glow;
        mBoard.reset();
    }
}

TEST_F(PieceDrawTest, ADissolveLeavesTheBoardsWhiteFlashOn)
{
    MakeBoard(false);
    Piece(7)->mDisintegrated = true;
    Piece(7)->mDisintegratedTicks = 10;
    gG.BeginRender();
    gG.mTranslate = Point(0, 0);
    gG.Clear(Color(0, 0, 0, 1));
    gG.SetColor(Color(1, 1, 1, 1));
    gG.RenderWhite(true);
    Piece(7)->Draw();
    Piece(0)->Draw();
    gG.RenderWhite(false);
    EXPECT_EQ(At(150, 200), (Rgba{255, 255, 255, 255})) << "the girder drawn white after it";
}

} // namespace
