// Loading a Font: its description folder, ".font" glyph files and ".txt" statement files,
// and the glyph pictures they name.
#include "gfx/Font.h"

#include "core/Console.h"
#include "core/Math.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/Texture.h"
#include "io/Files.h"
#include "io/IOBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The description file opens with two 32-bit counts, data pictures and then entries, which is why
// fewer than 8 bytes is refused before either is read.
constexpr int kDescriptionHeaderSize = 8;
// One code byte, then the picture index, the four source-rectangle floats, the advance and the two
// offsets, four bytes each: 1 + 8 × 4 = 33, the size checked against the file before any entry is
// read.
constexpr int kDescriptionEntrySize = 33;
// More data pictures than this is a damaged count, not a font.
constexpr int kMaxDataPictures = 256;
// Largest magnitude of any metric a font file gives (advance, offset, source rectangle,
// space width, line height): far beyond any real glyph, yet small enough that a metric,
// or the width of a line of text, still fits a whole number of pixels.
constexpr float kMaxMetric = float(Image::kMaxSide);

// Every value must be checked here before anything turns it into whole pixels: a damaged
// file can hold a width of 1e30 or NaN, whose conversion to int is undefined.
bool SaneMetrics(std::initializer_list<float> values)
{
    // An empty list passes; NaN and infinities fail the finiteness test before the magnitude is
    // compared.
    return std::all_of(values.begin(), values.end(),
                       [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxMetric; });
}

void ShowDamaged(const char* path, const char* why)
{
    std::string text = std::string("Damaged font file: ") + path + " (" + why + ")";
    // The message box has no parent window; the caller still decides what loading does next.
    MessageBox(nullptr, text.c_str(), "Font Load Error", 0);
}

// One character of a description file: code, data picture, source rectangle, advance
// and pixel offset.
struct DescriptionEntry
{
    // Stored as a raw char; Record and the code casts map it to a record index through unsigned
    // char, so codes above 127 reach records 128 to 255.
    char code = 0;
    int picture = 0;
    Rect source;
    int width = 0;
    Point offset;
};

// Fields are read in file order with no per-field length check; LoadDescription has already
// checked that every entry's 33 bytes are there.
DescriptionEntry ReadDescriptionEntry(IOBuffer& in)
{
    DescriptionEntry e;
    e.code = in.ReadChar();
    e.picture = in.ReadInt();
    const float x = in.ReadFloat();
    const float y = in.ReadFloat();
    const float w = in.ReadFloat();
    const float h = in.ReadFloat();
    e.source = Rect(x, y, w, h);
    e.width = in.ReadInt();
    const int ox = in.ReadInt();
    const int oy = in.ReadInt();
    e.offset = Point(float(ox), float(oy));
    return e;
}

// The folder part of a font name with one '\' added ("fonts\Big" gives "fonts\"); empty
// when the name has no separator after its first position.
std::string FolderPart(const char* name)
{
    std::string s = name;
    size_t cut = s.find_last_of("\\/");
    if (cut == std::string::npos || cut == 0)
        return std::string();
    // Either separator counts as the cut, but the result always ends in a backslash: "a/b" gives
    // "a\".
    return s.substr(0, cut) + '\\';
}

// The list must hold only T pointers, since each item is deleted as a T; the list is then emptied
// so it holds no dangling entries.
template <class T>
void DeleteAll(List& list)
{
    for (int i = 0; i < list.mCount; ++i)
        delete static_cast<T*>(list.Fetch(i));
    list.Clear();
}

} // namespace

void WhitenByRed(Image& picture)
{
    if (!picture.HasPixels())
        return;
    // Steps one four-byte pixel at a time; the i + 3 test stops before a trailing partial pixel.
    for (size_t i = 0; i + 3 < picture.mBits.size(); i += 4)
    {
        unsigned char* p = &picture.mBits[i];
        // Coverage is alpha times red over 255: alpha 128 and red 128 give 64.25, stored as 64; a
        // fully opaque pixel keeps its red value as alpha.
        float coverage = (p[3] / 255.0f) * (p[0] / 255.0f) * 255.0f;
        // Colour becomes pure white, so the glyph's colour comes only from how it is drawn.
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<unsigned char>(static_cast<int>(coverage));
    }
}

Font::Font() = default;

Font::Font(String name)
{
    // Loads without keeping colour, so every data picture is whitened by its red byte.
    Load(name, false);
}

