// Measuring, drawing and clicking a link.
#include "ui/Hyperlink.h"

#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "shell/App.h"

Hyperlink::Hyperlink()
{
    mName = "hyperlink";
    SetFingerCursor();
    // There is no clipping, so an underline moved below the bottom edge by mUnderlineOffset still
    // shows.
    mClip = false;
}

void Hyperlink::Setup(bool centre)
{
    const Point size = mFont->StringDimensions(mText);
    // For example, when centred with anchor x 200 and text width 80, the left edge is 160.
    const float left = centre ? mAnchor.mX - size.mX / 2.0f : mAnchor.mX;
    mRect = Rect(left, mAnchor.mY, size.mX, size.mY);
}

void Hyperlink::Draw()
{
    gG.SetColor(mMouseOver ? mHoverColor : mColor);
    mFont->Draw(mText, mTextOffset.mX, mTextOffset.mY);
    if (mMouseOver)
        gG.FillRect(0.0f, mRect.mHeight - float(mUnderlineHeight) + float(mUnderlineOffset),
                    mRect.mWidth, float(mUnderlineHeight));
}

void Hyperlink::MouseDown(int, int, int button)
{
    // mNotify takes precedence; the address opens only when there is none.
    if (button != MouseButton::Left)
        return;
    if (mNotify)
        mNotify->NotifyUI(this);
    else if (gAppPtr)
        gAppPtr->OpenURL(mURL);
}
