// The daredevil boards from their own level files: each lights exactly its own table's bombs
// with their fuses and leaves the others unlit, and a lit bomb caught late pays the bonus
// only to a hero in play and only with at most 150 updates of fuse left.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "boards/Board_Daredevil.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "io/Files.h"

namespace {

// One entry of a board's fuse table: where a lit bomb must stand and the fuse it must start with.
// Positions are compared by Point equality, so they must match the level's bomb exactly.
struct Fuse
{
    Point mPos;
    int mFuse;
};

// All four boards stand in the training hall of the first board.
const char* const kBackground = "textures\\backgrounds\\bkg-learntoplay";

// Everything one daredevil board is checked against: the name Name() must return, a factory for
// the board, the hero's start point and the full list of bombs it lights.
struct BoardCase
{
    const char* mName;
    BoardHarness::BoardMaker mMake;
    Point mHeroStart;
    std::vector<Fuse> mFuses;
};

// Gives each board class a plain function of the BoardMaker shape, so one table can hold four
// different classes; it returns a new board built on the given game.
template <class B>
Board* Make(Game* game)
{
    return new B(game);
}

// Built once on first call as a function-local static and shared by every test. Each fuse list
// runs in rising fuse order; DAREDEVIL 2 lists 2422 twice, at two different positions, so each
// position still matches a single bomb.
const std::vector<BoardCase>& Boards()
{
    static const std::vector<BoardCase> boards = {
        {"DAREDEVIL",
         Make<Board_Daredevil>,
         {322, 441},
         {{{476, 245}, 748},  {{346, 51}, 910},   {{543, 51}, 991},   {{320, 147}, 1180},
          {{179, 151}, 1261}, {{255, 51}, 1450},  {{100, 51}, 1531},  {{477, 147}, 1801},
          {{619, 151}, 1882}, {{565, 250}, 2044}, {{752, 167}, 2152}, {{233, 251}, 2476},
          {{566, 362}, 2773}, {{673, 362}, 2816}, {{322, 245}, 3037}, {{232, 362}, 3124},
          {{125, 362}, 3232}, {{46, 167}, 3448},  {{452, 51}, 3664},  {{698, 51}, 3718}}},
        {"DAREDEVIL 2",
         Make<Board_Daredevil2>,
         {400, 45},
         {{{622, 219}, 640},  {{724, 383}, 802},  {{557, 383}, 807},  {{202, 302}, 996},
          {{557, 137}, 1288}, {{240, 137}, 1450}, {{178, 219}, 1504}, {{124, 302}, 1558},
          {{152, 383}, 1585}, {{20, 472}, 1693},  {{179, 472}, 1774}, {{94, 472}, 1882},
          {{256, 472}, 1936}, {{241, 383}, 2098}, {{595, 302}, 2422}, {{674, 302}, 2422},
          {{646, 383}, 2476}, {{73, 383}, 2746},  {{776, 472}, 3124}, {{704, 472}, 3145},
          {{619, 472}, 3167}, {{541, 472}, 3194}}},
        {"DAREDEVIL 3",
         Make<Board_Daredevil3>,
         {400, 260},
         {{{202, 326}, 200},
          {{540, 475}, 495},
          {{759, 475}, 594},
          {{648, 475}, 649},
          {{593, 326}, 920},
          {{744, 271}, 1009},
          {{398, 216}, 1189},
          {{315, 134}, 1258},
          {{122, 78}, 1350},
          {{48, 271}, 1654},
          {{484, 134}, 1891},
          {{667, 78}, 1977},
          {{447, 42}, 2254},
          {{350, 42}, 2290},
          {{729, 380}, 2762},
          {{258, 475}, 3102},
          {{39, 475}, 3201},
          {{150, 475}, 3260},
          {{50, 380}, 3688}}},
        {"DAREDEVIL 4",
         Make<Board_Daredevil4>,
         {400, 30},
         {{{399, 461}, 300},  {{167, 440}, 407},  {{99, 465}, 438},   {{167, 293}, 633},
          {{293, 277}, 692},  {{441, 344}, 761},  {{632, 440}, 854},  {{699, 465}, 886},
          {{703, 173}, 1179}, {{511, 114}, 1280}, {{441, 55}, 1312},  {{357, 55}, 1350},
          {{287, 114}, 1386}, {{139, 36}, 1543},  {{358, 203}, 1681}, {{357, 344}, 1828},
          {{19, 318}, 2100},  {{95, 174}, 2272},  {{440, 203}, 2451}, {{505, 277}, 2492},
          {{632, 293}, 2549}, {{779, 318}, 2677}, {{658, 36}, 3012},  {{727, 36}, 3042}}},
    };
    return boards;
}

// Walks the board's pieces in list order and keeps those whose type tag is Bomb. The cast to Bomb
// happens only after the tag check. The pointers are the board's own pieces, so tests that set
// fields on them change the live board.
std::vector<Bomb*> Bombs(Board& board)
{
    std::vector<Bomb*> bombs;
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Bomb)
            bombs.push_back(static_cast<Bomb*>(piece));
    }
    return bombs;
}

