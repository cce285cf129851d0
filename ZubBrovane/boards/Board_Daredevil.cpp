// Board_Daredevil and its sequels: the four fuse tables, the lighting by table and the
// late-catch bonus.
#include "boards/Board_Daredevil.h"

#include "boards/BoardTable.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"

namespace {

// Each table in the order the board tests its rows.
const std::vector<Board_Daredevil::LitBomb> kFuses8 = {
    {{476, 245}, 748},  {{346, 51}, 910},   {{543, 51}, 991},   {{320, 147}, 1180},
    {{179, 151}, 1261}, {{255, 51}, 1450},  {{100, 51}, 1531},  {{477, 147}, 1801},
    {{619, 151}, 1882}, {{565, 250}, 2044}, {{752, 167}, 2152}, {{233, 251}, 2476},
    {{566, 362}, 2773}, {{673, 362}, 2816}, {{322, 245}, 3037}, {{232, 362}, 3124},
    {{125, 362}, 3232}, {{46, 167}, 3448},  {{452, 51}, 3664},  {{698, 51}, 3718},
};

// Used by Board_Daredevil2: each row is a bomb's position and the fuse it is given. Two rows share
// 2422, so those two bombs get the same fuse.
const std::vector<Board_Daredevil::LitBomb> kFuses16 = {
    {{622, 219}, 640},  {{724, 383}, 802},  {{557, 383}, 807},  {{202, 302}, 996},
    {{557, 137}, 1288}, {{240, 137}, 1450}, {{178, 219}, 1504}, {{124, 302}, 1558},
    {{152, 383}, 1585}, {{20, 472}, 1693},  {{179, 472}, 1774}, {{94, 472}, 1882},
    {{256, 472}, 1936}, {{241, 383}, 2098}, {{595, 302}, 2422}, {{674, 302}, 2422},
    {{646, 383}, 2476}, {{73, 383}, 2746},  {{776, 472}, 3124}, {{704, 472}, 3145},
    {{619, 472}, 3167}, {{541, 472}, 3194},
};

// Used by Board_Daredevil3.
const std::vector<Board_Daredevil::LitBomb> kFuses24 = {
    {{202, 326}, 200}, {{540, 475}, 495},  {{759, 475}, 594},  {{648, 475}, 649},
    {{593, 326}, 920}, {{744, 271}, 1009}, {{398, 216}, 1189}, {{315, 134}, 1258},
    {{122, 78}, 1350}, {{48, 271}, 1654},  {{484, 134}, 1891}, {{667, 78}, 1977},
    {{447, 42}, 2254}, {{350, 42}, 2290},  {{729, 380}, 2762}, {{258, 475}, 3102},
    {{39, 475}, 3201}, {{150, 475}, 3260}, {{50, 380}, 3688},
};

// Used by Board_Daredevil4.
const std::vector<Board_Daredevil::LitBomb> kFuses32 = {
    {{399, 461}, 300},  {{167, 440}, 407},  {{99, 465}, 438},   {{167, 293}, 633},
    {{293, 277}, 692},  {{441, 344}, 761},  {{632, 440}, 854},  {{699, 465}, 886},
    {{703, 173}, 1179}, {{511, 114}, 1280}, {{441, 55}, 1312},  {{357, 55}, 1350},
    {{287, 114}, 1386}, {{139, 36}, 1543},  {{358, 203}, 1681}, {{357, 344}, 1828},
    {{19, 318}, 2100},  {{95, 174}, 2272},  {{440, 203}, 2451}, {{505, 277}, 2492},
    {{632, 293}, 2549}, {{779, 318}, 2677}, {{658, 36}, 3012},  {{727, 36}, 3042},
};

} // namespace

Board_Daredevil::Board_Daredevil(Game* game) : Board(game)
{
    Prepare(BoardId::Daredevil, kFuses8);
}

// The sequels build board 8 first, so that their play draws the same random numbers as
// board 8's set-up left behind, and then replace its level with their own.
Board_Daredevil2::Board_Daredevil2(Game* game) : Board_Daredevil(game)
{
    // Prepare runs again on the level the base constructor set up: this board's level takes its
    // place, and then this board's table lights the fuses.
    Prepare(BoardId::Daredevil2, kFuses16);
}

Board_Daredevil3::Board_Daredevil3(Game* game) : Board_Daredevil(game)
{
    Prepare(BoardId::Daredevil3, kFuses24);
}

Board_Daredevil4::Board_Daredevil4(Game* game) : Board_Daredevil(game)
{
    Prepare(BoardId::Daredevil4, kFuses32);
}

const char* Board_Daredevil::Name()
{
    return BoardEntryOf(BoardId::Daredevil).mName;
}

const char* Board_Daredevil2::Name()
{
    return BoardEntryOf(BoardId::Daredevil2).mName;
}

const char* Board_Daredevil3::Name()
{
    return BoardEntryOf(BoardId::Daredevil3).mName;
}

const char* Board_Daredevil4::Name()
{
    return BoardEntryOf(BoardId::Daredevil4).mName;
}

void Board_Daredevil::Prepare(int id, const std::vector<LitBomb>& fuses)
{
    // The level must be built before the walk below, which finds only bombs that are already among
    // the pieces.
    SetUpBoard(*this, id);
    // Every piece is checked. A bomb matches a row only by exact position, so a row whose position
    // matches no bomb lights nothing, and a bomb with no row keeps the fuse its level gave it.
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Bomb)
            continue;
        // The static_cast relies on every piece of type Bomb being a Bomb object.
        auto* bomb = static_cast<Bomb*>(piece);
        for (const LitBomb& row : fuses)
        {
            if (!(bomb->mPos == row.mPos))
                continue;
            bomb->mFuseLit = true;
            bomb->mFuse = row.mFuse;
            // The first matching row wins; a later row with the same position would never be read.
            break;
        }
    }
}

void Board_Daredevil::GotBomb(Bomb* bomb)
{
    // No bonus is paid unless the hero is in play.
    if (!HeroInPlay())
        return;
    // An unlit bomb never pays. A lit bomb pays when its fuse equals kLateCatchFuse, and one tick
    // more does not.
    if (!bomb->mFuseLit || bomb->mFuse > kLateCatchFuse)
        return;
    // The bonus goes to mHero, whom HeroInPlay has just shown to be in play.
    Bonus::Award(mHero, ResourceId::BonusBonus, kLateCatchTime, kLateCatchScore);
}
