// GameObject: reading and writing a piece's level-file record, the shared strip set-up,
// bounds and outline, the base pick rule, the cuts and the wobble.
#include "game/GameObject.h"

#include <cmath>
#include <string>

#include "ZubBrovaneApp.h"
#include "core/Console.h"
#include "core/List.h"
#include "core/String.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"
#include "io/Registry.h"

namespace {

// Load and Save build the same prefix from this format, so record 3 is read and written under keys
// such as "Object[3].points".
const char* const kRecordName = "Object[%d]";
const char* const kNoPoints = "has no points";
const char* const kTooManyPoints = "has more points than any piece needs";
const char* const kPointTooFar = "has a point that is no number or lies far off the page";

String Key(const String& prefix, const char* suffix)
{
    return Sprintf("%s.%s", prefix, suffix);
}

// The "(x,y)" groups of a points text, as many as the text holds.
std::vector<Point> ParsePoints(String text)
{
    // The list's entries are Points that this loop takes over: each is copied into the vector and
    // then deleted.
    List parsed;
    text.CParseToPointList(parsed);
    std::vector<Point> points;
    for (int i = 0; i < parsed.mCount; ++i)
    {
        Point* p = static_cast<Point*>(parsed.mData[i]);
        points.push_back(*p);
        delete p;
    }
    return points;
}

// Rejects NaN and infinities as well as far values; for example (20000, 5) fails because 20000
// exceeds kFarthest.
bool Usable(Point p)
{
    return std::isfinite(p.mX) && std::isfinite(p.mY) && std::fabs(p.mX) <= GameObject::kFarthest &&
        std::fabs(p.mY) <= GameObject::kFarthest;
}

// A wobble of 1.0 falls to about 0.109 after 21 updates and is set to 0 on the 22nd, when it drops
// below kWobbleRest.
float DecayWobble(float w)
{
    w *= GameObject::kWobbleDecay;
    return std::fabs(w) < GameObject::kWobbleRest ? 0.0f : w;
}

} // namespace

const char* GameObject::Load(int index, Registry& file)
{
    String prefix = Sprintf(kRecordName, index);
    mSizing = file.GetFloat(Key(prefix, "sizing"));
    mOffset = file.GetFloat(Key(prefix, "offset"));
    mSmooth = file.GetBool(Key(prefix, "smooth"));
    std::vector<Point> points = ParsePoints(file.GetString(Key(prefix, "points")));
    // The first failing check decides the message: an empty list, then too many points, then any
    // single bad point.
    if (points.empty())
        return kNoPoints;
    if (points.size() > static_cast<size_t>(kMaxPoints))
        return kTooManyPoints;
    for (Point p : points)
        if (!Usable(p))
            return kPointTooFar;
    // Points are appended only after every check has passed, so a rejected record adds no points.
    // Sizing, offset and smooth are still set from the record.
    mPoints.insert(mPoints.end(), points.begin(), points.end());
    // Built once from all the points: the geometry depends on the final list only.
    Generate();
    return nullptr;
}

void GameObject::Save(int index, Registry& file) const
{
    String prefix = Sprintf(kRecordName, index);
    file.SetInt(Key(prefix, "id"), mType);
    // Zero sizing and offset are left out of the record.
    if (mSizing != 0.0f)
        file.SetFloat(Key(prefix, "sizing"), mSizing);
    if (mOffset != 0.0f)
        file.SetFloat(Key(prefix, "offset"), mOffset);
    file.SetBool(Key(prefix, "smooth"), mSmooth);
    std::string points;
    for (Point p : mPoints)
        points += FormatC(points.empty() ? "(%f,%f)" : ",(%f,%f)", p.mX, p.mY);
    file.SetString(Key(prefix, "points"), points.c_str());
}

void GameObject::Update()
{
    // Ticks advance only while a cut is active; starting a cut resets its count to 0.
    if (mDisintegrated)
        ++mDisintegratedTicks;
    for (DisintegrateEffect* cut : {&mDisintegrate1, &mDisintegrate2})
        if (cut->mActive)
            ++cut->mTicks;
    mWobble = Point(DecayWobble(mWobble.mX), DecayWobble(mWobble.mY));
}

