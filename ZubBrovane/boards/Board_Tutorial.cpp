// Board_Tutorial: the demonstration's fourteen steps, the controls each step gives its
// hero, and the lesson texts.
#include "boards/Board_Tutorial.h"

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "boards/ZubBrovaneTutor.h"
#include "game/Game.h"

namespace {

// Step 1: a first leg to the right, then six legs to and fro, the first five ending in a jump.
constexpr int kFirstLeg = 50;
// Each later leg lasts 100 updates. mStepTimer starts at 6 and drops at the end of each leg, so
// the step ends when it goes below 0. That gives the first leg plus six more.
constexpr int kLeg = 100;
constexpr int kLegsAfterFirst = 6;
// A leg ends in a jump only while mStepTimer is at least 2. That covers the legs run at 6, 5, 4, 3
// and 2: the first leg and the next four.
constexpr int kLastJumpingLeg = 2;
// Step 3: he walks left to the bombs' end of the floor.
constexpr float kWalkLeftEnd = 91.666664f;
// Step 5: he runs right, jumps for the chain once, and the lesson ends above the chain.
constexpr float kChainRunEnd = 239.99998f;
constexpr float kChainJumpX = 124.99999f;
constexpr float kChainLessonEnd = 141.66666f;
// Step 7: down the rope from the high floor, jump off near its foot, run to the right end.
constexpr float kRopeDownAbove = 175.0f;
constexpr float kRopeJumpBelow = 258.33331f;
constexpr float kRopeJumpHoldLeft = 358.0f;
constexpr int kRopeGrabDelay = 100;
constexpr float kRopeLessonEnd = 696.6666f;
// Step 9: energized with the cannon, he fires left once the wait is over.
constexpr int kFireWait = 75;
constexpr int kFireLesson = 300;
// Step 11: he aims up, rests, then aims down.
constexpr int kAimUpUntil = 100;
constexpr int kAimDownAfter = 174;
constexpr int kAimLesson = 299;
// Step 13: the cannon goes, he climbs down and walks home to the middle.
constexpr int kHomeWait = 150;
constexpr float kHomeX = 400.0f;
constexpr float kLowFloor = 306.66666f;

// The lessons' lines, each centred at x 400 with its top at y.
constexpr float kTextX = 400.0f;
struct TextLine
{
    const char* mText;
    float mY;
};
struct Lesson
{
    int mStep;
    // A lesson given fewer than four lines leaves the rest value-initialized, with a null mText,
    // and Draw skips those.
    TextLine mLines[4];
};
// The rows are in thirds of a pixel; kRow3, for example, is about 208.33.
constexpr float kRow1 = 500.0f / 3.0f;
constexpr float kRow2 = 550.0f / 3.0f;
constexpr float kRow3 = 625.0f / 3.0f;
constexpr float kRow4 = 675.0f / 3.0f;
constexpr float kRow5 = 725.0f / 3.0f;
constexpr float kRow6 = 775.0f / 3.0f;
const Lesson kLessons[] = {
    {1,
     {{"MOVE ZUB BROVANE", kRow1},
      {"WITH THE ARROW KEYS.", kRow2},
      {"JUMP BY PRESSING", kRow3},
      {"THE SPACE BAR.", kRow4}}},
    {3, {{"DEFUSE BOMBS TO", kRow3}, {"SCORE POINTS AND", kRow4}, {"CLEAR THE LEVEL.", kRow5}}},
    {5, {{"ZUB WILL GRAB", kRow3}, {"AND CLIMB CHAINS", kRow4}, {"AUTOMATICALLY.", kRow5}}},
    {7, {{"SLIDE DOWN ROPES", kRow3}, {"BY PUSHING THE", kRow4}, {"DOWN ARROW.", kRow5}}},
    {9,
     {{"IF ZUB HAS A", kRow3},
      {"WEAPON, FIRE IT", kRow4},
      {"BY HOLDING THE", kRow5},
      {"SPACE BAR", kRow6}}},
    {11, {{"YOU CAN AIM YOUR", kRow3}, {"WEAPON WITH THE", kRow4}, {"ARROW KEYS.", kRow5}}},
    {13, {{"DEFUSE ALL THE", kRow3}, {"BOMBS BEFORE TIME", kRow4}, {"RUNS OUT!", kRow5}}},
};

// Hold only marks the control as held. Press also marks it as changed this update, like a fresh
// key press.
void Hold(ZubBrovane* hero, int control)
{
    hero->mControls.mHeld[control] = true;
}

void Press(ZubBrovane* hero, int control)
{
    hero->mControls.mHeld[control] = true;
    hero->mControls.mChanged[control] = true;
}

} // namespace

