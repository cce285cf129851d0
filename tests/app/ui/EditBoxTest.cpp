// The edit box: typing filters and limits, editing keys and the caret, Enter and Tab with
// the keyboard focus, caret placement by click, scrolling, and typing through the
// application's key events. Tables of synthetic key and character events; no window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingGadget.h"
#include "ScriptedAppFixture.h"
#include "gfx/Font.h"
#include "shell/App.h"
#include "ui/EditBox.h"

namespace {

// These widths are the ones the worked numbers below use; a letter is 10 pixels.
constexpr float kLetterWidth = 10.0f;
constexpr float kDigitWidth = 8.0f;
constexpr float kSpaceWidth = 5.0f;

// Letters 10 wide, digits 8, a space 5; no glyph for upper-case Q nor for '~'.
void DefineTestFont(Font& font)
{
    auto define = [&font](int c, float width) {
        font.mCharacter[c].mDefined = true;
        font.mCharacter[c].mWidth = width;
    };
    for (int c = 'a'; c <= 'z'; ++c)
        define(c, kLetterWidth);
    // Upper-case Q and '~' get no glyph, so tests can show a capital refused and a character
    // dropped.
    for (int c = 'A'; c <= 'Z'; ++c)
        if (c != 'Q')
            define(c, kLetterWidth);
    for (int c = '0'; c <= '9'; ++c)
        define(c, kDigitWidth);
    define(' ', kSpaceWidth);
    font.mSpaceWidth = kSpaceWidth;
    font.mLineHeight = 20.0f;
    font.mLoaded = true;
}

// An owner that notes whether the box still had the keyboard focus when it was told.
class Owner : public RecordingGadget
{
public:
    Owner(std::vector<std::string>& log) : RecordingGadget("owner", log, Rect(0, 0, 800, 600)) {}
    void Notify(void* sender) override
    {
        RecordingGadget::Notify(sender);
        mSender = sender;
        // Records the focus at the time of the notify, which shows that Enter releases the focus
        // before the owner is told.
        mFocusAtNotify = gAppPtr->mKeyboardFocus;
    }
    void* mSender = nullptr;
    Gadget* mFocusAtNotify = nullptr;
};

class EditBoxTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        DefineTestFont(mFont);
        mOwner = new Owner(mLog);
        mApp->mGadgets += mOwner;
        // The box is a 200 by 30 child of the owner, with the keyboard focus from the start.
        mBox.Size(Rect(100, 100, 200, 30));
        mBox.mFont = &mFont;
        mBox.mNotify = mOwner;
        mOwner->AddChildGadget(&mBox);
        mBox.FocusKeyboard();
    }

    std::string Text() const { return static_cast<const char*>(mBox.mText); }
    size_t Notifications() const { return mOwner->Entries("notify").size(); }

    std::vector<std::string> mLog;
    Font mFont;
    Owner* mOwner = nullptr;
    EditBox mBox;
};

std::vector<int> Codes(const char* text)
{
    return std::vector<int>(text, text + std::string(text).size());
}

