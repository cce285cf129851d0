// TTMenu: the challenges' locks and mini medals from the record, the keyboard walk over the
// open challenges, and the run started from the one chosen.
#include "screens/TTMenu.h"

#include <algorithm>
#include <iterator>

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "game/ProgressRecord.h"
#include "gfx/Graphics.h"
#include "resources/ResourceTable.h"
#include "screens/HighScoreScreen.h"
#include "screens/ResultArt.h"
#include "ui/GadgetManager.h"

namespace {

constexpr float kFullVolume = 1.0f;
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
// A lit challenge is washed white, green while Jump or the mouse holds it down.
const Color kLitWash(1.0f, 1.0f, 1.0f, 0.25f);
const Color kPressedWash(0.0f, 1.0f, 0.0f, 0.25f);

const Point kBackButtonPosition(297.0f, 521.0f);
// The challenges' slots, two columns of four: top-left corners, challenge 1 first.
const Point kChallengePositions[ChallengeGoals::kChallengeCount] = {
    {133.0f, 188.0f}, {417.0f, 188.0f}, {133.0f, 251.0f}, {417.0f, 251.0f},
    {133.0f, 316.0f}, {417.0f, 316.0f}, {133.0f, 383.0f}, {417.0f, 383.0f},
};
// The lock sits this much above the slot's middle.
constexpr float kLockRaise = 2.0f;
// The bottom row's medals are drawn this much higher.
constexpr int kBottomRowFrom = 6;
constexpr float kBottomRowLift = -5.0f;

// Where each goal's mini medal is centred beside a slot: out from the slot's outer edge (the
// left edge of the left column, the right edge of the right one) and down from its top.
struct MedalPlace
{
    float mOut;
    float mDown;
};
const MedalPlace kMedalPlaces[ChallengeGoal::Count] = {
    {59.0f, 11.0f}, {28.0f, 11.0f}, {74.0f, 38.0f}, {43.0f, 38.0f}, {12.0f, 38.0f},
};

Point Centre(const Rect& r)
{
    return Point(r.mX + r.mWidth / 2.0f, r.mY + r.mHeight / 2.0f);
}

} // namespace

TTMenu::TTMenu(ZubBrovaneApp* app) : HiliteMenu(app)
{
    Size();
    LoadPictures();
    mApp->mMusic[MusicPlayer::HighScore].Play(HighScoreScreen::kMusic, true);
    PlaceButtons();
    ReadRecord();
    FocusKeyboard();
}

TTMenu::~TTMenu()
{
    mApp->mMusic[MusicPlayer::HighScore].FadeOut(kMusicFadeOutSeconds);
    if (mApp->mTTMenu == this)
        mApp->mTTMenu = nullptr;
}

void TTMenu::LoadPictures()
{
    mBackground.LoadStatic(ResultArt::PictureName(ResourceId::ChallengeMenu));
    mLockedSprite.Load(ResultArt::PictureName(ResourceId::ChallengeLocked));
    const ResourceEntry* back = ResourceTable::Finale().Find(ResourceId::ChallengeBackButton);
    mBackButtonStrip.Load(back->name, back->frames);
}

void TTMenu::PlaceButtons()
{
    mBackButton.QuickSetup(this, &mBackButtonStrip, kBackButtonPosition, &mApp->mSoundClickButton,
                           &mApp->mSoundHilite);
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
    {
        Button& button = mChallengeButton[c];
        const Point& at = kChallengePositions[c];
        button.Size(Rect(at.mX, at.mY, kButtonWidth, kButtonHeight));
        button.SetNotify(this, true);
        button.SetClickSound(&mApp->mSoundClick);
    }
}

// The record is only read here, except once every mini medal is won: then the challenge
// runs' medal is written at every opening, as a medal only ever goes from 0 to 1.
void TTMenu::ReadRecord()
{
    ProgressRecord record = ProgressRecord::Read(mApp->mProfileManager);
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            mMiniMedalWon[c][goal] = record.mMiniMedals[c][goal];
    if (record.AllMiniMedalsWon())
        ProgressRecord::AwardChallengeMedal(mApp->mProfileManager, mApp->mMedalWon);
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
    {
        if (record.ChallengeOpen(c))
            continue;
        mChallengeButton[c].BaseLeave();
        mChallengeButton[c].mDisabled = true;
    }
}

int TTMenu::IndexOf(const Button* button) const
{
    if (button == &mBackButton)
        return kBackButtonIndex;
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        if (button == &mChallengeButton[c])
            return c;
    return -1;
}

void TTMenu::Notify(void* sender)
{
    if (sender == &mBackButton)
    {
        mApp->GoGameMenu();
        return;
    }
    int challenge = IndexOf(static_cast<Button*>(sender));
    // The keyboard could otherwise reach a locked challenge that the mouse cannot.
    if (challenge < 0 || IsLocked(challenge))
        return;
    mApp->GoChallengeRun(challenge);
}

