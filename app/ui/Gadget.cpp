// The gadget routers: update and draw order, picking, mouse routing down the tree, the
// drag protocol, focus, notification and the modal loop.
#include "ui/Gadget.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "shell/App.h"
#include "ui/GadgetManager.h"

// Each BaseMouseDown call adds one and each BaseMouseUp takes one off, down to 0. RunModalLoop
// reads a non-zero count as a press still outstanding.
int gThrottleMouseWarning = 0;

namespace {
// A gadget without its own clipping may draw anywhere its parent allows.
const Rect kUnclipped(-10000.0f, -10000.0f, 20000.0f, 20000.0f);
constexpr float kPageWidth = Graphics::kPageWidth;
constexpr float kPageHeight = Graphics::kPageHeight;
constexpr float kFullAlphaByte = 255.0f;
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
} // namespace

Gadget::Gadget() : mRect(0.0f, 0.0f, kPageWidth, kPageHeight)
{
    if (gAppPtr)
        mCursor = gAppPtr->mArrowCursor;
}

Gadget::~Gadget()
{
    GadgetManager::CleanupUniversalOverGadget(this);
    if (gAppPtr)
    {
        // A derived class's members, such as a Button's mImage, are already destroyed here. Rect
        // picking keeps CursorCleanup's hit tests from reading a pick image or sprite.
        mRect = Rect(-1.0f, -1.0f, -1.0f, -1.0f);
        mPickMode = GadgetPickMode::Rect;
        gAppPtr->CursorCleanup();
        if (gAppPtr->mKeyboardFocus == this)
            gAppPtr->mKeyboardFocus = nullptr;
        if (gAppPtr->mMouseWheelFocus == this)
            gAppPtr->mMouseWheelFocus = nullptr;
    }
    // Live children that outlive this gadget must not point back at it.
    if (mChildren)
        for (Gadget* child : ListWalk<Gadget>(mChildren->mList, LIST_SITE))
            if (child->mParent == this)
                child->mParent = nullptr;
    // The pointer is cleared before the delete, so anything reaching this gadget while the manager
    // is destroyed finds no children.
    GadgetManager* children = mChildren;
    mChildren = nullptr;
    delete children;
    if (gAppPtr)
    {
        if (gAppPtr->mDragGadget == this)
            gAppPtr->mDragGadget = nullptr;
        if (gAppPtr->mOverGadget == this)
            gAppPtr->mOverGadget = nullptr;
        if (gAppPtr->mGadgets.mTracked == this)
            gAppPtr->mGadgets.mTracked = nullptr;
        // A screen destroyed while still listed would leave the manager a dangling pointer.
        gAppPtr->mGadgets.mList.Remove(static_cast<Object*>(this));
    }
    // A member widget dies before its parent: it leaves the parent's child list so that
    // the parent's manager never reads a destroyed gadget.
    if (mParent && mParent->mChildren)
    {
        GadgetManager& siblings = *mParent->mChildren;
        if (siblings.mTracked == this)
            siblings.mTracked = nullptr;
        siblings.mList.Remove(static_cast<Object*>(this));
        siblings.mStash.Remove(static_cast<Object*>(this));
    }
    if (gAppPtr)
        gAppPtr->mResendMouse = true;
}

void Gadget::BaseUpdate()
{
    // Whichever of update, slice or draw comes first initialises the gadget; only this path
    // refreshes hover and cursor first.
    if (!mInitialized)
    {
        // The new gadget may now lie under the mouse: hover state and cursor follow.
        if (gAppPtr)
            gAppPtr->CursorCleanup();
        Initialize();
        mInitialized = true;
    }
    // Initialisation still happens during a delay. A delay of 2 skips the next two updates of this
    // gadget and its children.
    if (mUpdateDelay > 0)
    {
        --mUpdateDelay;
        return;
    }
    // Children update before their parent.
    if (mChildren)
        mChildren->Update();
    Update();
}

