// TTStats: the goals' lines and medals, the judging of the results step by step with its
// sounds and swelling medals, the save of the won mini medals, and the OK button by mouse or
// by Jump.
#include "screens/TTStats.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "effects/Animator_Sprite.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "gfx/Graphics.h"
#include "resources/ResourceTable.h"
#include "screens/ModalDialog.h"
#include "screens/ResultArt.h"

namespace {

constexpr float kFullVolume = 1.0f;
constexpr float kGoalPitch = 1.25f;
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The panel's writing and the OK picture, and the OK picture lit and pressed.
const Color kText(1.0f, 1.0f, 1.0f, 0.7f);
const Color kOkLit(1.0f, 1.0f, 0.0f, 0.7f);
const Color kOkPressed(0.5f, 1.0f, 0.5f, 1.0f);

const Point kOkPosition(293.0f, 425.0f);
const Point kTitleCentre(400.0f, 180.0f);
// The cheat notice, centred under the goals.
const Point kCheatedCentre(400.0f, 392.0f);
const char* const kCheatedText = "YOU CHEATED! NO MEDALS SAVED";

// Each goal's medal and line.
struct GoalPlace
{
    Point mMedal;
    Point mLine;
};
const GoalPlace kGoalPlaces[ChallengeGoal::Count] = {
    {{277.0f, 252.0f}, {299.0f, 242.0f}}, {{278.0f, 281.0f}, {299.0f, 272.0f}},
    {{278.0f, 312.0f}, {299.0f, 302.0f}}, {{278.0f, 342.0f}, {299.0f, 332.0f}},
    {{278.0f, 372.0f}, {299.0f, 362.0f}},
};

// A goal newly met swells a copy of its medal to three times its size as it fades.
constexpr float kSwellAlphaStep = 0.025f;
constexpr float kSwellScaleStep = 0.05f;

// The results' music: the play and battle songs give way to the win song.
constexpr float kMusicFadeSeconds = 3.0f;
const char* const kResultsTheme = "Win Theme Capture";

} // namespace

TTStats::TTStats(Game* game, bool results) : mResults(results), mGame(game), mApp(game->mApp)
{
    Size();
    LoadPictures();
    mOkButton.Size(int(kOkPosition.mX), int(kOkPosition.mY), &mOkImage);
    // The soft rim of the picture counts as part of the button.
    mOkButton.mPickThreshold = 0.0f;
    mOkButton.SetNotify(this, true);
    mOkButton.SetHiliteSound(&mApp->mSoundHilite);
    mOkButton.SetClickSound(&mApp->mSoundClickButton);
    mGoals = ChallengeGoals::Read(mApp->mChallenge);
    mRun.mHeroDied = mGame->mHeroDied;
    mRun.mScore = mGame->mScore;
    mRun.mTime = mGame->mTime;
    mCheated = mGame->mCheated;
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        mGoalText[goal] = mGoals.Text(goal);
    if (mResults)
    {
        mApp->mMusic[MusicPlayer::Gameplay].FadeOut(kMusicFadeSeconds);
        mApp->mMusic[MusicPlayer::Battle].FadeOut(kMusicFadeSeconds);
        mApp->mMusic[MusicPlayer::Result].FadeIn(kResultsTheme, kMusicFadeSeconds, true);
        mOkButton.mRect.mY -= kOkAway;
    }
    ReadProfile();
}

TTStats::~TTStats()
{
    mEffects.Free();
}

void TTStats::LoadPictures()
{
    mPanel.Load(ResultArt::PictureName(ResourceId::ChallengePanel));
    mOkImage.Load(ResultArt::PictureName(ResourceId::ChallengeOk));
    mOkSprite.Load(&mOkImage);
    mTitle.Load(ResultArt::PictureName(mResults ? ResourceId::ChallengeResultsTitle
                                                : ResourceId::ChallengeGoalsTitle));
}

// The medals the profile already holds for this challenge are shown from the start.
void TTStats::ReadProfile()
{
    ProgressRecord record = ProgressRecord::Read(mApp->mProfileManager);
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        if (record.mMiniMedals[mApp->mChallenge][goal])
            mGoalStatus[goal] = GoalStatus::Won;
}

void TTStats::Notify(void* sender)
{
    if (sender == &mOkButton)
        ThrottleRelease(0);
}

