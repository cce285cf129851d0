// Rope: a slide rope hanging straight down from its top point to the height of its second
// point, drawn as a textured strip under a cap. When the hero takes hold of it, his wiggler
// makes it swing by rebuilding the strip as a wave below his hold every frame, while its
// points, bounds and picking stay those of the straight rope. Also the base of Chain.
#pragma once

#include "game/GameObject.h"

class Sprite;

class Rope : public GameObject
{
public:
    Rope();

    // The straight strip from just below the top point down to the second point's y.
    void Generate() override;
    // Within the strip's bounds widened by a margin on both sides; band cuts and hiding
    // do not matter.
    bool Pick(int x, int y) override;
    void Draw() override;
    // Rebuilds the strip as a wave of `amount` pixels below the height `at.mY`; amount 0
    // gives the straight strip again. The display's safe mode keeps ropes straight.
    void GenerateWiggle(float amount, Point at);

    // A hidden rope is not drawn but is still picked.
    bool mHidden = false;

    // A rope built by code without a record keeps its texture this much shorter.
    static constexpr float kCodeRopeSizing = -8.0f;
    // Pixels the pick band reaches beyond the strip on either side.
    static constexpr float kPickMargin = 6.0f;

protected:
    // What sets a rope and a chain apart in their strips and their swing.
    struct HangingLook
    {
        // The strip's picture now, and the normal set's picture whose height the texture
        // repeats over.
        Sprite* mPicture;
        int mRepeatHeight;
        // The strip begins this far below the top point.
        float mTopGap;
        // The wiggle amount is scaled by this.
        float mAmountScale;
        // A hold within kHoldZone of the strip's top: the whole rope leans (rope), or the
        // hold moves just below the zone (chain).
        bool mLeanNearTop;
        // First wave point below the hold, and the step between wave points.
        float mWaveStart;
        float mWaveStep;
    };
    virtual HangingLook Look() const;
    // The strip (or in safe mode its tiles) clipped to the bounds' rows across the page.
    void DrawHanging(Sprite* tile);

    // Wave points lie this far apart above the hold, and the zones near the top and the
    // bottom of the strip where the rope only leans.
    static constexpr float kHoldZone = 40.0f;
    static constexpr float kStraightAboveStep = 40.0f;
    static constexpr float kStraightAboveGap = 20.0f;
    static constexpr float kWaveGrowth = 1.05f;
    static constexpr float kWaveEndMargin = 39.0f;
};