Font::~Font()
{
    // Snapshots on the data stack hold the same sprite and image handles as the records; deleting
    // a FontMetrics frees none of them, so each handle is freed once, through mCharacter.
    DeleteAll<Texture>(mTextureList);
    DeleteAll<Image>(mImageList);
    for (FontCharacter& record : mCharacter)
    {
        delete record.mImage;
        delete record.mSprite;
    }
    DeleteAll<FontMetrics>(mDataStack);
}

void Font::Load(String name, bool keepColour)
{
    String folder = ClassifyFile(name);
    String description = Sprintf("%s/font.description", static_cast<const char*>(folder));
    // Formats are tried in order: the description folder, then a ".font" glyph file beside it,
    // then a ".txt" statement file named by the raw name.
    if (!LoadDescription(description, name, keepColour))
    {
        String glyphFile = Sprintf("%s.font", static_cast<const char*>(folder));
        if (DoesFileExist(glyphFile))
            LoadXFontFormat(glyphFile);
        else
            LoadSexyFont(name);
    }
    // Set whichever loader ran, whatever that loader left in mLoaded.
    mLoaded = true;
}

// False only when there is no such file, so that the next format is tried; a file that
// is there but unreadable or damaged is refused whole with a message.
bool Font::LoadDescription(const char* path, const String& name, bool keepColour)
{
    if (!DoesFileExist(path))
        return false;
    IOBuffer in;
    if (!in.SetFileSource(path))
    {
        ShowDamaged(path, "unreadable");
        return true;
    }
    if (in.mSize < kDescriptionHeaderSize)
    {
        ShowDamaged(path, "no header");
        return true;
    }
    const int pictures = in.ReadInt();
    const int entries = in.ReadInt();
    // Entries get no fixed cap here; the length check below bounds them by the file's size
    // instead.
    if (pictures < 0 || pictures > kMaxDataPictures || entries < 0)
    {
        ShowDamaged(path, "impossible counts");
        return true;
    }
    // Done in 64 bits: 100,000,000 entries need 3.3e9 bytes, more than an int holds.
    if (int64_t(in.mSize) - in.mPosition < int64_t(entries) * kDescriptionEntrySize)
    {
        ShowDamaged(path, "shorter than its entries");
        return true;
    }
    std::vector<DescriptionEntry> list;
    for (int i = 0; i < entries; ++i)
    {
        const DescriptionEntry e = ReadDescriptionEntry(in);
        // The index must name one of the pictures this same file adds.
        if (e.picture < 0 || e.picture >= pictures)
        {
            ShowDamaged(path, "an entry names a missing data picture");
            return true;
        }
        if (!SaneMetrics({e.source.mX, e.source.mY, e.source.mWidth, e.source.mHeight,
                          float(e.width), e.offset.mX, e.offset.mY}))
        {
            ShowDamaged(path, "impossible glyph metrics");
            return true;
        }
        // Entries are only collected here, so a file refused at any entry leaves the font exactly
        // as it was.
        list.push_back(e);
    }

    // Pictures are appended after the textures already loaded, so file picture i becomes texture
    // firstTexture + i.
    const int firstTexture = mTextureList.mCount;
    for (int i = 0; i < pictures; ++i)
        ManualAddTexture(Sprintf("%s\\data%d", static_cast<const char*>(name), i), keepColour);
    mLineHeight = 0.0f;
    for (const DescriptionEntry& e : list)
    {
        // The line height is the tallest source rectangle of any entry.
        mLineHeight = std::max(mLineHeight, e.source.mHeight);
        // When a code appears twice the first entry wins, because ManualSetupCharacter leaves a
        // defined record alone.
        ManualSetupCharacter(e.code, firstTexture + e.picture, e.source.mX, e.source.mY,
                             e.source.mWidth, e.source.mHeight, float(e.width), e.offset.mX,
                             e.offset.mY);
    }
    return true;
}

void Font::ManualAddTexture(String name, bool keepColour)
{
    Image* picture = new Image;
    picture->Load(name);
    // In safe mode an unwhitened copy of the picture is kept in mImageList.
    if (gG.mSafeMode)
        mImageList.Append(new Image(*picture));
    // Whitening comes before the texture is made, so the texture receives white pixels with
    // coverage in alpha.
    if (!keepColour)
        WhitenByRed(*picture);
    mTextureList.Append(new Texture(picture));
    delete picture;
}

