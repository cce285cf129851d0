// PMDialog: the profile list, the delete question and the three big buttons with their covers.
#include "screens/PMDialog.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "gfx/Graphics.h"
#include "io/ProfileManager.h"
#include "screens/ModalDialog.h"
#include "screens/NewProfileDialog.h"

const Point PMDialog::kCreatePosition(241.0f, 420.0f);
const Point PMDialog::kDeletePosition(351.0f, 420.0f);
const Point PMDialog::kOkPosition(461.0f, 420.0f);
// Each hit area is 60 wide and centred on its word: YES spans 320 to 380 around 350, NO spans 420
// to 480 around 450, and both start a pixel above the answers' text top of 300.
const Rect PMDialog::kYesRect(320.0f, 299.0f, 60.0f, 22.0f);
const Rect PMDialog::kNoRect(420.0f, 299.0f, 60.0f, 22.0f);
// The list is clipped to this well, from 252 to 536 across and 159 to 377 down, so rows past its
// bottom are cut off.
const Rect PMDialog::kListClip(252.0f, 159.0f, 284.0f, 218.0f);

namespace {
constexpr int kOkResult = 1;
constexpr float kFullVolume = 1.0f;
// The current profile's bar lies 3 pixels above its text and is 22 high; a row's hover
// zone starts a pixel above the text.
constexpr float kBarAboveText = 3.0f;
constexpr float kBarHeight = 22.0f;
constexpr float kZoneAboveText = 1.0f;
constexpr float kBarAlpha = 0.25f;
constexpr float kRowAlpha = 0.5f;
constexpr float kHoverRowAlpha = 0.9f;
// The question, its words centred on these points.
constexpr float kQuestionCentreX = 400.0f;
constexpr float kReallyTop = 180.0f;
constexpr float kNameTop = 210.0f;
constexpr float kAnswerTop = 300.0f;
constexpr float kYesCentreX = 350.0f;
constexpr float kNoCentreX = 450.0f;
constexpr float kWordAlpha = 0.5f;
constexpr float kOverWordAlpha = 0.75f;
constexpr float kPressedWordAlpha = 1.0f;
// A cover rests this far above its button's centre and drops onto it while held down.
constexpr float kCoverLift = 10.0f;
constexpr int kCoverNormal = 0;
constexpr int kCoverLit = 1;

Color White(float alpha)
{
    return Color(1.0f, 1.0f, 1.0f, alpha);
}

// The button is removed from the owner's children once it is set up, so it reacts only after
// GoDeleteMode adds it back.
void SetUpHitArea(Button& button, const Rect& rect, ZubBrovaneApp* app, Gadget* owner)
{
    button.Size(rect);
    button.SetClickSound(&app->mSoundClickButton);
    button.SetHiliteSound(&app->mSoundHilite);
    button.SetNotify(owner, true);
    owner->RemoveChildGadget(&button);
}

// Not under the mouse gives 0.5, under the mouse 0.75, and under the mouse while held down 1.0.
float WordAlpha(const Button& button)
{
    if (!button.mMouseOver)
        return kWordAlpha;
    return button.mDown ? kPressedWordAlpha : kOverWordAlpha;
}

} // namespace

PMDialog::PMDialog(ZubBrovaneApp* app) : mApp(app)
{
    Size();
    Sound* click = &mApp->mSoundClickButton;
    Sound* hilite = &mApp->mSoundHilite;
    mCreateButton.QuickSetup(this, &mApp->mBigButton, kCreatePosition, click, hilite);
    mDeleteButton.QuickSetup(this, &mApp->mBigButton, kDeletePosition, click, hilite);
    mOkButton.QuickSetup(this, &mApp->mBigButton, kOkPosition, click, hilite);
    SetUpHitArea(mYesButton, kYesRect, mApp, this);
    SetUpHitArea(mNoButton, kNoRect, mApp, this);
}

int PMDialog::RowAt(int x, int y) const
{
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    // The bounds are strict, so a point exactly on 255 or 539 is outside every row.
    if (px <= kRowLeft || px >= kRowRight)
        return -1;
    int count = mApp->mProfileManager.mProfiles.mCount;
    for (int row = 0; row < count; ++row)
    {
        // Zones are 20 high and start a pixel above each row's text. Row 0 covers y 161 to 180 and
        // row 1 starts at 181, so y 200 gives row 1. Rows past the profile count never match.
        float top = kFirstRowTop - kZoneAboveText + kRowHeight * static_cast<float>(row);
        if (py >= top && py < top + kRowHeight)
            return row;
    }
    return -1;
}

void PMDialog::MouseMove(int x, int y)
{
    mMousePos = Point(static_cast<float>(x), static_cast<float>(y));
    mHoverRow = RowAt(x, y);
    if (mHoverRow >= 0)
        SetFingerCursor();
    else
        SetArrowCursor();
}

// The choice is saved at once, so a window closed straight after keeps it.
void PMDialog::MouseDown(int, int, int)
{
    // The click acts on the row found by the last MouseMove, not on the coordinates passed here.
    if (mHoverRow < 0)
        return;
    ProfileManager& profiles = mApp->mProfileManager;
    profiles.SetCurrentProfile(mHoverRow);
    profiles.Freshen();
    mApp->mSoundClickButton.PlayPitched(kChoosePitch, kFullVolume);
}

