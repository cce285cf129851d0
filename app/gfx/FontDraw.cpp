// Drawing, measuring and wrapping text with a loaded Font, its per-character queries and
// its metric stack.
#include "gfx/Font.h"

#include "core/Matrix.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kLineBreak = '\n';
constexpr char kSpace = ' ';
constexpr char kHyphen = '-';

// Moves the drawing translation down by the font's vertical adjustment for one call.
class YAdjustScope
{
public:
    explicit YAdjustScope(float dy) : mDy(dy) { gG.mTranslate.mY += mDy; }
    ~YAdjustScope() { gG.mTranslate.mY -= mDy; }
    YAdjustScope(const YAdjustScope&) = delete;
    YAdjustScope& operator=(const YAdjustScope&) = delete;

private:
    // The exact amount added, taken away again in the destructor, so each return path restores the
    // translation.
    float mDy;
};

} // namespace

void Font::Draw(String text, float x, float y)
{
    // An unloaded font draws nothing.
    if (!mLoaded)
        return;
    YAdjustScope adjust(mYAdjust);
    float pen = x;
    float top = y;
    for (const char* p = text; *p; ++p)
    {
        // The record is fetched before the line-break test; a '\n' with a defined record still
        // only breaks the line.
        const FontCharacter& record = Record(*p);
        if (*p == kLineBreak)
        {
            pen = x;
            // The pen goes back to the starting x, one line height lower.
            top += mLineHeight;
        }
        else if (!record.mDefined)
        {
            // An undefined character takes no room; a space advances only when its record is
            // defined.
            continue;
        }
        else if (*p == kSpace)
        {
            pen += mSpaceWidth;
        }
        else
        {
            // The pen advances by the character's width even when it has no sprite.
            if (record.mSprite)
                record.mSprite->Draw(pen + record.mOffset.mX, top + record.mOffset.mY);
            pen += record.mWidth;
        }
    }
}

void Font::Center(String text, float x, float y)
{
    // The width is halved in integers: 15 gives 7, so x moves back 7.
    Draw(text, x - float(StringWidth(text) / 2), y);
}

void Font::Right(String text, float x, float y)
{
    Draw(text, x - float(StringWidth(text)), y);
}

void Font::Draw(String text, Matrix m)
{
    if (!mLoaded)
        return;
    YAdjustScope adjust(mYAdjust);
    Matrix turn = m;
    // turn is m without its translation; it turns pen positions into the matrix's orientation.
    turn.SetTranslate(Vector{});
    float px = 0.0f;
    float py = 0.0f;
    for (const char* p = text; *p; ++p)
    {
        const FontCharacter& record = Record(*p);
        if (*p == kLineBreak)
        {
            py += mLineHeight;
            px = 0.0f;
        }
        else if (!record.mDefined)
        {
            continue;
        }
        else if (*p == kSpace)
        {
            px += mSpaceWidth;
        }
        else
        {
            Point centre =
                turn.ProcessPoint(Point(px + record.mWidth / 2.0f, py + mLineHeight / 2.0f));
            Matrix placed = m;
            placed.Translate(centre.mX, centre.mY, 0.0f);
            if (record.mSprite)
                record.mSprite->Draw(placed);
            px += record.mWidth;
        }
    }
}

int Font::StringWidth(String text)
{
    if (!mLoaded)
        return 0;
    float cur = 0.0f;
    float widest = 0.0f;
    const char* p = text;
    // Stops at mLength bytes or at a NUL, whichever comes first.
    for (int i = 0; i < text.mLength && p[i]; ++i)
    {
        const FontCharacter& record = Record(p[i]);
        if (p[i] == kLineBreak)
        {
            widest = std::max(widest, cur);
            // After a break the next line starts at the '\n' record's own width when that record
            // is defined, else at 0.
            cur = record.mDefined ? record.mWidth : 0.0f;
        }
        else if (p[i] == kSpace)
        {
            // Spaces count whether or not the space record is defined.
            cur += mSpaceWidth;
        }
        else if (record.mDefined)
        {
            cur += record.mWidth;
        }
    }
    // Rounded to the nearest pixel: 12.5 gives 13.
    return int(std::max(widest, cur) + 0.5f);
}

Point Font::StringDimensions(String text)
{
    if (!mLoaded)
        return Point();
    // lineBottom is the bottom of the current line; h grows only on lines holding a defined glyph,
    // so empty text gives (0, 0).
    float lineBottom = mLineHeight;
    float cur = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    const char* p = text;
    for (; *p; ++p)
    {
        const FontCharacter& record = Record(*p);
        if (*p == kLineBreak)
        {
            lineBottom += mLineHeight;
            cur = 0.0f;
        }
        else if (*p == kSpace)
        {
            cur += mSpaceWidth;
            // Spaces widen cur but not w, so trailing spaces leave the width unchanged.
            continue;
        }
        if (record.mDefined)
        {
            cur += record.mWidth;
            w = std::max(w, cur);
            h = std::max(h, lineBottom);
        }
    }
    const char* start = text;
    if (p != start)
    {
        // The last glyph's picture may reach beyond its advance.
        const FontCharacter& last = Record(p[-1]);
        if (last.mDefined && last.mImage)
        {
            // A picture 12 wide with an advance of 10.6 adds 12 − 10 = 2 to the width.
            float overhang = float(last.mImage->mWidth) - std::trunc(last.mWidth);
            if (overhang > 0.0f)
                w += overhang;
        }
    }
    return Point(w, h);
}

