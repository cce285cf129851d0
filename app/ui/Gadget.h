// Gadget: the user-interface element. Every screen, dialog, board and widget is one.
// Gadgets form a tree; a gadget's rectangle is in its parent's coordinates, and its
// children, its drawing and every mouse hook it receives use its own coordinates,
// whose origin is its top-left corner. The Base... operations are routers that decide
// whether and where an event goes; subclasses override the plain hooks.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class GadgetManager;
class Image;
class Sprite;
struct SDL_Cursor;

// The button code of every mouse operation.
namespace MouseButton {
constexpr int Left = -1;
constexpr int Middle = 0;
constexpr int Right = 1;
} // namespace MouseButton

namespace GadgetPickMode {
constexpr int Rect = 0;
constexpr int Circle = 1;
constexpr int ImageAlpha = 2;
constexpr int SpritePick = 3;
} // namespace GadgetPickMode

class Gadget : public Object
{
public:
    // Pixels the mouse must move from the press point before a drag starts.
    static constexpr int kDefaultDragThreshold = 2;
    static constexpr float kDefaultPickThreshold = 0.25f;

    Gadget();
    ~Gadget() override;

    void Update() override {}
    void UpdateSlice(float) override {}
    void Draw() override {}

    // Runs once, at the first update or draw.
    virtual void Initialize() {}
    // True while nothing this gadget draws (its children apart, who answer for themselves)
    // can change unless input reaches the application or the gadget tree changes: while
    // the whole page is still, the application skips its frames. A gadget that animates,
    // blinks or follows anything else keeps the default.
    virtual bool IsStill() const { return false; }
    // The part of its parent's page, in this gadget's own coordinates, that its drawing
    // covers with wholly opaque pixels, hiding whatever lies under it; empty (the default)
    // when it covers nothing for certain. Gadgets drawn before it and wholly inside it are
    // not drawn (see GadgetManager::Draw).
    virtual Rect OpaqueCover() const { return Rect(); }
    virtual void BaseUpdate();
    virtual void BaseUpdateSlice(float t);
    virtual void BaseDraw();
    // Stands for BaseDraw while the gadget lies wholly under an opaque cover: nothing of it
    // would show, but its first draw still initializes it and a wait to see it drawn ends.
    void BaseDrawCovered();
    virtual void DrawOverlay() {}
    virtual void BaseMouseMove(int x, int y);
    virtual void BaseMouseDown(int x, int y, int button);
    virtual void BaseMouseDoubleClick(int x, int y, int button);
    virtual void BaseMouseUp(int x, int y, int button);
    virtual void BaseDrag(int x, int y);
    virtual void BaseEnter();
    virtual void BaseLeave();
    virtual void FocusMouseWheel();
    virtual void UnfocusMouseWheel();
    virtual void BaseMouseWheel(int delta);
    // Switches extended drag on, whatever the argument.
    virtual void SetExtendedDrag(bool on);
    virtual void MouseMove(int, int) {}
    virtual void MouseDown(int, int, int) {}
    virtual void MouseDoubleClick(int, int, int) {}
    virtual void MouseUp(int, int, int) {}
    virtual void MouseWheel(int) {}
    virtual void FinishDrag(int, int) {}
    virtual void StartDrag(int, int) {}
    virtual void Drag(int, int) {}
    virtual void Enter() {}
    virtual void Leave() {}
    virtual void Manual_StartDrag();
    virtual void Manual_ResumeDrag();
    virtual void Manual_AbortDrag();
    virtual void BaseKeyDown(int key);
    virtual void BaseKeyUp(int key);
    virtual void BaseChar(int c);
    virtual void FocusKeyboard();
    virtual void UnfocusKeyboard();
    virtual void KeyDown(int) {}
    virtual void KeyUp(int) {}
    virtual void Char(int) {}
    // Hit test of a point in the parent's coordinates.
    virtual bool Pick(int x, int y);
    // A widget reports to this gadget; nothing happens during a synthetic mouse release.
    virtual void NotifyUI(void* sender);

    // The whole page.
    void Size();
    void Size(Rect r);
    // Sized to the picture, picked by its alpha; neither is owned.
    void Size(int x, int y, Image* image);
    void Size(int x, int y, Sprite* sprite);
    void AddChildGadget(Gadget* child);
    void RemoveChildGadget(Gadget* child);
    // The gadget's top-left corner in page coordinates.
    Point GetRealPosition() const;
    void SetArrowCursor();
    void SetFingerCursor();
    void SetIBeamCursor();
    void SetHandCursor();

    // The modal loop: runs the application's main loop until ThrottleRelease (or a
    // quit request) and returns the released value.
    int Throttle();
    void ThrottleRelease(int result);
    // Runs the main loop until this gadget has been drawn once.
    void GuaranteeVisible();

    // The clip rectangle of this gadget in its parent's coordinates, limited by the
    // parent's rectangle when the parent clips.
    Rect DrawClipRect() const;
    // Clips the display to DrawClipRect; undoing switches clipping off altogether (the
    // parent's clip is not restored).
    void DoDrawClip();
    void UndoDrawClip();
    Rect MergeDrawClipping(Rect r) const;

    bool mInitialized = false;
    bool mClip = true;
    bool mMouseOver = false;
    bool mDragging = false;
    bool mDragAborted = false;
    int mDragThreshold = kDefaultDragThreshold;
    Point mDragStart;
    bool mExtendedDrag = false;
    bool mNoPick = false;
    SDL_Cursor* mCursor = nullptr;
    Gadget* mParent = nullptr;
    // Made by the first AddChildGadget; owned.
    GadgetManager* mChildren = nullptr;
    int mPickMode = GadgetPickMode::Rect;
    Image* mPickImage = nullptr;
    Sprite* mPickSprite = nullptr;
    float mPickThreshold = kDefaultPickThreshold;
    float mPickRadius = 0.0f;
    bool mDisabled = false;
    bool mThrottling = false;
    int mThrottleResult = 0;
    bool mGuaranteeVisible = false;
    int mUpdateDelay = 0;
    bool mHidden = false;
    bool mDeleteOnCleanup = false;
    Rect mRect;

private:
    // Sends a mouse event to the topmost child under (x, y), in its coordinates;
    // false when no child is there.
    template <class Route>
    bool RouteToChild(int x, int y, Route route);
    // The opacity (0..1) of the pick picture at a point in the parent's coordinates.
    float PickAlpha(int x, int y);
    void TakeLeftPress(int x, int y, int button);
    void RunModalLoop();
};

// Presses minus releases seen by gadget routers (one per level of the tree): a modal
// loop releases the mouse first when a press is still outstanding.
extern int gThrottleMouseWarning;