void Gadget::BaseUpdateSlice(float t)
{
    if (!mInitialized)
    {
        Initialize();
        mInitialized = true;
    }
    if (mChildren)
        mChildren->UpdateSlice(t);
    UpdateSlice(t);
}

void Gadget::BaseDraw()
{
    // Runs even for a hidden gadget, so it initialises and can end a GuaranteeVisible wait without
    // drawing anything.
    BaseDrawCovered();
    if (mHidden)
        return;
    // Set through the colour setter so that a global tint applies to every gadget.
    gG.SetColor(kOpaqueWhite);
    // The gadget's own picture is drawn first, its children over it, and its overlay over both.
    Draw();
    if (mChildren)
        mChildren->Draw();
    DrawOverlay();
}

void Gadget::BaseDrawCovered()
{
    if (!mInitialized)
    {
        Initialize();
        mInitialized = true;
    }
    // The first draw during GuaranteeVisible ends its modal loop with result 0.
    if (mGuaranteeVisible)
    {
        mThrottling = false;
        mThrottleResult = 0;
    }
}

Rect Gadget::DrawClipRect() const
{
    Rect r = mClip ? mRect : kUnclipped;
    // Only the direct parent's rectangle is merged, and only when that parent clips.
    if (mParent && mParent->mClip)
        r = mParent->MergeDrawClipping(r);
    return Rect(Trunc(r.mX), Trunc(r.mY), Trunc(r.mWidth), Trunc(r.mHeight));
}

void Gadget::DoDrawClip()
{
    Rect r = DrawClipRect();
    gG.Clip(r.mX, r.mY, r.mWidth, r.mHeight);
}

void Gadget::UndoDrawClip()
{
    gG.Clip();
}

Rect Gadget::MergeDrawClipping(Rect r) const
{
    // r is in this gadget's local frame. Shifting by the origin puts it in the frame mRect is
    // given in, so the clip compares like with like; the shift back returns it to local.
    r.mX += mRect.mX;
    r.mY += mRect.mY;
    r.ClipInto(mRect);
    r.mX -= mRect.mX;
    r.mY -= mRect.mY;
    return r;
}

bool Gadget::Pick(int x, int y)
{
    // The rectangle test comes first, so a circle or picture reaching past it is cut off. x and y
    // are in the parent's frame, like mRect.
    if (!mRect.ContainsPoint(static_cast<float>(x), static_cast<float>(y)))
        return false;
    switch (mPickMode)
    {
    case GadgetPickMode::Rect: return true;
    case GadgetPickMode::Circle:
    {
        float dx = x - (mRect.mX + mRect.mWidth / 2.0f);
        float dy = y - (mRect.mY + mRect.mHeight / 2.0f);
        // The circle is centred on the rectangle. In a 40 by 40 rect at 0,0 with radius 20, the
        // point 35,35 lies 21.2 away and misses, though it is inside the rect.
        return std::sqrt(dx * dx + dy * dy) <= mPickRadius;
    }
    case GadgetPickMode::ImageAlpha:
    // Alpha must be strictly above the threshold; alpha equal to it misses.
    case GadgetPickMode::SpritePick: return PickAlpha(x, y) > mPickThreshold;
    default: return false;
    }
}

float Gadget::PickAlpha(int x, int y)
{
    int px = x - Trunc(mRect.mX);
    int py = y - Trunc(mRect.mY);
    if (mPickMode == GadgetPickMode::SpritePick)
        return mPickSprite ? mPickSprite->Pick(px, py) : 0.0f;
    // The rectangle may outgrow the picture (or the picture be empty): outside it is clear.
    if (!mPickImage || !mPickImage->HasPixels() || px < 0 || py < 0 || px >= mPickImage->mWidth ||
        py >= mPickImage->mHeight)
        return 0.0f;
    // The alpha byte is scaled to 0..1: 255 gives 1, 128 about 0.5.
    return mPickImage->PixelAt(px, py)[3] / kFullAlphaByte;
}