void Font::ManualSetupCharacter(char c, int texture, float x, float y, float w, float h,
                                float width, float offsetX, float offsetY)
{
    FontCharacter& record = Record(c);
    // A defined record is never redefined here, by this or any later call.
    if (record.mDefined)
        return;
    // The space gets no sprite and no record metrics; only mSpaceWidth takes its advance.
    if (c == ' ')
    {
        record.mDefined = true;
        mSpaceWidth = width;
        return;
    }
    // A glyph needs an existing texture; a character without one is left undefined.
    if (texture < 0 || texture >= mTextureList.mCount)
        return;
    Texture* t = static_cast<Texture*>(mTextureList.Fetch(texture));
    record.mWidth = width;
    record.mDefined = true;
    // The sprite's rectangle is one pixel wider and taller than given: a 10 by 12 glyph covers 11
    // by 13.
    record.mSprite = new Sprite(t, Rect(x, y, w + 1.0f, h + 1.0f));
    record.mOffset = Point(offsetX, offsetY);
    record.mImage = nullptr;
    record.mSourceRect = Rect(x, y, w + 1.0f, h + 1.0f);
}

namespace {

struct GlyphEntry
{
    bool defined = false;
    float width = 0.0f;
    Point offset;
    Rect source;
    Image* picture = nullptr;
};

// Seven four-byte floats plus the picture flag counted as one byte: 29.
constexpr int kGlyphMetricsSize = 7 * 4 + 1; // advance, offset, source rectangle, picture flag
constexpr int kGlyphHeaderSize = 2 * 4;

// Done in 64 bits so that w × h × 4 can be compared without overflow.
bool Remains(const IOBuffer& in, int64_t n)
{
    return int64_t(in.mSize) - in.mPosition >= n;
}

// Reads one glyph-image entry; false when the file ends inside it, gives impossible
// metrics or announces a picture that is not there.
bool ReadGlyphEntry(IOBuffer& in, GlyphEntry& entry)
{
    if (!Remains(in, 1))
        return false;
    entry.defined = in.ReadBool();
    if (!entry.defined)
        return true;
    if (!Remains(in, kGlyphMetricsSize))
        return false;
    entry.width = in.ReadFloat();
    float ox = in.ReadFloat();
    float oy = in.ReadFloat();
    entry.offset = Point(ox, oy);
    float sx = in.ReadFloat();
    float sy = in.ReadFloat();
    float sw = in.ReadFloat();
    float sh = in.ReadFloat();
    entry.source = Rect(sx, sy, sw, sh);
    if (!SaneMetrics({entry.width, ox, oy, sx, sy, sw, sh}))
        return false;
    // A false picture flag means the glyph has metrics but no picture.
    if (!in.ReadBool())
        return true;
    if (!Remains(in, kGlyphHeaderSize))
        return false;
    int w = in.ReadInt();
    int h = in.ReadInt();
    // The sizes are checked before they are multiplied.
    if (w < 1 || h < 1 || !Image::IsPlausibleSize(w, h))
        return false;
    // A 16 by 20 glyph needs 16 × 20 × 4 = 1280 bytes.
    const int64_t bytes = int64_t(w) * h * 4;
    if (!Remains(in, bytes))
        return false;
    // The picture now belongs to the entry; LoadXFontFormat frees it if a later entry fails.
    entry.picture = new Image;
    entry.picture->MakeBlank(w, h, true);
    in.ReadRaw(entry.picture->mBits.data(), int(bytes));
    return true;
}

} // namespace

void Font::LoadXFontFormat(String path)
{
    // Stays false unless the whole file is accepted.
    mLoaded = false;
    IOBuffer in;
    in.SetFileSource(path);
    // Both header floats are read either way; whole decides whether they are used.
    bool whole = Remains(in, kGlyphHeaderSize);
    const float spaceWidth = in.ReadFloat();
    const float lineHeight = in.ReadFloat();
    whole = whole && SaneMetrics({spaceWidth, lineHeight});
    // One entry per code, read in code order; the loop stops at the first damaged entry.
    std::vector<GlyphEntry> entries(kCodes);
    for (int code = 0; whole && code < kCodes; ++code)
        whole = ReadGlyphEntry(in, entries[code]);
    if (!whole)
    {
        // Frees every picture read so far; the font's records are not touched.
        for (GlyphEntry& e : entries)
            delete e.picture;
        ShowDamaged(path, "ends early or holds impossible metrics or glyph pictures");
        return;
    }
    mSpaceWidth = spaceWidth;
    mLineHeight = lineHeight;
    for (int code = 0; code < kCodes; ++code)
    {
        FontCharacter& record = mCharacter[code];
        const GlyphEntry& e = entries[code];
        // Every code's defined flag is replaced; for an undefined code the other fields keep what
        // they held.
        record.mDefined = e.defined;
        if (!e.defined)
            continue;
        record.mWidth = e.width;
        record.mOffset = e.offset;
        record.mSourceRect = e.source;
        delete record.mImage;
        record.mImage = e.picture;
    }
    for (FontCharacter& record : mCharacter)
    {
        if (!record.mImage)
            continue;
        delete record.mSprite;
        // The sprite spans the whole picture: a 16 by 20 picture gives Rect(0, 0, 15, 19).
        Rect shown(0.0f, 0.0f, float(record.mImage->mWidth - 1), float(record.mImage->mHeight - 1));
        record.mSprite = new Sprite(record.mImage, shown);
    }
    mLoaded = true;
}

