// DrawCensus: where a frame's pixels go. A software renderer's cost is the pixels it shades,
// and blending a pixel costs a read of what lies under it, so a benchmark that wants to know
// what to draw less of hangs one of these on gG (mCensus) and reads, per picture, how many
// pixels each frame covered blended, unblended and added. Nothing counts while none is hung.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class CP_Texture;

class DrawCensus
{
public:
    // The pixels of one picture (one texture, or plain fills), summed over the frames counted.
    struct Entry
    {
        int mWidth = 0;
        int mHeight = 0;
        bool mTextured = false;
        bool mOpaqueTexture = false;
        bool mPowerOfTwo = false;
        double mBlended = 0.0;
        double mUnblended = 0.0;
        double mAdded = 0.0;
        long mPrimitives = 0;
        double Total() const { return mBlended + mUnblended + mAdded; }
    };

    // One primitive of the given pixel area drawn with the bound texture (null: a plain fill).
    void Count(const CP_Texture* texture, double area, bool blended, bool additive);
    void EndFrame() { ++mFrames; }
    void Reset();
    // The pictures by pixels covered, most first.
    std::vector<Entry> Largest() const;
    // Totals of every picture.
    Entry Sum() const;
    int Frames() const { return mFrames; }

    // The area of a triangle strip (strip non-zero) or fan of n points given as x, y pairs
    // stride floats apart.
    static double Area(int strip, const float* xy, size_t stride, int n);

private:
    std::map<const CP_Texture*, Entry> mEntries;
    int mFrames = 0;
};