template <class Route>
bool Gadget::RouteToChild(int x, int y, Route route)
{
    if (!mChildren)
        return false;
    // x and y are this gadget's local coordinates; the child gets them relative to its own
    // truncated origin.
    Gadget* child = mChildren->TrackMouse(Point(static_cast<float>(x), static_cast<float>(y)));
    if (!child)
        return false;
    route(child, x - Trunc(child->mRect.mX), y - Trunc(child->mRect.mY));
    return true;
}

void Gadget::BaseMouseMove(int x, int y)
{
    if (mDisabled)
        return;
    if (mChildren)
    {
        // Once a child lies under the mouse, this gadget stops being the one hovered and gets
        // Leave.
        if (mChildren->Pick(x, y) && mMouseOver)
        {
            mMouseOver = false;
            if (gAppPtr)
                gAppPtr->ClearOverGadget(this);
            Leave();
        }
        // A move handled by a child skips this gadget's cursor and MouseMove.
        if (RouteToChild(x, y, [](Gadget* c, int cx, int cy) { c->BaseMouseMove(cx, cy); }))
            return;
        // Back on its own area it hovers again. A gadget without children does not change its
        // hover state in this method.
        if (!mMouseOver)
        {
            if (gAppPtr)
                gAppPtr->SetOverGadget(this);
            mMouseOver = true;
            Enter();
        }
    }
    if (gAppPtr)
        gAppPtr->SetCursor(mCursor);
    MouseMove(x, y);
}

void Gadget::TakeLeftPress(int x, int y, int button)
{
    // Only a left press, and only when no gadget holds the drag. The drag itself begins later in
    // BaseDrag, once the mouse has moved far enough.
    if (button != MouseButton::Left || !gAppPtr || gAppPtr->mDragGadget)
        return;
    gAppPtr->mDragGadget = this;
    mDragging = false;
    mDragStart = Point(static_cast<float>(x), static_cast<float>(y));
}

void Gadget::BaseMouseDown(int x, int y, int button)
{
    // A second left press during a drag is ignored.
    if (mDisabled || (mDragging && button == MouseButton::Left))
        return;
    // Counted before routing, so the press is counted once at every level it passes through.
    ++gThrottleMouseWarning;
    if (RouteToChild(x, y,
                     [button](Gadget* c, int cx, int cy) { c->BaseMouseDown(cx, cy, button); }))
        return;
    // Only the gadget where routing stops, with no child under the mouse, takes the press.
    TakeLeftPress(x, y, button);
    MouseDown(x, y, button);
}

void Gadget::BaseMouseDoubleClick(int x, int y, int button)
{
    if (mDisabled)
        return;
    if (RouteToChild(
            x, y, [button](Gadget* c, int cx, int cy) { c->BaseMouseDoubleClick(cx, cy, button); }))
        return;
    TakeLeftPress(x, y, button);
    MouseDoubleClick(x, y, button);
}

void Gadget::BaseMouseUp(int x, int y, int button)
{
    // The drag is finished before MouseUp, and mDragging is already false by then.
    if (mDragging && button == MouseButton::Left)
    {
        mDragging = false;
        FinishDrag(x, y);
    }
    gThrottleMouseWarning = std::max(0, gThrottleMouseWarning - 1);
    MouseUp(x, y, button);
}

void Gadget::BaseDrag(int x, int y)
{
    if (mDisabled || !gAppPtr || gAppPtr->mDragGadget != this)
        return;
    float dx = x - mDragStart.mX;
    float dy = y - mDragStart.mY;
    float squared = dx * dx + dy * dy;
    float distance = squared > 0.0f ? std::sqrt(squared) : 0.0f;
    // Until the drag starts, the mouse must move farther than mDragThreshold. From 10,10 with
    // threshold 5, moving to 13,14 (distance 5) does nothing, while 14,14 (5.66) starts it; once
    // dragging, every move passes.
    if (distance <= mDragThreshold && !mDragging)
        return;
    mDragAborted = false;
    if (!mDragging)
        StartDrag(x, y);
    // StartDrag may call Manual_AbortDrag. Then a left release is posted at App::kFarAway, and
    // neither mDragging nor Drag follows.
    if (mDragAborted)
    {
        gAppPtr->PostMouseUp(App::kFarAway, App::kFarAway, MouseButton::Left);
        return;
    }
    mDragging = true;
    gAppPtr->SetCursor(mCursor);
    Drag(x, y);
}

