// Bits, sprite pixel tests and list reordering.
#include "gfx/Utils.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "core/List.h"
#include "core/Math.h"
#include "gfx/Sprite.h"

namespace {

// The opacity that separates clear pixels from opaque ones in an outline.
constexpr float kOutlineAlpha = 0.25f;
// Nearest-first ordering never reaches elements this far away.
constexpr float kFarthest = 999999.0f;

// Reads the member that lies `offset` bytes into an element.
template <class T>
T& MemberOf(void* element, std::ptrdiff_t offset)
{
    return *reinterpret_cast<T*>(static_cast<char*>(element) + offset);
}

std::ptrdiff_t OffsetOf(void* base, void* member)
{
    return static_cast<char*>(member) - static_cast<char*>(base);
}

std::vector<void*> Elements(const List& l)
{
    return std::vector<void*>(l.mData.get(), l.mData.get() + l.mCount);
}

void Refill(List& l, const std::vector<void*>& order)
{
    for (size_t i = 0; i < order.size(); ++i)
        l.mData[i] = order[i];
}

// Each element in turn goes before the first one already placed whose key is greater:
// ascending, equal keys in their old order, and no key (not even a NaN) can upset it.
template <class Key>
void SortBy(List& l, Key key)
{
    std::vector<void*> order;
    for (void* element : Elements(l))
    {
        const auto greater = [&](void* placed) { return key(placed) > key(element); };
        order.insert(std::find_if(order.begin(), order.end(), greater), element);
    }
    Refill(l, order);
}

void SortByClosest(List& l, Point start, std::ptrdiff_t offset)
{
    std::vector<void*> left = Elements(l);
    std::vector<void*> order;
    Point current = start;
    while (!left.empty())
    {
        float best = kFarthest;
        auto nearest = left.end();
        for (auto it = left.begin(); it != left.end(); ++it)
        {
            const Point& p = MemberOf<Point>(*it, offset);
            const float d = gMath.Distance(current.mX, current.mY, p.mX, p.mY);
            if (d < best)
            {
                best = d;
                nearest = it;
            }
        }
        if (nearest == left.end())
            break;
        order.push_back(*nearest);
        current = MemberOf<Point>(*nearest, offset);
        left.erase(nearest);
    }
    order.insert(order.end(), left.begin(), left.end());
    Refill(l, order);
}

// Whether the pixel at (x, y) of the sprite counts as opaque in an outline; outside it
// reads as clear.
bool Opaque(Sprite& s, int x, int y)
{
    return s.Pick(x, y) > kOutlineAlpha;
}

// Calls found(x, y) for every page pixel where both placed sprites show, until it returns
// true; the result says whether it did.
template <class Found>
bool ForEachSharedPixel(Sprite* a, Point pa, Sprite* b, Point pb, Found found)
{
    const Rect ra(pa.mX, pa.mY, static_cast<float>(a->mWidth), static_cast<float>(a->mHeight));
    const Rect rb(pb.mX, pb.mY, static_cast<float>(b->mWidth), static_cast<float>(b->mHeight));
    if (!ra.Intersects(rb))
        return false;
    const Rect shared = ra.GetIntersection(rb);
    const int left = Trunc(shared.mX);
    const int top = Trunc(shared.mY);
    for (int x = left; x < left + Trunc(shared.mWidth); ++x)
    {
        for (int y = top; y < top + Trunc(shared.mHeight); ++y)
        {
            if (a->Pick(x - Trunc(pa.mX), y - Trunc(pa.mY)) == 0.0f)
                continue;
            if (b->Pick(x - Trunc(pb.mX), y - Trunc(pb.mY)) != 0.0f && found(x, y))
                return true;
        }
    }
    return false;
}

} // namespace

int Utils::GetBitShift(unsigned long v)
{
    int shift = 0;
    for (; shift < static_cast<int>(sizeof v * CHAR_BIT) && !(v & 1ul); ++shift)
        v >>= 1;
    return shift;
}

int Utils::GetBitLength(unsigned long v, int bits)
{
    return bits - __builtin_popcountl(v);
}

void Utils::GetSpriteOutline(Sprite& s, List& out, bool centred)
{
    const Point shift = centred
        ? Point(static_cast<float>(s.mWidth / 2), static_cast<float>(s.mHeight / 2))
        : Point();
    for (int x = 0; x < s.mWidth; ++x)
    {
        for (int y = 0; y < s.mHeight; ++y)
        {
            if (s.Pick(x, y) >= kOutlineAlpha)
                continue;
            if (Opaque(s, x - 1, y) || Opaque(s, x + 1, y) || Opaque(s, x, y - 1) ||
                Opaque(s, x, y + 1))
                out.Append(new Point(Point(static_cast<float>(x), static_cast<float>(y)) - shift));
        }
    }
}

bool Utils::GetSpriteOverlap(Sprite* a, Point pa, Sprite* b, Point pb, List& out)
{
    ForEachSharedPixel(a, pa, b, pb, [&](int x, int y) {
        out.Append(new Point(static_cast<float>(x), static_cast<float>(y)));
        return false;
    });
    return out.mCount > 0;
}

bool Utils::SpriteCollision(Sprite* a, Point pa, Sprite* b, Point pb)
{
    return ForEachSharedPixel(a, pa, b, pb, [](int, int) { return true; });
}

void Utils::AddUniquePointToList(List& l, Point p)
{
    for (int i = 0; i < l.mCount; ++i)
        if (*static_cast<Point*>(l.mData[i]) == p)
            return;
    l.Append(new Point(p));
}

void Utils::SortListByZ(List& l, void* base, float* key)
{
    const std::ptrdiff_t offset = OffsetOf(base, key);
    SortBy(l, [offset](void* e) { return MemberOf<float>(e, offset); });
}

void Utils::SortPointListByX(List& l, void* base, Point* member)
{
    const std::ptrdiff_t offset = OffsetOf(base, member);
    SortBy(l, [offset](void* e) { return MemberOf<Point>(e, offset).mX; });
}

void Utils::SortPointListByY(List& l, void* base, Point* member)
{
    const std::ptrdiff_t offset = OffsetOf(base, member);
    SortBy(l, [offset](void* e) { return MemberOf<Point>(e, offset).mY; });
}

void Utils::SortPointListByClosest(List& l, Point start)
{
    SortByClosest(l, start, 0);
}

void Utils::SortPointListByClosest(List& l, void* base, Point* member, Point start)
{
    SortByClosest(l, start, OffsetOf(base, member));
}
