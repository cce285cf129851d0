// List storage rules: growth by half the old capacity beyond the need, shrinking once
// fewer than half the slots are used, and the enumerator adjustments that keep running
// loops consistent while the List changes under them.
#include "core/List.h"

#include <algorithm>

#include "core/Random.h"

void List::Reallocate(int capacity)
{
    // The trailing () zero-fills the new block, so slots past mCount are null. Only mCount
    // pointers are copied, so callers must pass a capacity of at least mCount.
    std::unique_ptr<void*[]> data(new void*[capacity]());
    if (mData)
        std::copy(mData.get(), mData.get() + mCount, data.get());
    mData = std::move(data);
    mCapacity = capacity;
}

void List::Insert(void* p, int index)
{
    if (!p || (mUnique && Find(p) >= 0))
        return;
    // A full fixed List drops the insert silently.
    if (mFixed && mCount >= mCapacity)
        return;
    // Growth happens before the index is clamped. Example: capacity 4 and count 4 reallocate to 5
    // + 4 / 2 = 7 slots.
    GuaranteeSize(mCount + 1);
    index = std::clamp(index, 0, mCount);
    std::copy_backward(mData.get() + index, mData.get() + mCount, mData.get() + mCount + 1);
    // A loop whose next fetch is exactly this index visits the new element.
    for (ListEnumerator* e = mEnumerators.get(); e; e = e->mNext.get())
        if (e->mPosition > index)
            ++e->mPosition;
    mData[index] = p;
    ++mCount;
}

void List::Remove(int index)
{
    if (index < 0 || index >= mCount)
        return;
    for (ListEnumerator* e = mEnumerators.get(); e; e = e->mNext.get())
        if (e->mPosition >= index)
            e->mPosition = std::max(e->mPosition - 1, 0);
    std::copy(mData.get() + index + 1, mData.get() + mCount, mData.get() + index);
    --mCount;
    // Clears the vacated slot, so it stays null like the zero-filled slots.
    mData[mCount] = nullptr;
    // Example: capacity 10 with 4 left shrinks to exactly 4 slots.
    if (!mFixed && mCount < mCapacity / 2)
        SetSize(mCount);
}

void List::Remove(void* p)
{
    if (p)
        Remove(Find(p));
}

void List::Clear()
{
    mData.reset();
    mCount = 0;
    mCapacity = 0;
    for (ListEnumerator* e = mEnumerators.get(); e; e = e->mNext.get())
        e->mPosition = 0;
}

void* List::Fetch(int index) const
{
    if (index < 0 || index >= mCount)
        return nullptr;
    return mData[index];
}

int List::Find(const void* p) const
{
    for (int i = 0; i < mCount; ++i)
        if (mData[i] == p)
            return i;
    return -1;
}

void List::SetSize(int n)
{
    if (n == mCapacity)
        return;
    if (n > mCapacity)
        GuaranteeSize(n);
    else
        Reallocate(std::max({n, mCount, 1}));
}

void List::GuaranteeSize(int n)
{
    if (mCapacity < n)
        Reallocate(n + mCapacity / 2);
}

void List::Swap(void* a, void* b)
{
    // Find gives the first occurrence of each value, so with duplicates only those occurrences
    // change places.
    int ia = Find(a);
    int ib = Find(b);
    if (ia < 0 || ib < 0)
        return;
    mData[ib] = a;
    mData[ia] = b;
}

void List::Reverse()
{
    if (mCount > 1)
        std::reverse(mData.get(), mData.get() + mCount);
}

void List::Shuffle()
{
    Shuffle(gRand);
}

void List::Shuffle(Random& r)
{
    r.Shuffle(mData.get(), mCount);
}

ListEnumerator* List::GetEnumerator(const void* site)
{
    std::unique_ptr<ListEnumerator>* link = &mEnumerators;
    // New sites are appended to the end of the chain. Nothing here removes an enumerator, so each
    // site's node lasts as long as the List.
    for (; *link; link = &(*link)->mNext)
        if ((*link)->mSite == site)
            return link->get();
    *link = std::make_unique<ListEnumerator>();
    (*link)->mSite = site;
    return link->get();
}