void Gadget::BaseEnter()
{
    if (mDisabled)
        return;
    mMouseOver = true;
    if (gAppPtr)
        gAppPtr->SetOverGadget(this);
    Enter();
}

void Gadget::BaseLeave()
{
    // A gadget not hovered gets no Leave, so a repeated leave does nothing.
    if (!mMouseOver)
        return;
    if (gAppPtr)
        gAppPtr->ClearOverGadget(this);
    mMouseOver = false;
    Leave();
}

void Gadget::FocusMouseWheel()
{
    // A disabled gadget cannot take the wheel focus, though BaseMouseWheel itself does not check
    // mDisabled.
    if (!mDisabled && gAppPtr)
        gAppPtr->mMouseWheelFocus = this;
}

void Gadget::UnfocusMouseWheel()
{
    if (gAppPtr && gAppPtr->mMouseWheelFocus == this)
        gAppPtr->mMouseWheelFocus = nullptr;
}

void Gadget::BaseMouseWheel(int delta)
{
    MouseWheel(delta);
}

void Gadget::SetExtendedDrag(bool)
{
    // The flag is set whatever the argument.
    mExtendedDrag = true;
}

void Gadget::Manual_StartDrag()
{
    // Starts at once, with no threshold, from the app's mouse position, and only when no gadget
    // holds the drag.
    if (!gAppPtr || gAppPtr->mDragGadget)
        return;
    gAppPtr->mDragGadget = this;
    gAppPtr->mManualDrag = true;
    mDragging = true;
    mDragStart = gAppPtr->mMousePos;
    StartDrag(Trunc(mDragStart.mX), Trunc(mDragStart.mY));
}

void Gadget::Manual_ResumeDrag()
{
    // Unlike starting, resuming takes the drag even if another gadget holds it, and calls no
    // StartDrag.
    mDragging = true;
    if (!gAppPtr)
        return;
    gAppPtr->mDragGadget = this;
    gAppPtr->mManualDrag = true;
}

void Gadget::Manual_AbortDrag()
{
    // FinishDrag runs only for a drag under way. mDragAborted is set in any case, so BaseDrag sees
    // an abort made inside StartDrag.
    if (mDragging)
    {
        mDragging = false;
        if (gAppPtr)
        {
            gAppPtr->mManualDrag = false;
            FinishDrag(Trunc(gAppPtr->mMousePos.mX), Trunc(gAppPtr->mMousePos.mY));
        }
        else
        {
            FinishDrag(0, 0);
        }
    }
    mDragAborted = true;
}

void Gadget::BaseKeyDown(int key)
{
    if (!mDisabled)
        KeyDown(key);
}

void Gadget::BaseKeyUp(int key)
{
    if (!mDisabled)
        KeyUp(key);
}

void Gadget::BaseChar(int c)
{
    if (!mDisabled)
        Char(c);
}

void Gadget::FocusKeyboard()
{
    if (!mDisabled && gAppPtr)
        gAppPtr->mKeyboardFocus = this;
}

void Gadget::UnfocusKeyboard()
{
    if (gAppPtr && gAppPtr->mKeyboardFocus == this)
        gAppPtr->mKeyboardFocus = nullptr;
}

void Gadget::NotifyUI(void* sender)
{
    // Notifications are dropped while the app's mReleasingMouse is set.
    if (gAppPtr && !gAppPtr->mReleasingMouse)
        Notify(sender);
}

void Gadget::Size()
{
    Size(Rect(0.0f, 0.0f, kPageWidth, kPageHeight));
}

