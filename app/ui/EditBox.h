// EditBox: the one-line text entry. Shows its text in a bitmap font with a blinking caret
// while it has the keyboard focus, scrolls sideways to keep the caret in view, filters
// and limits what is typed, and tells its owner through NotifyUI when Enter is accepted.
// Owners set it up by writing its members directly.
#pragma once

#include "core/Color.h"
#include "core/Oscillator.h"
#include "core/String.h"
#include "ui/Gadget.h"

class Font;

class EditBox : public Gadget
{
public:
    // Updates the caret stays shown, then hidden.
    static constexpr int kBlinkPeriod = 25;
    static constexpr int kDefaultBorder = 2;
    // The caret's width is also the room kept right of it; its height is cut down to the
    // box's inner height.
    static constexpr float kDefaultCursorWidth = 4.0f;
    static constexpr float kDefaultCursorHeight = 600.0f;
    // SetAllowedCharacters forbids every other code of this range.
    static constexpr int kFirstFilteredCode = 1;
    static constexpr int kLastFilteredCode = 127;

    EditBox();
    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    // Asks for a frame when the caret blinks.
    void Update() override;
    // Apart from the caret's blink, the box changes only with input.
    bool IsStill() const override { return true; }
    void Draw() override;
    void MouseDown(int x, int y, int button) override;
    void KeyDown(int key) override;
    void Char(int c) override;

    // The caret goes to the end of the new text.
    void SetText(String text);
    void SetForbiddenCharacters(String characters);
    void SetAllowedCharacters(String characters);
    // Recomputes the text left of the caret and its width; every change of the caret or
    // the text ends with it.
    void SetupStringUpToCursor();
    // There is no clipboard: nothing is pasted.
    void Paste() {}
    // Where the text's left edge lies in the box: centred, or after the border, scrolled.
    int TextLeft();
    // The caret index a click at x (box coordinates) puts the caret at.
    int CursorAt(int x);
    // Scrolls so that the caret lies inside the box; the scroll stays for later frames.
    void KeepCursorVisible();

    String mText;
    int mCursor = 0;
    Color mBackColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color mTextColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    Font* mFont = nullptr;
    Oscillator mBlink;
    String mTextBeforeCursor;
    int mCursorX = 0;
    int mScroll = 0;
    Point mCursorSize = Point(kDefaultCursorWidth, kDefaultCursorHeight);
    Point mCursorOffset;
    int mBorder = kDefaultBorder;
    Point mTextOffset;
    Gadget* mNotify = nullptr;
    bool mLimitWidth = false;
    bool mLimitLength = false;
    int mMaxWidth = 0;
    int mMaxLength = 0;
    bool mCentered = false;
    String mForbidden;
    Gadget* mTabTarget = nullptr;
    bool mCapitalizeFirst = true;
    bool mAllCaps = false;
    bool mAllowEmpty = false;
    bool mReadOnly = false;

private:
    // A key or a typed character shows the caret at once and starts its blink afresh.
    void RestartBlink();
    // The owner may write mText directly; the caret never points past its end.
    void ClampCursor();
    bool IsForbidden(int c) const;
    bool HasGlyph(int c) const;
    // Why a typed character is refused, checked before it is capitalised.
    bool Refuses(int c);
    int Capitalized(int c) const;
    void Accept();
    bool CaretShown() const;
    void DrawCaret(int textLeft);

    // CaretShown as last noted by Update.
    bool mCaretNoted = false;
};
