// The lagged-Fibonacci generator. The draw order of every operation is fixed, so a
// seeded generator replays the same game.
#include "core/Random.h"

#include "core/LoopClock.h"

namespace {
constexpr uint32_t kWordMask = (1u << 30) - 1;
constexpr int kOutputShift = 6;
constexpr uint32_t kFractionMask = (1u << 17) - 1;
constexpr uint32_t kFractionSteps = 100001;
constexpr float kFractionScale = 100000.0f;

// The fold mask of Get: 1 up to 2, else one less than the next power of two, at least 3.
uint32_t FoldMask(uint32_t n)
{
    // n = 10: p goes 4, 8, 16, giving mask 15; n = 3 gives 3.
    if (n <= 2)
        return 1;
    uint32_t p = 4;
    while (p < n && p < (1u << 31))
        p <<= 1;
    return p - 1;
}
} // namespace

Random::Random()
{
    Seed(static_cast<int>(SteadyClock::Ticks()));
}

void Random::Seed(int seed)
{
    mIndex = 0;
    mLagIndex = kLag;
    // Only the low 30 bits of the seed survive; the rest follow Fibonacci from 1: seed 5 gives 5,
    // 1, 6, 7, 13.
    mState[0] = static_cast<uint32_t>(seed) & kWordMask;
    mState[1] = 1;
    for (int i = 2; i < kStateSize; ++i)
        mState[i] = (mState[i - 1] + mState[i - 2]) & kWordMask;
}

uint32_t Random::Draw()
{
    // The word at mIndex plus the one kLag places ahead, modulo 55; both indices step together, so
    // that distance stays fixed.
    uint32_t word = (mState[mIndex] + mState[mLagIndex]) & kWordMask;
    mState[mIndex] = word;
    mIndex = (mIndex + 1) % kStateSize;
    mLagIndex = (mLagIndex + 1) % kStateSize;
    return word;
}

int Random::Generate()
{
    return static_cast<int>(Draw() >> kOutputShift);
}

int Random::Get(int n, bool negative)
{
    if (n == 0)
        return 0;
    uint32_t magnitude = static_cast<uint32_t>(n);
    if (n < 0)
    {
        // Negating in unsigned arithmetic keeps INT32_MIN well defined, as 2^31.
        magnitude = 0u - magnitude;
        negative = true;
    }
    // n = 10: the 24-bit output masked to 0..15, then taken mod 10, gives 0..9.
    int v = static_cast<int>(((Draw() >> kOutputShift) & FoldMask(magnitude)) % magnitude);
    if (negative && SignBit(Draw()))
        return -v;
    return v;
}

float Random::DrawFraction()
{
    // 17 bits give 0..131071; mod 100001 brings that to 0..100000, which divides into 0.0..1.0.
    uint32_t steps = ((Draw() >> kOutputShift) & kFractionMask) % kFractionSteps;
    return static_cast<float>(steps) / kFractionScale;
}

float Random::GetFraction(bool negative)
{
    return GetFloat(1.0f, negative);
}

float Random::GetFloat(float max, bool negative)
{
    float f = DrawFraction() * max;
    if (negative && SignBit(Draw()))
        return -f;
    return f;
}

int Random::Negate(int v)
{
    // A set sign bit keeps v.
    return SignBit(Draw()) ? v : -v;
}

float Random::NegateFloat(float v)
{
    return SignBit(Draw()) ? v : -v;
}
