// HighScoreScreen: score entry, the name edited in place, the table drawn with its pulsing
// colours, and the way back to the main menu.
#include "screens/HighScoreScreen.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "io/HighScoreList.h"
#include "resources/ResourceTable.h"

#include <cmath>

namespace {
constexpr float kFullVolume = 1.0f;
const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// The entered row pulses between yellow and green every 90 updates; the best row's green
// pulses four times slower; the rows below fade a little each.
constexpr float kPulseDegreesPerUpdate = 4.0f;
constexpr float kPulseMiddle = 0.75f;
constexpr float kPulseDepth = 0.25f;
constexpr float kBestRowRed = 0.5f;
constexpr float kBestRowGreen = 0.9f;
constexpr float kBestRowGreenDepth = 0.1f;
constexpr float kRowFade = 0.05f;

const char* const kCutShort = "...";

float SinDegrees(float degrees)
{
    return static_cast<float>(std::sin(degrees * kDegreesToRadians));
}
} // namespace

HighScoreScreen::HighScoreScreen(ZubBrovaneApp* app, int score) : mApp(app), mScore(score)
{
    Size();
    mBackground.LoadStatic(ResourceTable::Finale().Find(ResourceId::HighScoreScreen)->name);
    mMainMenuButton.QuickSetup(this, &mApp->mMainMenuButton, Point(kMainMenuLeft, kMainMenuTop),
                               &mApp->mSoundClickButton, &mApp->mSoundHilite);
    mApp->mMusic[MusicPlayer::HighScore].FadeIn(kMusic, kMusicFadeInSeconds, true);
}

HighScoreScreen::~HighScoreScreen()
{
    mApp->mMusic[MusicPlayer::HighScore].FadeOut(kMusicFadeOutSeconds);
}

float HighScoreScreen::RowTop(int row)
{
    return kFirstRowTop + kRowHeight * static_cast<float>(row);
}

// A name from the table file may be far longer than one typed here: it gives up letters
// from its end until it fits beside its score.
String HighScoreScreen::FitName(Font& font, const String& name, int width)
{
    if (font.StringWidth(name) <= width)
        return name;
    for (int length = name.mLength - 1; length > 0; --length)
    {
        String cut = name.GetSubString(0, length) + kCutShort;
        if (font.StringWidth(cut) <= width)
            return cut;
    }
    return String();
}

String HighScoreScreen::ProfileName() const
{
    return mApp->mProfileManager.mCurrentProfile;
}

// Only a game's final score can earn a row, never the view-only call, and never a cheated
// game's.
bool HighScoreScreen::EntersScore() const
{
    return mScore >= 0 && mApp->mHighScoreList.IsHighScore(mScore) && !mApp->mLastGameCheated;
}

void HighScoreScreen::Initialize()
{
    mEditRow = -1;
    if (!EntersScore())
        return;
    HighScoreList& table = mApp->mHighScoreList;
    String name = ProfileName();
    table.AddScore(name, mScore);
    // The new row lies below any equal score; the same profile's equal score above it is
    // the one edited, as a player would read the table.
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
    {
        if (table.GetScore(row) == mScore && table.GetName(row) == name)
        {
            OpenNameEntry(row);
            return;
        }
    }
}

void HighScoreScreen::OpenNameEntry(int row)
{
    mApp->mHighScoreList.SetName(row, "");
    mEditRow = row;
    mNameEdit.Size(Rect(kEditLeft, RowTop(row) - kEditRaise, kEditWidth, kEditHeight));
    mNameEdit.mNotify = this;
    mNameEdit.mFont = &mApp->mFont30;
    mNameEdit.mBackColor = kClear;
    mNameEdit.mTextColor = kOpaqueWhite;
    mNameEdit.FocusKeyboard();
    mNameEdit.mLimitWidth = true;
    mNameEdit.mMaxWidth = static_cast<int>(kEditWidth);
    mNameEdit.SetText(ProfileName());
    mNameControlBlock.emplace(*mApp);
    AddChildGadget(&mNameEdit);
}

void HighScoreScreen::FinishNameEntry()
{
    String name = mNameEdit.mText.mLength > 0 ? mNameEdit.mText : ProfileName();
    mApp->mHighScoreList.SetName(mEditRow, name);
    mEditRow = -1;
    mNameControlBlock.reset();
    mApp->mHighScoreList.Save();
}

void HighScoreScreen::Notify(void* sender)
{
    if (sender == &mNameEdit)
    {
        RemoveChildGadget(&mNameEdit);
        FinishNameEntry();
        return;
    }
    if (mEditRow != -1)
        FinishNameEntry();
    mApp->GoGameMenu();
}

void HighScoreScreen::Update()
{
    NotePulseChange();
    if (!mApp->mControlChanged[Control::Jump])
        return;
    if (mApp->mControlPressed[Control::Jump])
    {
        mApp->mSoundClickButton.Play(kFullVolume);
        mMainMenuButton.mMouseOver = true;
        mMainMenuButton.mDown = true;
    }
    else if (mMainMenuButton.mDown)
    {
        Notify(&mMainMenuButton);
    }
}

float HighScoreScreen::Pulse() const
{
    float degrees = kPulseDegreesPerUpdate * static_cast<float>(mApp->mUpdateCount);
    return kPulseMiddle + kPulseDepth * SinDegrees(degrees);
}

Color HighScoreScreen::RowColor(int row, float pulse) const
{
    if (row == mEditRow)
        return Color(pulse, 1.0f, 0.0f, 1.0f);
    if (row == 0)
    {
        float green =
            kBestRowGreen + kBestRowGreenDepth * SinDegrees(static_cast<float>(mApp->mUpdateCount));
        return Color(kBestRowRed, green, kBestRowRed, 1.0f);
    }
    return Color(1.0f, 1.0f, 1.0f, 1.0f - kRowFade * static_cast<float>(row));
}

int HighScoreScreen::PulseSteps() const
{
    auto step = [](float channel) { return int(std::lround(channel * kSeenColourSteps)); };
    int best = step(RowColor(0, Pulse()).mGreen);
    int entered = mEditRow < 0 ? 0 : step(Pulse());
    return best * (kSeenColourSteps + 1) + entered;
}

void HighScoreScreen::NotePulseChange()
{
    int steps = PulseSteps();
    bool soon = mPulseFrameUpdate && mApp->mUpdateCount - *mPulseFrameUpdate < kPulseFrameUpdates;
    if (steps == mShownPulseSteps || soon)
        return;
    mShownPulseSteps = steps;
    mPulseFrameUpdate = mApp->mUpdateCount;
    mApp->ForcePaint();
}

void HighScoreScreen::Draw()
{
    mBackground.Draw(0.0f, 0.0f);
    float pulse = Pulse();
    mNameEdit.mTextColor = Color(pulse, 1.0f, 0.0f, 1.0f);
    Font& font = mApp->mFont30;
    HighScoreList& table = mApp->mHighScoreList;
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
    {
        gG.SetColor(RowColor(row, pulse));
        float top = RowTop(row);
        String score = Sprintf("%d", table.GetScore(row));
        float nameRight = kScoreRight - float(font.StringWidth(score)) - kNameGap;
        font.Draw(FitName(font, table.GetName(row), int(nameRight - kNameLeft)), kNameLeft, top);
        font.Right(score, kScoreRight, top);
    }
    gG.SetColor(kOpaqueWhite);
}
