// Board_RATM: the robots at their posts, the wake-up on every bomb taken, the turning apart,
// the search lights and the jump bonus.
#include "boards/Board_RATM.h"

#include "ZubBrovaneApp.h"
#include "actors/KillBot.h"
#include "boards/BoardTable.h"
#include "core/Math.h"

namespace {

const Point kPosts[] = {Point(185.0f, 100.0f), Point(600.0f, 100.0f), Point(270.0f, 400.0f)};

// Two lights from the floor's corners, and a larger one hanging from the ceiling.
std::vector<TrackLight> Lights()
{
    return {
        {Point(120.0f, 510.0f), 25.0f, 40.0f, 5.0f},
        {Point(680.0f, 510.0f), -25.0f, 40.0f, 6.0f},
        {Point(400.0f, 20.0f), 180.0f, 10.0f, 2.5f, 1.5f},
    };
}

} // namespace

// Robots are made in kPosts order, so each robot's mIndex is the index of its post: 0 and 1 on the
// upper row, 2 lower down.
Board_RATM::Board_RATM(Game* game) : Board(game), mTrackLights(Lights())
{
    SetUpBoard(*this, BoardId::RATM);
    for (const Point& post : kPosts)
    {
        auto* robot = new KillBot();
        robot->mBoard = this;
        robot->mPos = post;
        robot->mIndex = int(mKillBots.size());
        robot->mSquad = &mKillBots;
        robot->mVoices = &mVoices;
        mKillBots.push_back(robot);
        mBackEffects += robot;
    }
    mVoices.Load();
}

const char* Board_RATM::Name()
{
    return BoardEntryOf(BoardId::RATM).mName;
}

void Board_RATM::GotBomb(Bomb*)
{
    // The alarm line is spoken once per bomb, and only when at least one robot is idle. The check
    // runs before any robot is told of the bomb, so it sees the states from before the wake-up.
    for (const KillBot* robot : mKillBots)
    {
        if (robot->mState == RobotState::Idle)
        {
            mVoices.SayDefuse();
            break;
        }
    }
    for (KillBot* robot : mKillBots)
        robot->GotBomb();
}

void Board_RATM::Update()
{
    Board::Update();
    TurnApart();
    mJumpBonus.Update(*this, std::vector<Robot*>(mKillBots.begin(), mKillBots.end()));
}

void Board_RATM::TurnApart()
{
    if (mTurnCooldown > 0)
    {
        --mTurnCooldown;
        return;
    }
    for (KillBot* a : mKillBots)
    {
        for (const KillBot* b : mKillBots)
        {
            // A pair exactly 60 pixels apart still counts, because only a distance above
            // kTurnApart skips it.
            if (a == b || a->mState != RobotState::Run || b->mState != RobotState::Run ||
                a->mFacing != b->mFacing ||
                gMath.Distance(a->mPos.mX, a->mPos.mY, b->mPos.mX, b->mPos.mY) > kTurnApart)
                continue;
            // Only one robot of a pair turns. If robot 0 flips from facing 1 to 0, robot 1 (still
            // facing 1) no longer matches it when the outer loop reaches it. Other pairs are still
            // checked in the same update; the cooldown only holds off the next 100 updates.
            a->mFacing = 1 - a->mFacing;
            mTurnCooldown = kTurnCooldown;
        }
    }
}

void Board_RATM::DrawOverlay()
{
    // The lights use the app's update count as their clock and are drawn beneath the board's own
    // overlay.
    mTrackLights.Draw(mApp->mUpdateCount);
    Board::DrawOverlay();
}
