// Board 13 and its fuses: each bomb of the fuse table lights the chain at its pick point on
// the board's own level, and other bombs light nothing; a rope or nothing at a pick point is
// not lit; a fuse burns its chain 0.35 px an update from below until it is shorter than
// 22 px, which it stays; a chain already that short burns for one update; two fuses on one
// chain burn it twice as fast, and the dissolving hiss keeps one user per fuse, none once the
// fuses are out. The top bomb can only be reached up the two chains that the upper girders'
// side bombs burn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "OwnLevel.h"
#include "actors/Fuse.h"
#include "audio/AudioLooper.h"
#include "boards/Board_Fire.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Chain.h"
#include "game/GameObject.h"
#include "game/Rope.h"

namespace {

struct Melt
{
    explicit Melt(const std::string& level = "")
        : mOwn(level.empty() ? nullptr : std::make_unique<OwnLevel>(BoardId::Fire, level)),
          h(mOwn ? BoardHarness("", 1, mOwn->Maker()) : BoardHarness(BoardId::Fire, 1))
    {}
    Board_Fire& B() const { return *static_cast<Board_Fire*>(h.mBoard); }
    std::vector<Fuse*> Fuses() const
    {
        std::vector<Fuse*> fuses;
        for (int i = 0; i < B().mBackEffects.mList.mCount; ++i)
            if (auto* f =
                    dynamic_cast<Fuse*>(static_cast<Object*>(B().mBackEffects.mList.mData[i])))
                fuses.push_back(f);
        return fuses;
    }
    // Takes the bomb through the board's own hook, wherever it lies.
    void Take(Point at)
    {
        Bomb bomb;
        bomb.mPos = at;
        B().GotBomb(&bomb);
    }

