// Random: the program's one random-number generator, an additive lagged-Fibonacci
// generator over 55 words of 30 bits. Every random choice of the game draws from gRand.
#pragma once

#include <cstdint>
#include <utility>

class Random
{
public:
    // Seeds from the millisecond clock, so every run plays differently.
    Random();

    void Seed(int seed);

    // The 24-bit output of one draw.
    int Generate();
    // 0 to |n| - 1; with negative (or a negative n) a second draw makes it negative
    // half of the time. Get(0) draws nothing.
    int Get(int n, bool negative = false);
    // 0.0 to 1.0 inclusive in steps of 0.00001; signed by a second draw when asked.
    float GetFraction(bool negative = false);
    float GetFloat(float max, bool negative = false);
    // v or -v with even chance (one draw).
    int Negate(int v);
    float NegateFloat(float v);
    // Swaps each item in turn with one at a random index, the list's own shuffle.
    template <class T>
    void Shuffle(T* items, int count)
    {
        for (int i = 0; i < count; ++i)
            std::swap(items[i], items[Get(count, false)]);
    }

    static constexpr int kStateSize = 55;
    static constexpr int kLag = 31;

    int32_t mIndex = 0;
    int32_t mLagIndex = kLag;
    uint32_t mState[kStateSize] = {};

private:
    // One step of the generator: the new 30-bit state word.
    uint32_t Draw();
    // The sign bit of a word: bit 6, which is bit 0 of the 24-bit output.
    static bool SignBit(uint32_t word) { return (word >> 6) & 1; }
    float DrawFraction();
};

extern Random gRand;
