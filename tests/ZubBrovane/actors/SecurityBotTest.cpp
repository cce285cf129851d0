// Security robots on small levels: the built-in routes leg by leg; standing at the first wait
// until alerted, then one leg per alert; runs that land exactly on their target, also when
// sent where they already stand; slides and climbs that end standing on the next floor and
// give back the slide hiss once; climbs without a usable ladder and levels without a floor
// that neither hang nor stall the route; the grab at its reach and only of a hero in play, the
// carry under the siren and the throw at the next wait, their lines dropped while another is
// spoken; the loops given back when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFake.h"
#include "BoardHarness.h"
#include "actors/RobotVoices.h"
#include "actors/SecurityBot.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"

namespace {

// Floors of the fixtures: the girder lines, and where a robot's centre stands on each.
constexpr float kUpper = 200.0f;
constexpr float kLower = 300.0f;
constexpr float kStandAbove = 29.0f;
constexpr float kLadderX = 400.0f;
// Put on a floor, not dropped: a robot dropped onto the ladder's column lands on its top.
const Point kOnUpperAtLadder(kLadderX, kUpper - kStandAbove);
const Point kOnLowerAtLadder(kLadderX, kLower - kStandAbove);

std::vector<LevelRecord> TwoFloors()
{
    return {
        {PieceType::Girder, "(100,200),(700,200)"},
        {PieceType::Girder, "(100,300),(700,300)"},
        {PieceType::Ladder, "(400,187),(400,300)"},
        {PieceType::Bomb, "(650,175)"},
    };
}

// A board holding the robots of a test, which its actor list owns.
struct Patrol
{
    explicit Patrol(const std::vector<LevelRecord>& level = TwoFloors(), int seed = 1)
        : mHarness(LevelText(level), seed)
    {}

    // A robot standing at `at` (settled in its first update) running `script`.
    SecurityBot& Add(Point at, const char* script)
    {
        auto* robot = new SecurityBot();
        robot->mBoard = mHarness.mBoard;
        robot->mPos = at;
        robot->mScript.SetCallback(robot);
        robot->mScript.SetStringSource(script);
        robot->mScript.Update();
        mHarness.mBoard->mActors += robot;
        return *robot;
    }
    // Steps until the robot stands again; the updates it took, or -1 after `limit`.
    int RunUntilStanding(SecurityBot& robot, int limit = 1000)
    {
        for (int i = 1; i <= limit; ++i)
        {
            mHarness.Step();
            if (robot.mState == RobotState::Idle)
                return i;
        }
        return -1;
    }
    ZubBrovaneApp& App() { return mHarness.mApp; }