// Two checks together pin the lit set to the table. The count of lit bombs (mFuseLit added as 0 or
// 1) must equal the table's length, so no extra bomb burns. Each table position must match exactly
// one bomb, lit with the listed fuse.
TEST(Daredevil, EachBoardLightsExactlyItsOwnTable)
{
    for (const BoardCase& c : Boards())
    {
        BoardHarness h("", 1, c.mMake);
        Board& board = *h.mBoard;
        EXPECT_STREQ(board.Name(), c.mName);
        EXPECT_EQ(board.mHeroStart, c.mHeroStart) << c.mName;
        // A background is required only where its image file exists; without the file the board
        // must come up with none, so this holds either way.
        EXPECT_EQ(board.mBackground.mWidth > 0, DoesImageExist(kBackground))
            << c.mName << ": its background, when there is one";
        std::vector<Bomb*> bombs = Bombs(board);
        int lit = 0;
        for (Bomb* bomb : bombs)
            lit += bomb->mFuseLit;
        EXPECT_EQ(lit, int(c.mFuses.size())) << c.mName << ": no bomb of another table burns";
        // Strictly more bombs than entries, so every board also keeps some bombs unlit.
        EXPECT_GT(bombs.size(), c.mFuses.size()) << c.mName << ": some bombs are not lit";
        for (const Fuse& f : c.mFuses)
        {
            int found = 0;
            for (Bomb* bomb : bombs)
            {
                if (!(bomb->mPos == f.mPos))
                    continue;
                ++found;
                EXPECT_TRUE(bomb->mFuseLit) << c.mName << " " << f.mPos.mX << "," << f.mPos.mY;
                EXPECT_EQ(bomb->mFuse, f.mFuse) << c.mName << " " << f.mPos.mX << "," << f.mPos.mY;
            }
            EXPECT_EQ(found, 1) << c.mName << ": one bomb at " << f.mPos.mX << "," << f.mPos.mY;
        }
    }
}

// Takes the bombs unlit at the start of the first board and runs 1000 updates. Each must still be
// unlit with its fuse at 0, so running the board never lights or counts them.
TEST(Daredevil, UnlitBombsStayUnlitThroughThePlay)
{
    BoardHarness h("", 1, Make<Board_Daredevil>);
    std::vector<Bomb*> unlit;
    for (Bomb* bomb : Bombs(*h.mBoard))
        if (!bomb->mFuseLit)
            unlit.push_back(bomb);
    // An empty list would make the loop below check nothing and pass.
    ASSERT_FALSE(unlit.empty());
    h.Run(1000);
    for (Bomb* bomb : unlit)
    {
        EXPECT_FALSE(bomb->mFuseLit);
        EXPECT_EQ(bomb->mFuse, 0);
    }
}

// The hero arrived and steered once, so he is in play.
ZubBrovane& HeroInPlay(BoardHarness& h)
{
    // One step of "R" input after the arrival counts as steering. InPlay is asserted at once, so a
    // setup that relies on it fails here and not later.
    EXPECT_TRUE(h.ArriveHero());
    h.Step("R");
    EXPECT_TRUE(h.Hero()->InPlay());
    return *h.Hero();
}