    std::unique_ptr<OwnLevel> mOwn;
    BoardHarness h;
};

struct Wire
{
    Point mBomb;
    Point mPick;
};
const Wire kWires[] = {
    {{93, 476}, {178, 470}},  {{107, 376}, {251, 376}}, {{203, 289}, {330, 384}},
    {{366, 322}, {433, 383}}, {{432, 322}, {363, 383}}, {{595, 289}, {468, 407}},
    {{691, 376}, {547, 342}}, {{705, 476}, {617, 475}},
};

TEST(Board_Fire, EveryBombOfTheTableLightsTheChainAtItsPickPoint)
{
    for (const Wire& w : kWires)
    {
        Melt s;
        ASSERT_NE(BombAt(s.B(), w.mBomb), nullptr) << w.mBomb.mX << "," << w.mBomb.mY;
        Chain* chain = s.B().PickGameObject(int(w.mPick.mX), int(w.mPick.mY)).mChain;
        ASSERT_NE(chain, nullptr) << w.mPick.mX << "," << w.mPick.mY;
        TakeBombAt(s.B(), w.mBomb);
        ASSERT_EQ(s.Fuses().size(), 1u);
        EXPECT_EQ(s.Fuses()[0]->mRope, chain);
    }
    Melt s;
    EXPECT_STREQ(s.B().Name(), "THE MELT");
    EXPECT_EQ(s.B().mHeroStart, Point(50.0f, 452.0f));
    s.Take(Point(400.0f, 175.0f));
    s.Take(Point(94.0f, 476.0f));
    EXPECT_TRUE(s.Fuses().empty()) << "bombs off the table light nothing";
}

// The level needs its chains: no ladder climbs to the top girder, and the only pieces that
// rise to it are the two chains that the side bombs of the upper girders set alight, so the
// top bomb must be taken before both of those (ropes only lead down from it).
TEST(Board_Fire, OnlyTheChainsThatTheUpperSideBombsBurnRiseToTheTopBomb)
{
    Melt s;
    const float topGirder = 200.0f;
    // A chain's links start a few pixels under the girder it hangs from.
    const float hangsFrom = 10.0f;
    ASSERT_NE(BombAt(s.B(), Point(400.0f, 175.0f)), nullptr);
    ASSERT_TRUE(GirderAt(s.B(), Point(400.0f, topGirder)));
    std::vector<Chain*> risers;
    const List& pieces = s.B().mPieces.mList;
    for (int i = 0; i < pieces.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(static_cast<Object*>(pieces.mData[i]));
        const bool reachesTop = piece->mBounds.mY <= topGirder + hangsFrom;
        if (piece->mType == PieceType::Ladder)
        {
            EXPECT_FALSE(reachesTop) << "a ladder to the top at x " << piece->mBounds.mX;
        }
        if (piece->mType == PieceType::Chain && reachesTop)
            risers.push_back(static_cast<Chain*>(piece));
    }
    const std::vector<Chain*> burnt = {s.B().PickGameObject(330, 384).mChain,
                                       s.B().PickGameObject(468, 407).mChain};
    EXPECT_EQ(risers, burnt);
    for (Point side : {Point(203.0f, 289.0f), Point(595.0f, 289.0f)})
        TakeBombAt(s.B(), side);
    std::vector<Rope*> lit;
    for (Fuse* fuse : s.Fuses())
        lit.push_back(fuse->mRope);
    EXPECT_EQ(lit, std::vector<Rope*>(burnt.begin(), burnt.end()));
}

TEST(Board_Fire, ARopeOrNothingAtAPickPointIsNotLit)
{
    const std::string level = LevelText({{PieceType::Girder, "(10,300),(790,300)"},
                                         {PieceType::Rope, "(178,300),(178,490)"},
                                         {PieceType::Bomb, "(93,476)"},
                                         {PieceType::Bomb, "(107,376)"}});
    Melt s(level);
    s.Take(Point(93.0f, 476.0f));
    s.Take(Point(107.0f, 376.0f));
    EXPECT_TRUE(s.Fuses().empty());
}

std::string OneChain(int bottom)
{
    return LevelText({{PieceType::Girder, "(10,300),(790,300)"},
                      {PieceType::Chain, "(178,300),(178," + std::to_string(bottom) + ")"},
                      {PieceType::Bomb, "(93,476)"}});
}

TEST(Board_Fire, AFuseBurnsItsChainUpToJustUnder22PxAndGoesOut)
{
    struct Case
    {
        float mHeight;
        int mBurns;
    };
    // A chain is only as long as its bounds are high, which is all a fuse reads.
    const Case cases[] = {{200.0f, 509}, {100.0f, 223}, {22.5f, 2}, {22.3f, 1}, {21.0f, 1}};
    for (const Case& c : cases)
    {
        Melt s(OneChain(500));
        Chain* chain = s.B().PickGameObject(178, 400).mChain;
        ASSERT_NE(chain, nullptr);
        chain->mBounds.mHeight = c.mHeight;
        s.B().mBackEffects += new Fuse(&s.B(), chain);
        int burns = 0;
        while (!s.Fuses().empty() && burns < 2000)
        {
            s.B().mBackEffects.Update();
            ++burns;
        }
        EXPECT_EQ(burns, c.mBurns) << c.mHeight;
        const float left = c.mHeight - 0.35f * float(burns);
        EXPECT_NEAR(chain->mBounds.mHeight, left, 0.01f) << c.mHeight;
        s.B().mBackEffects.Update();
        EXPECT_NEAR(chain->mBounds.mHeight, left, 0.01f) << c.mHeight << ": it stays";
    }
}

TEST(Board_Fire, TwoFusesOnOneChainBurnTwiceAsFastAndTheHissLastsUntilBoth)
{
    Melt s(OneChain(500));
    Chain* chain = s.B().PickGameObject(178, 400).mChain;
    ASSERT_NE(chain, nullptr);
    chain->mBounds.mHeight = 200.0f;
    // Without a sound device the hiss counts its users on the plain application's silent
    // sound.
    AudioLooper& hiss = s.h.mApp.mLoopDissolve;
    if (!hiss.mInstance)
        hiss.Setup(&s.h.mApp.mSoundRopeHiss);
    const int users = hiss.mUsers;
    s.B().mBackEffects += new Fuse(&s.B(), chain);
    s.B().mBackEffects += new Fuse(&s.B(), chain);
    EXPECT_EQ(hiss.mUsers, users + 2);
    int burns = 0;
    while (!s.Fuses().empty() && burns < 2000)
    {
        s.B().mBackEffects.Update();
        ++burns;
        if (!s.Fuses().empty())
        {
            EXPECT_EQ(hiss.mUsers, users + 2);
        }
    }
    EXPECT_EQ(burns, 255) << "half the 509 updates of one fuse";
    EXPECT_EQ(hiss.mUsers, users);
}

} // namespace
