// MakeBoard: each board id's class, or, until a board's own class with its rules exists, its
// level file and display name, played as the plain board.
#include "boards/BoardMaker.h"

#include "boards/Board_Daredevil.h"
#include "boards/Board_ItsSpreading.h"
#include "boards/Board_LearnToPlay.h"
#include "boards/Board_Showdown.h"
#include "boards/Board_Tutorial.h"
#include "game/Board.h"
#include "game/BoardId.h"

namespace {

struct BoardFile
{
    const char* mLevel;
    // Null keeps the plain board's name; the tutorial shows none.
    const char* mName;
};

const BoardFile kBoardFiles[BoardId::Count] = {
    {"levels\\tutorial.dat", nullptr},
    {"levels\\learntoplay.dat", "BOMBS AND BEAMS"},
    {"levels\\runzubrun.dat", "RUN ZUB RUN"},
    {"levels\\haywire.dat", "ROBOT RAMPAGE"},
    {"levels\\closeencounters.dat", "SAUCERY"},
    {"levels\\popdarts.dat", "POP DARTS"},
    {"levels\\orbital.dat", "ROUND AROUND"},
    {"levels\\torpedorun.dat", "TORPEDO RUN"},
    {"levels\\daredevil.dat", "DAREDEVIL"},
    {"levels\\theropes.dat", "ACROBATICS"},
    {"levels\\mysteriousforces.dat", "MIRROR MYSTERY"},
    {"levels\\bombed.dat", "BOMBED"},
    {"levels\\ballsofsteel.dat", "BALLS OF STEEL"},
    {"levels\\fire.dat", "THE MELT"},
    {"levels\\hothail.dat", "HOT HAIL"},
    {"levels\\sauna.dat", "THE SAUNA"},
    {"levels\\daredevil2.dat", "DAREDEVIL 2"},
    {"levels\\heavy.dat", "Heavy"},
    {"levels\\mostlyharmless.dat", "MOSTLY HARMLESS"},
    {"levels\\spotlight.dat", "SPOTLIGHT"},
    {"levels\\rubblerouser.dat", "RUBBLE ROUSER"},
    {"levels\\haywire2.dat", "ROBOT RAMPAGE 2"},
    {"levels\\elevators.dat", "Elevators"},
    {"Levels\\TheWinds.dat", "THE WINDS"},
    {"levels\\daredevil3.dat", "DAREDEVIL 3"},
    {"levels\\itsspreading.dat", "CONTAGIOUS"},
    {"levels\\reptilia.dat", "LEAPING LIZARDS"},
    {"levels\\Barrel.dat", "CANNONBALL"},
    {"levels\\sendintheclones.dat", "CLONING AROUND"},
    {"levels\\FreezerBurn.dat", "FREEZER BURN"},
    {"levels\\therescue.dat", "The Rescue!"},
    {"levels\\Copycat.dat", "ZUBPY HOLOGRAMS"},
    {"levels\\daredevil4.dat", "DAREDEVIL 4"},
    {"levels\\monsoon.dat", "MONSOON"},
    {"Levels\\VanishingAct.dat", "VANISHING ACT"},
    {"levels\\phages.dat", "PHAGES"},
    {"levels\\smartdarts.dat", "SUPERDARTS"},
    {"Levels\\shakedown.dat", "SHAKEDOWN"},
    {"Levels\\spincycle.dat", "DEATH RAY"},
    {"levels\\mothership.dat", "Mothership"},
    {"levels\\showdown.dat", "SHOWDOWN!"},
};

class NamedBoard : public Board
{
public:
    NamedBoard(Game* game, const BoardFile& file) : Board(game), mBoardName(file.mName)
    {
        Load(file.mLevel);
    }

    const char* Name() override { return mBoardName ? mBoardName : Board::Name(); }

private:
    const char* mBoardName;
};

} // namespace

Board* MakeBoard(Game* game, int id)
{
    if (!BoardId::IsValid(id))
        return nullptr;
    switch (id)
    {
    case BoardId::Tutorial: return new Board_Tutorial(game);
    case BoardId::LearnToPlay: return new Board_LearnToPlay(game);
    case BoardId::Daredevil: return new Board_Daredevil(game);
    case BoardId::Daredevil2: return new Board_Daredevil2(game);
    case BoardId::Daredevil3: return new Board_Daredevil3(game);
    case BoardId::Daredevil4: return new Board_Daredevil4(game);
    case BoardId::ItsSpreading: return new Board_ItsSpreading(game);
    case BoardId::Showdown: return new Board_Showdown(game);
    default: break;
    }
    return new NamedBoard(game, kBoardFiles[id]);
}