Board_Tutorial::Board_Tutorial(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Tutorial);
}

// Every new hero is a tutor with its speed fixed at kHeroSpeed.
void Board_Tutorial::MakeNewZub()
{
    auto* hero = new ZubBrovaneTutor(this);
    hero->mKeepSpeed = true;
    hero->mSpeedFactor = kHeroSpeed;
    SendHero(hero);
}

void Board_Tutorial::MouseDown(int, int, int button)
{
    if (button == MouseButton::Left)
        mGame->PressPlayNow();
}

void Board_Tutorial::Update()
{
    Board::Update();
    UpdateStep();
}

// Clearing mStepStarted lets the next step's first update run its own setup.
void Board_Tutorial::NextStep(int step, int timer)
{
    mStep = step;
    mStepTimer = timer;
    mStepStarted = false;
}

// Step 3 ends left of x 91.67. Step 5 ends once the hero is above y 141.67 and off the chain. Step
// 7 ends at x 696.67 or more. Every other step, even ones included, rests.
void Board_Tutorial::UpdateStep()
{
    switch (mStep)
    {
    case 1: UpdateWalking(); break;
    case 3:
        if (mHero && mHero->mPos.mX < kWalkLeftEnd)
            NextStep(4, kRest);
        break;
    case 5:
        if (mHero && mHero->mPos.mY < kChainLessonEnd && mHero->mMode != HeroMode::Chain)
            NextStep(6, kRest);
        break;
    case 7:
        if (mHero && mHero->mPos.mX >= kRopeLessonEnd)
            NextStep(8, kRest);
        break;
    case 9: UpdateFiring(); break;
    case 11: UpdateAiming(); break;
    case 13: UpdateLastLesson(); break;
    default: Rest(); break;
    }
}

// The even steps: a pause without text before the next lesson.
void Board_Tutorial::Rest()
{
    if (--mStepTimer > 0)
        return;
    // Step 0 is the rest after the last lesson, so the demonstration starts over with the walking.
    if (mStep == 0)
    {
        NextStep(1, kLegsAfterFirst);
        mWalkDir = 1;
        mLegTimer = kFirstLeg;
        return;
    }
    NextStep(mStep + 1, kRest);
}

void Board_Tutorial::UpdateWalking()
{
    // The leg timer runs out first. It then turns the hero around, starts a 100-update leg and
    // counts down the legs left.
    if (--mLegTimer > 0)
        return;
    mWalkDir = -mWalkDir;
    mLegTimer = kLeg;
    if (--mStepTimer < 0)
        NextStep(2, kRest);
}

void Board_Tutorial::UpdateFiring()
{
    // The first update gives the hero energy and the cannon. It sets a 75-update wait before
    // firing and a lesson of 300 further updates. mStepTimer keeps dropping below 0, which is what
    // SteerFiring checks.
    if (!mStepStarted)
    {
        mStepStarted = true;
        if (mHero)
        {
            mHero->GoEnergizeMode();
            mHero->mHasCannon = true;
        }
        mStepTimer = kFireWait;
        mStepDuration = kFireLesson;
        return;
    }
    --mStepTimer;
    if (--mStepDuration == 0)
        NextStep(10, kRest);
}

void Board_Tutorial::UpdateAiming()
{
    if (!mStepStarted)
    {
        mStepStarted = true;
        mStepTimer = 0;
    }
    // The timer reads 1 on the first update, and the lesson ends when it passes 299, after 300
    // updates.
    if (++mStepTimer > kAimLesson)
        NextStep(12, kRest);
}