TEST_F(EditBoxTest, TypedCharactersAreFilteredLimitedAndCapitalised)
{
    struct Case
    {
        const char* mWhat;
        std::function<void(EditBox&)> mSetup;
        const char* mStartText;
        int mStartCursor;
        std::vector<int> mTyped;
        const char* mText;
        int mCursor;
    };
    auto none = [](EditBox&) {};
    // Each case types into a fresh box, not the fixture's. "codes beyond the font" uses 300 and
    // -5, which fall outside the glyph table. "no leading space" refuses a space at caret 0 even
    // when text follows.
    const Case cases[] = {
        {"the first letter becomes a capital", none, "", 0, Codes("ab"), "Ab", 2},
        {"only when the font has the capital", none, "", 0, Codes("qa"), "qa", 2},
        {"capitalising switched off", [](EditBox& b) { b.mCapitalizeFirst = false; }, "", 0,
         Codes("ab"), "ab", 2},
        {"all capitals", [](EditBox& b) { b.mAllCaps = true; }, "", 0, Codes("ab1"), "AB1", 3},
        {"no leading space, also before text", none, "bc", 0, Codes(" "), "bc", 0},
        {"a space after text", none, "Ab", 2, Codes(" c"), "Ab c", 4},
        {"inserted at the caret", none, "Ac", 1, Codes("b"), "Abc", 2},
        {"forbidden characters", [](EditBox& b) { b.SetForbiddenCharacters("xy"); }, "", 0,
         Codes("axyb"), "Ab", 2},
        {"only the allowed ones", [](EditBox& b) { b.SetAllowedCharacters("0123456789"); }, "", 0,
         Codes("a1b2"), "12", 2},
        {"length limit",
         [](EditBox& b) {
             b.mLimitLength = true;
             b.mMaxLength = 3;
         },
         "", 0, Codes("abcde"), "Abc", 3},
        // The caret's 4 pixels stay free: 30 pixels of text fit in 34, not in 33.
        {"width limit, text fits exactly",
         [](EditBox& b) {
             b.mLimitWidth = true;
             b.mMaxWidth = 34;
         },
         "", 0, Codes("abcd"), "Abc", 3},
        {"width limit, one pixel short",
         [](EditBox& b) {
             b.mLimitWidth = true;
             b.mMaxWidth = 33;
         },
         "", 0, Codes("abcd"), "Ab", 2},
        {"a character without a glyph is dropped", none, "", 0, Codes("a~b"), "Ab", 2},
        {"codes beyond the font are dropped", none, "A", 1, {300, -5}, "A", 1},
        {"read-only", [](EditBox& b) { b.mReadOnly = true; }, "", 0, Codes("ab"), "", 0},
        {"without a font", [](EditBox& b) { b.mFont = nullptr; }, "", 0, Codes("ab"), "", 0},
    };
    for (const Case& c : cases)
    {
        EditBox box;
        box.mFont = &mFont;
        c.mSetup(box);
        // Text and caret are set directly, then each code goes through BaseChar.
        box.mText = c.mStartText;
        box.mCursor = c.mStartCursor;
        for (int code : c.mTyped)
            box.BaseChar(code);
        EXPECT_STREQ(box.mText, c.mText) << c.mWhat;
        EXPECT_EQ(box.mCursor, c.mCursor) << c.mWhat;
    }
}

TEST_F(EditBoxTest, EditingKeysMoveTheCaretAndDeleteWithinTheText)
{
    struct Case
    {
        const char* mWhat;
        int mStartCursor;
        int mKey;
        const char* mText;
        int mCursor;
    };
    const Case cases[] = {
        {"backspace", 2, SDLK_BACKSPACE, "ac", 1},
        {"backspace at the start", 0, SDLK_BACKSPACE, "abc", 0},
        {"delete", 1, SDLK_DELETE, "ac", 1},
        {"delete at the end", 3, SDLK_DELETE, "abc", 3},
        {"right", 1, SDLK_RIGHT, "abc", 2},
        {"right at the end", 3, SDLK_RIGHT, "abc", 3},
        {"left", 2, SDLK_LEFT, "abc", 1},
        {"left at the start", 0, SDLK_LEFT, "abc", 0},
        {"home", 2, SDLK_HOME, "abc", 0},
        {"end", 1, SDLK_END, "abc", 3},
        {"any other key", 1, SDLK_a, "abc", 1},
        {"a caret past a shortened text", 7, SDLK_BACKSPACE, "ab", 2},
    };
    for (const Case& c : cases)
    {
        // One box serves every case, so the text is reset to "abc" each time.
        mBox.mText = "abc";
        mBox.mCursor = c.mStartCursor;
        mBox.BaseKeyDown(c.mKey);
        EXPECT_STREQ(mBox.mText, c.mText) << c.mWhat;
        EXPECT_EQ(mBox.mCursor, c.mCursor) << c.mWhat;
        // The caret's x is the width of the text before it: caret 1 in "abc" gives "a", which is
        // 10.
        EXPECT_EQ(mBox.mCursorX, mFont.StringWidth(mBox.mTextBeforeCursor)) << c.mWhat;
        // In the last case caret 7 lies beyond three letters. Backspace removes the last letter
        // and leaves the caret at 2, the new end.
        EXPECT_EQ(std::string(mBox.mTextBeforeCursor), std::string(c.mText).substr(0, c.mCursor))
            << c.mWhat;
    }
    mBox.mReadOnly = true;
    mBox.mText = "abc";
    mBox.mCursor = 2;
    mBox.BaseKeyDown(SDLK_BACKSPACE);
    EXPECT_STREQ(mBox.mText, "abc") << "read-only";
}