namespace {

// The four lists of a text-definition file, matched by position; they own their items.
struct SexyLists
{
    // The lists fill independently; BuildSexyGlyphs pairs their items by index.
    List chars;   // char*
    List widths;  // int*
    List rects;   // Rect*
    List offsets; // Point*

    ~SexyLists()
    {
        DeleteAll<char>(chars);
        DeleteAll<int>(widths);
        DeleteAll<Rect>(rects);
        DeleteAll<Point>(offsets);
    }
};

void Define(String statement, const std::string& listName, SexyLists& lists)
{
    // Only the first parenthesised group is parsed; a list name matching none of the four is
    // ignored, case-insensitively compared.
    String items = statement.GetBracedToken('(', ')');
    if (items.mLength == 0)
        return;
    String nameText(listName.c_str());
    if (nameText.CompareI("CharList") == 0)
        items.CParseToCharList(lists.chars);
    else if (nameText.CompareI("WidthList") == 0)
        items.CParseToIntList(lists.widths);
    else if (nameText.CompareI("RectList") == 0)
        items.CParseToRectList(lists.rects);
    else if (nameText.CompareI("OffsetList") == 0)
        items.CParseToPointList(lists.offsets);
}

} // namespace

void Font::LoadSexyFont(String name)
{
    mLoaded = false;
    IOBuffer in;
    in.SetFileSource(Sprintf("%s.txt", static_cast<const char*>(name)));
    // A missing or empty file returns with mLoaded left false.
    if (in.mSize == 0)
        return;
    // Zeroed so that a space built by BuildSexyGlyphs can be told from no space at all.
    mSpaceWidth = 0.0f;
    float spaceFallback = 0.0f;
    SexyLists lists;
    Image layer;
    for (;;)
    {
        String statement = in.ReadCLine();
        // A zero-length statement ends reading.
        if (statement.mLength == 0)
            break;
        const std::string text = static_cast<const char*>(statement);
        const size_t firstSpace = text.find(' ');
        // The keyword is the text up to the first space and secondWord the text up to the next:
        // "Define CharList (...)" gives "Define" and "CharList".
        const String keyword(text.substr(0, firstSpace).c_str());
        const size_t secondSpace =
            firstSpace == std::string::npos ? firstSpace : text.find(' ', firstSpace + 1);
        const std::string secondWord = firstSpace == std::string::npos
            ? std::string()
            : text.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        if (keyword.CompareI("Define") == 0)
        {
            Define(statement, secondWord, lists);
        }
        else if (keyword.CompareI("LayerSetImage") == 0)
        {
            size_t open = text.find('\'');
            size_t close = open == std::string::npos ? open : text.find('\'', open + 1);
            if (close == std::string::npos)
                continue;
            // The file name between the first two single quotes is joined to the font's folder:
            // name "fonts\Big" with 'big.png' gives "fonts\big.png".
            std::string file = FolderPart(name) + text.substr(open + 1, close - open - 1);
            // Reset first so that a picture which fails to load leaves no earlier layer behind.
            layer = Image();
            layer.Load(file.c_str());
        }
        else if (keyword.CompareI("LayerSetCharWidths") == 0)
        {
            String groups = statement;
            String charGroup = groups.GetBracedToken('(', ')');
            // The first parenthesised group gives the characters and the next one the width.
            String widthGroup = groups.GetNextBracedToken('(', ')');
            List chars;
            charGroup.CParseToCharList(chars);
            const int width = ParseInt(widthGroup);
            if (!SaneMetrics({float(width)}))
                ShowDamaged("text-definition font", "impossible character width");
            else if (chars.mCount > 0)
            {
                // Only the first listed character takes the width.
                char c = *static_cast<char*>(chars.Fetch(0));
                Record(c).mDefined = true;
                Record(c).mWidth = float(width);
                if (c == ' ')
                    spaceFallback = float(width);
            }
            DeleteAll<char>(chars);
        }
    }
    // Glyphs are built after every statement, so they are cut from the last LayerSetImage picture.
    BuildSexyGlyphs(layer, lists.chars, lists.widths, lists.rects, lists.offsets);
    if (mSpaceWidth == 0.0f)
        mSpaceWidth = spaceFallback;
}