void Board_Tutorial::UpdateLastLesson()
{
    if (!mStepStarted)
    {
        mStepStarted = true;
        if (mHero)
        {
            mHero->GoEnergizeMode();
            mHero->mHasCannon = false;
            mStartY = mHero->mPos.mY;
        }
        mStepTimer = kHomeWait;
    }
    --mStepTimer;
    // Without a hero the lesson waits. Otherwise, once the 150 updates are over and he is at or
    // left of x 400, he is set to exactly 400 and the long rest begins.
    if (mStepTimer > 0 || !mHero || mHero->mPos.mX > kHomeX)
        return;
    mHero->mPos.mX = kHomeX;
    NextStep(0, kRepeatRest);
}

void Board_Tutorial::GetControls(ZubBrovane* hero)
{
    // A hero in a ship, or a step beyond the lessons, gets no controls from here.
    if (hero->mInShip || mStep >= kSteps)
        return;
    switch (mStep)
    {
    case 1: SteerWalking(hero); break;
    case 3:
        Hold(hero, Control::Left);
        Hold(hero, Control::Up);
        break;
    case 5: SteerChain(hero); break;
    case 7: SteerRope(hero); break;
    case 9: SteerFiring(hero); break;
    case 11: SteerAiming(hero); break;
    case 13: SteerHome(hero); break;
    default: break;
    }
}

void Board_Tutorial::SteerWalking(ZubBrovane* hero)
{
    Hold(hero, mWalkDir > 0 ? Control::Right : Control::Left);
    // The jump comes when the leg timer reads 1, on the leg's last update.
    if (mLegTimer == 1 && mStepTimer >= kLastJumpingLeg)
        hero->GoJumpMode(false, true);
}

void Board_Tutorial::SteerChain(ZubBrovane* hero)
{
    if (hero->mPos.mX < kChainRunEnd)
        Hold(hero, Control::Right);
    // mStepStarted marks the single jump, made the first time he is right of x 125.
    if (mStepStarted || !(hero->mPos.mX > kChainJumpX))
        return;
    mStepStarted = true;
    hero->GoJumpMode(false, true);
}

void Board_Tutorial::SteerRope(ZubBrovane* hero)
{
    Hold(hero, Control::Right);
    if (hero->mPos.mY < kRopeDownAbove)
        Hold(hero, Control::Down);
    // Below y 258.33 he holds jump while left of x 358. The first such update also jumps him off
    // and sets his rope grab delay to 100.
    if (!(hero->mPos.mY > kRopeJumpBelow))
        return;
    if (hero->mPos.mX < kRopeJumpHoldLeft)
        Hold(hero, Control::Jump);
    if (mStepStarted)
        return;
    mStepStarted = true;
    hero->GoJumpMode(false, true);
    hero->mRopeGrabDelay = kRopeGrabDelay;
}

void Board_Tutorial::SteerFiring(ZubBrovane* hero)
{
    if (mStepTimer > 0)
        return;
    Hold(hero, Control::Left);
    Press(hero, Control::Jump);
}

void Board_Tutorial::SteerAiming(ZubBrovane* hero)
{
    // Up fires through timer 100, and down fires from 175 on. From 101 to 174 he rests.
    if (mStepTimer <= kAimUpUntil)
        Hold(hero, Control::Up);
    else if (mStepTimer > kAimDownAfter)
        Hold(hero, Control::Down);
    else
        return;
    Hold(hero, Control::Left);
    Press(hero, Control::Jump);
}

void Board_Tutorial::SteerHome(ZubBrovane* hero)
{
    Hold(hero, Control::Down);
    // Down is always held. Left is held only on the starting floor (y equal to mStartY) or below y
    // 306.67, not while climbing between them.
    if (hero->mPos.mY == mStartY || hero->mPos.mY > kLowFloor)
        Hold(hero, Control::Left);
}

void Board_Tutorial::Draw()
{
    Board::Draw();
    for (const Lesson& lesson : kLessons)
    {
        // Every line of the lesson for the current step is drawn, and rest steps match none.
        if (lesson.mStep != mStep)
            continue;
        for (const TextLine& line : lesson.mLines)
            if (line.mText)
                mApp->mFont15.Center(line.mText, kTextX, line.mY);
    }
}
