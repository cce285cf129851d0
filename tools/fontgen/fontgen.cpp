// Renders the game's bitmap fonts: each size becomes a folder holding "font.description"
// and one white data picture whose alpha is the glyph coverage, so that text takes the
// drawing colour.  Output is byte-for-byte the same on every run.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "gfx/Image.h"
#include "io/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct FontSpec
{
    const char* folder; // resource folder, lower case
    int pixelSize;      // em size in pixels
};

const FontSpec kFonts[] = {
    {"fonts/sfsportsnightnsupright15", 15},
    {"fonts/sfsportsnightnsupright30", 30},
    {"fonts/sfsportsnightnsupright44", 44},
};

const int kFirstCode = 33; // the space gets metrics only; control codes nothing
const int kLastCode = 126;
const int kGlyphGap = 2; // transparent pixels between packed glyphs
const int kMinAtlasWidth = 128;

struct Glyph
{
    int code = 0;
    int width = 0, height = 0; // bitmap size in pixels
    int advance = 0;
    int offsetX = 0, offsetY = 0;
    int atlasX = 0, atlasY = 0;
    std::vector<uint8_t> coverage;
};

int NextPowerOfTwo(int n)
{
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

bool RenderGlyph(FT_Face face, int code, int ascender, Glyph& g)
{
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.code = code;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    g.offsetX = slot->bitmap_left;
    g.offsetY = ascender - slot->bitmap_top;
    g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        std::memcpy(&g.coverage[static_cast<size_t>(y) * g.width], bm.buffer + y * bm.pitch,
                    g.width);
    return true;
}

// Shelf packing in code order; glyphs of one font are close in height so shelves stay tidy.
// The picture is white everywhere; the glyphs' coverage is its alpha.
Image Pack(std::vector<Glyph>& glyphs)
{
    int area = 0;
    for (const Glyph& g : glyphs)
        area += (g.width + kGlyphGap) * (g.height + kGlyphGap);
    int width = std::max(kMinAtlasWidth, NextPowerOfTwo(static_cast<int>(std::sqrt(area * 1.3))));
    int x = kGlyphGap, y = kGlyphGap, shelf = 0;
    for (Glyph& g : glyphs)
    {
        if (x + g.width + kGlyphGap > width)
        {
            x = kGlyphGap;
            y += shelf + kGlyphGap;
            shelf = 0;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.width + kGlyphGap;
        shelf = std::max(shelf, g.height);
    }
    Image atlas;
    atlas.MakeBlank(width, NextPowerOfTwo(y + shelf + kGlyphGap), true);
    for (size_t i = 0; i < atlas.mBits.size(); i += 4)
        atlas.mBits[i] = atlas.mBits[i + 1] = atlas.mBits[i + 2] = 255;
    for (const Glyph& g : glyphs)
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                atlas.PixelAt(g.atlasX + gx, g.atlasY + gy)[3] =
                    g.coverage[static_cast<size_t>(gy) * g.width + gx];
    return atlas;
}

void PutInt(std::vector<uint8_t>& out, int32_t v)
{
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    PutInt(out, static_cast<int32_t>(u));
}

// One 33-byte entry; w and h are "last minus first", one less than the glyph's size.
void PutEntry(std::vector<uint8_t>& out, int code, int x, int y, int w, int h, int advance, int ox,
              int oy)
{
    out.push_back(static_cast<uint8_t>(code));
    PutInt(out, 0);
    PutFloat(out, static_cast<float>(x));
    PutFloat(out, static_cast<float>(y));
    PutFloat(out, static_cast<float>(w));
    PutFloat(out, static_cast<float>(h));
    PutInt(out, advance);
    PutInt(out, ox);
    PutInt(out, oy);
}

bool WriteDescription(const std::string& path, const std::vector<Glyph>& glyphs, int spaceAdvance,
                      int lineHeight)
{
    std::vector<uint8_t> out;
    PutInt(out, 1);
    PutInt(out, static_cast<int32_t>(glyphs.size() + 1));
    // The font's line height is the tallest entry's h, so the space carries the line spacing.
    PutEntry(out, ' ', 0, 0, 0, lineHeight, spaceAdvance, 0, 0);
    for (const Glyph& g : glyphs)
        PutEntry(out, g.code, g.atlasX, g.atlasY, g.width - 1, g.height - 1, g.advance, g.offsetX,
                 g.offsetY);
    if (WriteWholeFile(path.c_str(), out.data(), out.size()))
        return true;
    std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
    return false;
}

bool MakeFont(FT_Library lib, const char* facePath, const std::string& root, const FontSpec& spec)
{
    FT_Face face;
    if (FT_New_Face(lib, facePath, 0, &face) != 0)
    {
        std::fprintf(stderr, "fontgen: cannot open font face %s\n", facePath);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, spec.pixelSize);
    int ascender = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    int lineHeight = static_cast<int>(std::lround(face->size->metrics.height / 64.0));
    std::vector<Glyph> glyphs;
    for (int code = kFirstCode; code <= kLastCode; ++code)
    {
        Glyph g;
        if (RenderGlyph(face, code, ascender, g) && g.width > 0 && g.height > 0)
            glyphs.push_back(std::move(g));
    }
    FT_Load_Char(face, ' ', FT_LOAD_DEFAULT);
    int spaceAdvance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    FT_Done_Face(face);

    Image atlas = Pack(glyphs);
    std::string folder = root + "/" + spec.folder;
    MakeDirectory((folder + "/").c_str());
    if (!atlas.SavePNG((folder + "/data0.png").c_str()))
    {
        std::fprintf(stderr, "fontgen: cannot write %s/data0.png\n", folder.c_str());
        return false;
    }
    return WriteDescription(folder + "/font.description", glyphs, spaceAdvance, lineHeight);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: fontgen FACE.ttf RESOURCE_FOLDER\n");
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0)
    {
        std::fprintf(stderr, "fontgen: FreeType did not start\n");
        return 1;
    }
    bool ok = true;
    for (const FontSpec& spec : kFonts)
        ok = MakeFont(lib, argv[1], argv[2], spec) && ok;
    FT_Done_FreeType(lib);
    return ok ? 0 : 1;
}
