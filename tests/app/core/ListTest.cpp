// List storage rules and, above all, the call-site enumerators: loops that change the
// List they walk, nested loops, and a loop site re-entered while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "core/List.h"
#include "core/Random.h"

namespace {

// Elements are letters, so a visit order reads as a word.
char gLetters[] = "ABCDEFGHX";

// Each letter maps to one fixed address inside gLetters, so the same letter always gives the same
// pointer. Find, Remove and Swap compare elements by that pointer.
void* Letter(char c)
{
    return &gLetters[std::string(gLetters).find(c)];
}

void Fill(List& list, const char* letters)
{
    for (const char* p = letters; *p; ++p)
        list.Append(Letter(*p));
}

std::string Contents(const List& list)
{
    // Reads mData directly up to mCount, so it shows what is stored without going through a loop
    // enumerator.
    std::string s;
    for (int i = 0; i < list.mCount; ++i)
        s += *static_cast<char*>(list.mData[i]);
    return s;
}

// Walks the list from one loop site, running the body at each element.
std::string Walk(List& list, const std::function<void(List&, char)>& body)
{
    std::string visits;
    // LIST_SITE names one place in the source. Every call to Walk therefore uses the same loop
    // site, and so the same enumerator of this list.
    for (char* c : ListWalk<char>(list, LIST_SITE))
    {
        visits += *c;
        body(list, *c);
    }
    return visits;
}

TEST(ListTest, LoopFollowsChangesMadeByItsBody)
{
    struct Case
    {
        const char* name;
        const char* start;
        std::function<void(List&, char)> body;
        const char* visits;
        const char* after;
    } cases[] = {
        {"no change", "ABC", [](List&, char) {}, "ABC", "ABC"},
        {"remove the current element", "ABCDE", [](List& l, char c) { l.Remove(Letter(c)); },
         "ABCDE", ""},
        {"at A remove the next one", "ABC",
         [](List& l, char c) {
             // Removing B, which lies after the current A, makes the walk visit A a second time
             // before it reaches C, giving the visits "AAC".
             if (c == 'A')
                 l.Remove(Letter('B'));
         },
         "AAC", "AC"},
        {"at B remove an earlier one", "ABC",
         [](List& l, char c) {
             // Removing A from before the current element shifts the rest down, yet the walk still
             // reaches C without skipping it.
             if (c == 'B')
                 l.Remove(Letter('A'));
         },
         "ABC", "BC"},
        {"at A insert at the next position", "ABC",
         [](List& l, char c) {
             // An element inserted right after the current one is visited next.
             if (c == 'A')
                 l.Insert(Letter('X'), 1);
         },
         "AXBC", "AXBC"},
        {"at A insert before the current one", "ABC",
         [](List& l, char c) {
             // Inserting at the front pushes the current element back one place. The walk neither
             // visits X nor visits A again.
             if (c == 'A')
                 l.Insert(Letter('X'), 0);
         },
         "ABC", "XABC"},
        {"at B append", "ABC",
         [](List& l, char c) {
             // The walk reaches elements appended while it runs.
             if (c == 'B')
                 l.Append(Letter('X'));
         },
         "ABCX", "ABCX"},
        {"at B clear", "ABC",
         [](List& l, char c) {
             // Clearing the list ends the walk after the element that cleared it.
             if (c == 'B')
                 l.Clear();
         },
         "AB", ""},
        {"at C remove by index past the end", "ABC",
         [](List& l, char c) {
             // Removing by an index outside 0 to count - 1 leaves the list unchanged.
             if (c == 'C')
                 l.Remove(7);
         },
         "ABC", "ABC"},
        {"at B remove by a negative index", "ABC",
         [](List& l, char c) {
             if (c == 'B')
                 l.Remove(-1);
         },
         "ABC", "ABC"},
        {"empty list", "", [](List&, char) {}, "", ""},
    };
    // Each case builds a new List, so enumerator positions left by one case cannot carry into the
    // next.
    for (const Case& c : cases)
    {
        List list;
        Fill(list, c.start);
        EXPECT_EQ(Walk(list, c.body), c.visits) << c.name;
        EXPECT_EQ(Contents(list), c.after) << c.name;
    }
}

TEST(ListTest, LoopStopsAtANullSlot)
{
    List list;
    Fill(list, "ABC");
    // A null slot ends the walk as if the list ended there, so C is never visited.
    list.mData[1] = nullptr;
    EXPECT_EQ(Walk(list, [](List&, char) {}), "A");
}

TEST(ListTest, EverySiteStartsFromTheBeginningEachTime)
{
    List list;
    Fill(list, "ABC");
    EXPECT_EQ(Walk(list,
                   [](List& l, char c) {
                       if (c == 'B')
                           l.Append(Letter('D'));
                   }),
              "ABCD");
    // The same site starts from A again, and this second walk also includes the D that was
    // appended during the first.
    EXPECT_EQ(Walk(list, [](List&, char) {}), "ABCD");
}

TEST(ListTest, NestedLoopsAtDifferentSitesEachVisitEverything)
{
    List list;
    Fill(list, "ABC");
    std::string visits;
    // The inner LIST_SITE stands at a different place in the source, so it gets its own
    // enumerator. The inner walk therefore never moves the outer one.
    for (char* outer : ListWalk<char>(list, LIST_SITE))
    {
        visits += *outer;
        visits += '(';
        for (char* inner : ListWalk<char>(list, LIST_SITE))
            visits += *inner;
        visits += ')';
    }
    EXPECT_EQ(visits, "A(ABC)B(ABC)C(ABC)");
}

TEST(ListTest, NestedLoopRemovalMovesTheOuterLoopToo)
{
    List list;
    Fill(list, "ABCD");
    std::string visits;
    // The inner loop removes A, at index 0, while the outer loop is on B. The outer position
    // follows that shift, so the outer walk goes on to C and D without skipping or repeating.
    for (char* outer : ListWalk<char>(list, LIST_SITE))
    {
        visits += *outer;
        for (char* inner : ListWalk<char>(list, LIST_SITE))
            if (*outer == 'B' && *inner == 'A')
                list.Remove(inner);
    }
    EXPECT_EQ(visits, "ABCD");
    EXPECT_EQ(Contents(list), "BCD");
}

// One loop site that a body enters again while it runs, as a modal loop inside an
// update runs whole update passes.
void ReenteredWalk(List& list, std::string& visits, char reenterAt, int depth)
{
    // Every depth of the recursion uses this single site and so shares one enumerator. The inner
    // walk starts from A, and when it ends the shared position is already past the end, so the
    // outer walk visits nothing after ']'.
    for (char* c : ListWalk<char>(list, LIST_SITE))
    {
        visits += *c;
        if (*c == reenterAt && depth == 0)
        {
            visits += '[';
            ReenteredWalk(list, visits, reenterAt, depth + 1);
            visits += ']';
        }
    }
}

TEST(ListTest, ReenteredSiteSharesTheOuterPosition)
{
    struct Case
    {
        char reenterAt;
        const char* visits;
    } cases[] = {
        {'A', "A[ABC]"},
        {'B', "AB[ABC]"},
        {'C', "ABC[ABC]"},
    };
    for (const Case& c : cases)
    {
        List list;
        Fill(list, "ABC");
        std::string visits;
        ReenteredWalk(list, visits, c.reenterAt, 0);
        EXPECT_EQ(visits, c.visits) << "re-entered at " << c.reenterAt;
    }
}

TEST(ListTest, SiteTokensAreDistinctPerPlaceAndStablePerPlace)
{
    // One LIST_SITE evaluated twice yields the same token. Two LIST_SITEs at different places
    // yield different tokens, and GetEnumerator returns one enumerator per token.
    auto site = [] { return LIST_SITE; };
    const void* first = LIST_SITE;
    const void* second = LIST_SITE;
    EXPECT_NE(first, second);
    EXPECT_EQ(site(), site());
    List list;
    EXPECT_EQ(list.GetEnumerator(first), list.GetEnumerator(first));
    EXPECT_NE(list.GetEnumerator(first), list.GetEnumerator(second));
}

TEST(ListTest, CapacityGrowsByHalfAndShrinksBelowHalf)
{
    static_assert(!std::is_copy_constructible_v<List>, "a List copy would lose its loop sites");
    static_assert(!std::is_copy_assignable_v<List>, "a List copy would lose its loop sites");
    char items[10];
    // Each expected capacity equals the old capacity plus half of it plus one: 0 to 1, 1 to 2, 2
    // to 4, 4 to 7 and 7 to 11.
    const int grown[] = {1, 2, 4, 4, 7, 7, 7, 11, 11, 11};
    List list;
    for (int i = 0; i < 10; ++i)
    {
        list.Append(&items[i]);
        EXPECT_EQ(list.mCapacity, grown[i]) << "after append " << i + 1;
    }
    // Removing from count 10 down to 0: the capacity after each removal.
    const int shrunk[] = {11, 11, 11, 11, 11, 4, 4, 4, 1, 1};
    for (int i = 0; i < 10; ++i)
    {
        list.Remove(0);
        EXPECT_EQ(list.mCapacity, shrunk[i]) << "at count " << list.mCount;
    }
    EXPECT_NE(list.mData.get(), nullptr);
}

TEST(ListTest, InsertRules)
{
    List list;
    Fill(list, "ABC");
    // A null element is ignored. An index past the end appends, and a negative index inserts at
    // the front. Duplicates are kept unless mUnique is set.
    list.Insert(nullptr, 0);
    EXPECT_EQ(Contents(list), "ABC");
    list.Insert(Letter('D'), 100);
    EXPECT_EQ(Contents(list), "ABCD");
    list.Insert(Letter('E'), -3);
    EXPECT_EQ(Contents(list), "EABCD");
    list.Insert(Letter('A'), 0);
    EXPECT_EQ(Contents(list), "AEABCD");

    List unique;
    unique.mUnique = true;
    Fill(unique, "ABA");
    EXPECT_EQ(Contents(unique), "AB");

    List fixed;
    // With mFixed set the capacity never changes. An Append to the empty fixed list is dropped,
    // only two of A, B and C fit after SetSize(2), and removals do not shrink the list.
    fixed.mFixed = true;
    fixed.Append(Letter('A'));
    EXPECT_EQ(fixed.mCount, 0);
    fixed.mFixed = false;
    fixed.SetSize(2);
    fixed.mFixed = true;
    Fill(fixed, "ABC");
    EXPECT_EQ(Contents(fixed), "AB");
    fixed.Remove(0);
    fixed.Remove(0);
    EXPECT_EQ(fixed.mCapacity, 2);
}

TEST(ListTest, LookupsAndReordering)
{
    List empty;
    // An empty list gives -1 from Find and null from Fetch. Fetch returns null for any index
    // outside 0 to count - 1.
    EXPECT_EQ(empty.Find(Letter('A')), -1);
    EXPECT_EQ(empty.Fetch(0), nullptr);

    List list;
    Fill(list, "ABCD");
    EXPECT_EQ(list.Fetch(-1), nullptr);
    EXPECT_EQ(list.Fetch(list.mCount), nullptr);
    EXPECT_EQ(list.Fetch(2), Letter('C'));
    EXPECT_EQ(list.Find(Letter('D')), 3);
    // Swap exchanges the positions of two stored elements and does nothing when one of them is
    // absent. Removing null or an absent element also leaves the list unchanged.
    list.Swap(Letter('A'), Letter('X'));
    EXPECT_EQ(Contents(list), "ABCD");
    list.Swap(Letter('A'), Letter('C'));
    EXPECT_EQ(Contents(list), "CBAD");
    list.Reverse();
    EXPECT_EQ(Contents(list), "DABC");
    list.Remove(static_cast<void*>(nullptr));
    list.Remove(Letter('X'));
    EXPECT_EQ(Contents(list), "DABC");
}

TEST(ListTest, SizingNeverDropsElements)
{
    List list;
    // GuaranteeSize never lowers the capacity. SetSize below the count keeps every element, giving
    // a capacity of 3 here.
    list.GuaranteeSize(4);
    EXPECT_EQ(list.mCapacity, 4);
    list.GuaranteeSize(3);
    EXPECT_EQ(list.mCapacity, 4);
    list.GuaranteeSize(6);
    EXPECT_EQ(list.mCapacity, 8);
    Fill(list, "ABC");
    list.SetSize(1);
    EXPECT_EQ(list.mCapacity, 3);
    EXPECT_EQ(Contents(list), "ABC");
    list.SetSize(5);
    EXPECT_EQ(list.mCapacity, 6);
}

TEST(ListTest, ClearKeepsTheLoopSites)
{
    List list;
    Fill(list, "ABC");
    // GetEnumerator with a new site adds an enumerator to mEnumerators. Clear frees the storage
    // but keeps that enumerator, and resets its position to 0.
    ListEnumerator* e = list.GetEnumerator(LIST_SITE);
    e->mPosition = 2;
    list.Clear();
    EXPECT_EQ(list.mCount, 0);
    EXPECT_EQ(list.mCapacity, 0);
    EXPECT_EQ(list.mData.get(), nullptr);
    EXPECT_EQ(list.mEnumerators.get(), e);
    EXPECT_EQ(e->mPosition, 0);
}

TEST(ListTest, ShuffleOrderFollowsTheDraws)
{
    struct Case
    {
        const char* start;
        const char* shuffled;
    } cases[] = {
        {"ABCDEFGH", "HBFAGEDC"},
        {"ABCDE", "CDEAB"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        // The shuffle order depends only on the generator's draws. Called with no argument,
        // Shuffle uses gRand, so the same seed gives the same order as a separate Random. An empty
        // list stays empty.
        List list;
        Fill(list, c.start);
        Random r;
        r.Seed(99);
        list.Shuffle(r);
        EXPECT_EQ(Contents(list), c.shuffled) << c.start;
    }
    List global;
    Fill(global, "ABCDE");
    gRand.Seed(99);
    global.Shuffle();
    EXPECT_EQ(Contents(global), "CDEAB");
}

} // namespace
