// Animator_Sprite: the general sprite effect (smoke, blasts, glows, sparks, pop-up stars).
// Its creator sets the fields it needs after construction and hands it to an object list;
// each update it fades, spins, scales, moves under gravity and friction and recolours, and
// it dies once faded out, shrunk away or out of its bounds.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Object.h"

class Sprite;

class Animator_Sprite : public Object
{
public:
    // At rest: opaque, white, scale 1, no steps, bounds far around the page.
    explicit Animator_Sprite(Sprite* sprite);

    void Update() override;
    // The sprite centred at the position, scaled, mirrored and turned, in the colour at the
    // effect's opacity.
    void Draw() override;

    // Drawn, not owned.
    Sprite* mSprite;
    Point mPos;
    // Pixels per update; each update it gains the gravity and is then scaled by the friction.
    Point mVelocity;
    Point mFriction = Point(1.0f, 1.0f);
    float mAlpha = 1.0f;
    // Subtracted from the alpha each update.
    float mAlphaStep = 0.0f;
    // Degrees, clockwise.
    float mRotation = 0.0f;
    float mRotationStep = 0.0f;
    float mScale = 1.0f;
    float mScaleStep = 0.0f;
    Point mGravity;
    // The tint; its alpha is stepped like the others but never drawn.
    Color mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color mColorStep = Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The effect dies once its position leaves these.
    Rect mBounds;
    bool mFlipX = false;

    // Half the side of the default bounds, around the page centre.
    static constexpr float kFarBounds = 9999.0f;

private:
    // Every channel of the colour stepped and kept within 0 to 1.
    void StepColor();
};
