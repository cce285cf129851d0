// FontFileBytes: little-endian fields laid out as the font readers expect them.
#include "FontFileBytes.h"

#include <cstring>

namespace {

// Shifting the unsigned value keeps a negative's bits, so -1 comes out as FF FF FF FF.
void PutInt(std::vector<unsigned char>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(uint32_t(v) >> (8 * i)));
}

void PutFloat(std::vector<unsigned char>& out, float f)
{
    // memcpy copies the float's bit pattern unchanged; 1.0f comes out as 00 00 80 3F.
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    PutInt(out, bits);
}

const GlyphSpec* Find(const std::vector<GlyphSpec>& glyphs, int code)
{
    // When codes repeat, the last matching spec is the one used.
    const GlyphSpec* found = nullptr;
    for (const GlyphSpec& s : glyphs)
        if (s.code == code)
            found = &s;
    return found;
}

} // namespace

std::vector<unsigned char> DescriptionBytes(int32_t pictures,
                                            const std::vector<FontDescriptionEntry>& entries)
{
    std::vector<unsigned char> out;
    PutInt(out, pictures);
    PutInt(out, int32_t(entries.size()));
    // Each entry is 33 bytes: a one-byte code followed by eight 4-byte fields.
    for (const FontDescriptionEntry& e : entries)
    {
        out.push_back(e.code);
        PutInt(out, e.picture);
        PutFloat(out, e.x);
        PutFloat(out, e.y);
        PutFloat(out, e.w);
        PutFloat(out, e.h);
        PutInt(out, e.advance);
        PutInt(out, e.offsetX);
        PutInt(out, e.offsetY);
    }
    return out;
}

std::vector<unsigned char> GlyphFileBytes(const std::vector<GlyphSpec>& glyphs)
{
    std::vector<unsigned char> out;
    PutFloat(out, kGlyphFileSpaceWidth);
    PutFloat(out, kGlyphFileLineHeight);
    // Writes one presence byte for each of 256 codes, so a spec whose code lies outside 0 to 255
    // is never written.
    for (int code = 0; code < 256; ++code)
    {
        const GlyphSpec* g = Find(glyphs, code);
        out.push_back(g ? 1 : 0);
        if (!g)
            continue;
        // The advance is followed by six fixed filler floats.
        for (float f : {g->advance, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
            PutFloat(out, f);
        out.push_back(g->w > 0 ? 1 : 0);
        if (g->w == 0)
            continue;
        // A 2 by 3 glyph takes 1 + 28 + 1 + 8 + 24 = 62 bytes in all.
        PutInt(out, g->w);
        PutInt(out, g->h);
        for (int i = 0; i < g->w * g->h; ++i)
            out.insert(out.end(), kGlyphPixel, kGlyphPixel + 4);
    }
    return out;
}
