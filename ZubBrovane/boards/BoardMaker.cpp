// MakeBoard: each board id's own class.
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

// Each board comes from new and is handed to the caller, who owns it; nothing here keeps a pointer
// to it.
Board* MakeBoard(Game* game, int id)
{
    // The id is a plain int compared with the BoardId constants, so each case needs a constant the
    // compiler can take as a case label.
    switch (id)
    {
    // Each constructor gets only the game; the board then builds itself from its BoardTable row
    // through SetUpBoard.
    case BoardId::Tutorial: return new Board_Tutorial(game);
    case BoardId::LearnToPlay: return new Board_LearnToPlay(game);
    case BoardId::GetTheBombs: return new Board_GetTheBombs(game);
    case BoardId::Haywire: return new Board_Haywire(game);
    case BoardId::CloseEncounters: return new Board_CloseEncounters(game);
    case BoardId::PopDarts: return new Board_PopDarts(game);
    case BoardId::Orbital: return new Board_Orbital(game);
    case BoardId::TorpedoRun: return new Board_TorpedoRun(game);
    case BoardId::Daredevil: return new Board_Daredevil(game);
    case BoardId::TheRopes: return new Board_TheRopes(game);
    case BoardId::MysteriousForces: return new Board_MysteriousForces(game);
    case BoardId::Bombed: return new Board_Bombed(game);
    case BoardId::BallsOfSteel: return new Board_BallsOfSteel(game);
    case BoardId::Fire: return new Board_Fire(game);
    case BoardId::HotHail: return new Board_HotHail(game);
    case BoardId::Sauna: return new Board_Sauna(game);
    // Daredevil2, Daredevil3 and Daredevil4 each get a case and a class of their own, separate
    // from Board_Daredevil.
    case BoardId::Daredevil2: return new Board_Daredevil2(game);
    case BoardId::Heavy: return new Board_Heavy(game);
    case BoardId::MostlyHarmless: return new Board_MostlyHarmless(game);
    case BoardId::Spotlight: return new Board_Spotlight(game);
    case BoardId::RubbleRouser: return new Board_RubbleRouser(game);
    case BoardId::RATM: return new Board_RATM(game);
    case BoardId::Elevators: return new Board_Elevators(game);
    case BoardId::TheWinds: return new Board_TheWinds(game);
    case BoardId::Daredevil3: return new Board_Daredevil3(game);
    case BoardId::ItsSpreading: return new Board_ItsSpreading(game);
    case BoardId::Reptilia: return new Board_Reptilia(game);
    case BoardId::Barrels: return new Board_Barrels(game);
    case BoardId::SendInTheClones: return new Board_SendInTheClones(game);
    case BoardId::FreezerBurn: return new Board_FreezerBurn(game);
    case BoardId::TheRescue: return new Board_TheRescue(game);
    case BoardId::CopyCat: return new Board_CopyCat(game);
    case BoardId::Daredevil4: return new Board_Daredevil4(game);
    case BoardId::Monsoon: return new Board_Monsoon(game);
    case BoardId::VanishingAct: return new Board_VanishingAct(game);
    case BoardId::Phages: return new Board_Phages(game);
    case BoardId::SmartDarts: return new Board_SmartDarts(game);
    case BoardId::Shakedown: return new Board_Shakedown(game);
    case BoardId::Turrets: return new Board_Turrets(game);
    case BoardId::Mothership: return new Board_Mothership(game);
    case BoardId::Showdown: return new Board_Showdown(game);
    // Any id without a case, whether it is out of range or a BoardId that simply has no case here,
    // comes back as null rather than as a failure of any other kind. The caller has to test for
    // null before using the board. A new board therefore needs its id, its row in the board table
    // and a case in this switch; leaving out the case makes the id quietly give no board.
    default: return nullptr;
    }
}
