// The edit box's typing filters, editing keys, caret placement by click, scrolling and
// drawing.
#include "ui/EditBox.h"

#include <SDL_keysym.h>

#include <algorithm>
#include <cctype>

#include "core/Math.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "platform/SystemShims.h"
#include "shell/App.h"

namespace {
constexpr float kHalf = 0.5f;
// Codes the font's character table is indexed by; a code outside this range is neither forbidden
// nor shown.
constexpr int kFontCodes = 256;
} // namespace

EditBox::EditBox()
{
    mName = "editbox";
    SetIBeamCursor();
    mBlink.mPeriod = kBlinkPeriod;
}

void EditBox::SetText(String text)
{
    mText = text;
    mCursor = mText.mLength;
    SetupStringUpToCursor();
}

void EditBox::SetForbiddenCharacters(String characters)
{
    mForbidden = characters;
}

void EditBox::SetAllowedCharacters(String characters)
{
    String forbidden;
    for (int c = kFirstFilteredCode; c <= kLastFilteredCode; ++c)
        if (characters.Find(static_cast<char>(c)) < 0)
            forbidden += static_cast<char>(c);
    mForbidden = forbidden;
}

void EditBox::ClampCursor()
{
    mCursor = std::clamp(mCursor, 0, mText.mLength);
}

void EditBox::SetupStringUpToCursor()
{
    ClampCursor();
    mTextBeforeCursor = mText.GetSubString(0, mCursor);
    // The caret's pixel offset from the text's left edge: 0 at the start or without a font.
    mCursorX = mCursor > 0 && mFont ? mFont->StringWidth(mTextBeforeCursor) : 0;
}

void EditBox::RestartBlink()
{
    mBlink.mOn = true;
    mBlink.mCounter = 0;
}

bool EditBox::IsForbidden(int c) const
{
    // Code 0 would match the end of the list itself.
    return c > 0 && c < kFontCodes && mForbidden.Find(static_cast<char>(c)) >= 0;
}

bool EditBox::HasGlyph(int c) const
{
    // Reads the font's table, so callers check mFont first, as Char does.
    return c >= 0 && c < kFontCodes && mFont->mCharacter[c].mDefined;
}

bool EditBox::Refuses(int c)
{
    if (IsForbidden(c))
        return true;
    // No leading space, whatever follows the caret.
    if (c == ' ' && mCursor == 0)
        return true;
    // At the limit every character is refused, even one typed in the middle; a limit of 0 refuses
    // all.
    if (mLimitLength && mText.mLength >= mMaxLength)
        return true;
    if (mLimitWidth)
    {
        int width = mFont->StringWidth(mText) + mFont->CharWidth(static_cast<char>(c));
        // The whole text plus the new character must leave room for the caret. With mMaxWidth 100
        // and a 4-pixel caret, 90 pixels of text and a 7-pixel character make 97, over 96, and are
        // refused.
        if (static_cast<float>(width) > static_cast<float>(mMaxWidth) - mCursorSize.mX)
            return true;
    }
    return false;
}

int EditBox::Capitalized(int c) const
{
    if (c < 0 || c >= kFontCodes)
        return c;
    int upper = std::toupper(c);
    if (mAllCaps)
        return upper;
    // Only the first character of an empty text is raised, and only if the font has the capital.
    if (mCapitalizeFirst && mText.mLength == 0 && HasGlyph(upper))
        return upper;
    return c;
}

void EditBox::Char(int c)
{
    if (mReadOnly || !mFont)
        return;
    RestartBlink();
    ClampCursor();
    if (Refuses(c))
    {
        MessageBeep(0);
        return;
    }
    c = Capitalized(c);
    // A character the font cannot show is dropped without a beep.
    if (HasGlyph(c))
    {
        mText.Insert(static_cast<char>(c), mCursor);
        ++mCursor;
    }
    SetupStringUpToCursor();
}

void EditBox::Accept()
{
    // An empty text is not accepted unless mAllowEmpty is set: no notify, and the focus stays.
    if (mText.mLength == 0 && !mAllowEmpty)
        return;
    // The focus goes first, so the owner may hand it on in its Notify.
    UnfocusKeyboard();
    if (mNotify)
        mNotify->NotifyUI(this);
}

