// Utils: the framework's toolbox of static helpers: bit arithmetic, pixel-exact outlines
// and overlaps of sprites, and reordering of lists of points or of objects by a member.
#pragma once

#include "core/Geometry.h"

class List;
class Sprite;

class Utils
{
public:
    Utils() = delete;

    // The index of the lowest set bit (0 for an odd value); the bit count for 0.
    static int GetBitShift(unsigned long v);
    // bits minus the number of set bits of v.
    static int GetBitLength(unsigned long v, int bits);

    // Appends a new Point for every clear pixel (alpha below a quarter) next to an opaque
    // one (above a quarter); centred puts (0, 0) at the sprite's middle.
    static void GetSpriteOutline(Sprite& s, List& out, bool centred);
    // Appends a new Point (page pixels) for every pixel where both placed sprites show.
    static bool GetSpriteOverlap(Sprite* a, Point pa, Sprite* b, Point pb, List& out);
    static bool SpriteCollision(Sprite* a, Point pa, Sprite* b, Point pb);

    // Appends a new copy of p unless the list holds a point equal to it.
    static void AddUniquePointToList(List& l, Point p);

    // Stable ascending sorts of a list of objects by a member. The member is named by
    // example: base points to some object and key (or member) into that same object.
    static void SortListByZ(List& l, void* base, float* key);
    static void SortPointListByX(List& l, void* base, Point* member);
    static void SortPointListByY(List& l, void* base, Point* member);

    // Nearest first, from start on: each next element is the one nearest to the last
    // placed. Elements 999999 or more away from it follow in their old order.
    static void SortPointListByClosest(List& l, Point start);
    static void SortPointListByClosest(List& l, void* base, Point* member, Point start);
};