void Font::GetPositionArray(String text, Point* out)
{
    if (!mLoaded)
        return;
    float px = 0.0f;
    float py = 0.0f;
    // out needs one Point for every byte before the NUL; each byte, defined or not, writes one.
    for (const char* p = text; *p; ++p, ++out)
    {
        const FontCharacter& record = Record(*p);
        if (*p == kLineBreak)
        {
            // A break's position is the start of the new line, (0, its top).
            py += mLineHeight;
            *out = Point(0.0f, py);
            px = 0.0f;
        }
        else if (*p == kSpace)
        {
            *out = Point(px, py);
            px += mSpaceWidth;
        }
        else
        {
            *out = Point(px + record.mOffset.mX, py + record.mOffset.mY);
            // Any other character, defined or not, adds its stored offset and width.
            px += record.mWidth;
        }
    }
}

String Font::WrapString(String text, float width)
{
    if (!mLoaded)
        return String();
    String copy(static_cast<const char*>(text));
    float lineWidth = 0.0f;
    int lastBreak = 0;
    bool afterBreak = false;
    int i = 0;
    while (i < copy.mLength && static_cast<const char*>(copy)[i])
    {
        const char c = static_cast<const char*>(copy)[i];
        const FontCharacter& record = Record(c);
        if (c == kLineBreak)
            lineWidth = 0.0f;
        float advance = 0.0f;
        // Spaces at the start of a wrapped line are deleted; i stays put, so the character that
        // moves into place is read next.
        if (c == kSpace && afterBreak)
        {
            int run = 0;
            while (static_cast<const char*>(copy)[i + run] == kSpace)
                ++run;
            copy.Delete(i, run);
            continue;
        }
        if (c == kSpace)
        {
            advance = mSpaceWidth;
        }
        else if (record.mDefined)
        {
            advance = record.mWidth;
            afterBreak = false;
        }
        lineWidth += advance;
        if (lineWidth > width)
        {
            int b = i;
            const char* s = copy;
            // Searches back for a space or hyphen after the last break; that character becomes the
            // '\n'. With each letter 10 wide, a space 5 and a width of 25, "ab cd" overflows at
            // 'c' (35) and becomes "ab\ncd".
            for (int j = i - 1; j > lastBreak; --j)
            {
                if (s[j] == kSpace || s[j] == kHyphen)
                {
                    b = j;
                    break;
                }
            }
            // When no space or hyphen is found, the overflowing character itself is replaced by
            // the break.
            static_cast<char*>(copy)[b] = kLineBreak;
            lineWidth = advance;
            // lastBreak keeps later searches from reaching back past this break.
            lastBreak = b;
            afterBreak = true;
            // Reading resumes at the character after the break.
            i = b + 1;
        }
        else
        {
            ++i;
        }
    }
    return copy;
}

int Font::CharWidth(char c)
{
    // The space width is truncated toward zero: 4.8 gives 4.
    if (c == kSpace)
        return int(mSpaceWidth);
    const FontCharacter& record = Record(c);
    return record.mDefined ? int(record.mWidth) : 0;
}

int Font::ManualGetCharWidth(char c)
{
    // Unlike CharWidth this ignores mDefined and returns whatever width is stored.
    return int(Record(c).mWidth);
}

Image* Font::ManualGetCharImage(char c)
{
    return Record(c).mDefined ? Record(c).mImage : nullptr;
}

Sprite* Font::ManualGetCharSprite(char c)
{
    return Record(c).mDefined ? Record(c).mSprite : nullptr;
}

Point Font::ManualGetCharPixelOffset(char c)
{
    return Record(c).mOffset;
}

void Font::PushData()
{
    FontMetrics* snapshot = new FontMetrics;
    snapshot->mSpaceWidth = mSpaceWidth;
    snapshot->mLineHeight = mLineHeight;
    snapshot->mYAdjust = mYAdjust;
    // Records are copied with their sprite and image handles, which stay owned by the font; the
    // newest snapshot sits at index 0.
    std::copy(std::begin(mCharacter), std::end(mCharacter), snapshot->mCharacter);
    mDataStack.Insert(snapshot, 0);
}

void Font::PopData()
{
    // Popping an empty stack does nothing.
    if (mDataStack.mCount == 0)
        return;
    FontMetrics* snapshot = static_cast<FontMetrics*>(mDataStack.Fetch(0));
    mDataStack.Remove(0);
    mSpaceWidth = snapshot->mSpaceWidth;
    mLineHeight = snapshot->mLineHeight;
    mYAdjust = snapshot->mYAdjust;
    // Restores the records, handles included, as they stood at the matching PushData.
    std::copy(std::begin(snapshot->mCharacter), std::end(snapshot->mCharacter), mCharacter);
    delete snapshot;
}

void Font::AdjustAllCharacterDimensions(int dx, int dy)
{
    // Only defined records widen; the space width and line height change either way.
    for (FontCharacter& record : mCharacter)
        if (record.mDefined)
            record.mWidth += float(dx);
    mSpaceWidth += float(dx);
    mLineHeight += float(dy);
}

void Font::AdjustAllCharacterDimensions(float scale)
{
    // Each value is scaled and 0.5 added, with no rounding: a width of 10 at scale 1.5 becomes
    // 15.5.
    auto scaled = [scale](float v) { return v * scale + 0.5f; };
    for (FontCharacter& record : mCharacter)
    {
        if (!record.mDefined)
            continue;
        record.mOffset = Point(scaled(record.mOffset.mX), scaled(record.mOffset.mY));
        record.mWidth = scaled(record.mWidth);
    }
    mLineHeight = scaled(mLineHeight);
    mSpaceWidth = scaled(mSpaceWidth);
}
