// Board_LearnToPlay: the two traps with their cut points and beams, and the hero's lines.
#include "boards/Board_LearnToPlay.h"

#include <algorithm>

#include "boards/BoardTable.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bomb.h"
#include "game/Game.h"

namespace {

// A keyed bomb, the pixel whose piece the trap cuts, and the beam that shoots in from the
// side of the screen to it.
struct Trap
{
    Point mBomb;
    Point mCut;
    Point mBeamFrom;
    Point mBeamTo;
};

const Trap kTraps[] = {
    {{202.0f, 297.0f}, {370.0f, 219.0f}, {-50.0f, 216.0f}, {360.0f, 219.0f}},
    {{595.0f, 297.0f}, {429.0f, 219.0f}, {850.0f, 216.0f}, {439.0f, 219.0f}},
};

// The hero's lines once he has seen a trap.
const char* const kSpeech = "\t\t\t\t\t\t\t\t\t\tSay(\"Zub\",\"A Disintegrator Trap!\");"
                            "\t\t\t\t\tSay(\"Zub\",\"I'd better be careful!\");"
                            "\t\t\t\tEnd();\t\t\t\t\t\t\t\t\t\t\t\t\t";

} // namespace

Board_LearnToPlay::Board_LearnToPlay(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::LearnToPlay);
}

const char* Board_LearnToPlay::Name()
{
    return BoardEntryOf(BoardId::LearnToPlay).mName;
}

void Board_LearnToPlay::GotBomb(Bomb* bomb)
{
    for (const Trap& trap : kTraps)
    {
        if (!(bomb->mPos == trap.mBomb))
            continue;
        Disintegrate(int(trap.mCut.mX), int(trap.mCut.mY));
        mFrontEffects += new Animator_DisintegratorBeam(this, trap.mBeamFrom, trap.mBeamTo);
        if (mSpeechStarted)
            return;
        mSpeechStarted = true;
        mSpeechCountdown = kSpeechDelay;
        return;
    }
}

void Board_LearnToPlay::Update()
{
    Board::Update();
    if (--mSpeechCountdown == 0)
        mGame->SpeakScript(kSpeech);
    mSpeechCountdown = std::max(mSpeechCountdown, kSpeechFloor);
}
