// GadgetManager: the object manager that holds gadgets: the application's screens and
// each gadget's children. It calls the gadget routers, deletes a killed gadget one
// update after making it harmless, picks the topmost gadget under a point and tracks
// the gadget under the mouse across the whole tree.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

#include <vector>

class Gadget;

// What the page shows of one drawn gadget apart from its own drawing: which gadget, where,
// and in which of the states the framework keeps for every gadget.
struct GadgetMark
{
    int mUID;
    const Gadget* mGadget;
    Rect mRect;
    bool mHidden;
    bool mDisabled;
    bool mMouseOver;

    bool operator==(const GadgetMark& other) const;
    bool operator!=(const GadgetMark& other) const { return !(*this == other); }
};

class GadgetManager : public ObjectManager
{
public:
    GadgetManager();
    // Deletes the killed gadgets; live ones belong to whoever made them.
    ~GadgetManager() override;

    void Update() override;
    void UpdateSlice(float t) override;
    // Draws the gadgets bottom-up, all but those wholly under an opaque cover of a gadget
    // drawn after them (see Gadget::OpaqueCover).
    void Draw() override;
    // The gadgets the next Draw leaves out, in no order.
    std::vector<const Gadget*> CoveredGadgets() const;
    // Appends on top unless held already; releases the mouse when the change would let
    // a half-finished click reach another gadget.
    void operator+=(Object* g) override;
    void operator-=(Object* g) override;
    using ObjectManager::operator-=;

    virtual void Cleanup();
    // Gives a killed gadget and its children their leave and disables them.
    virtual void DeadGadgetSafety(Gadget* g);

    // Appends a mark for every gadget the next frame would draw, in drawing order, and
    // says whether all of them are still; it stops at the first that is not.
    bool MarkStillPage(std::vector<GadgetMark>& marks) const;

    // The topmost live, pickable gadget that accepts (x, y); nothing is recorded.
    Gadget* Pick(int x, int y);
    // The same, remembered as the tracked gadget and as the deepest one so far.
    Gadget* TrackMouse(Point p);
    // Only g is updated, drawn and picked until this is called with anything else.
    void SetExclusive(Gadget* g);
    void BringToTop(Gadget* g);
    void BringToBottom(Gadget* g);

    static void TrackUniversalOverGadget();
    static void CleanupUniversalOverGadget(Gadget* g);
    static void ClearUniversalOverGadget();

    bool mExclusive = false;
    List mStash;
    List mKilledList;
    Gadget* mTracked = nullptr;

private:
    template <class Step>
    void Pass(Step step);
    // Passes of this manager under way: a modal loop inside a step runs another. Killed
    // gadgets are deleted only when none is, so no pass is left holding a deleted one.
    int mPasses = 0;
    void DeleteKilled();
    void ReleaseMouseIfCovered();
};

// The deepest gadget found under the mouse during the current mouse event, and the one
// that last received its enter.
extern Gadget* gUniversalInterimGadget;
extern Gadget* gUniversalOverGadget;
