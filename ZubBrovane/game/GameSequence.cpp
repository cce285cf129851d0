// Game: moving from board to board. Each board of the order replaces the last one, records
// the player's progress, resets the clock, lives and score at the start of the real game,
// and gets its level banner and goal hint.
#include "ZubBrovaneApp.h"
#include "boards/BoardMaker.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "gfx/FXImage.h"

namespace {

struct BoardHint
{
    int mBoardId;
    const char* mHint;
};

const BoardHint kBoardHints[] = {
    {BoardId::LearnToPlay, "GET BOMBS BEFORE TIME RUNS OUT!"},
    {BoardId::CloseEncounters, "SHOOT DOWN SAUCERS WITH THE BROVANE CANNON!"},
    {BoardId::Daredevil, "GET RED BOMBS FOR EXTRA TIME!"},
    {BoardId::Daredevil2, "GET RED BOMBS FOR EXTRA TIME!"},
    {BoardId::Daredevil3, "GET RED BOMBS FOR EXTRA TIME!"},
    {BoardId::Daredevil4, "GET RED BOMBS FOR EXTRA TIME!"},
    {BoardId::Barrels, "JUMP INTO THE CANNONS!"},
    {BoardId::SendInTheClones, "DESTROY EVIL CLONES WITH THE BROVGUN!"},
    {BoardId::TheRescue, "SAVE PRINCESS GANYMEDE!"},
    {BoardId::Mothership, "DISABLE THE MOTHERSHIP WITH THE BROVANE CANNON!"},
    {BoardId::Showdown, "CATCH THE BOMBS TO THWART OTTO OBLIVION!"},
};

// Where the tutorial's play-now picture and its check box lie; the display draws them.
const Point kPlayNowPosition(249.0f, 428.0f);
const Rect kDontShowRect(246.667f, 573.333f, 281.667f, 100.0f);

const char* const kBattleTheme = "Battle Theme";
constexpr float kMusicFadeInSeconds = 2.0f;
constexpr float kMusicFadeOutSeconds = 1.0f;
constexpr float kNormalSpeed = 1.0f;

// The banner: the level line over the board's name, thickened into a dark shadow and
// stamped again in white and yellow.
constexpr float kBannerMargin = 20.0f;
constexpr int kBannerLevelTop = 15;
constexpr int kBannerNameTop = 50;
constexpr int kBannerShadowWidth = 8;
constexpr float kShadowSoftness = 0.1f;
// The hint's dark backing: the text with a margin, blackened and outlined.
constexpr int kHintMargin = 10;
constexpr int kHintShadowWidth = 4;

const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);

const char* HintOf(int boardId)
{
    for (const BoardHint& row : kBoardHints)
        if (row.mBoardId == boardId)
            return row.mHint;
    return "";
}

} // namespace

void Game::GoNextLevel()
{
    mLevelBanner.Clean();
    mHintSprite.Clean();
    // A board whose level file gave no piece could never be won: it is passed over before
    // it is ever played.
    do
    {
        if (!AdvanceInOrder())
        {
            EndOfOrder();
            return;
        }
        if (mBoard)
            mBoard->Kill();
        mBoard = nullptr;
        StartBoard();
    } while (mBoard->mLevelUnplayable);
}

// Moves to the next board of the order; false when none is left. The tutorial is passed over
// when the player asked not to see it again, and an entry that names no board (the orders
// never hold one) is passed over too.
bool Game::AdvanceInOrder()
{
    int count = int(mBoardOrder.size());
    int next = mLevelIndex + 1;
    if (!IsChallengeRun() && !mApp->mShowTutorial && next == 1)
        next = 2;
    while (next <= count && !BoardId::IsValid(mBoardOrder[next - 1]))
        ++next;
    if (next > count)
        return false;
    mLevelIndex = next;
    return true;
}

// The whole order has been played: a challenge run ends on its results, any other game on
// the main menu. A run whose order held no board at all played nothing to judge: it goes
// back to its menu without results, so it can win no medal.
void Game::EndOfOrder()
{
    if (IsChallengeRun() && mBoard)
    {
        RunChallengePanel(true);
        return;
    }
    Kill();
    if (IsChallengeRun())
        mApp->GoTTMenu();
    else
        mApp->GoGameMenu();
}