    BoardHarness mHarness;
};

// The commands of a route between its waits, as "458 C 699" for RunTo(458), Climb(), RunTo(699).
std::vector<std::string> Legs(const char* script)
{
    struct Reader : Scripting::RScriptCallback
    {
        String RScript_EvaluateFunction(String name, int argc, String* argv) override
        {
            mScript.mYield = true;
            if (name == "Wait")
            {
                mLegs.emplace_back();
                return "0";
            }
            std::string& leg = mLegs.back();
            leg += leg.empty() ? "" : " ";
            if (name == "RunTo" && argc == 1)
                leg += std::string(argv[0]);
            else if (name == "Climb")
                leg += "C";
            else
            {
                leg += "R";
                mDone = true;
            }
            return "0";
        }
        Scripting::RScript mScript;
        std::vector<std::string> mLegs;
        bool mDone = false;
    } reader;
    reader.mScript.SetCallback(&reader);
    reader.mScript.SetStringSource(script);
    for (int i = 0; i < 100 && !reader.mDone; ++i)
        reader.mScript.Update();
    return reader.mLegs;
}

TEST(SecurityBot, TheBuiltInRoutesRunLegByLegBetweenTheirWaits)
{
    EXPECT_EQ(std::string(SecurityBot::kScript1).size(), 311u);
    EXPECT_EQ(std::string(SecurityBot::kScript2).size(), 263u);
    EXPECT_EQ(Legs(SecurityBot::kScript1),
              (std::vector<std::string>{"458 C 699 C 643", "699 C 426 C 371 C 511",
                                        "370 C 320 C 458 C 619 C 700", "620 C 362 R"}));
    EXPECT_EQ(Legs(SecurityBot::kScript2),
              (std::vector<std::string>{"320 C 423 C 675", "72 C 44 C 70", "47 C 151",
                                        "73 C 321 C 375", "321 C 94 R"}));
}

TEST(SecurityBot, ItStandsAtItsRoutesFirstWaitUntilAlerted)
{
    for (int route : {1, 2})
    {
        SCOPED_TRACE(route);
        Patrol p;
        auto* robot = new SecurityBot();
        robot->mBoard = p.mHarness.mBoard;
        robot->mPos = Point(300.0f, 250.0f);
        robot->Initialize(route);
        p.mHarness.mBoard->mActors += robot;
        EXPECT_EQ(robot->mScript.mHalt, 1);
        p.mHarness.Run(300);
        EXPECT_EQ(robot->mState, RobotState::Idle);
        EXPECT_EQ(robot->mPos.mX, 300.0f);
        EXPECT_NEAR(robot->mPos.mY, kLower - kStandAbove, 1.0f) << "settled onto the floor";
        robot->Alert();
        p.mHarness.Step();
        EXPECT_EQ(robot->mState, RobotState::Run) << "off on its first leg";
    }
    Patrol p;
    SecurityBot robot;
    robot.Initialize(3);
    EXPECT_EQ(robot.mScript.mCallback, nullptr) << "no such route";
}

struct RunCase
{
    const char* mName;
    float mFrom;
    float mTo;
    int mUpdates;
    int mFacing;
};

TEST(SecurityBot, ARunLandsExactlyOnItsTargetAt1875PixelsAnUpdate)
{
    const RunCase cases[] = {
        {"right, past the target", 200.0f, 300.0f, 54, 1},
        {"left, past the target", 200.0f, 150.0f, 27, 0},
        {"right, onto the target", 200.0f, 215.0f, 8, 1},
        {"already there", 200.0f, 200.0f, 1, -1},
    };
    for (const RunCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Patrol p;
        const std::string script = "Wait();RunTo(" + std::to_string(int(c.mTo)) + ");Wait();";
        SecurityBot& robot = p.Add(Point(c.mFrom, 250.0f), script.c_str());
        const int facing = robot.mFacing;
        p.mHarness.Step();
        robot.Alert();
        EXPECT_EQ(p.RunUntilStanding(robot), c.mUpdates);
        EXPECT_EQ(robot.mPos.mX, c.mTo);
        EXPECT_EQ(robot.mFacing, c.mFacing < 0 ? facing : c.mFacing);
        p.mHarness.Run(50);
        EXPECT_EQ(robot.mScript.mHalt, 1) << "waiting at the next wait";
        EXPECT_EQ(robot.mPos.mX, c.mTo);
    }
}

TEST(SecurityBot, SentWhereItAlreadyStandsItGoesOnWithItsRoute)
{
    Patrol p;
    SecurityBot& robot = p.Add(Point(200.0f, 250.0f), "Wait();RunTo(200);RunTo(260);Wait();");
    p.mHarness.Step();
    robot.Alert();
    p.mHarness.Run(60);
    EXPECT_EQ(robot.mPos.mX, 260.0f);
    EXPECT_EQ(robot.mState, RobotState::Idle);
    EXPECT_EQ(robot.mScript.mHalt, 1);
}

TEST(SecurityBot, AnAlertWhileItMovesIsForgotten)
{
    Patrol p;
    SecurityBot& robot =
        p.Add(Point(200.0f, 250.0f), "Wait();RunTo(300);Wait();RunTo(150);Wait();");
    p.mHarness.Step();
    robot.Alert();
    p.mHarness.Run(10);
    robot.Alert();
    p.mHarness.Run(200);
    EXPECT_EQ(robot.mPos.mX, 300.0f) << "it waits at its next wait for a new alert";
    robot.Alert();
    p.mHarness.Run(200);
    EXPECT_EQ(robot.mPos.mX, 150.0f);
}

struct SlideCase
{
    const char* mName;
    // The lower floor's line; the slide ends on the first or the second move of its last step.
    float mLower;
};

TEST(SecurityBot, ASlideDownEndsOnTheFloorBelowAndGivesBackItsHissOnce)
{
    const SlideCase cases[] = {{"floor at 300", 300.0f}, {"floor at 301", 301.0f}};
    for (const SlideCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string lower = std::to_string(int(c.mLower));
        Patrol p({
            {PieceType::Girder, "(100,200),(700,200)"},
            {PieceType::Girder, "(100," + lower + "),(700," + lower + ")"},
            {PieceType::Ladder, "(400,187),(400," + lower + ")"},
        });
        AudioLooper& hiss = p.App().mLoopRopeHissLow;
        // Someone else slides too; the robot must leave his use alone.
        hiss.Inc();
        SecurityBot& robot = p.Add(kOnUpperAtLadder, "Wait();Climb();Wait();");
        p.mHarness.Step();
        const float top = robot.mPos.mY;
        robot.Alert();
        p.mHarness.Step();
        EXPECT_EQ(robot.mState, RobotState::Climb);
        EXPECT_EQ(robot.mClimbDir, 1);
        EXPECT_EQ(hiss.mUsers, 2);
        const int updates = p.RunUntilStanding(robot);
        // 2.6 px an update from one standing height to the next.
        EXPECT_NEAR(float(updates + 1), (c.mLower - kUpper) / 2.6f, 1.0f);
        EXPECT_NEAR(robot.mPos.mY - top, c.mLower - kUpper, 1.0f);
        EXPECT_EQ(hiss.mUsers, 1) << "the robot's own use, and only that, is given back";
        p.mHarness.Run(20);
        EXPECT_NEAR(robot.mPos.mY, c.mLower - kStandAbove, 1.0f);
        EXPECT_EQ(robot.mScript.mHalt, 1);
        hiss.Dec();
    }
}

TEST(SecurityBot, AClimbUpEndsWithItsFeetOnTheGirderAbove)
{
    Patrol p;
    SecurityBot& robot = p.Add(kOnLowerAtLadder, "Wait();Climb();Wait();");
    p.mHarness.Step();
    const float bottom = robot.mPos.mY;
    robot.Alert();
    const int updates = p.RunUntilStanding(robot);
    // 1.7 px an update.
    EXPECT_NEAR(float(updates), (kLower - kUpper) / 1.7f, 1.0f);
    EXPECT_NEAR(bottom - robot.mPos.mY, kLower - kUpper, 1.0f);
    EXPECT_EQ(p.App().mLoopRopeHissLow.mUsers, 0) << "no hiss going up";
    const float standing = robot.mPos.mY;
    p.mHarness.Run(20);
    EXPECT_EQ(robot.mPos.mY, standing) << "it stands where the climb ended";
}

TEST(SecurityBot, AClimbWithoutAUsableLadderEndsAtOnceAndTheRouteGoesOn)
{
    struct Case
    {
        const char* mName;
        bool mLadderWithoutPoints;
    };
    for (const Case& c : {Case{"no ladder there", false}, Case{"a ladder without points", true}})
    {
        SCOPED_TRACE(c.mName);
        Patrol p;
        Ladder* ladder = nullptr;
        for (int i = 0; i < p.mHarness.mBoard->mPieces.mList.mCount; ++i)
        {
            auto* piece = static_cast<GameObject*>(p.mHarness.mBoard->mPieces.mList.mData[i]);
            if (piece->mType == PieceType::Ladder)
                ladder = static_cast<Ladder*>(piece);
        }
        ASSERT_NE(ladder, nullptr);
        // Still picked where it was, but with no points to climb from.
        if (c.mLadderWithoutPoints)
            ladder->mPoints.clear();
        const float x = c.mLadderWithoutPoints ? kLadderX : 250.0f;
        SecurityBot& robot =
            p.Add(Point(x, kLower - kStandAbove), "Wait();Climb();RunTo(500);Wait();");
        p.mHarness.Step();
        const float y = robot.mPos.mY;
        robot.Alert();
        p.mHarness.Step();
        EXPECT_EQ(robot.mState, RobotState::Idle) << "no climb";
        EXPECT_EQ(robot.mPos.mX, x);
        p.mHarness.Run(300);
        EXPECT_EQ(robot.mPos.mX, 500.0f) << "the route went on";
        EXPECT_EQ(robot.mPos.mY, y);
        EXPECT_EQ(p.App().mLoopRopeHissLow.mUsers, 0);
    }
}

TEST(SecurityBot, OnALevelWithoutFloorsItStopsAtThePagesBottomAndItsRouteNeverStalls)
{
    Patrol p(std::vector<LevelRecord>{});
    auto* robot = new SecurityBot();
    robot->mBoard = p.mHarness.mBoard;
    robot->mPos = Point(405.0f, 105.0f);
    robot->Initialize(1);
    p.mHarness.mBoard->mActors += robot;
    p.mHarness.Step();
    EXPECT_EQ(robot->mPos.mY, 600.0f - 21.0f) << "its feet at the bottom of the page";
    // Alerted at every wait, it runs its whole route twice: every run reaches its target
    // and every climb ends at once.
    const float targets[] = {458, 699, 643, 699, 426, 371, 511, 370, 320, 458, 619, 700, 620, 362};
    std::vector<float> seen;
    float last = robot->mTargetX;
    for (int i = 0; i < 20000 && seen.size() < 28; ++i)
    {
        if (robot->mState == RobotState::Idle)
            robot->Alert();
        p.mHarness.Step();
        if (robot->mState == RobotState::Run && robot->mTargetX != last)
        {
            last = robot->mTargetX;
            seen.push_back(last);
        }
    }
    ASSERT_EQ(seen.size(), 28u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], targets[i % 14]) << "run " << i;
}

