// The gadget manager's passes, picking, hover tracking, exclusive mode and clean-up.
#include "ui/GadgetManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "gfx/Graphics.h"
#include "shell/App.h"
#include "ui/Gadget.h"

// TrackMouse and DeadGadgetSafety set the interim gadget, and TrackUniversalOverGadget moves it
// into the over gadget, sending leave and enter only when the two differ.
Gadget* gUniversalInterimGadget = nullptr;
Gadget* gUniversalOverGadget = nullptr;

namespace {
// A point no ordinary gadget covers: what replaces a killed tracked gadget.
constexpr int kNowherePoint = -1000;

Object* AsObject(Gadget* g)
{
    return static_cast<Object*>(g);
}

// Empties a list and returns what it held, so that deleting the gadgets cannot disturb
// the list being walked.
std::vector<Gadget*> TakeAll(List& list)
{
    // The list is cleared only after every entry is copied, so the vector keeps the list's order,
    // index 0 first.
    std::vector<Gadget*> taken;
    for (int i = 0; i < list.mCount; ++i)
        taken.push_back(static_cast<Gadget*>(static_cast<Object*>(list.Fetch(i))));
    list.Clear();
    return taken;
}
} // namespace

GadgetManager::GadgetManager()
{
    mList.mUnique = true;
}

GadgetManager::~GadgetManager()
{
    // Cleanup ends exclusive mode first, so stashed gadgets are back in mList before anything is
    // deleted.
    Cleanup();
}

void GadgetManager::DeleteKilled()
{
    // Deletion runs on a taken copy, so a destructor that reaches this manager cannot disturb the
    // walk.
    for (Gadget* g : TakeAll(mKilledList))
        delete g;
}

template <class Step>
void GadgetManager::Pass(Step step)
{
    // Only the outermost pass deletes. For example, Update raises mPasses from 0 to 1, a step runs
    // a modal loop, and the nested Update sees 1, so it leaves the killed gadgets that the outer
    // walk may still hold.
    if (mPasses == 0)
        DeleteKilled();
    ++mPasses;
    for (Gadget* g : ListWalk<Gadget>(mList, LIST_SITE))
    {
        // Paused or already killed gadgets skip the step but still reach the check below, so a
        // gadget killed between passes is still moved out.
        if (g->mPauseCount == 0 && !g->mKilled)
            step(g);
        // A modal loop inside the step may already have moved it.
        if (g->mKilled && mList.Find(AsObject(g)) >= 0)
        {
            // The gadget is made harmless while it is still listed and is then deleted at the
            // start of the next outermost pass.
            DeadGadgetSafety(g);
            mList.Remove(AsObject(g));
            mStash.Remove(AsObject(g));
            mKilledList.Append(AsObject(g));
        }
    }
    --mPasses;
}

void GadgetManager::Update()
{
    Pass([](Gadget* g) { g->BaseUpdate(); });
}

void GadgetManager::UpdateSlice(float t)
{
    Pass([t](Gadget* g) { g->BaseUpdateSlice(t); });
}

namespace {
// Where a gadget's whole drawing lands, in its parent's coordinates: its rectangle, when it
// clips to it and has no children (after its children its overlay draws unclipped).
std::optional<Rect> DrawnArea(const Gadget& g)
{
    if (!g.mClip || (g.mChildren && g.mChildren->mList.mCount > 0))
        return std::nullopt;
    return g.mRect;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    // Touching edges count as inside: a rectangle lies inside an equal one.
    return inner.mX >= outer.mX && inner.mY >= outer.mY && inner.Right() <= outer.Right() &&
        inner.Bottom() <= outer.Bottom();
}
} // namespace

