// The title screen: loading bar, version text, and the play button driven by mouse or
// controls.
#include "screens/TitleScreen.h"

#include "ZubBrovaneApp.h"
#include "gfx/Font.h"
#include "resources/ResourceTable.h"

namespace {
constexpr int kFillFromLeft = 1;
constexpr float kFullBar = 1.0f;

// The screen's own pictures, named where every other resource is.
const ResourceEntry& Picture(ResourceId id)
{
    return *ResourceTable::TitleScreen().Find(id);
}
} // namespace

TitleScreen::TitleScreen(ZubBrovaneApp* app) : HiliteMenu(app)
{
    Size();
    mName = "titlescreen";
    mLoadingBar.Load(Picture(ResourceId::LoadingBarFilled).name);
    const ResourceEntry& playButton = Picture(ResourceId::BigPlayButton);
    mPlayButtonStrip.Load(playButton.name, playButton.frames);
    // In safe mode the picture is kept as a static sprite that survives display changes.
    mTitle.LoadStatic(Picture(ResourceId::Title).name);
    mApp->mTitleScreen = this;
    mPlayButton.QuickSetup(this, &mPlayButtonStrip, BarPosition(), &mApp->mSoundClickButton,
                           &mApp->mSoundHilite);
    // Nothing to press until every resource has loaded.
    mPlayButton.mHidden = true;
    mPlayButton.BaseLeave();
    mPlayButton.mDisabled = true;
}

TitleScreen::~TitleScreen()
{
    if (mApp->mTitleScreen == this)
        mApp->mTitleScreen = nullptr;
}

// The halving is a whole-pixel division, so the bar and the button meet the same pixel.
Point TitleScreen::BarPosition() const
{
    int halfWidth = mLoadingBar.mWidth / 2;
    return Point(kBarCentreX - static_cast<float>(halfWidth), kBarTop);
}

String TitleScreen::VersionText() const
{
    return Sprintf("Version %s", mApp->mAppVersion);
}

float TitleScreen::LoadedFraction() const
{
    int total = mApp->mLoadTotal;
    if (!mApp->mLoading || total <= 0)
        return kFullBar;
    return static_cast<float>(mApp->mLoadProgress) / static_cast<float>(total);
}

void TitleScreen::Draw()
{
    mTitle.Draw(0.0f, 0.0f);
    String version = VersionText();
    Font& font = mApp->mFont15;
    font.Draw(version, kVersionRight - static_cast<float>(font.StringWidth(version)), kVersionTop);
    Point bar = BarPosition();
    // After loading the bar stays full under the play button.
    mLoadingBar.ProgressDrawH(bar.mX, bar.mY, LoadedFraction(), kFillFromLeft);
}

void TitleScreen::Update()
{
    if (mApp->mLoaded)
        UpdateKeyboardMode();
    else
        ClearPlayButtonLook();
    if (mApp->mMousePos != mLastMousePos)
    {
        mLastMousePos = mApp->mMousePos;
        mKeyboardMode = false;
    }
}

// The release clicks only when the press was seen here, so a key held down during loading
// opens nothing. The button looks lit and pressed only while Jump is held.
void TitleScreen::UpdateKeyboardMode()
{
    for (bool changed : mApp->mControlChanged)
        if (changed)
            mKeyboardMode = true;
    if (!mKeyboardMode)
        return;
    bool clicked = ClickOnJumpRelease(mPlayButton, JumpRelease::AfterPress);
    if (clicked || !mApp->mControlPressed[Control::Jump])
        ClearPlayButtonLook();
}

void TitleScreen::ClearPlayButtonLook()
{
    mPlayButton.mMouseOver = false;
    mPlayButton.mDown = false;
}

void TitleScreen::OnLoadComplete()
{
    mPlayButton.mHidden = false;
    mPlayButton.BaseLeave();
    mPlayButton.mDisabled = false;
    ClearPlayButtonLook();
    // A second reading drops the joystick's edges from the loading period: its second poll
    // sees the first one's buttons and axes as the previous ones. Key edges stay until the
    // keyboard's next frame.
    mApp->UpdateControlStates();
    mApp->UpdateControlStates();
    HoverUnderRestingMouse();
}

// A mouse already resting where the button appeared gives it its hover look at once.
// The position goes back through the display's scale, as the mouse's own moves do.
void TitleScreen::HoverUnderRestingMouse()
{
    Point mouse = mApp->mMousePos;
    mApp->MouseMove(App::kFarAway, App::kFarAway);
    mApp->mMousePos = mouse;
    mApp->CursorCleanup();
}

void TitleScreen::Notify(void* sender)
{
    if (sender != &mPlayButton)
        return;
    mApp->GoGameMenu();
    Kill();
}