void Gadget::Size(Rect r)
{
    mRect = r;
    mPickMode = GadgetPickMode::Rect;
}

void Gadget::Size(int x, int y, Image* image)
{
    // An image without pixels gives a rectangle of no size that is still picked by image, and
    // every pick there returns clear.
    bool sized = image && image->HasPixels();
    mRect = Rect(static_cast<float>(x), static_cast<float>(y),
                 sized ? static_cast<float>(image->mWidth) : 0.0f,
                 sized ? static_cast<float>(image->mHeight) : 0.0f);
    // Only the pointer is kept, so the image must live as long as the gadget picks by it; Button
    // passes its own member mImage.
    mPickImage = image;
    mPickMode = GadgetPickMode::ImageAlpha;
}

void Gadget::Size(int x, int y, Sprite* sprite)
{
    mRect = Rect(static_cast<float>(x), static_cast<float>(y),
                 sprite ? static_cast<float>(sprite->mWidth) : 0.0f,
                 sprite ? static_cast<float>(sprite->mHeight) : 0.0f);
    mPickSprite = sprite;
    mPickMode = GadgetPickMode::SpritePick;
}

void Gadget::AddChildGadget(Gadget* child)
{
    if (!child)
        return;
    // The manager is created at the first child.
    if (!mChildren)
        mChildren = new GadgetManager;
    *mChildren += child;
    child->mParent = this;
}

void Gadget::RemoveChildGadget(Gadget* child)
{
    if (!child)
        return;
    if (mChildren)
        *mChildren -= child;
    // A child that has since moved to another parent keeps that parent.
    if (child->mParent == this)
        child->mParent = nullptr;
}

Point Gadget::GetRealPosition() const
{
    Point p(mRect.mX, mRect.mY);
    // Adds every ancestor's origin: a child at 5,5 in a parent at 100,40 on the page is at 105,45.
    for (const Gadget* g = mParent; g; g = g->mParent)
        p += Point(g->mRect.mX, g->mRect.mY);
    return p;
}

void Gadget::SetArrowCursor()
{
    if (gAppPtr)
        mCursor = gAppPtr->mArrowCursor;
}

void Gadget::SetFingerCursor()
{
    if (gAppPtr)
        mCursor = gAppPtr->mFingerCursor;
}

void Gadget::SetIBeamCursor()
{
    if (gAppPtr)
        mCursor = gAppPtr->mIBeamCursor;
}

void Gadget::SetHandCursor()
{
    if (gAppPtr)
        mCursor = gAppPtr->mHandCursor;
}

void Gadget::RunModalLoop()
{
    if (!gAppPtr)
        return;
    // A press still outstanding would otherwise reach the dialog as half a click.
    if (gThrottleMouseWarning != 0)
        gAppPtr->MouseUp(App::kFarAway, App::kFarAway, MouseButton::Left);
    gThrottleMouseWarning = 0;
    gAppPtr->MouseFunctionRelease();
    // Set before the mKilled check, so a killed gadget returns with mThrottling still set.
    mThrottling = true;
    if (mKilled)
        return;
    // Each pass runs one app Throttle. The loop ends on ThrottleRelease, on mKilled, or when the
    // app quits.
    while (!gAppPtr->mQuit)
    {
        gAppPtr->Throttle();
        if (!mThrottling || mKilled)
            break;
    }
}

int Gadget::Throttle()
{
    RunModalLoop();
    // The value given to ThrottleRelease; if the loop ended another way, whatever mThrottleResult
    // last held.
    return mThrottleResult;
}

void Gadget::ThrottleRelease(int result)
{
    mThrottling = false;
    mThrottleResult = result;
}

void Gadget::GuaranteeVisible()
{
    // A page that stood still would never draw the frame waited for.
    if (gAppPtr)
        gAppPtr->ForcePaint();
    // BaseDrawCovered clears mThrottling at the next draw, which ends this wait.
    mGuaranteeVisible = true;
    RunModalLoop();
    mGuaranteeVisible = false;
}
