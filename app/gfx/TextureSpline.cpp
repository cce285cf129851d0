// Cross-line placement along the spline, the textured strip built from it, and drawing.
#include "gfx/TextureSpline.h"

#include <algorithm>

#include "core/Console.h"
#include "core/Math.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"
#include "gfx/Texture.h"

namespace {

const char* const kRefusalTitle = "TextureSpline - Invalid Sprite";
const char* const kRefuseSplatted = "TextureSpline cannot use a splatted or multitextured Sprite! "
                                    "(the texture cannot wrap properly)!";
const char* const kRefuseHeight = "TextureSpline requires a sprite with a height that is a power "
                                  "of two! (the texture cannot wrap properly)!";

// The parameter advances by a hundredth of the width at the start of the strip, so it
// begins right at the first point, and by a third of the width once it runs.
constexpr float kFirstStepDivisor = 100.0f;
constexpr float kStepDivisor = 3.0f;
// How far back (in parameter) the direction of travel is measured.
constexpr float kLookBack = 0.1f;
// Refinement stops when the pull-back step gets this small.
constexpr float kSmallestPullBack = 0.0001f;
// A run this straight since the last line is merged into one long quad.
constexpr float kStraightRun = 0.99999f;
// Later lines keep at least 2 pixels from the last placed point.
constexpr float kMinSpacingSquared = 4.0f;
// Counting always refines to this threshold, whatever the strip's own.
constexpr float kCountStraightness = 0.95f;

} // namespace

TextureSpline::TextureSpline()
{
    for (int corner = 0; corner < 2; ++corner)
        for (int channel = 0; channel < Shader::kChannels; ++channel)
            mShader.mCornerColors[corner * Shader::kChannels + channel] = 1.0f;
}

bool TextureSpline::Refuses(const Sprite* sprite) const
{
    if (sprite->IsSplatted() || sprite->IsMultiTextured())
    {
        MessageBox(nullptr, kRefuseSplatted, kRefusalTitle, 0);
        return true;
    }
    if (!gMath.IsPowerOfTwo(sprite->mHeight))
    {
        MessageBox(nullptr, kRefuseHeight, kRefusalTitle, 0);
        return true;
    }
    return false;
}

void TextureSpline::Generate(Sprite* sprite, bool linear)
{
    mLinear = linear;
    mSprite = sprite;
    if (!sprite || Refuses(sprite))
        return;
    float width = float(sprite->mWidth);
    GenerateLines(width, width);
    Texture* texture = sprite->GetTexture();
    mShader.mTexture = texture;
    texture->mMode = Texture::kModeRepeat;
    float repeat = mTextureScale != 0.0f ? mTextureScale : float(sprite->mHeight);
    BuildStrip(sprite->mTextureRect.mX, sprite->mTextureRect.mWidth, repeat);
}

void TextureSpline::GenerateLines(float startWidth, float endWidth)
{
    CalculateSpline(mLinear);
    int steps = CountSteps(startWidth);
    float widthStep = steps > 0 ? (endWidth - startWidth) / float(steps) : 0.0f;
    Walk(startWidth, widthStep, true);
}

int TextureSpline::CountSteps(float width)
{
    return Walk(width, 0.0f, false);
}

void TextureSpline::PlaceLine(Point p, Point direction, float halfWidth)
{
    if (mLineCount >= kMaxLines)
        return;
    Point across(halfWidth * direction.mY, -halfWidth * direction.mX);
    mLines.push_back(Line(p + across, p - across));
    mLineCount = int(mLines.size());
}

