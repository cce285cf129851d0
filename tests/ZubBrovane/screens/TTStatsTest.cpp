// The challenge panel: the results judge a goal a second from step 200 with its sound, swell
// the medal of each goal newly met, save the won mini medals at step 600 and never as lost,
// and bring the OK button back at step 700; a Jump held from the run's last bomb never closes
// them, whatever the step; the preview judges and saves nothing; a cheated run is judged and
// keeps nothing; drawn, the panel shows the medals held and its OK button.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LoadedAppTest.h"
#include "SteppedGame.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "effects/Animator_Sprite.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "io/Registry.h"
#include "resources/ResourceTable.h"
#include "screens/TTStats.h"

namespace {

constexpr int kChallenge = 2;
// Long after the OK button is back.
constexpr int kLongAfter = 1000;

// A profile without a record.
const char* const kNoRecord = "";

class TTStatsTest : public testing::Test
{
protected:
    TTStatsTest()
    {
        mVolume = gAudio.mSoundVolume;
        gAudio.mSoundVolume = 1.0f;
        for (Sound* sound : Sounds())
        {
            const ResourceEntry* entry = Entry(sound);
            sound->Load(entry->name, entry->soundCount);
        }
        const ResourceEntry* medals = ResourceTable::Loading().Find(ResourceId::MiniMedals);
        mApp->mMiniMedals.Load(medals->name, medals->frames);
        mGoals = ChallengeGoals::Read(kChallenge);
    }
    ~TTStatsTest() override { gAudio.mSoundVolume = mVolume; }

    std::vector<Sound*> Sounds()
    {
        return {&mApp->mSoundBonus, &mApp->mSoundHeadCrunch, &mApp->mSoundClickButton,
                &mApp->mSoundClick};
    }
    const ResourceEntry* Entry(Sound* sound)
    {
        const ResourceId ids[] = {ResourceId::SoundBonus, ResourceId::SoundHeadCrunch,
                                  ResourceId::SoundClickButton, ResourceId::SoundClick};
        std::vector<Sound*> sounds = Sounds();
        for (size_t i = 0; i < sounds.size(); ++i)
            if (sounds[i] == sound)
                return ResourceTable::Loading().Find(ids[i]);
        return nullptr;
    }
    std::string RecordFile()
    {
        return static_cast<const char*>(
            mApp->mProfileManager.PointAtProfile(ProgressRecord::kFileName));
    }
    void WriteRecord(const std::string& lines)
    {
        std::remove(RecordFile().c_str());
        if (lines.empty())
            return;
        FILE* f = std::fopen(RecordFile().c_str(), "wb");
        std::fwrite(lines.data(), 1, lines.size(), f);
        std::fclose(f);
    }
    std::string ReadRecord()
    {
        std::string text;
        if (FILE* f = std::fopen(RecordFile().c_str(), "rb"))
        {
            char buffer[4096];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                text.append(buffer, n);
            std::fclose(f);
        }
        return text;
    }
    // The game of a run of the challenge as its last board leaves it.
    Game& Run(bool died, int score, int time, bool cheated = false)
    {
        mApp->mChallenge = kChallenge;
        int first = ChallengeGoals::FirstBoard(kChallenge) - 1;
        mApp->mLevelList = {first, first + 1, first + 2, first + 3, first + 4};
        Game& game = mApp.Start(GameMode::ChallengeRuns);
        game.mHeroDied = died;
        game.mScore = score;
        game.mTime = time;
        game.mCheated = cheated;
        return game;
    }
    // The controls of one update: Jump as given, every other control let go.
    void Jump(bool held, bool changed)
    {
        for (int c = 0; c < Control::Count; ++c)
            mApp->mControlPressed[c] = mApp->mControlChanged[c] = false;
        mApp->mControlPressed[Control::Jump] = held;
        mApp->mControlChanged[Control::Jump] = changed;
    }
    // The panel as its modal run would hold it: open until its OK releases it.
    std::unique_ptr<TTStats> Open(Game& game, bool results)
    {
        auto panel = std::make_unique<TTStats>(&game, results);
        panel->mThrottling = true;
        return panel;
    }
    static bool Closed(const TTStats& panel) { return !panel.mThrottling; }
    // The names of the panel's sounds heard in the update.
    std::string Heard(TTStats& panel)
    {
        const char* names[] = {"bonus", "crunch", "button", "click"};
        std::vector<Sound*> sounds = Sounds();
        std::vector<int> before;
        for (Sound* sound : sounds)
            before.push_back(sound->mNextInstance);
        panel.Update();
        std::string heard;
        for (size_t i = 0; i < sounds.size(); ++i)
            if (sounds[i]->mNextInstance != before[i])
                heard += std::string(heard.empty() ? "" : " ") + names[i];
        return heard;
    }
    std::vector<int> Statuses(const TTStats& panel)
    {
        return std::vector<int>(panel.mGoalStatus, panel.mGoalStatus + ChallengeGoal::Count);
    }
    // The goals whose medal swells at this moment.
    std::vector<int> Swelling(TTStats& panel)
    {
        std::vector<int> goals;
        for (Object* o : ListWalk<Object>(panel.mEffects.mList, LIST_SITE))
        {
            auto* swell = dynamic_cast<Animator_Sprite*>(o);
            for (int goal = 0; swell && goal < ChallengeGoal::Count; ++goal)
                if (swell->mSprite == &mApp->mMiniMedals.mSprite[goal] && !swell->mKilled)
                    goals.push_back(goal);
        }
        return goals;
    }

