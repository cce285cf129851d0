// Slider drawing, hover and dragging.
#include "ui/Slider.h"

#include <algorithm>

#include "gfx/Graphics.h"

Slider::Slider()
{
    mName = "Slider";
}

float Slider::Travel() const
{
    // The thumb centre runs from mThumbWidth / 2 + mMargin to mRect.mWidth - mThumbWidth / 2 -
    // mMargin. For example, width 100, thumb 10 and margin 5 give a travel of 80. A slider
    // narrower than its thumb plus both margins gets a travel of zero or less.
    return mRect.mWidth - mThumbWidth - 2.0f * mMargin;
}

float Slider::GetThumbPosition() const
{
    // In that example a value of 0.5 gives 5 + 5 + 40 = 50, the middle of the slider.
    return mThumbWidth / 2.0f + mMargin + Travel() * mValue;
}

bool Slider::IsOverThumb(int x, int y) const
{
    Rect thumb(GetThumbPosition() - mThumbWidth / 2.0f, 0.0f, mThumbWidth, mRect.mHeight);
    return thumb.ContainsPoint(static_cast<float>(x), static_cast<float>(y));
}

void Slider::Draw()
{
    if (mInvisible)
        return;
    gG.Clip();
    // The default background colour has zero alpha, so no background is filled.
    if (mBackColor.mAlpha != 0.0f)
    {
        gG.SetColor(mBackColor);
        gG.FillRect(0.0f, 0.0f, mRect.mWidth, mRect.mHeight);
    }
    // Dragging takes priority over hover, so the thumb keeps its drag colour even when the mouse
    // slips off it mid-drag.
    Color thumb = mDragging ? mThumbDragColor : mOverThumb ? mThumbHoverColor : mThumbColor;
    gG.SetColor(thumb);
    gG.FillRect(GetThumbPosition() - mThumbWidth / 2.0f, mRect.mHeight / 2.0f - mThumbHeight / 2.0f,
                mThumbWidth, mThumbHeight);
}

void Slider::SetNotify(Gadget* owner, bool addAsChild)
{
    mNotify = owner;
    // With a null owner, only nullptr is recorded, and Drag then notifies nobody.
    if (addAsChild && owner)
        owner->AddChildGadget(this);
}

void Slider::MouseMove(int x, int y)
{
    mOverThumb = IsOverThumb(x, y);
    if (mOverThumb)
        SetHandCursor();
    else
        SetArrowCursor();
}

void Slider::Leave()
{
    // Only the hover state is cleared; a drag in progress keeps going.
    mOverThumb = false;
}

void Slider::StartDrag(int x, int y)
{
    // A press on the bare track does not move the thumb.
    if (!IsOverThumb(x, y))
        return;
    mDragging = true;
    // With the thumb centre at 50 and a press at x = 47, the offset is 3.
    mGrabOffset = GetThumbPosition() - x;
}

void Slider::Drag(int x, int)
{
    if (!mDragging)
        return;
    float travel = Travel();
    // Without travel there is no position to compute: the value stays.
    if (travel > 0.0f)
        mValue =
            std::clamp((x + mGrabOffset - (mThumbWidth / 2.0f + mMargin)) / travel, 0.0f, 1.0f);
    // The owner is told on every drag step, even when the value did not change.
    if (mNotify)
        mNotify->NotifyUI(this);
}

void Slider::FinishDrag(int, int)
{
    // The value stays where the last Drag left it, and no notification is sent.
    mDragging = false;
}
