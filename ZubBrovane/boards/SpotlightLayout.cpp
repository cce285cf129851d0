// SpotlightLayout: the hero's rectangle, each dart's light by its heading, and the merge.
#include "boards/SpotlightLayout.h"

namespace {

// The frames of a dart's light: pointing up, right, down and left.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;

Rect Grow(Rect r, float by)
{
    return Rect(r.mX - by, r.mY - by, r.mWidth + 2.0f * by, r.mHeight + 2.0f * by);
}

void Subtract(RectComplex& area, const Rect& r)
{
    area.Subtract(r.mX, r.mY, r.mWidth, r.mHeight);
}

// A dart's light lies ahead of it by its velocity; a sideways heading wins over an upright one.
SpotlightLayout::DartLight LightOf(const SpotlightScene::Dart& dart, float w, float h)
{
    // The light is centred on the dart by integer halving: a 25 px wide frame starts 12 px left of
    // the dart.
    const float x = dart.mPos.mX - float(int(w) / 2);
    const float y = dart.mPos.mY - float(int(h) / 2);
    const float lead = SpotlightLayout::kDartLead;
    SpotlightLayout::DartLight light;
    // A dart at rest keeps this centred rectangle and the up frame.
    light.mArea = Rect(x, y, w, h);
    if (dart.mVelocity.mY < 0.0f)
    {
        light.mArea.mY = y - lead;
        light.mFrame = kUp;
    }
    if (dart.mVelocity.mY > 0.0f)
    {
        light.mArea.mY = y + lead;
        light.mFrame = kDown;
    }
    // The sideways tests replace the whole rectangle and reset its y, so a dart moving by (2, -3)
    // gets its light 45 px to the right at its own height, with the right frame.
    if (dart.mVelocity.mX < 0.0f)
    {
        light.mArea = Rect(x - lead, y, w, h);
        light.mFrame = kLeft;
    }
    if (dart.mVelocity.mX > 0.0f)
    {
        light.mArea = Rect(x + lead, y, w, h);
        light.mFrame = kRight;
    }
    return light;
}

} // namespace

SpotlightLayout SpotlightLayout::Of(const SpotlightScene& scene)
{
    SpotlightLayout layout;
    layout.mDark = RectComplex(0.0f, 0.0f, kPageWidth, kPageHeight);
    if (scene.mHasHero)
    {
        const float w = float(scene.mHeroWidth);
        const float h = float(scene.mHeroHeight);
        // The hero's rectangle is his light less 1 px on each side: 40 px wide centred at x 100
        // gives x 81, width 38.
        layout.mHero =
            Rect(scene.mCentre.mX - float(scene.mHeroWidth / 2) + 1.0f,
                 scene.mCentre.mY - float(scene.mHeroHeight / 2) + 1.0f, w - 2.0f, h - 2.0f);
        Subtract(layout.mDark, layout.mHero);
    }
    Rect merged;
    for (const SpotlightScene::Dart& dart : scene.mDarts)
    {
        DartLight light = LightOf(dart, float(scene.mDartWidth), float(scene.mDartHeight));
        const Rect lit = Grow(light.mArea, -1.0f);
        Subtract(layout.mDark, lit);
        if (lit.Intersects(layout.mHero))
        {
            light.mAlone = false;
            // Each overlapping dart replaces the merged rectangle rather than adding to it, so
            // only the last one joins the hero's; earlier ones are still marked not alone.
            merged = layout.mHero.Union(lit);
            layout.mMerged = true;
            // The dart's stamp point is its unshrunk light's corner.
            layout.mMergeDart = Point(light.mArea.mX, light.mArea.mY);
            layout.mMergeFrame = light.mFrame;
        }
        layout.mDarts.push_back(light);
    }
    if (!layout.mMerged)
        return layout;
    Subtract(layout.mDark, merged);
    layout.mMerge = Grow(merged, kMergeMargin);
    // The stamp points become offsets inside the merged picture: a merge at (94, 194) with the
    // hero at (100, 200) gives mMergeHero (6, 6).
    const Point corner(layout.mMerge.mX, layout.mMerge.mY);
    layout.mMergeHero = Point(layout.mHero.mX, layout.mHero.mY) - corner;
    layout.mMergeDart = layout.mMergeDart - corner;
    return layout;
}