TEST_F(EditBoxTest, KeysAndTypingShowTheCaretAtOnce)
{
    EditBox box;
    box.mFont = &mFont;
    box.mBlink.mOn = false;
    // The blink is off with a nonzero counter, so the checks show a key both turning the caret on
    // and restarting the count.
    box.mBlink.mCounter = 20;
    box.BaseKeyDown(SDLK_LEFT);
    EXPECT_TRUE(box.mBlink.mOn);
    EXPECT_EQ(box.mBlink.mCounter, 0);
    box.mBlink.mOn = false;
    box.BaseChar(' ');
    EXPECT_TRUE(box.mBlink.mOn) << "also for a refused character";
    // After kBlinkPeriod updates of the application's objects the caret has turned off.
    for (int i = 0; i < EditBox::kBlinkPeriod; ++i)
        mApp->mObjects.Update();
    EXPECT_FALSE(box.mBlink.mOn) << "the blink runs with the application's objects";
}

TEST_F(EditBoxTest, EnterTellsTheOwnerAfterGivingUpTheFocus)
{
    mBox.BaseKeyDown(SDLK_RETURN);
    // An empty text is refused and the focus stays. With mAllowEmpty set, it is accepted.
    EXPECT_EQ(Notifications(), 0u) << "an empty text is not accepted";
    EXPECT_EQ(mApp->mKeyboardFocus, &mBox);
    mBox.mAllowEmpty = true;
    mBox.BaseKeyDown(SDLK_RETURN);
    EXPECT_EQ(Notifications(), 1u);
    mBox.mAllowEmpty = false;
    // The focus is taken again before the next Enter.
    mBox.FocusKeyboard();
    mBox.SetText("Zub");
    mBox.BaseKeyDown(SDLK_RETURN);
    EXPECT_EQ(Notifications(), 2u);
    EXPECT_EQ(mOwner->mSender, &mBox);
    // A null focus at notify time shows the focus was dropped before Notify ran.
    EXPECT_EQ(mOwner->mFocusAtNotify, nullptr);
    EXPECT_EQ(mApp->mKeyboardFocus, nullptr);
}

TEST_F(EditBoxTest, TabHandsTheFocusToTheTarget)
{
    EditBox next;
    // Tab with no target keeps the focus; with a target the focus moves to it.
    mBox.BaseKeyDown(SDLK_TAB);
    EXPECT_EQ(mApp->mKeyboardFocus, &mBox) << "no target";
    mBox.mTabTarget = &next;
    mBox.BaseKeyDown(SDLK_TAB);
    EXPECT_EQ(mApp->mKeyboardFocus, &next);
}

