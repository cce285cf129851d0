// The board factory: every id makes its own class with its name, its own level (in place of
// any loaded before it), its background and hero start, and the red pieces on boards 12 to
// 15 only; a board whose level file is missing is built empty with a message naming it.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "BoardHarness.h"
#include "TempFolder.h"
#include "boards/BoardMaker.h"
#include "boards/Board_BallsOfSteel.h"
#include "boards/Board_Barrels.h"
#include "boards/Board_Bombed.h"
#include "boards/Board_CloseEncounters.h"
#include "boards/Board_CopyCat.h"
#include "boards/Board_Daredevil.h"
#include "boards/Board_Elevators.h"
#include "boards/Board_Fire.h"
#include "boards/Board_FreezerBurn.h"
#include "boards/Board_GetTheBombs.h"
#include "boards/Board_Haywire.h"
#include "boards/Board_Heavy.h"
#include "boards/Board_HotHail.h"
#include "boards/Board_ItsSpreading.h"
#include "boards/Board_LearnToPlay.h"
#include "boards/Board_Monsoon.h"
#include "boards/Board_MostlyHarmless.h"
#include "boards/Board_Mothership.h"
#include "boards/Board_MysteriousForces.h"
#include "boards/Board_Orbital.h"
#include "boards/Board_Phages.h"
#include "boards/Board_PopDarts.h"
#include "boards/Board_RATM.h"
#include "boards/Board_Reptilia.h"
#include "boards/Board_RubbleRouser.h"
#include "boards/Board_Sauna.h"
#include "boards/Board_SendInTheClones.h"
#include "boards/Board_Shakedown.h"
#include "boards/Board_Showdown.h"
#include "boards/Board_SmartDarts.h"
#include "boards/Board_Spotlight.h"
#include "boards/Board_TheRescue.h"
#include "boards/Board_TheRopes.h"
#include "boards/Board_TheWinds.h"
#include "boards/Board_TorpedoRun.h"
#include "boards/Board_Turrets.h"
#include "boards/Board_Tutorial.h"
#include "boards/Board_VanishingAct.h"
#include "game/BoardId.h"
#include "game/GameObject.h"
#include "game/LevelFile.h"
#include "game/OldObjectManager.h"
#include "io/Files.h"

