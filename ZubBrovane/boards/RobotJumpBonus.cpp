// RobotJumpBonus: the test of the hero's feet against each running robot, and the payment.
#include "boards/RobotJumpBonus.h"

#include "actors/Robot.h"
#include "core/Math.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"

// Arming comes before paying, so the countdown starts in the update that arms it: armed in update
// n, the count runs 49 down to 0 and the bonus is paid in update n+49.
void RobotJumpBonus::Update(Board& board, const std::vector<Robot*>& robots)
{
    Arm(board, robots);
    Pay(board);
}

void RobotJumpBonus::Arm(Board& board, const std::vector<Robot*>& robots)
{
    ZubBrovane* hero = board.HeroInPlay();
    // While a bonus is pending nothing rearms it, so a jump that crosses several running robots,
    // or one robot over several updates, pays once.
    if (mJumpBonusPending || !hero || hero->mMode != HeroMode::Jump)
        return;
    const Point feet = hero->mPos + Point(0.0f, kFeetBelow);
    for (const Robot* robot : robots)
    {
        if (robot->mState != RobotState::Run)
            continue;
        if (gMath.EllipseIntersect(feet, Point(kFeetRadius, kFeetRadius), robot->mPos,
                                   Point(kBodyX, kBodyY)))
        {
            mJumpBonusPending = true;
            mJumpBonusTime = kDelay;
        }
    }
}

void RobotJumpBonus::Pay(Board& board)
{
    if (!mJumpBonusPending)
        return;
    ZubBrovane* hero = board.HeroInPlay();
    if (!hero)
    {
        // A hero who leaves play before the countdown ends loses the pending bonus.
        mJumpBonusPending = false;
        return;
    }
    if (--mJumpBonusTime > 0)
        return;
    mJumpBonusPending = false;
    Bonus::Award(hero, ResourceId::BonusBonus, kTimeBonus, kScoreBonus);
}
