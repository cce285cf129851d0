// Renders the game's bitmap fonts: each size becomes a folder holding "font.description"
// and one white data picture whose alpha is the glyph coverage, so that text takes the
// drawing colour.  Output is byte-for-byte the same on every run.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct FontSpec {
    const char* folder;   // resource folder, lower case
    int pixelSize;        // em size in pixels
};

const FontSpec kFonts[] = {
    {"fonts/sfsportsnightnsupright15", 15},
    {"fonts/sfsportsnightnsupright30", 30},
    {"fonts/sfsportsnightnsupright44", 44},
};

const int kFirstCode = 33;      // the space gets metrics only; control codes nothing
const int kLastCode = 126;
const int kGlyphGap = 2;        // transparent pixels between packed glyphs
const int kMinAtlasWidth = 128;

struct Glyph {
    int code = 0;
    int width = 0, height = 0;  // bitmap size in pixels
    int advance = 0;
    int offsetX = 0, offsetY = 0;
    int atlasX = 0, atlasY = 0;
    std::vector<uint8_t> coverage;
};

struct Atlas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool MakeFolders(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            std::fprintf(stderr, "fontgen: cannot make %s: %s\n", part.c_str(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

int NextPowerOfTwo(int n)
{
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

bool RenderGlyph(FT_Face face, int code, int ascender, Glyph& g)
{
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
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
        std::memcpy(&g.coverage[static_cast<size_t>(y) * g.width], bm.buffer + y * bm.pitch, g.width);
    return true;
}

// Shelf packing in code order; glyphs of one font are close in height so shelves stay tidy.
Atlas Pack(std::vector<Glyph>& glyphs)
{
    int area = 0;
    for (const Glyph& g : glyphs) area += (g.width + kGlyphGap) * (g.height + kGlyphGap);
    Atlas atlas;
    atlas.width = std::max(kMinAtlasWidth, NextPowerOfTwo(static_cast<int>(std::sqrt(area * 1.3))));
    int x = kGlyphGap, y = kGlyphGap, shelf = 0;
    for (Glyph& g : glyphs) {
        if (x + g.width + kGlyphGap > atlas.width) {
            x = kGlyphGap;
            y += shelf + kGlyphGap;
            shelf = 0;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.width + kGlyphGap;
        shelf = std::max(shelf, g.height);
    }
    atlas.height = NextPowerOfTwo(y + shelf + kGlyphGap);
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    for (size_t i = 0; i < atlas.rgba.size(); i += 4) atlas.rgba[i] = atlas.rgba[i + 1] = atlas.rgba[i + 2] = 255;
    for (const Glyph& g : glyphs)
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                size_t at = (static_cast<size_t>(g.atlasY + gy) * atlas.width + g.atlasX + gx) * 4;
                atlas.rgba[at + 3] = g.coverage[static_cast<size_t>(gy) * g.width + gx];
            }
    return atlas;
}

bool WritePng(const std::string& path, const Atlas& atlas)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, atlas.width, atlas.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < atlas.height; ++y)
        png_write_row(png, const_cast<png_bytep>(&atlas.rgba[static_cast<size_t>(y) * atlas.width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

void PutInt(std::vector<uint8_t>& out, int32_t v)
{
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    PutInt(out, static_cast<int32_t>(u));
}

// One 33-byte entry; w and h are "last minus first", one less than the glyph's size.
void PutEntry(std::vector<uint8_t>& out, int code, int x, int y, int w, int h, int advance, int ox, int oy)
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

bool WriteDescription(const std::string& path, const std::vector<Glyph>& glyphs, int spaceAdvance, int lineHeight)
{
    std::vector<uint8_t> out;
    PutInt(out, 1);
    PutInt(out, static_cast<int32_t>(glyphs.size() + 1));
    // The font's line height is the tallest entry's h, so the space carries the line spacing.
    PutEntry(out, ' ', 0, 0, 0, lineHeight, spaceAdvance, 0, 0);
    for (const Glyph& g : glyphs)
        PutEntry(out, g.code, g.atlasX, g.atlasY, g.width - 1, g.height - 1, g.advance, g.offsetX, g.offsetY);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

bool MakeFont(FT_Library lib, const char* facePath, const std::string& root, const FontSpec& spec)
{
    FT_Face face;
    if (FT_New_Face(lib, facePath, 0, &face) != 0) {
        std::fprintf(stderr, "fontgen: cannot open font face %s\n", facePath);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, spec.pixelSize);
    int ascender = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    int lineHeight = static_cast<int>(std::lround(face->size->metrics.height / 64.0));
    std::vector<Glyph> glyphs;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        Glyph g;
        if (RenderGlyph(face, code, ascender, g) && g.width > 0 && g.height > 0) glyphs.push_back(std::move(g));
    }
    FT_Load_Char(face, ' ', FT_LOAD_DEFAULT);
    int spaceAdvance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    FT_Done_Face(face);

    Atlas atlas = Pack(glyphs);
    std::string folder = root + "/" + spec.folder;
    return MakeFolders(folder) && WritePng(folder + "/data0.png", atlas) &&
           WriteDescription(folder + "/font.description", glyphs, spaceAdvance, lineHeight);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontgen FACE.ttf RESOURCE_FOLDER\n");
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "fontgen: FreeType did not start\n");
        return 1;
    }
    bool ok = true;
    for (const FontSpec& spec : kFonts) ok = MakeFont(lib, argv[1], argv[2], spec) && ok;
    FT_Done_FreeType(lib);
    return ok ? 0 : 1;
}
