// FontFileBytes: the bytes of the two binary font formats, a description folder's
// "font.description" and a ".font" glyph file, built from a few fields, for tests that
// write fonts (whole or damaged) and for the fuzz targets' seeds.
#pragma once

#include <cstdint>
#include <vector>

// One character of a description: code, data picture, source rectangle, advance, offset.
struct FontDescriptionEntry
{
    unsigned char code;
    int32_t picture;
    float x, y, w, h;
    int32_t advance, offsetX, offsetY;
};

std::vector<unsigned char> DescriptionBytes(int32_t pictures,
                                            const std::vector<FontDescriptionEntry>& entries);

// One glyph of a glyph file: its code and advance, and the size of its picture (0 for
// none). The offset and source rectangle are 1 to 6 in file order; every picture pixel is
// kGlyphPixel.
struct GlyphSpec
{
    int code;
    float advance;
    int w, h;
};

constexpr float kGlyphFileSpaceWidth = 6.0f;
constexpr float kGlyphFileLineHeight = 17.0f;
constexpr unsigned char kGlyphPixel[4] = {10, 20, 30, 255};

std::vector<unsigned char> GlyphFileBytes(const std::vector<GlyphSpec>& glyphs);
