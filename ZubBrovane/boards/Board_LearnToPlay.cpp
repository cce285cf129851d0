// Board_LearnToPlay: the two traps with their cut points and beams, and the hero's lines.
#include "boards/Board_LearnToPlay.h"

#include <algorithm>

#include "boards/BoardTable.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bomb.h"
#include "game/Game.h"

namespace {

// Each keyed bomb cuts one of the two walls in the middle under a beam from its side of the
// screen.
std::vector<DisintegratorTrap> Traps()
{
    return {
        {{Point(202.0f, 297.0f)},
         {{TrapCut::Whole, Rect(370.0f, 219.0f, 0.0f, 0.0f)}},
         {{Point(-50.0f, 216.0f), Point(360.0f, 219.0f)}}},
        {{Point(595.0f, 297.0f)},
         {{TrapCut::Whole, Rect(429.0f, 219.0f, 0.0f, 0.0f)}},
         {{Point(850.0f, 216.0f), Point(439.0f, 219.0f)}}},
    };
}

// The hero's lines once he has seen a trap.
const char* const kSpeech = "\t\t\t\t\t\t\t\t\t\tSay(\"Zub\",\"A Disintegrator Trap!\");"
                            "\t\t\t\t\tSay(\"Zub\",\"I'd better be careful!\");"
                            "\t\t\t\tEnd();\t\t\t\t\t\t\t\t\t\t\t\t\t";

} // namespace

Board_LearnToPlay::Board_LearnToPlay(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::LearnToPlay);
}

const char* Board_LearnToPlay::Name()
{
    return BoardEntryOf(BoardId::LearnToPlay).mName;
}

void Board_LearnToPlay::GotBomb(Bomb* bomb)
{
    if (mTraps.Spring(*this, bomb->mPos) < 0 || mSpeechStarted)
        return;
    mSpeechStarted = true;
    mSpeechCountdown = kSpeechDelay;
}

void Board_LearnToPlay::Update()
{
    Board::Update();
    if (--mSpeechCountdown == 0)
        mGame->SpeakScript(kSpeech);
    mSpeechCountdown = std::max(mSpeechCountdown, kSpeechFloor);
}