void Game::StartBoard()
{
    // A challenge run's clock counts up from 0.
    if (IsChallengeRun() && mLevelIndex <= 1)
        mTime = 0;
    mBoardId = mBoardOrder[mLevelIndex - 1];
    mHint = "";
    const char* hint = HintOf(mBoardId);
    if (mBoardId == BoardId::Showdown)
    {
        mApp->mMusic[MusicPlayer::Gameplay].FadeOut(kMusicFadeOutSeconds);
        mApp->mMusic[MusicPlayer::Battle].FadeIn(kBattleTheme, kMusicFadeInSeconds, true);
    }
    mBoard = MakeBoard(this, mBoardId);
    AddChildGadget(mBoard);
    SetUpButtons();
    // The menus open the challenge runs by the highest board ever started.
    ProgressRecord::NoteBoardStarted(mApp->mProfileManager, mBoardId);
    mClockStopped = false;
    if (mBoardId == BoardId::LearnToPlay)
        ResetForFirstBoard();
    if (IsChallengeRun() && mLevelIndex == 1)
        mClockStopped = true;
    // Shown on the run's first board only, even if that board ends before its iris is open.
    mChallengePreviewPending = IsChallengeRun() && mLevelIndex == 1;
    if (mLevelIndex > 1 || IsChallengeRun())
        MakeBanner();
    if (*hint)
        MakeHint(hint);
}

// The tutorial shows its play-now picture and check box and keeps the menu button off; the
// Menu control still opens the menu there.
void Game::SetUpButtons()
{
    mInGameMenuButton.BaseLeave();
    if (mBoardId != BoardId::Tutorial || IsChallengeRun())
    {
        RemoveChildGadget(&mPlayNowButton);
        RemoveChildGadget(&mDontShowButton);
        mInGameMenuButton.mDisabled = false;
        return;
    }
    // The picture is bare lettering: picked by its alpha it took a click only on a stroke of
    // a letter, so the whole rectangle under it is the button.
    const Sprite& playNow = mApp->mClickHereToPlayNow;
    mPlayNowButton.Size(Rect(kPlayNowPosition.mX, kPlayNowPosition.mY, float(playNow.mWidth),
                             float(playNow.mHeight)));
    mPlayNowButton.SetNotify(this, true);
    mPlayNowButton.SetClickSound(&mApp->mSoundClick);
    mDontShowButton.Size(kDontShowRect);
    mDontShowButton.SetNotify(this, true);
    mDontShowButton.SetClickSound(&mApp->mSoundClick);
    mInGameMenuButton.mDisabled = true;
}

// The learn-to-play board starts the real game: a full clock (0 in a challenge run) that
// waits for the hero, a zero score and, in survival, all the lives.
void Game::ResetForFirstBoard()
{
    mApp->SetAppSpeed(kNormalSpeed);
    mTime = IsChallengeRun() ? 0 : kStartTime;
    if (mApp->mGameMode == GameMode::Survival)
        mLives = kStartLives;
    mClockStopped = true;
    mScore = 0;
}

// The tutorial counts as level 0 of a game; the first board of a challenge run is level 1.
void Game::MakeBanner()
{
    String level = Sprintf("LEVEL %d", IsChallengeRun() ? mLevelIndex : mLevelIndex - 1);
    const char* boardName = mBoard->Name();
    String name = boardName ? boardName : "";
    Font& levelFont = mApp->mFont30;
    Font& nameFont = mApp->mFont44;
    Point levelSize = levelFont.StringDimensions(level);
    Point nameSize = nameFont.StringDimensions(name);
    float width = levelSize.mX + nameSize.mX + kBannerMargin;
    float height = levelSize.mY + nameSize.mY + kBannerMargin;
    float centre = width / 2.0f;
    int levelLeft = int(centre - float(levelFont.StringWidth(level) / 2));
    int nameLeft = int(centre - float(nameFont.StringWidth(name) / 2));
    FXImage banner;
    banner.MakeBlank(int(width), int(height), true);
    banner.StampText(level, levelFont, levelLeft, kBannerLevelTop, kBlack);
    banner.StampText(name, nameFont, nameLeft, kBannerNameTop, kBlack);
    banner.Outline(kBlack, kBannerShadowWidth, kShadowSoftness, false);
    banner.StampText(level, levelFont, levelLeft, kBannerLevelTop, kWhite);
    banner.StampText(name, nameFont, nameLeft, kBannerNameTop, kYellow);
    mLevelBanner.Load(&banner);
    mBannerAlpha = kBannerStartAlpha;
}

// Only the dark backing is a picture; the display writes the hint over it in colour.
void Game::MakeHint(const char* hint)
{
    mHint = hint;
    FXImage backing;
    backing.MakeTextImage(mHint, mApp->mFont15, kHintMargin, false);
    backing.Fill(kBlack, false);
    backing.Outline(kBlack, kHintShadowWidth, kShadowSoftness, false);
    mHintSprite.Load(&backing);
}