bool GameObject::InCut(const DisintegrateEffect& cut, int x, int y) const
{
    return cut.mActive && cut.mRect.ContainsPoint(float(x), float(y));
}

bool GameObject::Pick(int x, int y)
{
    // The cheap bounds test runs first, then the cut rectangles, and the outline region only for
    // pixels that are left.
    if (mDisintegrated || !mBounds.ContainsPoint(float(x), float(y)))
        return false;
    if (InCut(mDisintegrate1, x, y) || InCut(mDisintegrate2, x, y))
        return false;
    return mArea.Intersects(float(x), float(y));
}

void GameObject::Disintegrate1(Rect r)
{
    mDisintegrate1 = DisintegrateEffect{true, r, 0};
}

void GameObject::Disintegrate2(Rect r)
{
    mDisintegrate2 = DisintegrateEffect{true, r, 0};
}

void GameObject::GenerateStrip(const std::vector<Point>& controls, Sprite* picture,
                               float repeatHeight, bool straight)
{
    // mGenerated is cleared before the point count is checked, and ComputeArea runs either way, so
    // a piece with fewer than two points also loses its old bounds and outline.
    mGenerated = false;
    mSpline.Reset();
    if (mPoints.size() >= 2)
    {
        for (Point p : controls)
            mSpline.AddPoint(p.mX, p.mY);
        mSpline.mStraightness = kStripStraightness;
        // For example, a 32-pixel picture with sizing 8 repeats every 40 pixels.
        mSpline.mTextureScale = repeatHeight + mSizing;
        mSpline.Generate(picture, straight);
        mGenerated = true;
    }
    ComputeArea();
}

void GameObject::ComputeArea()
{
    mBounds = Rect();
    mArea.Clear();
    if (mPoints.size() < 2)
        return;
    // Each line end adds a 1×1 rectangle, so ends at x 10 and x 50 span 10 to 51. Taking 1 off
    // afterwards leaves a width of 40.
    const int lines = mSpline.mLineCount;
    for (int i = 0; i < lines; ++i)
        for (Point end : {mSpline.mLines[i].mStart, mSpline.mLines[i].mEnd})
            mBounds = mBounds.Union(Rect(end.mX, end.mY, 1.0f, 1.0f));
    // From the smallest to the largest end coordinate exactly.
    mBounds.mWidth -= 1.0f;
    mBounds.mHeight -= 1.0f;
    // The starts are added forwards and the ends backwards, so the outline goes along one side of
    // the strip and returns along the other.
    for (int i = 0; i < lines; ++i)
        mArea.AddPoint(mSpline.mLines[i].mStart.mX, mSpline.mLines[i].mStart.mY);
    for (int i = lines - 1; i >= 0; --i)
        mArea.AddPoint(mSpline.mLines[i].mEnd.mX, mSpline.mLines[i].mEnd.mY);
}

PieceSet& GameObject::Drawn()
{
    return *gApp->mCurPieces;
}

const PieceSet& GameObject::Measured()
{
    return gApp->mNormalPieces;
}

float GameObject::WhiteAlpha(int ticks)
{
    float t = float(ticks);
    float full = float(kWhiteFullTicks);
    // With 25 full ticks, tick 10 gives 0.4, tick 25 gives 1.0, tick 40 gives 0.4 and tick 50
    // gives 0.
    return ticks <= kWhiteFullTicks ? t / full : 1.0f - (t - full) / full;
}

void GameObject::DrawDissolve(int ticks, const std::function<void()>& draw)
{
    // At tick 0 only the plain piece is drawn; from tick 25 on only the white copy is drawn.
    if (ticks < kWhiteFullTicks)
        draw();
    if (ticks <= 0)
        return;
    // The board may be drawing every piece as a silhouette already; that stays as it was.
    bool silhouette = gG.mRenderWhite;
    gG.PushColor();
    gG.RenderWhite(true);
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, WhiteAlpha(ticks)));
    draw();
    gG.RenderWhite(silhouette);
    gG.PopColor();
}