void TTMenu::Update()
{
    if (!mControlsReleased)
    {
        // A control still held from the screen before, the Jump that chose the challenge
        // runs among them, is let go here without acting.
        if (std::find(std::begin(mApp->mControlPressed), std::end(mApp->mControlPressed), true) ==
            std::end(mApp->mControlPressed))
            mControlsReleased = true;
        return;
    }
    RememberMouseOver();
    if (!mKeyboardMode)
    {
        if (std::find(std::begin(mApp->mControlChanged), std::end(mApp->mControlChanged), true) ==
            std::end(mApp->mControlChanged))
            return;
        // The first change only selects; it moves and presses nothing.
        mKeyboardMode = true;
        mApp->mSoundHilite.Play(kFullVolume);
        if (!mHilitedButton)
            SwitchHilitedButton(StartButton());
        return;
    }
    if (!mHilitedButton)
        return;
    if (ClickOnJumpRelease(*mHilitedButton, JumpRelease::AfterPress))
        return;
    MoveHilite();
}

// Kept by the updates, not by the drawing, so that play never depends on the frames drawn.
void TTMenu::RememberMouseOver()
{
    int& remembered = mApp->mRememberedChallengeButton;
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        if (!IsLocked(c) && mChallengeButton[c].mMouseOver)
            remembered = c;
    if (mBackButton.mMouseOver)
        remembered = kBackButtonIndex;
}

// The remembered challenge may be one another profile opened and this one has not.
Button* TTMenu::StartButton()
{
    int remembered = mApp->mRememberedChallengeButton;
    if (remembered == kBackButtonIndex)
        remembered = 0;
    if (remembered >= 0 && remembered < ChallengeGoals::kChallengeCount && !IsLocked(remembered))
        return &mChallengeButton[remembered];
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        if (!IsLocked(c))
            return &mChallengeButton[c];
    return &mBackButton;
}

// Down wins over Up and Right over Left; a sideways press moves only sideways.
void TTMenu::MoveHilite()
{
    Point direction;
    if (mApp->WentDown(Control::Up))
        direction.mY = -1.0f;
    if (mApp->WentDown(Control::Down))
        direction.mY = 1.0f;
    if (mApp->WentDown(Control::Left))
        direction.mX = -1.0f;
    if (mApp->WentDown(Control::Right))
        direction.mX = 1.0f;
    if (direction.mX != 0.0f)
        direction.mY = 0.0f;
    if (direction.mX == 0.0f && direction.mY == 0.0f)
        return;
    Point from = Centre(mHilitedButton->mRect);
    if (mHilitedButton == &mBackButton)
        from.mX -= kBackWalkOffset;
    if (Button* target = FindButton(from, direction, mHilitedButton))
        SwitchHilitedButton(target);
}

Button* TTMenu::FindButton(Point from, Point direction, Button* current)
{
    Point step = direction * kWalkStep;
    Point at = from;
    for (;;)
    {
        at = at + step;
        Gadget* picked = mChildren->Pick(int(at.mX), int(at.mY));
        if (picked && picked != current && !picked->mDisabled)
            return static_cast<Button*>(picked);
        if (at.mX < 0.0f || at.mX > Graphics::kPageWidth || at.mY < 0.0f)
            return nullptr;
        if (at.mY > Graphics::kPageHeight)
            return &mBackButton;
    }
}

void TTMenu::Draw()
{
    mBackground.Draw(0.0f, 0.0f);
    for (const Button& button : mChallengeButton)
    {
        const Rect& r = button.mRect;
        if (button.mDisabled)
        {
            Point centre = Centre(r);
            mLockedSprite.Center(centre.mX, centre.mY - kLockRaise);
            continue;
        }
        if (!button.mMouseOver)
            continue;
        gG.SetColor(button.mDown ? kPressedWash : kLitWash);
        gG.FillRect(r.mX, r.mY, r.mWidth, r.mHeight);
        gG.SetColor(kOpaqueWhite);
    }
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        DrawMiniMedals(c, c < kBottomRowFrom ? 0.0f : kBottomRowLift);
}

void TTMenu::DrawMiniMedals(int challenge, float dy)
{
    const Rect& r = mChallengeButton[challenge].mRect;
    bool leftColumn = challenge % 2 == 0;
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
    {
        if (!mMiniMedalWon[challenge][goal])
            continue;
        const MedalPlace& place = kMedalPlaces[goal];
        float x = leftColumn ? r.mX - place.mOut : r.mX + r.mWidth + place.mOut;
        mApp->mMiniMedals.mSprite[goal].Center(x, r.mY + place.mDown + dy);
    }
}
