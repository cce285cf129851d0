// The generator must replay draw for draw: a seeded game depends on which operation
// consumes how many draws and which bit decides a sign.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Random.h"

namespace {

// Thirty bits, the width of every state word after seeding.
constexpr uint32_t kWordMask = (1u << 30) - 1;

// A generator whose next two draws produce exactly the given state words.
Random Crafted(uint32_t first, uint32_t second = 0)
{
    // Seed(0) leaves mIndex at 0 and mLagIndex at kLag. Each draw replaces the word at the index
    // with its sum with the word at the lag index. Zeroing the lag partners of words 0 and 1 makes
    // the first draw yield exactly first and the second exactly second, since both indices advance
    // by one per draw.
    Random r;
    r.Seed(0);
    r.mState[0] = first;
    r.mState[Random::kLag] = 0;
    r.mState[1] = second;
    r.mState[Random::kLag + 1] = 0;
    return r;
}

// A state word whose 24-bit output is the given value, with the sign bit (bit 6) set or not.
uint32_t Word(uint32_t output)
{
    // The output is the state word shifted right by 6 bits, as the first draw after Seed(0) shows,
    // so shifting left by 6 builds a word with that output and empty low bits.
    return output << 6;
}

int DrawsTaken(const Random& before, const Random& after)
{
    // Counts draws as how far mIndex moved. Adding kStateSize before the remainder keeps a wrap
    // past the end counting forward; 55 draws would read as 0.
    return (after.mIndex - before.mIndex + Random::kStateSize) % Random::kStateSize;
}

// With seed 0 the words follow the Fibonacci rule, each the sum of the two before it, masked to 30
// bits.
TEST(RandomTest, SeedingFillsTheStateWithFibonacciNumbers)
{
    Random r;
    r.Seed(0);
    EXPECT_EQ(r.mIndex, 0);
    EXPECT_EQ(r.mLagIndex, 31);
    EXPECT_EQ(r.mState[0], 0u);
    EXPECT_EQ(r.mState[1], 1u);
    for (int i = 2; i < Random::kStateSize; ++i)
        EXPECT_EQ(r.mState[i], (r.mState[i - 1] + r.mState[i - 2]) & kWordMask) << "word " << i;
    // The first draw replaces word 0 by word 0 + word 31 (the 31st Fibonacci number).
    EXPECT_EQ(r.Generate(), 1346269 >> 6);
    EXPECT_EQ(r.mState[0], 1346269u);
}

// Seed(-1) has all bits set, and keeping the low 30 leaves the mask itself, so both generators
// draw identical sequences.
TEST(RandomTest, SeedKeepsOnlyThirtyBits)
{
    Random a, b;
    a.Seed(-1);
    b.Seed(static_cast<int>(kWordMask));
    EXPECT_EQ(a.mState[0], kWordMask);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.Generate(), b.Generate());
}

TEST(RandomTest, GoldenOutputSequence)
{
    // Fixed outputs for seed 12345; any change to seeding or to the draw rule shows up here.
    const int expected[] = {9518999,  8058464,  800248,  8858713, 9658962,  1740460,
                            11399423, 13139883, 7762090, 4124758, 11886849, 16011608};
    Random r;
    r.Seed(12345);
    for (int value : expected)
        EXPECT_EQ(r.Generate(), value);
}

TEST(RandomTest, GoldenMixedOperationSequence)
{
    Random r;
    r.Seed(2026);
    // Each call consumes draws, so every expected value depends on all the calls before it, in
    // this order.
    EXPECT_EQ(r.Get(10), 3);
    EXPECT_EQ(r.Get(-5), 0);
    EXPECT_EQ(r.Get(7, true), -5);
    EXPECT_EQ(r.Get(1), 0);
    EXPECT_EQ(r.Get(0, true), 0);
    EXPECT_EQ(r.Get(999999, true), 108803);
    EXPECT_EQ(r.GetFraction(), 0.052239999175071716f);
    EXPECT_EQ(r.GetFraction(true), -0.3271600008010864f);
    EXPECT_EQ(r.GetFloat(360.0f), 254.36520385742188f);
    EXPECT_EQ(r.GetFloat(2.5f, true), 0.21492499113082886f);
    EXPECT_EQ(r.Negate(7), 7);
    EXPECT_EQ(r.Negate(7), -7);
    EXPECT_EQ(r.Get(100), 24);
}

// A zero range takes no draw and leaves every word as it was. A sign request takes one extra draw,
// a negative range takes two, and each negation takes one.
TEST(RandomTest, EachOperationTakesItsNumberOfDraws)
{
    struct Case
    {
        const char* name;
        void (*call)(Random&);
        int draws;
    } cases[] = {
        {"Get(0)", [](Random& r) { r.Get(0); }, 0},
        {"Get(0, true)", [](Random& r) { r.Get(0, true); }, 0},
        {"Get(1)", [](Random& r) { r.Get(1); }, 1},
        {"Get(5)", [](Random& r) { r.Get(5); }, 1},
        {"Get(5, true)", [](Random& r) { r.Get(5, true); }, 2},
        {"Get(-5)", [](Random& r) { r.Get(-5); }, 2},
        {"GetFraction()", [](Random& r) { r.GetFraction(); }, 1},
        {"GetFraction(true)", [](Random& r) { r.GetFraction(true); }, 2},
        {"GetFloat(3)", [](Random& r) { r.GetFloat(3.0f); }, 1},
        {"GetFloat(3, true)", [](Random& r) { r.GetFloat(3.0f, true); }, 2},
        {"Negate", [](Random& r) { r.Negate(4); }, 1},
        {"NegateFloat", [](Random& r) { r.NegateFloat(4.0f); }, 1},
    };
    for (const Case& c : cases)
    {
        Random r;
        r.Seed(77);
        Random before = r;
        c.call(r);
        EXPECT_EQ(DrawsTaken(before, r), c.draws) << c.name;
        if (c.draws == 0)
        {
            for (int i = 0; i < Random::kStateSize; ++i)
                EXPECT_EQ(r.mState[i], before.mState[i]) << c.name << " touched word " << i;
        }
    }
}