void Font::BuildSexyGlyphs(const Image& layer, List& chars, List& widths, List& rects,
                           List& offsets)
{
    mLineHeight = 0.0f;
    // A character without its width, rectangle and offset is not built from missing data:
    // the glyphs stop at the shortest list.
    const int count = std::min({chars.mCount, widths.mCount, rects.mCount, offsets.mCount});
    if (count < chars.mCount)
        ShowDamaged("text-definition font", "its lists are shorter than its character list");
    // Holds each record once, so that a code listed twice gets one sprite.
    std::vector<FontCharacter*> work;
    for (int i = 0; i < count; ++i)
    {
        const unsigned char code = static_cast<unsigned char>(*static_cast<char*>(chars.Fetch(i)));
        const float width = float(*static_cast<int*>(widths.Fetch(i)));
        const Rect r = *static_cast<Rect*>(rects.Fetch(i));
        const Point o = *static_cast<Point*>(offsets.Fetch(i));
        // Negative rectangle sizes are refused as well as out-of-range values.
        if (!SaneMetrics({width, r.mX, r.mY, r.mWidth, r.mHeight, o.mX, o.mY}) || r.mWidth < 0.0f ||
            r.mHeight < 0.0f)
        {
            ShowDamaged("text-definition font", "impossible glyph metrics");
            continue;
        }
        // The cut is two pixels larger than the rectangle each way, a one-pixel border on every
        // side, matching the stamp at (1, 1) below.
        const int cutWidth = Trunc(r.mWidth) + 2;
        const int cutHeight = Trunc(r.mHeight) + 2;
        if (!Image::IsPlausibleSize(cutWidth, cutHeight))
        {
            ShowDamaged("text-definition font", "impossible glyph rectangle");
            continue;
        }
        if (code == ' ')
            mSpaceWidth = width;
        FontCharacter& record = mCharacter[code];
        record.mDefined = true;
        record.mWidth = width;
        record.mOffset = o;
        record.mSourceRect = r;
        mLineHeight = std::max(mLineHeight, r.mHeight);

        FXImage cut;
        cut.MakeBlank(cutWidth, cutHeight, true);
        // Without a layer picture the glyph stays blank.
        if (layer.HasPixels())
            cut.StampBits(layer, 1, 1, r);
        // The border's pixel is taken back out of the offset.
        record.mOffset -= Point(1.0f, 1.0f);
        const Rect b = cut.GetBounds();
        // The bounds' left and top are rounded toward zero to an even number: 5 becomes 4, 6 stays
        // 6; the offset moves by the same amount so the glyph draws in place.
        const float left = std::trunc(b.mX / 2.0f) * 2.0f;
        const float top = std::trunc(b.mY / 2.0f) * 2.0f;
        record.mOffset += Point(left, top);
        // With bounds (5, 3, 4, 6): left 4, top 2, crop Rect(4, 2, 6, 8).
        cut.Crop(Rect(left, top, b.mX + b.mWidth - left + 1.0f, b.mY + b.mHeight - top + 1.0f));
        // A code listed again replaces the picture built earlier.
        delete record.mImage;
        record.mImage = new Image(static_cast<const Image&>(cut));
        if (std::find(work.begin(), work.end(), &record) == work.end())
            work.push_back(&record);
    }
    auto area = [](const FontCharacter* r) {
        return r->mSourceRect.mWidth * r->mSourceRect.mHeight;
    };
    // Sprites are built in order of falling source area; equal areas keep their list order.
    std::stable_sort(work.begin(), work.end(), [&](const FontCharacter* a, const FontCharacter* b) {
        return area(a) > area(b);
    });
    for (FontCharacter* record : work)
    {
        delete record->mSprite;
        Rect shown(0.0f, 0.0f, float(record->mImage->mWidth - 1),
                   float(record->mImage->mHeight - 1));
        record->mSprite = new Sprite(record->mImage, shown);
    }
}
