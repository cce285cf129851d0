// Board_Haywire: the robots, the alarm on every bomb taken, the message typed into the
// background monitor, the search lights and the jump bonus.
#include "boards/Board_Haywire.h"

#include "ZubBrovaneApp.h"
#include "actors/SecurityBot.h"
#include "boards/BoardTable.h"
#include "gfx/Graphics.h"

namespace {

// The message: where each of its three lines starts on the monitor, the cursor x past which
// it is complete, and the pause before the next line (after the last, before the wipe).
struct MessageLine
{
    Point mStart;
    float mEnd;
    int mPause;
};
const MessageLine kLines[3] = {
    {Point(80.0f, 98.0f), 147.0f, 100},
    {Point(80.0f, 109.0f), 152.0f, 50},
    {Point(81.0f, 126.0f), 141.0f, 300},
};
// The message picture's top-left corner; each line shows through a clip 10 px high.
const Point kMessageAt(83.0f, 96.0f);
constexpr float kLineHeight = 10.0f;
// The status light and the cursor are small blocks of this size.
constexpr float kBlockWidth = 5.0f;
constexpr float kBlockHeight = 7.0f;
const Point kStatusLight(170.0f, 43.0f);
// The monitor's ink, a dark blue.
const Color kInk(0.0f, 0.0f, 0.44f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The search lights: two from below and the sides, one from the right wall.
std::vector<TrackLight> Lights()
{
    return {
        {Point(252.0f, 494.0f), 25.0f, 40.0f, 5.0f},
        {Point(34.0f, 132.0f), 135.0f, 40.0f, 6.0f},
        {Point(723.0f, 183.0f), -135.0f, 40.0f, 4.5f},
    };
}

} // namespace

Board_Haywire::Board_Haywire(Game* game) : Board(game), mTrackLights(Lights())
{
    SetUpBoard(*this, BoardId::Haywire);
    mBlinks[0].mPeriod = kStatusBlinkPeriod;
    mBlinks[1].mPeriod = kCursorBlinkPeriod;
    const Point posts[2] = {Point(kRobot0X, kRobot0Y), Point(kRobot1X, kRobot1Y)};
    for (int i = 0; i < 2; ++i)
    {
        mSecurityBots[i] = std::make_unique<SecurityBot>();
        SecurityBot& robot = *mSecurityBots[i];
        robot.mBoard = this;
        robot.mPos = posts[i];
        robot.mVoices = &mVoices;
        robot.Initialize(i + 1);
        mActors += &robot;
    }
    mVoices.Load();
    // Loading the voices and the light is not made up by extra updates.
    mApp->RecoverTime();
}

Board_Haywire::~Board_Haywire()
{
    for (auto& robot : mSecurityBots)
        mActors -= robot.get();
}

const char* Board_Haywire::Name()
{
    return BoardEntryOf(BoardId::Haywire).mName;
}

void Board_Haywire::GotBomb(Bomb*)
{
    const bool bothMoving = mSecurityBots[0]->mState != RobotState::Idle &&
        mSecurityBots[1]->mState != RobotState::Idle;
    if (!bothMoving)
        mVoices.SayDefuse();
    for (auto& robot : mSecurityBots)
        robot->Alert();
}

void Board_Haywire::Update()
{
    Board::Update();
    TypeMessage();
    mJumpBonus.Update(*this, {mSecurityBots[0].get(), mSecurityBots[1].get()});
}

void Board_Haywire::TypeMessage()
{
    if (--mTypeDelay > 0)
        return;
    if (mNextLine)
        StartNextLine();
    mTypeDelay = 0;
    mCursor.mX += 1.0f;
    mMessageWidth[mMessageLine] += 1.0f;
    const MessageLine& line = kLines[mMessageLine];
    if (mCursor.mX > line.mEnd)
    {
        mTypeDelay = line.mPause;
        mNextLine = true;
    }
}

void Board_Haywire::StartNextLine()
{
    if (++mMessageLine > 2)
    {
        for (float& width : mMessageWidth)
            width = 0.0f;
        mMessageLine = 0;
    }
    mNextLine = false;
    mCursor = kLines[mMessageLine].mStart;
}

void Board_Haywire::DrawBackground()
{
    gG.SetColor(kInk);
    if (mBlinks[0].mOn)
        gG.FillRect(kStatusLight.mX, kStatusLight.mY, kBlockWidth, kBlockHeight);
    if (mBlinks[1].mOn)
        gG.FillRect(mCursor.mX, mCursor.mY, kBlockWidth, kBlockHeight);
    gG.PushClip();
    for (int i = 0; i < 3; ++i)
    {
        gG.Clip(kLines[i].mStart.mX, kLines[i].mStart.mY, mMessageWidth[i], kLineHeight);
        mApp->mBackgroundHaywireMessage.Draw(kMessageAt.mX, kMessageAt.mY);
    }
    gG.PopClip();
    gG.SetColor(kWhite);
}

void Board_Haywire::DrawOverlay()
{
    mTrackLights.Draw(mApp->mUpdateCount);
    Board::DrawOverlay();
}