// Get(n) keeps the output bits under the smallest all-ones mask that reaches n - 1, and subtracts
// n from a masked value of n or more. For n = 1000 the mask is 1023, so output 1023 gives 1023 -
// 1000 = 23. For n = 8 the mask is 7, and 13 gives 5.
TEST(RandomTest, GetFoldsMaskedOutputOntoTheRange)
{
    struct Case
    {
        int n;
        uint32_t output;
        int expected;
    } cases[] = {
        {1, 0xFFFFFF, 0},
        {2, 0xFFFFFE, 0},
        {2, 0xFFFFFF, 1},
        {3, 3, 0}, // mask 3: the masked value 3 folds onto 0
        {3, 2, 2},
        {3, 0xFFFFF5, 1}, // only the low two bits count
        {5, 7, 2},        // mask 7: 5..7 fold onto 0..2
        {5, 4, 4},
        {8, 13, 5}, // a power of two is not folded
        {1000, 1023, 23},
        {1 << 24, 0xFFFFFF, 0xFFFFFF},
        {1 << 30, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Case& c : cases)
    {
        Random r = Crafted(Word(c.output));
        EXPECT_EQ(r.Get(c.n), c.expected) << "Get(" << c.n << ") of output " << c.output;
    }
}

TEST(RandomTest, SignBitNegatesInGetButKeepsInNegate)
{
    struct Case
    {
        bool signBit;
        int get;
        float fraction;
        int negate;
    } cases[] = {
        {true, -3, -0.00003f, 5},
        {false, 3, 0.00003f, -5},
    };
    for (const Case& c : cases)
    {
        // Get and GetFraction read the sign word with their second draw, while Negate and
        // NegateFloat read it with their only draw. A set bit negates in the first pair and keeps
        // the value in the second.
        uint32_t sign = c.signBit ? Word(1) : Word(0);
        Random g = Crafted(Word(3), sign);
        EXPECT_EQ(g.Get(8, true), c.get);
        Random f = Crafted(Word(3), sign);
        EXPECT_EQ(f.GetFraction(true), c.fraction);
        Random n = Crafted(sign);
        EXPECT_EQ(n.Negate(5), c.negate);
        Random nf = Crafted(sign);
        EXPECT_EQ(nf.NegateFloat(5.0f), static_cast<float>(c.negate));
    }
}

// GetFraction takes the low 17 bits, subtracts 100001 when they exceed 100000, and divides by
// 100000, so both 0 and 1 are reachable. For example, 131071 folds to 31070, giving 0.3107.
TEST(RandomTest, FractionReachesBothEnds)
{
    struct Case
    {
        uint32_t output;
        float expected;
    } cases[] = {
        {0, 0.0f},
        {100000, 1.0f},
        {100001, 0.0f},             // folds back onto 0
        {(1u << 17) - 1, 0.3107f},  // the largest masked value
        {(1u << 17) + 5, 0.00005f}, // bits above 17 are dropped
    };
    for (const Case& c : cases)
    {
        Random r = Crafted(Word(c.output));
        EXPECT_EQ(r.GetFraction(), c.expected) << "output " << c.output;
    }
    Random f = Crafted(Word(100000));
    // GetFloat scales the fraction, so an output that gives 1.0 yields the full 360.
    EXPECT_EQ(f.GetFloat(360.0f), 360.0f);
}

TEST(RandomTest, IndicesReturnAfterFiftyFiveDraws)
{
    Random r;
    r.Seed(5);
    for (int i = 0; i < Random::kStateSize; ++i)
    {
        // Through a full round of draws, the lag index stays kLag words ahead of the index,
        // wrapping at kStateSize.
        EXPECT_EQ((r.mLagIndex - r.mIndex + Random::kStateSize) % Random::kStateSize, Random::kLag);
        r.Generate();
    }
    EXPECT_EQ(r.mIndex, 0);
    EXPECT_EQ(r.mLagIndex, Random::kLag);
}

TEST(RandomTest, ExtremeRangesStayInRange)
{
    Random r;
    r.Seed(31);
    for (int i = 0; i < 200; ++i)
    {
        // Results for INT32_MIN stay strictly between -2^24 and 2^24, and results for INT32_MAX
        // stay in [0, 2^24): the 24-bit output bounds them, not the requested range.
        int v = r.Get(INT32_MIN);
        EXPECT_GT(v, -(1 << 24));
        EXPECT_LT(v, 1 << 24);
        int w = r.Get(INT32_MAX);
        EXPECT_GE(w, 0);
        EXPECT_LT(w, 1 << 24);
    }
}

} // namespace