// A late-catch bonus pop-up in the board's front effects, or null.
const Bonus* LateCatchBonus(Board& board)
{
    // Only the first Bonus is returned, so callers look right after a single catch on a fresh
    // board.
    std::vector<Bonus*> bonuses = ObjectsOfKind<Bonus>(board.mFrontEffects.mList);
    return bonuses.empty() ? nullptr : bonuses.front();
}

struct CatchCase
{
    const char* mName;
    bool mLit;
    int mFuse;
    bool mPays;
};

TEST(Daredevil, ALitBombCaughtWithAtMost150UpdatesLeftPaysTheBonus)
{
    // The cases straddle the limit: 150 and 1 pay, while 151 and 3000 do not. An unlit bomb pays
    // with neither fuse 0 nor fuse 100, so the limit applies only to a burning fuse.
    const CatchCase cases[] = {
        {"150 left", true, 150, true},      {"1 left", true, 1, true},
        {"151 left", true, 151, false},     {"a long fuse", true, 3000, false},
        {"unlit, fuse 0", false, 0, false}, {"unlit, fuse 100", false, 100, false},
    };
    for (const CatchCase& c : cases)
    {
        // A fresh board for each case keeps one case's bonus and count from leaking into the next.
        BoardHarness h("", 1, Make<Board_Daredevil>);
        Board& board = *h.mBoard;
        HeroInPlay(h);
        // The first bomb in piece order is forced into the case's state, whatever the table gave
        // it, so only mFuseLit and mFuse decide the result.
        Bomb* bomb = Bombs(board).front();
        bomb->mFuseLit = c.mLit;
        bomb->mFuse = c.mFuse;
        // Read before the catch, so only this catch's increase is measured.
        int bonuses = h.mGame->mBonusCount;
        board.GotBombBase(bomb);
        const Bonus* bonus = LateCatchBonus(board);
        EXPECT_EQ(bonus != nullptr, c.mPays) << c.mName;
        EXPECT_EQ(h.mGame->mBonusCount, bonuses + (c.mPays ? 1 : 0))
            << c.mName << ": the bonus counts toward the daredevil medal";
        if (!bonus)
            continue;
        EXPECT_EQ(bonus->mTimeBonus, Board_Daredevil::kLateCatchTime) << c.mName;
        EXPECT_EQ(bonus->mScoreBonus, Board_Daredevil::kLateCatchScore) << c.mName;
        // 160 px is the width expected of the plain bonus sprite.
        EXPECT_EQ(bonus->mSprite.mWidth, 160) << c.mName << ": the plain bonus picture";
    }
}

// The bomb is lit with 100 updates left, which pays in the test above. Here the hero is absent,
// just arriving, arrived but unmoved, or dying, and no bonus appears or is counted.
TEST(Daredevil, NoLateCatchIsPaidWhileTheHeroIsNotInPlay)
{
    struct NotInPlay
    {
        const char* mName;
        // Each setup drives the fresh harness into one not-in-play state before the bomb is
        // touched.
        void (*mSetUp)(BoardHarness&);
    };
    const NotInPlay cases[] = {
        {"no hero yet", [](BoardHarness&) {}},
        {"arriving", [](BoardHarness& h) { h.Step(); }},
        {"not moved yet", [](BoardHarness& h) { h.ArriveHero(); }},
        {"dying",
         [](BoardHarness& h) {
             HeroInPlay(h);
             h.Hero()->DeathByFalling(false);
         }},
    };
    for (const NotInPlay& c : cases)
    {
        BoardHarness h("", 1, Make<Board_Daredevil>);
        Board& board = *h.mBoard;
        c.mSetUp(h);
        Bomb* bomb = Bombs(board).front();
        bomb->mFuseLit = true;
        bomb->mFuse = 100;
        int bonuses = h.mGame->mBonusCount;
        board.GotBombBase(bomb);
        EXPECT_EQ(LateCatchBonus(board), nullptr) << c.mName;
        EXPECT_EQ(h.mGame->mBonusCount, bonuses) << c.mName;
    }
}

} // namespace