// A hero in play standing on the lower floor at `x`, and a robot beside him.
struct GrabScene
{
    explicit GrabScene(float heroX = 400.0f)
    {
        p.mHarness.mBoard->mHeroStart = Point(heroX, kLower - 30.0f);
        EXPECT_TRUE(p.mHarness.ArriveHero());
        p.mHarness.Run(5);
        Hero()->mHasMoved = true;
    }
    ZubBrovane* Hero() { return p.mHarness.Hero(); }

    Patrol p;
};

struct GrabCase
{
    const char* mName;
    // The robot's place beside the hero, and whether it runs towards him.
    float mOffset;
    bool mRunning;
    bool mGrabs;
};

TEST(SecurityBot, ItGrabsAHeroWithinItsReachWhichGrowsWhileItRuns)
{
    const GrabCase cases[] = {
        {"standing, just within", 40.0f, false, true},
        {"standing, just beyond", 42.0f, false, false},
        {"running, just within", 48.0f, true, true},
        {"running, just beyond", 51.0f, true, false},
    };
    for (const GrabCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        GrabScene s;
        ZubBrovane* hero = s.Hero();
        const float heroX = hero->mPos.mX;
        const std::string script =
            c.mRunning ? "Wait();RunTo(" + std::to_string(int(heroX)) + ");Wait();" : "Wait();";
        SecurityBot& robot = s.p.Add(
            Point(heroX + c.mOffset + (c.mRunning ? 1.875f : 0.0f), 250.0f), script.c_str());
        if (c.mRunning)
            robot.Alert();
        s.p.mHarness.Step();
        EXPECT_EQ(robot.mCarrying, c.mGrabs);
        EXPECT_EQ(hero->mAlive, !c.mGrabs);
        EXPECT_EQ(s.p.App().mLoopSiren.mUsers, c.mGrabs ? 1 : 0);
    }
}