bool TTStats::OkShown() const
{
    return !mResults || mStep >= kOkReturnStep;
}

void TTStats::Update()
{
    mEffects.Update();
    UpdateJump();
    if (mResults)
        UpdateResults();
}

// Only a Jump pressed and let go while the OK button is on the page closes the panel: a
// player still holding Jump from the run's last bomb must not close the results before the
// medals are judged and saved.
void TTStats::UpdateJump()
{
    if (!mApp->mControlChanged[Control::Jump])
        return;
    if (mApp->mControlPressed[Control::Jump])
    {
        if (!OkShown())
            return;
        mJumpPressSeen = true;
        mApp->mSoundClickButton.Play(kFullVolume);
        mOkButton.mMouseOver = true;
        mOkButton.mDown = true;
        return;
    }
    if (mJumpPressSeen)
        Notify(&mOkButton);
}

void TTStats::UpdateResults()
{
    ++mStep;
    int judged = mStep - kFirstJudgingStep;
    if (judged >= 0 && judged % kJudgingInterval == 0 &&
        judged / kJudgingInterval < ChallengeGoal::Count)
        Judge(judged / kJudgingInterval);
    if (mStep == kSaveStep)
        SaveMedals();
    if (mStep == kOkReturnStep)
    {
        mOkButton.mRect.mY += kOkAway;
        mApp->mSoundClick.Play(kFullVolume);
    }
}

// A goal met earlier and failed now loses its medal on the panel only: the profile keeps it.
void TTStats::Judge(int goal)
{
    String limit = mGoals.Text(goal);
    if (!mGoals.Met(goal, mRun))
    {
        mApp->mSoundHeadCrunch.Play(kFullVolume);
        mGoalText[goal] = Sprintf("%s ... FAILED!", static_cast<const char*>(limit));
        mGoalStatus[goal] = GoalStatus::Failed;
        return;
    }
    mApp->mSoundBonus.PlayPitched(kGoalPitch, kFullVolume);
    mGoalText[goal] = Sprintf("%s ... GOAL!", static_cast<const char*>(limit));
    if (mGoalStatus[goal] != GoalStatus::Won)
        AddMedalSwell(goal);
    mGoalStatus[goal] = GoalStatus::Won;
}

void TTStats::AddMedalSwell(int goal)
{
    auto* swell = new Animator_Sprite(&mApp->mMiniMedals.mSprite[goal]);
    swell->mPos = kGoalPlaces[goal].mMedal;
    swell->mAlphaStep = kSwellAlphaStep;
    swell->mScaleStep = kSwellScaleStep;
    mEffects += swell;
}

// Saved before the OK button comes back, so no way of closing the panel loses them; a
// cheated run keeps none.
void TTStats::SaveMedals()
{
    if (mCheated)
        return;
    bool won[ChallengeGoal::Count] = {};
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        won[goal] = mGoalStatus[goal] == GoalStatus::Won;
    ProgressRecord::SaveMiniMedals(mApp->mProfileManager, mApp->mChallenge, won);
}

void TTStats::Draw()
{
    DrawDialogBackdrop(mPanel);
    DrawTexts();
    DrawOk();
    gG.SetColor(kOpaqueWhite);
    mEffects.Draw();
    DrawMedals();
}

void TTStats::DrawTexts()
{
    gG.SetColor(kText);
    mTitle.Center(kTitleCentre.mX, kTitleCentre.mY);
    Font& font = mApp->mFont15;
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        font.Draw(mGoalText[goal], kGoalPlaces[goal].mLine.mX, kGoalPlaces[goal].mLine.mY);
    if (mCheated && mStep >= kSaveStep)
        font.Center(kCheatedText, kCheatedCentre.mX, kCheatedCentre.mY);
}

void TTStats::DrawOk()
{
    Color color = kText;
    if (mOkButton.mMouseOver)
        color = mOkButton.mDown ? kOkPressed : kOkLit;
    gG.SetColor(color);
    mOkSprite.Draw(mOkButton.mRect.mX, mOkButton.mRect.mY);
}

void TTStats::DrawMedals()
{
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        if (mGoalStatus[goal] == GoalStatus::Won)
            mApp->mMiniMedals.mSprite[goal].Center(kGoalPlaces[goal].mMedal.mX,
                                                   kGoalPlaces[goal].mMedal.mY);
}