void PMDialog::Notify(void* sender)
{
    // There is no else after this block. Any notification during the question ends it, and a click
    // on a big button then still does that button's action.
    if (mDeleteMode)
    {
        if (sender == &mYesButton)
            DeleteCurrentProfile();
        LeaveDeleteMode();
    }
    if (sender == &mOkButton)
        Close();
    else if (sender == &mCreateButton)
        AskForNewProfile();
    else if (sender == &mDeleteButton)
        GoDeleteMode();
}

void PMDialog::DeleteCurrentProfile()
{
    ProfileManager& profiles = mApp->mProfileManager;
    profiles.DeleteProfile(profiles.GetProfileNumber());
    profiles.Freshen();
    // With no profile left, the new-profile dialog is opened straight away so the game is never
    // left without one.
    if (profiles.mProfiles.mCount == 0)
        AskForNewProfile();
}

void PMDialog::AskForNewProfile()
{
    RunModalDialog(*this, new NewProfileDialog(mApp));
}

void PMDialog::Close()
{
    // kOkResult is released before Kill removes the dialog.
    ThrottleRelease(kOkResult);
    Kill();
}

void PMDialog::GoDeleteMode()
{
    mDeleteMode = true;
    AddChildGadget(&mYesButton);
    AddChildGadget(&mNoButton);
}

void PMDialog::LeaveDeleteMode()
{
    mDeleteMode = false;
    RemoveChildGadget(&mYesButton);
    RemoveChildGadget(&mNoButton);
}

Rect PMDialog::OpaqueCover() const
{
    return DialogCover(mCover, mApp->mPMDialogBkg);
}

void PMDialog::Draw()
{
    DrawDialogBackdrop(mApp->mPMDialogBkg);
    // The clip is pushed and popped around the list or the question, so the backdrop and the
    // button covers are not cut by the well.
    gG.PushClip();
    gG.Clip(kListClip.mX, kListClip.mY, kListClip.mWidth, kListClip.mHeight);
    if (mDeleteMode)
        DrawQuestion();
    else
        DrawList();
    gG.PopClip();
    gG.SetColor(White(1.0f));
}

void PMDialog::DrawList()
{
    ProfileManager& profiles = mApp->mProfileManager;
    int count = profiles.mProfiles.mCount;
    gG.SetColor(White(kBarAlpha));
    for (int row = 0; row < count; ++row)
    {
        // The bar marks the row whose name is the current profile. It is drawn before any text so
        // the names lie over it.
        if (profiles.mCurrentProfile != profiles.GetProfile(row))
            continue;
        float top = kFirstRowTop + kRowHeight * static_cast<float>(row);
        // For row 2 the text top is 202, so the bar runs from 199 to 221 across the full width of
        // 284.
        gG.FillRect(kRowLeft, top - kBarAboveText, kRowRight - kRowLeft, kBarHeight);
    }
    Font& font = mApp->mFont15;
    for (int row = 0; row < count; ++row)
    {
        gG.SetColor(White(row == mHoverRow ? kHoverRowAlpha : kRowAlpha));
        font.Draw(profiles.GetProfile(row), kRowLeft,
                  kFirstRowTop + kRowHeight * static_cast<float>(row));
    }
}

void PMDialog::DrawQuestion()
{
    Font& font = mApp->mFont15;
    gG.SetColor(White(kWordAlpha));
    font.Center("Really delete", kQuestionCentreX, kReallyTop);
    // The current profile's name is shown with a question mark after it.
    font.Center(Sprintf("%s?", mApp->mProfileManager.mCurrentProfile), kQuestionCentreX, kNameTop);
    gG.SetColor(White(WordAlpha(mYesButton)));
    font.Center("YES", kYesCentreX, kAnswerTop);
    gG.SetColor(White(WordAlpha(mNoButton)));
    font.Center("NO", kNoCentreX, kAnswerTop);
}

void PMDialog::DrawOverlay()
{
    DrawCover(mOkButton, mApp->mOkButtonCover);
    DrawCover(mCreateButton, mApp->mCreateButtonCover);
    DrawCover(mDeleteButton, mApp->mDeleteButtonCover);
}

void PMDialog::DrawCover(Button& button, SpriteStrip& cover)
{
    // A strip needs frames 0 and 1; with fewer frames no cover is drawn at all.
    if (cover.mCount <= kCoverLit)
        return;
    float centreX = button.mRect.mX + button.mRect.mWidth / 2.0f;
    float centreY = button.mRect.mY + button.mRect.mHeight / 2.0f;
    bool held = button.mMouseOver && button.mDown;
    int frame = button.mMouseOver ? kCoverLit : kCoverNormal;
    // Frame 1 is used while the mouse is over the button. The cover rests 10 pixels above the
    // centre and sits on it only while held. For instance, a button whose centre is at y 450 shows
    // its cover at 440, and at 450 while pressed.
    cover.mSprite[frame].Center(centreX, held ? centreY : centreY - kCoverLift);
}
