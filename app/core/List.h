// List: the framework's growable array of untyped pointers. It never owns its elements.
// A loop over a List walks it with an enumerator that belongs to the loop's own place in
// the source (its call site), and Insert, Remove and Clear move every enumerator of the
// List, so a loop body (or anything it calls) may insert into or remove from the List
// it walks.
//
// Writing a loop:
//
//     for (Object* o : ListWalk<Object>(mList, LIST_SITE))
//         o->Update();
//
// LIST_SITE yields a pointer-wide token that is unique to the place where it is written:
// the address of a static that only that expression owns. A loop in an inline function
// or header has one site for the whole program, as it is one place in the code.
//
// A walk starts at position 0 each time its site is entered and stops at the end or at
// a null element. Two different sites walking one List have two enumerators and nest
// freely. The same site entered again while its walk runs (a modal loop inside an
// update) shares the outer walk's enumerator: the inner walk runs to the end, and the
// outer one then finds its position at the end and stops without revisiting anything.
#pragma once

#include <memory>

class Random;

// One loop site's walk position over one List; a node of the List's chain.
struct ListEnumerator
{
    int mPosition = 0;
    const void* mSite = nullptr;
    std::unique_ptr<ListEnumerator> mNext;
};

#define LIST_SITE                                                                                  \
    ([]() -> const void* {                                                                         \
        static const char site = 0;                                                                \
        return &site;                                                                              \
    }())

class List
{
public:
    List() = default;
    // Copying would have to duplicate or drop the loop sites' positions; a List is
    // passed by reference instead, so the mistake is refused when compiling.
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() = default;

    // Inserts p at index (clipped to an append); null, or a duplicate in a unique
    // List, is ignored.
    void Insert(void* p, int index);
    void Append(void* p) { Insert(p, mCount); }
    void Remove(int index);
    void Remove(void* p);
    // Empties the List without deleting the elements; running walks end.
    void Clear();
    void* Fetch(int index) const;
    int Find(const void* p) const;
    void SetSize(int n);
    void GuaranteeSize(int n);
    void Swap(void* a, void* b);
    void Reverse();
    // Swaps each element in turn with one drawn from the generator (gRand by default).
    void Shuffle();
    void Shuffle(Random& r);
    // The enumerator of a loop site, created at position 0 on the site's first walk.
    ListEnumerator* GetEnumerator(const void* site);

    bool mUnique = false;
    int mCount = 0;
    int mCapacity = 0;
    bool mFixed = false;
    std::unique_ptr<void*[]> mData;
    std::unique_ptr<ListEnumerator> mEnumerators;

private:
    void Reallocate(int capacity);
};

// The range of one walk over a List, as T pointers. Each element is fetched afresh from
// the enumerator's position, so changes the body makes to the List are followed.
template <class T>
class ListWalk
{
public:
    ListWalk(List& list, const void* site) : mList(list), mEnumerator(list.GetEnumerator(site)) {}

    class Iterator
    {
    public:
        Iterator(List* list, ListEnumerator* e) : mList(list), mEnumerator(e) { Next(); }
        Iterator() = default;
        T* operator*() const { return static_cast<T*>(mCurrent); }
        Iterator& operator++()
        {
            Next();
            return *this;
        }
        bool operator!=(const Iterator&) const { return mCurrent != nullptr; }

    private:
        void Next()
        {
            int& position = mEnumerator->mPosition;
            mCurrent = position < mList->mCount ? mList->mData[position++] : nullptr;
        }

        List* mList = nullptr;
        ListEnumerator* mEnumerator = nullptr;
        void* mCurrent = nullptr;
    };

    Iterator begin()
    {
        mEnumerator->mPosition = 0;
        return Iterator(&mList, mEnumerator);
    }
    Iterator end() { return Iterator(); }

private:
    List& mList;
    ListEnumerator* mEnumerator;
};