TEST(SecurityBot, OnlyAHeroInPlayOnABoardWithBombsIsGrabbed)
{
    struct Case
    {
        const char* mName;
        void (*mMake)(GrabScene&);
    };
    const Case cases[] = {
        {"energizing", [](GrabScene& s) { s.Hero()->GoEnergizeMode(); }},
        {"dying", [](GrabScene& s) { s.Hero()->mMode = HeroMode::Dying; }},
        {"hidden", [](GrabScene& s) { s.Hero()->mPresent = false; }},
        {"not moved yet", [](GrabScene& s) { s.Hero()->mHasMoved = false; }},
        {"no bombs left",
         [](GrabScene& s) {
             Board& board = *s.p.mHarness.mBoard;
             for (int i = board.mPieces.mList.mCount - 1; i >= 0; --i)
             {
                 auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
                 if (piece->mType == PieceType::Bomb)
                 {
                     board.mPieces -= piece;
                     delete piece;
                 }
             }
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        GrabScene s;
        c.mMake(s);
        SecurityBot& robot = s.p.Add(s.Hero()->mPos + Point(20.0f, 0.0f), "Wait();");
        s.p.mHarness.Step();
        EXPECT_FALSE(robot.mCarrying);
        EXPECT_EQ(s.p.App().mLoopSiren.mUsers, 0);
    }
}

TEST(SecurityBot, AGrabbedHeroIsCarriedAlongTheRouteAndThrownAtTheNextWait)
{
    GrabScene s(200.0f);
    ZubBrovane* hero = s.Hero();
    SecurityBot& robot = s.p.Add(hero->mPos + Point(30.0f, 0.0f), "Wait();RunTo(600);Wait();");
    s.p.mHarness.Step();
    ASSERT_TRUE(robot.mCarrying);
    EXPECT_FALSE(hero->mPresent);
    EXPECT_EQ(robot.mScript.mHalt, 0) << "the grab set it off";
    const int updates = s.p.RunUntilStanding(robot);
    ASSERT_GT(updates, 0);
    EXPECT_TRUE(robot.mCarrying) << "carried to the end of the run";
    EXPECT_EQ(s.p.App().mLoopSiren.mUsers, 1);
    s.p.mHarness.Step();
    EXPECT_FALSE(robot.mCarrying) << "thrown at the wait";
    EXPECT_TRUE(hero->mPresent);
    EXPECT_TRUE(hero->mDoomed);
    EXPECT_EQ(hero->mThrowSpeed, 1.5f) << "to the side it faces";
    EXPECT_EQ(robot.mThrowTime, 30);
    EXPECT_EQ(s.p.App().mLoopSiren.mUsers, 0);
    s.p.mHarness.Run(10);
    EXPECT_EQ(robot.mThrowTime, 20);
}

TEST(SecurityBot, ACarryWaitsForAHeroWhoHasGoneBeforeItsThrow)
{
    GrabScene s(200.0f);
    ZubBrovane* hero = s.Hero();
    SecurityBot& robot = s.p.Add(hero->mPos + Point(30.0f, 0.0f), "Wait();RunTo(260);Wait();");
    s.p.mHarness.Step();
    ASSERT_TRUE(robot.mCarrying);
    ASSERT_GT(s.p.RunUntilStanding(robot), 0);
    ASSERT_TRUE(robot.mCarrying) << "at the end of its run, about to throw";
    // The board would soon send a new hero; the robot alone sees the gap.
    Board& board = *s.p.mHarness.mBoard;
    board.mHero = nullptr;
    for (int i = 0; i < 50; ++i)
        robot.Update();
    EXPECT_TRUE(robot.mCarrying);
    board.mHero = hero;
    robot.Update();
    EXPECT_FALSE(robot.mCarrying);
}

TEST(SecurityBot, ItsGrabAndThrowLinesAreDroppedWhileAnotherLineIsSpoken)
{
    struct Case
    {
        const char* mName;
        bool mSpeaking;
    };
    for (const Case& c : {Case{"all quiet", false}, Case{"a line being spoken", true}})
    {
        SCOPED_TRACE(c.mName);
        AudioFake audio;
        GrabScene s(200.0f);
        RobotVoices voices;
        voices.Load();
        auto grabLines = [&]() {
            return AudioFake::Playing(voices.mVoiceEvacuatingTheHuman) +
                AudioFake::Playing(voices.mVoiceIWillProtectYouHuman);
        };
        if (c.mSpeaking)
            voices.mVoiceProtectTheHuman.Play(1.0f);
        SecurityBot& robot =
            s.p.Add(s.Hero()->mPos + Point(30.0f, 0.0f), "Wait();RunTo(260);Wait();");
        robot.mVoices = &voices;
        s.p.mHarness.Step();
        ASSERT_TRUE(robot.mCarrying);
        EXPECT_EQ(grabLines(), c.mSpeaking ? 0 : 1);
        // Kept on until the throw, or stopped: either way nothing waits to be said later.
        audio.Pass(300);
        ASSERT_FALSE(voices.IsVoicePlaying());
        if (c.mSpeaking)
            voices.mVoiceProtectTheHuman.Play(1.0f);
        ASSERT_GT(s.p.RunUntilStanding(robot), 0);
        s.p.mHarness.Step();
        ASSERT_FALSE(robot.mCarrying);
        EXPECT_EQ(AudioFake::Playing(voices.mVoiceTheHumanIsProtected), c.mSpeaking ? 0 : 1);
        EXPECT_EQ(grabLines(), 0) << "no grab line held back for later";
    }
}

TEST(SecurityBot, ItGivesBackTheLoopsItHoldsWhenItGoesAndNoOthers)
{
    GrabScene s(kLadderX);
    ZubBrovaneApp& app = s.p.App();
    app.mLoopSiren.Inc();
    app.mLoopRopeHissLow.Inc();
    // Up on the ladder's floor it grabs the hero as it sets off down the ladder.
    auto* robot = new SecurityBot();
    robot->mBoard = s.p.mHarness.mBoard;
    robot->mPos = kOnUpperAtLadder;
    robot->mScript.SetCallback(robot);
    robot->mScript.SetStringSource("Wait();Climb();Wait();");
    robot->mScript.Update();
    s.p.mHarness.mBoard->mActors += robot;
    s.p.mHarness.Step();
    robot->Alert();
    s.p.mHarness.Run(30);
    ASSERT_TRUE(robot->mCarrying);
    ASSERT_EQ(robot->mState, RobotState::Climb);
    EXPECT_EQ(app.mLoopSiren.mUsers, 2);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 2);
    s.p.mHarness.mBoard->mActors -= robot;
    delete robot;
    EXPECT_EQ(app.mLoopSiren.mUsers, 1);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1);
}

} // namespace