std::vector<const Gadget*> GadgetManager::CoveredGadgets() const
{
    std::vector<const Gadget*> covered;
    std::vector<Rect> covers;
    // The walk goes top-down, from the gadget drawn last, so covers only holds gadgets drawn after
    // the current one, and a gadget's own cover is never tested against itself.
    for (int i = mList.mCount - 1; i >= 0; --i)
    {
        auto* g = static_cast<const Gadget*>(static_cast<const Object*>(mList.Fetch(i)));
        if (g->mKilled)
            continue;
        std::optional<Rect> area = DrawnArea(*g);
        // Only one cover that wholly holds the area counts; two covers that hide it only together
        // do not.
        for (const Rect& cover : covers)
            if (area && Inside(*area, cover))
            {
                covered.push_back(g);
                break;
            }
        Rect cover = g->OpaqueCover();
        if (g->mHidden || cover.mWidth <= 0.0f || cover.mHeight <= 0.0f)
            continue;
        // The cover moves from the gadget's coordinates into the parent's. For example,
        // (0,0,50,50) on a gadget at (100,20) becomes (100,20,50,50); a clipping gadget's cover is
        // cut to its rectangle.
        cover.mX += g->mRect.mX;
        cover.mY += g->mRect.mY;
        if (g->mClip)
            cover = cover.GetIntersection(g->mRect);
        covers.push_back(cover);
    }
    return covered;
}

void GadgetManager::Draw()
{
    // The covered set is worked out once, before drawing starts.
    const std::vector<const Gadget*> covered = CoveredGadgets();
    for (Gadget* g : ListWalk<Gadget>(mList, LIST_SITE))
    {
        if (g->mKilled)
            continue;
        if (std::find(covered.begin(), covered.end(), g) != covered.end())
        {
            g->BaseDrawCovered();
            continue;
        }
        // Each gadget draws clipped, from its own origin, and leaves the colour as it found it.
        g->DoDrawClip();
        gG.PushTranslate();
        gG.Translate(g->mRect.mX, g->mRect.mY);
        gG.PushColor();
        g->BaseDraw();
        gG.PopColor();
        gG.PopTranslate();
        if (g->mClip)
            g->UndoDrawClip();
    }
}

bool GadgetMark::operator==(const GadgetMark& other) const
{
    // Both the UID and the pointer must match, so a change in either makes the marks differ.
    return mUID == other.mUID && mGadget == other.mGadget && mRect == other.mRect &&
        mHidden == other.mHidden && mDisabled == other.mDisabled && mMouseOver == other.mMouseOver;
}

bool GadgetManager::MarkStillPage(std::vector<GadgetMark>& marks) const
{
    // The walk is bottom-up, like Draw. Hidden gadgets still leave a mark, so showing one changes
    // the marks, but they are not asked IsStill and their children are not walked.
    for (int i = 0; i < mList.mCount; ++i)
    {
        auto* g = static_cast<const Gadget*>(static_cast<const Object*>(mList.Fetch(i)));
        if (g->mKilled)
            continue;
        marks.push_back({g->mUID, g, g->mRect, g->mHidden, g->mDisabled, g->mMouseOver});
        if (g->mHidden)
            continue;
        if (!g->IsStill() || (g->mChildren && !g->mChildren->MarkStillPage(marks)))
            return false;
    }
    return true;
}

void GadgetManager::DeadGadgetSafety(Gadget* g)
{
    // The gadget gets its leave before it goes, and disabling it stops any further input.
    g->BaseLeave();
    g->mDisabled = true;
    if (g == mTracked)
    {
        // A killed gadget is skipped by Pick, so the tracked gadget becomes whatever accepts the
        // nowhere point, usually nothing.
        mTracked = Pick(kNowherePoint, kNowherePoint);
        if (mTracked)
            gUniversalInterimGadget = mTracked;
    }
    // Each child is handled through its own manager, so every descendant is reached.
    if (g->mChildren)
        for (Gadget* child : ListWalk<Gadget>(g->mChildren->mList, LIST_SITE))
            g->mChildren->DeadGadgetSafety(child);
}

void GadgetManager::operator+=(Object* g)
{
    // If the button is held and the gadget now under the mouse is no longer the tracked one, as
    // when the new gadget covers the press point, the press is released.
    ObjectManager::operator+=(g);
    ReleaseMouseIfCovered();
}

void GadgetManager::ReleaseMouseIfCovered()
{
    if (!gAppPtr || !gAppPtr->IsMouseButtonDown())
        return;
    Point m = gAppPtr->mMousePos;
    if (Pick(static_cast<int>(m.mX), static_cast<int>(m.mY)) != mTracked)
        gAppPtr->MouseFunctionRelease();
}

