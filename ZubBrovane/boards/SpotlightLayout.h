// SpotlightLayout: where the darkness of the spotlight board lies in one frame, worked out
// apart from any drawing. The page is dark but for the hero's light and a light thrown ahead
// of each smart dart; a dart's light that overlaps the hero's is merged with it into one
// picture, so that no part of either is covered by the dark.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "core/RectComplex.h"

// What the lights are laid out from.
struct SpotlightScene
{
    struct Dart
    {
        Point mPos;
        Point mVelocity;
    };

    // With no hero on the board there is no hero's light.
    bool mHasHero = false;
    // The hero's position, or his ship's while he is not present.
    Point mCentre;
    // The size of the hero's light and of a frame of the dart's light.
    int mHeroWidth = 0;
    int mHeroHeight = 0;
    int mDartWidth = 0;
    int mDartHeight = 0;
    std::vector<Dart> mDarts;
};

struct SpotlightLayout
{
    // A dart's light: its rectangle (before the 1 px shrink that lets the picture's edge
    // overlap the dark), the frame for its heading, and whether it is drawn on its own.
    struct DartLight
    {
        Rect mArea;
        int mFrame = 0;
        bool mAlone = true;
    };

    // Lays the lights out: the dark is the page less the hero's rectangle, less each dart's
    // light shrunk by 1 px, less the merged rectangle when a dart's light overlaps the hero's.
    static SpotlightLayout Of(const SpotlightScene& scene);

    RectComplex mDark;
    // The hero's rectangle: his light less 1 px on each side; empty with no hero.
    Rect mHero;
    std::vector<DartLight> mDarts;
    // A dart's light overlaps the hero's: the merged picture covers mMerge (the union of both
    // rectangles and 6 px around it); the hero's light is stamped at mMergeHero and the frame
    // mMergeFrame of the last overlapping dart at mMergeDart, both inside it.
    bool mMerged = false;
    Rect mMerge;
    Point mMergeHero;
    Point mMergeDart;
    int mMergeFrame = 0;

    // The page the dark covers; the light lies this far ahead of a dart.
    static constexpr float kPageWidth = 800.0f;
    static constexpr float kPageHeight = 600.0f;
    static constexpr float kDartLead = 45.0f;
    static constexpr float kMergeMargin = 6.0f;
};