    SteppedGame mApp;
    ChallengeGoals mGoals;
    float mVolume = 0.0f;
};

TEST_F(TTStatsTest, TheResultsJudgeAGoalASecondWithItsSoundThenBringBackTheOkButton)
{
    // Every goal but the best time, which a run equal to it fails.
    Game& game = Run(false, mGoals.mBestScore, mGoals.mBestTime);
    WriteRecord(kNoRecord);
    auto panel = Open(game, true);
    EXPECT_LT(panel->mOkButton.mRect.mY, 0.0f) << "the OK button waits above the page";
    struct Event
    {
        int mStep;
        std::string mHeard;
    };
    std::vector<Event> events;
    // Step, goal and the goal's new state.
    std::vector<std::tuple<int, int, int>> judged;
    Jump(false, false);
    for (int step = 1; step <= kLongAfter; ++step)
    {
        std::vector<int> before = Statuses(*panel);
        std::string heard = Heard(*panel);
        if (!heard.empty())
            events.push_back({step, heard});
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            if (panel->mGoalStatus[goal] != before[goal])
                judged.emplace_back(step, goal, panel->mGoalStatus[goal]);
    }
    const std::vector<std::pair<int, std::string>> expected = {{200, "bonus"},  {300, "bonus"},
                                                               {400, "bonus"},  {500, "bonus"},
                                                               {600, "crunch"}, {700, "click"}};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(events[i].mStep, expected[i].first) << i;
        EXPECT_EQ(events[i].mHeard, expected[i].second) << "step " << events[i].mStep;
    }
    const std::vector<std::tuple<int, int, int>> statuses = {
        {200, ChallengeGoal::DontDie, GoalStatus::Won},
        {300, ChallengeGoal::Score, GoalStatus::Won},
        {400, ChallengeGoal::TimeQuadruple, GoalStatus::Won},
        {500, ChallengeGoal::TimeDouble, GoalStatus::Won},
        {600, ChallengeGoal::TimeBest, GoalStatus::Failed}};
    EXPECT_EQ(judged, statuses);
    EXPECT_STREQ(panel->mGoalText[ChallengeGoal::DontDie], "DON'T DIE ... GOAL!");
    EXPECT_EQ(std::string(panel->mGoalText[ChallengeGoal::Score]),
              std::string(mGoals.Text(ChallengeGoal::Score)) + " ... GOAL!");
    EXPECT_EQ(std::string(panel->mGoalText[ChallengeGoal::TimeBest]),
              std::string(mGoals.Text(ChallengeGoal::TimeBest)) + " ... FAILED!");
    EXPECT_EQ(panel->mOkButton.mRect.mY, 425.0f) << "back in its place";
    EXPECT_FALSE(Closed(*panel)) << "nothing closes it but OK";
}