void GadgetManager::operator-=(Object* g)
{
    ObjectManager::operator-=(g);
    // Removing the tracked gadget while the button is held releases the mouse.
    if (gAppPtr && gAppPtr->IsMouseButtonDown() && mTracked && g == AsObject(mTracked))
        gAppPtr->MouseFunctionRelease();
}

Gadget* GadgetManager::Pick(int x, int y)
{
    // The walk goes from the end of the list, so the gadget drawn last wins.
    for (int i = mList.mCount - 1; i >= 0; --i)
    {
        auto* g = static_cast<Gadget*>(static_cast<Object*>(mList.Fetch(i)));
        if (!g->mKilled && !g->mNoPick && g->Pick(x, y))
            return g;
    }
    return nullptr;
}

Gadget* GadgetManager::TrackMouse(Point p)
{
    // mTracked becomes null on a miss, but the interim gadget is only overwritten on a hit, so a
    // miss keeps what an earlier call in the same event set.
    mTracked = Pick(static_cast<int>(p.mX), static_cast<int>(p.mY));
    if (mTracked)
        gUniversalInterimGadget = mTracked;
    return mTracked;
}

void GadgetManager::SetExclusive(Gadget* g)
{
    // For example, with [A,B,C] held, SetExclusive(B) leaves A, B and C in mStash and only B in
    // mList; a later call restores the stash first.
    if (mExclusive)
    {
        // Gadgets added while exclusive are kept, after the restored ones.
        std::vector<Gadget*> added = TakeAll(mList);
        for (Gadget* s : TakeAll(mStash))
            mList.Append(AsObject(s));
        for (Gadget* a : added)
            mList.Append(AsObject(a));
        mExclusive = false;
    }
    // Exclusive mode has already ended here, so passing null or a gadget that is not held simply
    // ends it.
    if (!g || mList.Find(AsObject(g)) < 0)
        return;
    mExclusive = true;
    for (int i = 0; i < mList.mCount; ++i)
        mStash.Append(mList.Fetch(i));
    mList.Clear();
    mList.Append(AsObject(g));
}

void GadgetManager::BringToTop(Gadget* g)
{
    // Gadgets that are not held are ignored. Appending puts the gadget last, so it is drawn last
    // and picked first.
    if (mList.Find(AsObject(g)) < 0)
        return;
    mList.Remove(AsObject(g));
    mList.Append(AsObject(g));
}

void GadgetManager::BringToBottom(Gadget* g)
{
    if (mList.Find(AsObject(g)) < 0)
        return;
    mList.Remove(AsObject(g));
    mList.Insert(AsObject(g), 0);
}

void GadgetManager::Cleanup()
{
    // Gadgets marked mDeleteOnCleanup go first, then the killed ones still listed, then those
    // already on the killed list.
    SetExclusive(nullptr);
    for (Gadget* g : ListWalk<Gadget>(mList, LIST_SITE))
        if (g->mDeleteOnCleanup)
        {
            mList.Remove(AsObject(g));
            delete g;
        }
    for (Gadget* g : ListWalk<Gadget>(mList, LIST_SITE))
        if (g->mKilled)
        {
            mList.Remove(AsObject(g));
            delete g;
        }
    DeleteKilled();
}

void GadgetManager::TrackUniversalOverGadget()
{
    // Calling this again with nothing changed sends nothing.
    if (gUniversalOverGadget == gUniversalInterimGadget)
        return;
    if (gUniversalOverGadget)
        gUniversalOverGadget->BaseLeave();
    if (gUniversalInterimGadget)
        gUniversalInterimGadget->BaseEnter();
    gUniversalOverGadget = gUniversalInterimGadget;
}

void GadgetManager::CleanupUniversalOverGadget(Gadget* g)
{
    // Either pointer that refers to g is cleared, so no later enter or leave reaches it; no leave
    // is sent.
    if (gUniversalInterimGadget == g)
        gUniversalInterimGadget = nullptr;
    if (gUniversalOverGadget == g)
        gUniversalOverGadget = nullptr;
}

void GadgetManager::ClearUniversalOverGadget()
{
    // Only the interim gadget is cleared, so the next TrackUniversalOverGadget sends the over
    // gadget its leave.
    gUniversalInterimGadget = nullptr;
}