void EditBox::KeyDown(int key)
{
    if (mReadOnly)
        return;
    RestartBlink();
    ClampCursor();
    switch (key)
    {
    case SDLK_BACKSPACE:
        if (mCursor > 0)
        {
            mText.Delete(mCursor - 1, 1);
            --mCursor;
        }
        break;
    case SDLK_TAB:
        // Focusing the target takes the app's keyboard focus away from this box.
        if (mTabTarget)
            mTabTarget->FocusKeyboard();
        break;
    case SDLK_RETURN: Accept(); break;
    case SDLK_DELETE: mText.Delete(mCursor, 1); break;
    case SDLK_RIGHT: mCursor = std::min(mCursor + 1, mText.mLength); break;
    case SDLK_LEFT: mCursor = std::max(mCursor - 1, 0); break;
    case SDLK_HOME: mCursor = 0; break;
    case SDLK_END: mCursor = mText.mLength; break;
    default: break;
    }
    // Also runs after Accept, so the caret is clamped again whatever the owner did to mText in its
    // Notify.
    SetupStringUpToCursor();
}

int EditBox::TextLeft()
{
    if (mCentered)
    {
        int textWidth = mFont ? mFont->StringWidth(mText) : 0;
        // Centred text ignores border and scroll. A 200-wide box with 61 pixels of text starts at
        // 100 - 30 = 70.
        return Trunc(mRect.mWidth * kHalf - static_cast<float>(textWidth / 2));
    }
    // With border 2 and mScroll 30 the text starts at -28, its first pixels clipped.
    return Trunc(static_cast<float>(mBorder) + mTextOffset.mX - static_cast<float>(mScroll));
}

int EditBox::CursorAt(int x)
{
    // Without a font no character has a width to land in.
    if (!mFont)
        return 0;
    int p = x - TextLeft();
    int length = mText.mLength;
    const char* text = mText;
    int along = 0;
    int i = 0;
    // The caret lands after the character whose span (with half of the next one) holds
    // the click.
    for (; i < length; ++i)
    {
        int width = mFont->CharWidth(text[i]);
        int next = mFont->CharWidth(i + 1 < length ? text[i + 1] : '\0');
        // With 10-pixel characters in "abc", a click at 13 falls in 0..15 and gives caret 1. A
        // click at 17 misses that span, falls in 10..25 and gives caret 2.
        if (along <= p && p <= along + width + next / 2)
            break;
        along += width;
    }
    // A click right of all the text leaves i at the length and is clamped to the end; a click left
    // of the text gives 0.
    int cursor = p >= 0 ? i + 1 : 0;
    return std::min(cursor, length);
}

void EditBox::MouseDown(int x, int, int button)
{
    if (mReadOnly || !mFont)
        return;
    FocusKeyboard();
    // Any button takes the focus, but only the left one moves the caret.
    if (button == MouseButton::Left)
        mCursor = CursorAt(x);
    SetupStringUpToCursor();
}

void EditBox::KeepCursorVisible()
{
    float inner = mRect.mWidth - 2.0f * static_cast<float>(mBorder);
    if (static_cast<float>(mCursorX - mScroll) > inner)
        mScroll = Trunc(static_cast<float>(mCursorX) - inner + mCursorSize.mX);
    if (mCursorX - mScroll < mBorder)
        mScroll = mCursorX;
}

void EditBox::Update()
{
    bool shown = CaretShown();
    // The box reports itself still, so a frame is asked for only when the caret's visibility
    // changes, once per change.
    if (shown == mCaretNoted)
        return;
    mCaretNoted = shown;
    if (gAppPtr)
        gAppPtr->ForcePaint();
}

bool EditBox::CaretShown() const
{
    return gAppPtr && gAppPtr->mKeyboardFocus == this && mBlink.mOn;
}

void EditBox::DrawCaret(int textLeft)
{
    if (!CaretShown())
        return;
    gG.SetColor(mTextColor);
    gG.FillRect(static_cast<float>(mCursorX + textLeft) + mCursorOffset.mX,
                static_cast<float>(mBorder) + mCursorOffset.mY, mCursorSize.mX, mCursorSize.mY);
}

void EditBox::Draw()
{
    if (mBackColor.mAlpha != 0.0f)
    {
        gG.SetColor(mBackColor);
        gG.FillRect(0.0f, 0.0f, mRect.mWidth, mRect.mHeight);
    }
    if (!mFont)
        return;
    float border = static_cast<float>(mBorder);
    gG.PushClip();
    // Text and caret are clipped to the inside of the border; this clip is what cuts the caret's
    // tall default height.
    gG.Clip(border, border, static_cast<float>(Trunc(mRect.mWidth - 2.0f * border)),
            static_cast<float>(Trunc(mRect.mHeight - 2.0f * border)));
    gG.SetColor(mTextColor);
    // Called before TextLeft, which reads the scroll this may change.
    KeepCursorVisible();
    int left = TextLeft();
    mFont->Draw(mText, static_cast<float>(left), border + mTextOffset.mY);
    DrawCaret(left);
    gG.PopClip();
}