TEST_F(TTStatsTest, MedalsSwellForGoalsNewlyMetAndAreSavedAtStep600NeverAsLost)
{
    // Won earlier: not dying and the best time; this run dies and beats the best time.
    const std::string before = "HIGHESTLEVELREACHED=15\r\nminimedal-2.0=true\r\n"
                               "minimedal-2.4=true\r\nminimedal-1.1=true\r\n";
    Game& game = Run(true, mGoals.mBestScore + 1, mGoals.mBestTime - 1);
    WriteRecord(before);
    auto panel = Open(game, true);
    EXPECT_EQ(Statuses(*panel),
              (std::vector<int>{GoalStatus::Won, GoalStatus::Open, GoalStatus::Open,
                                GoalStatus::Open, GoalStatus::Won}))
        << "the medals held are shown from the start";
    Jump(false, false);
    std::vector<int> swelled;
    for (int step = 1; step < TTStats::kSaveStep; ++step)
    {
        panel->Update();
        if (step % 100 == 0)
            for (int goal : Swelling(*panel))
                swelled.push_back(goal);
        EXPECT_EQ(ReadRecord(), before) << "nothing is saved before step 600, step " << step;
    }
    EXPECT_EQ(swelled, (std::vector<int>{1, 2, 3})) << "only the goals newly met swell";
    panel->Update();
    EXPECT_TRUE(Swelling(*panel).empty()) << "the best time was won before";
    EXPECT_EQ(Statuses(*panel),
              (std::vector<int>{GoalStatus::Failed, GoalStatus::Won, GoalStatus::Won,
                                GoalStatus::Won, GoalStatus::Won}));
    EXPECT_EQ(ReadRecord(),
              before +
                  "minimedal-2.1=true\r\nminimedal-2.2=true\r\n"
                  "minimedal-2.3=true\r\n")
        << "the medal for not dying, failed now, stays won";
    for (int step = TTStats::kSaveStep + 1; step <= kLongAfter; ++step)
        panel->Update();
    EXPECT_EQ(ReadRecord(),
              before +
                  "minimedal-2.1=true\r\nminimedal-2.2=true\r\n"
                  "minimedal-2.3=true\r\n")
        << "saved once";
}

// A player still holding Jump from the run's last bomb lets go of it while the results are
// judged: the panel stays until Jump is pressed again with the OK button on the page.
TEST_F(TTStatsTest, AJumpHeldFromTheLastBombNeverClosesTheResults)
{
    struct Case
    {
        const char* mName;
        // The update at which Jump, held from the start, is let go.
        int mLetGo;
    };
    const Case cases[] = {
        {"let go at once", 1},
        {"let go during the judging", 350},
        {"let go just before the save", 599},
        {"held until the OK button is back", 750},
    };
    for (const Case& c : cases)
    {
        Game& game = Run(false, mGoals.mBestScore, mGoals.mBestTime - 1);
        WriteRecord(kNoRecord);
        auto panel = Open(game, true);
        for (int step = 1; step < c.mLetGo; ++step)
        {
            Jump(true, false);
            panel->Update();
        }
        Jump(false, true);
        panel->Update();
        ASSERT_FALSE(Closed(*panel)) << c.mName;
        Jump(false, false);
        for (int step = c.mLetGo + 1; step <= TTStats::kOkReturnStep; ++step)
            panel->Update();
        EXPECT_FALSE(Closed(*panel)) << c.mName;
        EXPECT_EQ(ReadRecord(),
                  "minimedal-2.0=true\r\nminimedal-2.1=true\r\nminimedal-2.2=true\r\n"
                  "minimedal-2.3=true\r\nminimedal-2.4=true\r\n")
            << c.mName;
        Jump(true, true);
        panel->Update();
        EXPECT_FALSE(Closed(*panel)) << c.mName << ": the press shows the button pressed";
        EXPECT_TRUE(panel->mOkButton.mDown);
        Jump(false, true);
        panel->Update();
        EXPECT_TRUE(Closed(*panel)) << c.mName << ": the release is the click";
        mApp->Cleanup();
        mApp->mGadgets.Cleanup();
    }
}