// One walk along the curve. Placing, it lays the cross lines into mLines; counting, it
// only counts them, with the width fixed and refinement to the usual 18 degrees.
int TextureSpline::Walk(float startWidth, float widthStep, bool place)
{
    int count = 0;
    auto emit = [&](Point p, Point direction, float halfWidth) {
        if (place)
            PlaceLine(p, direction, halfWidth);
        ++count;
    };
    if (place)
    {
        mLines.clear();
        mLineCount = 0;
    }
    const int last = int(mPointsX.size()) - 1;
    // A curve needs a segment; a width that is not positive would never advance.
    if (last < 1 || !(startWidth > 0.0f))
        return count;

    const float threshold = place ? mStraightness : kCountStraightness;
    float width = startWidth;
    float minDistSquared = mStartSpacing * mStartSpacing;
    Point d;
    Point lastPlaced;
    bool fresh = false;
    bool firstPass = true;
    float t = 0.0f;
    do
    {
        int segment = std::min(int(t), last - 1);
        if (!(mSegmentLengths[segment] > 0.0f))
        {
            // Two equal points: there is nothing to walk along, and the step would be
            // endless. Go on from the next segment, or end at the last.
            if (segment + 1 >= last)
                break;
            t = float(segment + 1);
            continue;
        }
        float divisor = (firstPass || fresh) ? kFirstStepDivisor : kStepDivisor;
        float step = width / (mSegmentLengths[segment] * divisor);
        if (!(step > 0.0f))
            break;
        float half = width / 2.0f;
        Point p = GetPoint(t);
        if (firstPass)
        {
            d = (GetPoint(t + kLookBack) - p).Unit();
            if (mTipWidth != 0.0f)
            {
                emit(p, d, 0.0f);
                width += widthStep;
            }
            lastPlaced = p;
            fresh = true;
        }
        else if ((p - lastPlaced).LengthSquared() >= minDistSquared)
        {
            // Pull the point back toward the last line until the turn since it is small.
            float pullBack = step / 2.0f;
            Point v;
            float c;
            for (;;)
            {
                v = (p - GetPoint(t - kLookBack)).Unit();
                c = d.Dot(v);
                if (c >= threshold || c <= -threshold || (place && threshold >= 1.0f))
                    break;
                t -= pullBack;
                p = GetPoint(t);
                pullBack /= 2.0f;
                if (pullBack < kSmallestPullBack)
                    break;
            }
            bool full = count >= kMaxLines;
            bool straightRun =
                !fresh && (c >= kStraightRun || c <= -kStraightRun) && mStraightness < 1.0f;
            if (!full && !straightRun)
            {
                if (fresh && mTipWidth != 0.0f)
                {
                    emit(p, v, mTipWidth / 2.0f);
                    width += widthStep;
                }
                emit(p, v, half);
                width += widthStep;
                fresh = false;
            }
            lastPlaced = p;
            d = v;
            minDistSquared = kMinSpacingSquared;
        }
        t += step;
        firstPass = false;
    } while (t <= float(last));

    Point end = GetPoint(float(last));
    if (!firstPass && end != lastPlaced && count < kMaxLines)
        emit(end, (end - GetPoint(float(last) - kLookBack)).Unit(), startWidth / 2.0f);
    return count;
}

// Consecutive cross lines become quads of one triangle strip; the last line is repeated
// so the strip closes on it. v grows with the mean of the two side lengths, so the
// picture repeats every repeatLength pixels however the lines are spaced.
void TextureSpline::BuildStrip(float u0, float u1, float repeatLength)
{
    MakeRoomFor(4 * mLineCount - 2);
    Vertex2DD* out = mVertexBuffer.Lock();
    float covered = 0.0f;
    float v = mTextureOffset;
    int n = 0;
    for (int j = 0; j + 1 < mLineCount; ++j)
    {
        const Line& a = mLines[j];
        const Line& b = mLines[j + 1];
        covered += ((b.mStart - a.mStart).Length() + (b.mEnd - a.mEnd).Length()) / 2.0f;
        float vNext = covered / repeatLength + mTextureOffset;
        out[n++] = Vertex2DD{a.mStart.mX, a.mStart.mY, 0.0f, u0, v};
        out[n++] = Vertex2DD{a.mEnd.mX, a.mEnd.mY, 0.0f, u1, v};
        out[n++] = Vertex2DD{b.mStart.mX, b.mStart.mY, 0.0f, u0, vNext};
        out[n++] = Vertex2DD{b.mEnd.mX, b.mEnd.mY, 0.0f, u1, vNext};
        v = vNext;
    }
    if (mLineCount >= 1)
    {
        const Line& closing = mLines[mLineCount - 1];
        out[n++] = Vertex2DD{closing.mStart.mX, closing.mStart.mY, 0.0f, u0, v};
        out[n++] = Vertex2DD{closing.mEnd.mX, closing.mEnd.mY, 0.0f, u1, v};
    }
    mVertexBuffer.Unlock();
    mVertexCount = 4 * mLineCount - 2;
}

// The buffer only grows, so a strip regenerated every update allocates nothing once it has
// had its longest shape; it joins the display's devices with its first vertices.
void TextureSpline::MakeRoomFor(int vertices)
{
    if (vertices <= mVertexBuffer.mCount)
        return;
    mVertexBuffer.Go(vertices, false);
    if (!mVertexBuffer.mRegistered)
        mVertexBuffer.RecoverMe();
}

// The strip is cut at multiples of three vertices; fractions outside 0..1 would reach
// past either end of it.
TextureSpline::VertexRange TextureSpline::RangeOf(float from, float to) const
{
    float groups = float(mVertexCount / 3);
    int a = int(std::clamp(from, 0.0f, 1.0f) * groups);
    int b = int(std::clamp(to, 0.0f, 1.0f) * groups);
    return VertexRange{3 * a, std::max(0, 3 * (b - a))};
}

void TextureSpline::Draw(float from, float to)
{
    VertexRange range = RangeOf(from, to);
    if (range.mCount == 0)
        return;
    gG.SetWorldMatrix(Matrix());
    gG.Go2D();
    if (mShader.mTexture)
        mShader.mTexture->mMode = Texture::kModeRepeat;
    gG.SetShader(mShader);
    gG.DrawShapeVB(&mVertexBuffer, range.mCount, range.mFirst);
}

void TextureSpline::DrawMarker(float, float)
{
    for (int i = 0; i < mLineCount; ++i)
    {
        for (Point end : {mLines[i].mStart, mLines[i].mEnd})
            gG.FillRect(end.mX - 1.0f, end.mY - 1.0f, 3.0f, 3.0f);
    }
}
