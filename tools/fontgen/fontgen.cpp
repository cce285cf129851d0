// Renders the game's bitmap fonts: each size becomes a ".font" glyph file whose glyph
// pictures are white with the coverage as alpha, so that text takes the drawing colour, and
// so that the game can stamp text into pictures of its own (the result screens' numbers,
// the level banners). Output is byte-for-byte the same on every run.
#include <ft2build.h>
#include FT_FREETYPE_H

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
    const char* name; // resource name, lower case
    int pixelSize;    // em size in pixels
};

const FontSpec kFonts[] = {
    {"fonts/sfsportsnightnsupright15", 15},
    {"fonts/sfsportsnightnsupright30", 30},
    {"fonts/sfsportsnightnsupright44", 44},
};

const int kFirstCode = 33; // the space gets metrics only; control codes nothing
const int kLastCode = 126;
const int kCodes = 256;

struct Glyph
{
    int code = 0;
    int width = 0, height = 0; // bitmap size in pixels
    int advance = 0;
    int offsetX = 0, offsetY = 0;
    std::vector<uint8_t> coverage;
};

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

void PutBool(std::vector<uint8_t>& out, bool v)
{
    out.push_back(v ? 1 : 0);
}

// A defined character: its advance, offset and source rectangle.
void PutMetrics(std::vector<uint8_t>& out, float advance, int ox, int oy, int w, int h)
{
    PutBool(out, true);
    PutFloat(out, advance);
    PutFloat(out, static_cast<float>(ox));
    PutFloat(out, static_cast<float>(oy));
    PutFloat(out, 0.0f);
    PutFloat(out, 0.0f);
    PutFloat(out, static_cast<float>(w));
    PutFloat(out, static_cast<float>(h));
}

// The glyph's picture is white, its coverage the alpha, with one spare column and row at
// the right and bottom that are never drawn.
void PutPicture(std::vector<uint8_t>& out, const Glyph& g)
{
    PutBool(out, true);
    const int w = g.width + 1;
    const int h = g.height + 1;
    PutInt(out, w);
    PutInt(out, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool inside = x < g.width && y < g.height;
            out.insert(out.end(), {255, 255, 255, 0});
            if (inside)
                out.back() = g.coverage[static_cast<size_t>(y) * g.width + x];
        }
}

// The space has metrics only; its width is the font's space width.
bool WriteGlyphFile(const std::string& path, const std::vector<Glyph>& glyphs, int spaceAdvance,
                    int lineHeight)
{
    std::vector<uint8_t> out;
    PutFloat(out, static_cast<float>(spaceAdvance));
    PutFloat(out, static_cast<float>(lineHeight));
    auto glyph = glyphs.begin();
    for (int code = 0; code < kCodes; ++code)
    {
        if (code == ' ')
        {
            PutMetrics(out, 0.0f, 0, 0, 0, lineHeight);
            PutBool(out, false);
            continue;
        }
        if (glyph == glyphs.end() || glyph->code != code)
        {
            PutBool(out, false);
            continue;
        }
        PutMetrics(out, static_cast<float>(glyph->advance), glyph->offsetX, glyph->offsetY,
                   glyph->width, glyph->height);
        PutPicture(out, *glyph);
        ++glyph;
    }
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

    for (const Glyph& g : glyphs)
        lineHeight = std::max(lineHeight, g.height - 1);
    const std::string name = root + "/" + spec.name;
    // A description folder of the same name, as older builds wrote, would be read instead.
    DeleteDirectory(name.c_str());
    MakeDirectory(name.c_str()); // the folders the font file lies in
    return WriteGlyphFile(name + ".font", glyphs, spaceAdvance, lineHeight);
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