TEST_F(TTStatsTest, APressBeforeTheOkButtonIsBackDoesNotCountWhenLetGoAfter)
{
    Game& game = Run(false, 0, 0);
    WriteRecord(kNoRecord);
    auto panel = Open(game, true);
    Jump(false, false);
    for (int step = 1; step < TTStats::kOkReturnStep - 10; ++step)
        panel->Update();
    Jump(true, true);
    panel->Update();
    EXPECT_FALSE(panel->mOkButton.mDown) << "no button to press yet";
    Jump(true, false);
    for (int step = 0; step < 20; ++step)
        panel->Update();
    Jump(false, true);
    panel->Update();
    EXPECT_FALSE(Closed(*panel));
}

TEST_F(TTStatsTest, ThePreviewJudgesAndSavesNothingAndClosesOnANewJump)
{
    const std::string record = "minimedal-2.3=true\r\n";
    Game& game = Run(false, mGoals.mBestScore, 0);
    WriteRecord(record);
    auto panel = Open(game, false);
    EXPECT_EQ(panel->mOkButton.mRect.mY, 425.0f) << "the OK button is there from the start";
    // Jump is held as the panel opens: the hero was jumping.
    Jump(true, false);
    panel->Update();
    Jump(false, true);
    panel->Update();
    EXPECT_FALSE(Closed(*panel)) << "a Jump pressed before the panel opened does not close it";
    Jump(false, false);
    for (int step = 0; step < kLongAfter; ++step)
        panel->Update();
    EXPECT_EQ(Statuses(*panel),
              (std::vector<int>{GoalStatus::Open, GoalStatus::Open, GoalStatus::Open,
                                GoalStatus::Won, GoalStatus::Open}));
    EXPECT_STREQ(panel->mGoalText[ChallengeGoal::DontDie], "DON'T DIE");
    EXPECT_EQ(ReadRecord(), record);
    Jump(true, true);
    panel->Update();
    Jump(false, true);
    panel->Update();
    EXPECT_TRUE(Closed(*panel));
}

TEST_F(TTStatsTest, ACheatedRunIsJudgedButKeepsNoMedal)
{
    Game& game = Run(false, mGoals.mBestScore, mGoals.mBestTime - 1, true);
    WriteRecord(kNoRecord);
    auto panel = Open(game, true);
    Jump(false, false);
    for (int step = 1; step <= kLongAfter; ++step)
        panel->Update();
    EXPECT_EQ(Statuses(*panel), std::vector<int>(ChallengeGoal::Count, GoalStatus::Won))
        << "the judging does not look at the cheat";
    EXPECT_EQ(ReadRecord(), "") << "but nothing is saved";
}

} // namespace

namespace {

// Drawn in a window (under Xvfb) with the game's own pictures: the page dimmed around the
// panel, the medals the profile holds at their goals' places and the OK button at its own.
class TTStatsDraw : public LoadedScreenTest
{
protected:
    static int Brightness(const PagePixel& p) { return p[0] + p[1] + p[2]; }
};

TEST_F(TTStatsDraw, TheGoalsShowTheMedalsHeldAndTheOkButton)
{
    App().mShowTutorial = false;
    App().GoChallengeRun(kChallenge);
    Game& game = *App().mGame;
    Registry record;
    record.Open(App().mProfileManager.PointAtProfile(ProgressRecord::kFileName));
    record.SetBool(ProgressRecord::MiniMedalKey(kChallenge, ChallengeGoal::Score), true);
    record.Close();
    TTStats* panel = new TTStats(&game, false);
    App().mGadgets += panel;
    FrameCapture frame = Frame();
    // The score's medal, a gold star on gold, is drawn; the next goal's place is empty.
    EXPECT_GT(Brightness(frame.Pixel(278, 283)), 450) << ShowColour(frame.Pixel(278, 283));
    EXPECT_LT(Brightness(frame.Pixel(278, 314)), 200) << ShowColour(frame.Pixel(278, 314));
    // The OK picture, light and drawn at 0.7 over the panel.
    EXPECT_GT(Brightness(frame.Pixel(340, 440)), 400) << ShowColour(frame.Pixel(340, 440));
    panel->Kill();
}

} // namespace
