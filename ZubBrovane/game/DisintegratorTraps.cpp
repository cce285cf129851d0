// DisintegratorTraps: finding the trap a bomb keys, and its cuts and beams.
#include "game/DisintegratorTraps.h"

#include <algorithm>

#include "effects/Animator_DisintegratorBeam.h"
#include "game/Board.h"

// One sprung flag per trap, all clear at the start, so the two vectors stay the same length and
// share indices.
DisintegratorTraps::DisintegratorTraps(std::vector<DisintegratorTrap> traps)
    : mTraps(std::move(traps)), mSprung(mTraps.size(), false)
{}

int DisintegratorTraps::Spring(Board& board, Point bomb)
{
    for (size_t i = 0; i < mTraps.size(); ++i)
    {
        const DisintegratorTrap& trap = mTraps[i];
        // A trap already sprung, or one whose bomb list lacks this exact point, is passed over.
        if (mSprung[i] ||
            std::find(trap.mBombs.begin(), trap.mBombs.end(), bomb) == trap.mBombs.end())
            continue;
        for (const TrapCut& cut : trap.mCuts)
        {
            switch (cut.mKind)
            {
            // A whole cut uses only the area's corner, truncated to whole pixels.
            case TrapCut::Whole: board.Disintegrate(int(cut.mArea.mX), int(cut.mArea.mY)); break;
            case TrapCut::Band1: board.Disintegrate1(cut.mArea); break;
            case TrapCut::Band2: board.Disintegrate2(cut.mArea); break;
            }
        }
        for (const TrapBeam& beam : trap.mBeams)
            board.mFrontEffects += new Animator_DisintegratorBeam(&board, beam.mFrom, beam.mTo);
        mSprung[i] = true;
        // Stops at the first match, so one call springs at most one trap.
        return int(i);
    }
    return -1;
}