TEST_F(EditBoxTest, SetTextAndAllowedCharacters)
{
    mBox.SetText("abcd");
    EXPECT_EQ(mBox.mCursor, 4);
    // SetText puts the caret at the end: four letters of 10 give 40.
    EXPECT_EQ(mBox.mCursorX, 40);
    mBox.SetAllowedCharacters("0123456789");
    std::string forbidden(mBox.mForbidden);
    // The forbidden list is codes 1 to 127 without the ten digits, 117 in all and ascending. Index
    // 46 holds code 47 ('/'), so index 47 holds code 58, which is '0' + 10.
    ASSERT_EQ(forbidden.size(), 127u - 10u);
    EXPECT_EQ(forbidden.front(), '\x01');
    EXPECT_EQ(forbidden.back(), '\x7f');
    EXPECT_EQ(forbidden.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(forbidden[static_cast<size_t>('0' - 1)], '0' + 10)
        << "ascending, the digits left out";
}

TEST_F(EditBoxTest, ClickPutsTheCaretAfterTheCharacterUnderIt)
{
    struct Case
    {
        const char* mWhat;
        bool mCentered;
        int mX;
        int mCursor;
    };
    // "abc" in 10-pixel letters starts after the 2-pixel border, or centred at 85 in a
    // 200-pixel box.
    const Case cases[] = {
        {"left of the text", false, 0, 0},
        {"first pixel of the first letter", false, 2, 1},
        {"up to half of the second letter", false, 17, 1},
        {"past half of the second letter", false, 18, 2},
        {"right of the text", false, 150, 3},
        {"left of centred text", true, 84, 0},
        {"on the second centred letter, before its middle", true, 96, 1},
        {"past the middle of the second centred letter", true, 101, 2},
    };
    // Left-aligned, "a" spans 2..11 and "b" 12..21 with its middle at 17: 17 gives 1, 18 gives 2.
    // Centred, "b" spans 95..104 with its middle at 100: 96 gives 1, 101 gives 2.
    mBox.SetText("abc");
    for (const Case& c : cases)
    {
        mBox.mCentered = c.mCentered;
        mBox.mCursor = 0;
        // The focus is cleared so each case shows a left click taking it. The mouse-up below ends
        // the click before the next case.
        mApp->mKeyboardFocus = nullptr;
        mBox.BaseMouseDown(c.mX, 10, MouseButton::Left);
        EXPECT_EQ(mBox.mCursor, c.mCursor) << c.mWhat;
        EXPECT_EQ(mApp->mKeyboardFocus, &mBox) << c.mWhat;
        mBox.BaseMouseUp(c.mX, 10, MouseButton::Left);
    }
    mBox.mCursor = 1;
    mBox.BaseMouseDown(150, 10, MouseButton::Right);
    EXPECT_EQ(mBox.mCursor, 1) << "a right click leaves the caret";
    mBox.mReadOnly = true;
    mApp->mKeyboardFocus = nullptr;
    mBox.BaseMouseDown(2, 10, MouseButton::Left);
    EXPECT_EQ(mApp->mKeyboardFocus, nullptr) << "a read-only box takes no focus";
    mBox.mFont = nullptr;
    // CursorAt returns 0 when the box has no font.
    EXPECT_EQ(mBox.CursorAt(150), 0) << "without a font every point is before the text";
}

TEST_F(EditBoxTest, ScrollKeepsTheCaretInsideTheBox)
{
    // 50 pixels inside the borders; ten letters are 100 wide.
    mBox.Size(Rect(0, 0, 54, 30));
    // Ten letters are 100 wide. The caret at 100 plus its 4 pixels, minus the 50 inner pixels,
    // gives a scroll of 54, and TextLeft is the 2-pixel border minus that.
    mBox.SetText("abcdefghij");
    mBox.KeepCursorVisible();
    EXPECT_EQ(mBox.mScroll, 54) << "the caret and its width fit at the right";
    EXPECT_EQ(mBox.TextLeft(), 2 - 54);
    for (int i = 0; i < 5; ++i)
        mBox.BaseKeyDown(SDLK_LEFT);
    mBox.KeepCursorVisible();
    // Five lefts put the caret at 50, left of the old scroll of 54, so the scroll drops to 50.
    // Home brings it to 0.
    EXPECT_EQ(mBox.mScroll, 50) << "the caret sits at the left margin";
    mBox.BaseKeyDown(SDLK_HOME);
    mBox.KeepCursorVisible();
    EXPECT_EQ(mBox.mScroll, 0);
}

TEST_F(EditBoxTest, TypingThroughTheApplicationReachesTheFocusedBox)
{
    mInput->KeyPress(SDLK_z);
    // Capitalising makes z a "Z" and shift gives "U". Backspace removes the first b and the second
    // b replaces it, giving "ZUb".
    mInput->KeyPress(SDLK_u, KMOD_LSHIFT);
    mInput->KeyPress(SDLK_b);
    mInput->KeyPress(SDLK_BACKSPACE);
    mInput->KeyPress(SDLK_b);
    Pump();
    EXPECT_EQ(Text(), "ZUb");
    EditBox other;
    other.mFont = &mFont;
    // Focusing another box takes the keys from mBox. The x and Return go there, and mBox neither
    // changes nor notifies.
    other.FocusKeyboard();
    mInput->KeyPress(SDLK_x);
    mInput->KeyPress(SDLK_RETURN);
    Pump();
    EXPECT_EQ(Text(), "ZUb") << "only the focused box takes keys";
    EXPECT_EQ(Notifications(), 0u);
    mBox.FocusKeyboard();
    // With the focus back, Return on "ZUb" is accepted and notifies once.
    mInput->KeyPress(SDLK_RETURN);
    Pump();
    EXPECT_EQ(Notifications(), 1u);
}

} // namespace
