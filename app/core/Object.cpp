// Objects and the object manager's update, draw and delayed-delete passes.
#include "core/Object.h"

#include <vector>

#include "core/RunState.h"

namespace {
// Empties a list of owned objects, then deletes them in list order. The list is emptied
// first because a destructor may reach back into a manager (an oscillator leaves the
// application's list).
void DeleteAll(List& list)
{
    // The deletion walk reads this copy, not the list, which destructors may change.
    std::vector<Object*> doomed;
    for (int i = 0; i < list.mCount; ++i)
        doomed.push_back(static_cast<Object*>(list.mData[i]));
    list.Clear();
    for (Object* o : doomed)
        delete o;
}

int CurrentParity()
{
    const RunState* run = RunState::Current();
    unsigned count = run ? static_cast<unsigned>(run->mUpdateCount) : 0u;
    // With the count at 7 (parity 1) a killed object waits in list 1 until a pass at count 9
    // empties that list first; passes at count 8 use list 0. Without a run the parity is 0.
    return static_cast<int>(count % ObjectManager::kDeleteDelay);
}

// Where an object goes in a sorted list: before the first element the key says it
// precedes, or at the end.
int SortedIndex(const List& sorted, float key, int direction)
{
    for (int i = 0; i < sorted.mCount; ++i)
    {
        float other = static_cast<Object*>(sorted.mData[i])->mSortKey;
        // Strict comparison puts a new key after equal ones, so ties keep list order: keys 3, 1, 3
        // ascending give 1, 3, 3 with the first 3 first. Any other direction never matches, and
        // every object is appended.
        if ((direction == 1 && other > key) || (direction == -1 && other < key))
            return i;
    }
    return sorted.mCount;
}
} // namespace

Object::Object()
{
    // The run's counter is post-incremented, so each object made during a run takes the next
    // serial number.
    if (RunState* run = RunState::Current())
        mUID = run->mNextUID++;
}

void Object::Kill()
{
    mKilled = true;
}

void Object::Pause()
{
    ++mPauseCount;
}

void Object::Unpause()
{
    // Extra unpauses stop at 0 instead of banking a pause.
    if (mPauseCount > 0)
        --mPauseCount;
}

void ObjectManager::Free()
{
    // Retire and Sort fill the delete lists only for owning lists.
    if (mOwnership == Ownership::Borrows)
    {
        mList.Clear();
        return;
    }
    DeleteAll(mDeleteList[0]);
    DeleteAll(mDeleteList[1]);
    DeleteAll(mList);
}

void ObjectManager::Retire(Object* o, int parity)
{
    // Every occurrence is removed, so no copy of o stays listed to be updated after it is deleted.
    while (mList.Find(o) >= 0)
        mList.Remove(o);
    if (mOwnership == Ownership::Owns)
        mDeleteList[parity].Append(o);
}

template <class Step>
void ObjectManager::Pass(Step step)
{
    int parity = CurrentParity();
    // The list of this parity was filled two counts ago and is emptied before the walk.
    DeleteAll(mDeleteList[parity]);
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
    {
        if (o->mPauseCount == 0 && !o->mKilled)
            step(o);
        // Tested again after the step, so an object that kills itself in its own update leaves at
        // once.
        if (o->mKilled)
            Retire(o, parity);
    }
}

void ObjectManager::Update()
{
    Pass([](Object* o) { o->Update(); });
}

void ObjectManager::UpdateSlice(float t)
{
    Pass([t](Object* o) { o->UpdateSlice(t); });
}

void ObjectManager::Draw()
{
    // Drawing ignores pauses and skips killed objects without retiring them.
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
        if (!o->mKilled)
            o->Draw();
}

void ObjectManager::Sort(int direction)
{
    List sorted;
    int parity = CurrentParity();
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
    {
        // A killed object of a borrowing list is simply dropped.
        if (o->mKilled && mOwnership == Ownership::Owns)
            mDeleteList[parity].Append(o);
        else if (!o->mKilled)
            sorted.Insert(o, SortedIndex(sorted, o->mSortKey, direction));
    }
    mList.Clear();
    for (int i = 0; i < sorted.mCount; ++i)
        mList.Append(sorted.mData[i]);
}

void ObjectManager::DrawSorted()
{
    // Always ascending, into a temporary list; mList keeps its order.
    List sorted;
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
        if (!o->mKilled)
            sorted.Insert(o, SortedIndex(sorted, o->mSortKey, 1));
    for (int i = 0; i < sorted.mCount; ++i)
        static_cast<Object*>(sorted.mData[i])->Draw();
}

void ObjectManager::Notify(void* message)
{
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
        if (!o->mKilled)
            o->Notify(message);
}

void ObjectManager::operator+=(Object* o)
{
    // A duplicate would be stepped twice per pass.
    if (mList.Find(o) < 0)
        mList.Append(o);
}

void ObjectManager::operator-=(Object* o)
{
    mList.Remove(o);
}

void ObjectManager::operator-=(int uid)
{
    // Kills instead of removing, so the objects leave at the next update pass.
    for (Object* o : ListWalk<Object>(mList, LIST_SITE))
        if (o->mUID == uid)
            o->Kill();
}

Object* ObjectManager::FindID(int id)
{
    // The first match in list order; killed objects still listed are found and counted too.
    for (int i = 0; i < mList.mCount; ++i)
        if (static_cast<Object*>(mList.mData[i])->mID == id)
            return static_cast<Object*>(mList.mData[i]);
    return nullptr;
}

Object* ObjectManager::FindUID(int uid)
{
    for (int i = 0; i < mList.mCount; ++i)
        if (static_cast<Object*>(mList.mData[i])->mUID == uid)
            return static_cast<Object*>(mList.mData[i]);
    return nullptr;
}

int ObjectManager::CountID(int id)
{
    int count = 0;
    for (int i = 0; i < mList.mCount; ++i)
        count += static_cast<Object*>(mList.mData[i])->mID == id;
    return count;
}

int ObjectManager::CountUID(int uid)
{
    int count = 0;
    for (int i = 0; i < mList.mCount; ++i)
        count += static_cast<Object*>(mList.mData[i])->mUID == uid;
    return count;
}
