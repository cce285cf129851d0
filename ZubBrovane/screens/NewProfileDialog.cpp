// NewProfileDialog: the name box, OK, and the rules that decide which name becomes a profile.
#include "screens/NewProfileDialog.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "io/ProfileManager.h"
#include "screens/ModalDialog.h"

const Rect NewProfileDialog::kNameBoxRect(182.0f, 285.0f, 340.0f, 27.0f);

namespace {
constexpr float kFullVolume = 1.0f;
const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);
} // namespace

// The control block lives as long as the dialog, holding the keys for the name box while a name is
// typed.
NewProfileDialog::NewProfileDialog(ZubBrovaneApp* app) : mApp(app), mControlBlock(*app)
{
    Size();
    mOkButton.QuickSetup(this, &mApp->mOkButton, Point(kOkLeft, kOkTop), &mApp->mSoundClickButton,
                         &mApp->mSoundHilite);
    mNameBox.Size(kNameBoxRect);
    mNameBox.mBackColor = kClear;
    mNameBox.mTextColor = Color(1.0f, 1.0f, 1.0f, kTextAlpha);
    mNameBox.mFont = &mApp->mFont15;
    mNameBox.mBorder = kNameBoxInset;
    mNameBox.mLimitWidth = true;
    mNameBox.mMaxWidth = kNameBoxMaxWidth;
    mNameBox.mLimitLength = true;
    mNameBox.mMaxLength = ProfileManager::kMaxProfileNameLength;
    // The refused characters never reach the name box's text, so they cannot reach a profile name.
    mNameBox.SetForbiddenCharacters(kRefusedCharacters);
    mNameBox.mNotify = this;
    mNameBox.FocusKeyboard();
    AddChildGadget(&mNameBox);
}

Rect NewProfileDialog::OpaqueCover() const
{
    return DialogCover(mCover, mApp->mNewProfileDialog);
}

void NewProfileDialog::Draw()
{
    DrawDialogBackdrop(mApp->mNewProfileDialog);
}

// The sender is ignored: the OK button and the name box's own notification both submit the typed
// name.
void NewProfileDialog::Notify(void*)
{
    ProfileManager& profiles = mApp->mProfileManager;
    String name = mNameBox.mText;
    // The first profile is never refused: whatever was typed, the game gets one.
    if (profiles.mProfiles.mCount == 0 && !ProfileManager::IsValidProfileName(name))
    {
        name = kFallbackName;
        // The box shows the fallback name, which is the name actually added.
        mNameBox.SetText(name);
    }
    // An empty name left after the first-profile rule closes the dialog without adding a profile.
    if (name.mLength > 0 && !AddProfile(name))
    {
        // A refused name keeps the dialog open, with the buzzer and the keyboard back in the box
        // for another try.
        RefuseName();
        return;
    }
    Close();
}

bool NewProfileDialog::AddProfile(String name)
{
    ProfileManager& profiles = mApp->mProfileManager;
    if (!profiles.AddProfile(name))
        return false;
    // Freshen runs only after the profile manager has accepted the name.
    profiles.Freshen();
    return true;
}

void NewProfileDialog::RefuseName()
{
    mApp->mSoundBuzzer.Play(kFullVolume);
    mNameBox.FocusKeyboard();
}

void NewProfileDialog::Close()
{
    // This ends the run that RunModalDialog started with Throttle; RunModalDialog then kills the
    // dialog again.
    ThrottleRelease(0);
    Kill();
}
