// Slider: a horizontal slider with a value from 0 (left) to 1 (right) and a thumb the
// user drags; every drag step tells the owner through NotifyUI. Once made visible it draws
// its background and a thumb coloured by its state.
#pragma once

#include "core/Color.h"
#include "ui/Gadget.h"

class Slider : public Gadget
{
public:
    static constexpr float kDefaultThumbSize = 10.0f;

    Slider();

    // Its look follows the mouse and its owner only.
    bool IsStill() const override { return true; }
    // Nothing while invisible; else the background, then the thumb at rest, under the mouse
    // or dragged, unclipped.
    void Draw() override;
    void MouseMove(int x, int y) override;
    void FinishDrag(int x, int y) override;
    void StartDrag(int x, int y) override;
    void Drag(int x, int y) override;
    void Leave() override;

    void SetNotify(Gadget* owner, bool addAsChild);
    // The thumb centre's x in slider coordinates.
    float GetThumbPosition() const;
    // The thumb is hit anywhere in the slider's height.
    bool IsOverThumb(int x, int y) const;

    bool mInvisible = true;
    float mValue = 0.0f;
    float mThumbWidth = kDefaultThumbSize;
    float mThumbHeight = kDefaultThumbSize;
    float mMargin = 0.0f;
    Gadget* mNotify = nullptr;
    Color mBackColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Color mThumbColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color mThumbHoverColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
    Color mThumbDragColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    bool mDragging = false;
    // Thumb centre minus the mouse x when grabbed, so the thumb does not jump.
    float mGrabOffset = 0.0f;
    bool mOverThumb = false;

private:
    // How far the thumb centre can move.
    float Travel() const;
};