namespace {

// Holds what one board id must produce: the class, the name shown, the level file whose pieces it
// must hold, the background texture name and where the hero starts.
struct BoardRow
{
    int mId;
    // Compared with the type_index of the made board's dynamic type, so a factory that returns a
    // base or a neighbouring board class fails here.
    std::type_index mClass;
    const char* mName;
    // Loaded on its own to give the expected pieces, and also the path the missing-file message
    // must name in the last test.
    const char* mLevel;
    // Empty for none.
    const char* mBackground;
    // Compared exactly with the board's mHeroStart, so these numbers must match the board's own
    // values.
    Point mHeroStart;
};

// Pastes the short name onto both BoardId:: and Board_, so one argument gives the id and the
// class; ROW(Fire, ...) yields BoardId::Fire and typeid(Board_Fire).
#define ROW(cls, name, level, background, x, y)                                                    \
    {                                                                                              \
        BoardId::cls, typeid(Board_##cls), name, level, background, Point(x, y)                    \
    }
// The tests below loop over these rows only, so a board left out of this table is checked by
// neither loop.
const BoardRow kBoards[] = {
    ROW(Tutorial, "ANONYMOUS", "levels\\tutorial.dat", "", 400, 300),
    ROW(LearnToPlay, "BOMBS AND BEAMS", "levels\\learntoplay.dat", "bkg-learntoplay", 400, 430),
    ROW(GetTheBombs, "RUN ZUB RUN", "levels\\runzubrun.dat", "bkg-runzubrun", 400, 320),
    ROW(Haywire, "ROBOT RAMPAGE", "levels\\haywire.dat", "bkg-haywire", 689, 439),
    ROW(CloseEncounters, "SAUCERY", "levels\\closeencounters.dat", "bkg-closeencounters", 209, 272),
    ROW(PopDarts, "POP DARTS", "levels\\popdarts.dat", "bkg-popdarts", 398, 240),
    ROW(Orbital, "ROUND AROUND", "levels\\orbital.dat", "bkg-orbital", 400, 330),
    ROW(TorpedoRun, "TORPEDO RUN", "levels\\torpedorun.dat", "bkg-torpedorun", 400, 302),
    ROW(Daredevil, "DAREDEVIL", "levels\\daredevil.dat", "bkg-learntoplay", 322, 441),
    ROW(TheRopes, "ACROBATICS", "levels\\theropes.dat", "bkg-acrobatics", 400, 300),
    ROW(MysteriousForces, "MIRROR MYSTERY", "levels\\mysteriousforces.dat", "bkg-mysteriousforces",
        400, 47),
    ROW(Bombed, "BOMBED", "levels\\bombed.dat", "bkg-bombed", 400, 465),
    ROW(BallsOfSteel, "BALLS OF STEEL", "levels\\ballsofsteel.dat", "bkg-ballsofsteel", 400, 445),
    ROW(Fire, "THE MELT", "levels\\fire.dat", "bkg-fire", 50, 452),
    ROW(HotHail, "HOT HAIL", "levels\\hothail.dat", "bkg-hothail", 400, 452),
    ROW(Sauna, "THE SAUNA", "levels\\sauna.dat", "bkg-sauna", 350, 330),
    ROW(Daredevil2, "DAREDEVIL 2", "levels\\daredevil2.dat", "bkg-learntoplay", 400, 45),
    ROW(Heavy, "Heavy", "levels\\heavy.dat", "BKG-Heavy", 400, 430),
    ROW(MostlyHarmless, "MOSTLY HARMLESS", "levels\\mostlyharmless.dat", "bkg-mostlyharmless", 400,
        345),
    ROW(Spotlight, "SPOTLIGHT", "levels\\spotlight.dat", "bkg-spotlight", 50, 450),
    ROW(RubbleRouser, "RUBBLE ROUSER", "levels\\rubblerouser.dat", "bkg-rubblerouser", 26, 407),
    ROW(RATM, "ROBOT RAMPAGE 2", "levels\\haywire2.dat", "bkg-haywire2", 400, 50),
    ROW(Elevators, "Elevators", "levels\\elevators.dat", "bkg-elevators", 400, 30),
    ROW(TheWinds, "THE WINDS", "Levels\\TheWinds.dat", "bkg-bombed", 70, 20),
    ROW(Daredevil3, "DAREDEVIL 3", "levels\\daredevil3.dat", "bkg-learntoplay", 400, 260),
    ROW(ItsSpreading, "CONTAGIOUS", "levels\\itsspreading.dat", "BKG-Contagious", 400, 430),
    ROW(Reptilia, "LEAPING LIZARDS", "levels\\reptilia.dat", "bkg-reptilia", 400, 40),
    ROW(Barrels, "CANNONBALL", "levels\\Barrel.dat", "BKG-Cannonball", 75, 20),
    ROW(SendInTheClones, "CLONING AROUND", "levels\\sendintheclones.dat", "bkg-sendintheclones",
        729, 459),
    ROW(FreezerBurn, "FREEZER BURN", "levels\\FreezerBurn.dat", "bkg-freezerburn", 80, 420),
    ROW(TheRescue, "The Rescue!", "levels\\therescue.dat", "BKG-TheRescue", 400, 30),
    ROW(CopyCat, "ZUBPY HOLOGRAMS", "levels\\Copycat.dat", "bkg-zubpyholograms", 50, 450),
    ROW(Daredevil4, "DAREDEVIL 4", "levels\\daredevil4.dat", "bkg-learntoplay", 400, 30),
    ROW(Monsoon, "MONSOON", "levels\\monsoon.dat", "bkg-monsoon", 59, 32),
    ROW(VanishingAct, "VANISHING ACT", "Levels\\VanishingAct.dat", "bkg-vanishingact", 400, 235),
    ROW(Phages, "PHAGES", "levels\\phages.dat", "bkg-phages", 400, 435),
    ROW(SmartDarts, "SUPERDARTS", "levels\\smartdarts.dat", "bkg-superdarts", 400, 70),
    ROW(Shakedown, "SHAKEDOWN", "Levels\\shakedown.dat", "bkg-shakedown", 70, 440),
    ROW(Turrets, "DEATH RAY", "Levels\\spincycle.dat", "bkg-deathray", 740, 420),
    ROW(Mothership, "Mothership", "levels\\mothership.dat", "BKG-Mothership", 400, 325),
    ROW(Showdown, "SHOWDOWN!", "levels\\showdown.dat", "bkg-showdown", 400, 430),
};
#undef ROW

// Each piece as its type and its points, in list order.
std::vector<std::string> Pieces(const OldObjectManager& list)
{
    // Renders each piece as its type followed by its points; a type 3 piece at (1, 2) becomes "3
    // 1.000000,2.000000", since std::to_string prints floats with six decimals.
    std::vector<std::string> pieces;
    for (int i = 0; i < list.mList.mCount; ++i)
    {
        // The list holds untyped entries; every one is taken to be a GameObject.
        auto* piece = static_cast<GameObject*>(list.mList.mData[i]);
        std::string text = std::to_string(piece->mType);
        for (const Point& p : piece->mPoints)
            text += " " + std::to_string(p.mX) + "," + std::to_string(p.mY);
        pieces.push_back(text);
    }
    return pieces;
}

std::vector<std::string> LevelPieces(const char* level)
{
    // A fresh list, so the expected pieces come from the level file alone and not from any board
    // already built.
    OldObjectManager list;
    LevelFile::Load(level, list);
    std::vector<std::string> pieces = Pieces(list);
    // The list is freed only after its pieces are turned into strings, so the returned copy does
    // not depend on the list.
    list.Free();
    return pieces;
}

// The kind of each piece, without its points.
std::vector<std::string> Kinds(std::vector<std::string> pieces)
{
    // Keeps the text up to the first space; a piece with no points has no space, so find gives
    // npos and the whole type string stays.
    for (std::string& piece : pieces)
        piece = piece.substr(0, piece.find(' '));
    return pieces;
}

bool IsRed(int id)
{
    // An inclusive range over the id order; in the table that covers BallsOfSteel, Fire, HotHail
    // and Sauna, so reordering BoardId changes which boards count as red.
    return id >= BoardId::BallsOfSteel && id <= BoardId::Sauna;
}

TEST(BoardMaker, EachIdMakesItsOwnClassOnItsOwnLevelWithItsNameAndStart)
{
    // One harness serves every row, which also checks that a board built after another takes its
    // own level and piece set.
    BoardHarness h("");
    for (const BoardRow& row : kBoards)
    {
        SCOPED_TRACE(row.mName);
        // Capturing only around MakeBoard keeps any load messages from other steps out of errors.
        testing::internal::CaptureStderr();
        std::unique_ptr<Board> board(MakeBoard(h.mGame, row.mId));
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_NE(board, nullptr);
        // A background that is not there yet leaves the board dark, without a load error.
        EXPECT_EQ(errors.find("Could not load image"), std::string::npos) << errors;
        // typeid on a reference to the object gives its dynamic class; typeid of the smart pointer
        // would only give the pointer type.
        const Board& made = *board;
        EXPECT_EQ(std::type_index(typeid(made)), row.mClass);
        EXPECT_STREQ(board->Name(), row.mName);
        EXPECT_EQ(board->mHeroStart, row.mHeroStart);
        // The daredevil boards after the first hold their own level only, not the first's too;
        // the superdarts board holds its level's last two girders back until they drop.
        std::vector<std::string> level = LevelPieces(row.mLevel);
        // Drops the level's last two pieces, the girders the superdarts board holds back; the
        // level file must hold at least two pieces for this.
        if (row.mId == BoardId::SmartDarts)
            level.resize(level.size() - 2);
        std::vector<std::string> pieces = Pieces(board->mPieces);
        // The elevators place their lift girders and the shakedown stretches its ladders and
        // ropes over its seams as they are built, and the shakedown adds hidden copies of its
        // ropes after its level; what they change is tested with each board.
        if (row.mId == BoardId::Elevators || row.mId == BoardId::Shakedown)
        {
            // Cutting the board's list to the level's length drops the rope copies the shakedown
            // appends. Comparing kinds only then ignores the points these two boards move.
            pieces.resize(std::min(pieces.size(), level.size()));
            pieces = Kinds(pieces);
            level = Kinds(level);
        }
        EXPECT_EQ(pieces, level);
        // Without this, a board and a level file that both came out empty would still compare
        // equal above.
        EXPECT_FALSE(board->mPieces.mList.mCount == 0) << "a level to play";
        const std::string background = std::string("textures\\backgrounds\\") + row.mBackground;
        // An empty background name makes *row.mBackground the terminating zero, so no image is
        // expected and the width must stay zero.
        const bool shown = *row.mBackground && DoesImageExist(background.c_str());
        EXPECT_EQ(board->mBackground.mWidth > 0, shown) << background;
        // The piece set is a shared setting on the app that MakeBoard changes, so it is checked
        // after each board in turn.
        EXPECT_EQ(h.mApp.mCurPieces, IsRed(row.mId) ? &h.mApp.mRedPieces : &h.mApp.mNormalPieces);
    }
}

TEST(BoardMaker, TheBoardAfterARedOneIsDrawnWithTheNormalPiecesAgain)
{
    BoardHarness h("");
    // The order matters: a red board first, then a normal one, shows that MakeBoard switches back
    // and does not only switch to red.
    std::unique_ptr<Board> red(MakeBoard(h.mGame, BoardId::Sauna));
    EXPECT_EQ(h.mApp.mCurPieces, &h.mApp.mRedPieces);
    std::unique_ptr<Board> next(MakeBoard(h.mGame, BoardId::Daredevil2));
    EXPECT_EQ(h.mApp.mCurPieces, &h.mApp.mNormalPieces);
}

TEST(BoardMaker, ANumberThatNamesNoBoardMakesNone)
{
    BoardHarness h("");
    // Below the first id, exactly one past the last, and far past it.
    for (int id : {-1, int(BoardId::Count), 1000})
        EXPECT_EQ(MakeBoard(h.mGame, id), nullptr) << id;
}

// Without level files (a damaged installation) every board is still built, empty, and says
// which file it missed.
TEST(BoardMaker, ABoardWhoseLevelFileIsMissingIsBuiltEmptyWithAMessage)
{
    BoardHarness h("");
    TempFolder empty;
    // With the working directory moved to an empty folder, the relative level and texture paths in
    // the table find nothing.
    WorkingDirectory noResources(empty.Path());
    for (const BoardRow& row : kBoards)
    {
        SCOPED_TRACE(row.mName);
        testing::internal::CaptureStderr();
        std::unique_ptr<Board> board(MakeBoard(h.mGame, row.mId));
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_NE(board, nullptr);
        // Built with no pieces at all, rather than failing or returning null as an unknown id
        // does.
        EXPECT_EQ(board->mPieces.mList.mCount, 0);
        // The message is the level path plus " is missing", for example "levels\\fire.dat is
        // missing", so the path text in the table must match the one the board uses.
        EXPECT_NE(errors.find(std::string(row.mLevel) + " is missing"), std::string::npos)
            << errors;
    }
}

} // namespace
