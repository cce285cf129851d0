// FXImage: a picture that can be painted on in memory (fills, gradients, stamps,
// outlines, crops, colour and alpha filters, a run-length strip stream) before it is
// handed to a sprite or strip to become a texture.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "gfx/Image.h"

class Font;
class IOBuffer;
class String;
class List;
class Texture;

class FXImage : public Image
{
public:
    // The byte blend that stamps and pixel fills share: (s*k + 0.5) + (d*m + 0.5) in
    // single precision, capped at 255. The two halves add 1 in all.
    static unsigned char Blend(float sourceTimesWeight, unsigned char destination,
                               float destinationWeight);

    // Fills, gradients and ellipses.
    void Fill(Color color, bool withAlpha);
    void Clear(int x, int y, int width, int height);
    void StampPixel(int x, int y, Color color);
    void FillRect(Rect rect, Color color);
    void FillPolygon(const Point* points, int count, Color color, bool unused = false);
    void GradientV(Color top, Color bottom, bool withAlpha);
    void GradientV(List& colors, bool withAlpha);
    void GradientV(const Color* colors, int count, bool withAlpha);
    void MakeEllipseImage(float radiusX, float radiusY);

    // Stamping, copying and reshaping.
    void StampImage(const Image& source, int x, int y, Rect rect, Color color);
    void StampImage(const Image& source, int x, int y, Color color);
    void StampBits(const Image& source, int x, int y, Rect rect);
    using Image::Copy;
    // Becomes a copy of the picture the texture keeps (blank when it keeps none).
    void Copy(Texture* texture);
    void Crop(Rect rect);
    void AddBorders(int size, Color color);
    void MakeTilingBorder();
    void FlipH();
    void Outline(Color color, int width, float threshold, bool additive);

    // Text pictures (FXImageText.cpp).
    void StampText(String text, Font& font, int x, int y, Color color);
    void MakeTextImage(String text, Font& font, int margin, bool raw);
    void MakeWordBalloon(String text, Font& font, int extraLineSpacing, int leastHeight);

    // Colour and alpha filters.
    void GreyScale(float brightness);
    void AdjustColors(float red, float green, float blue);
    void AdjustGreyColors(float red, float green, float blue, float brightness);
    void Negate();
    void RemoveRed();
    void RemoveGreen();
    void RemoveBlue();
    void Speckle(float density);
    void Average();
    void NegateAlpha();
    void ClearAlpha();
    void MultiplyAlpha(float factor);
    void AlphaToRGB();
    void CleanAlpha(Color color);
    void SubtractRGBFromAlpha(const Image* other);
    void SplitRGBAlpha(const Image& source, char letter, Rect rect);

    // Queries and the strip stream.
    Rect GetBounds() const;
    Color GetApproximateColor(float threshold, bool firstOnly) const;
    void ExportAsStrips(IOBuffer& out) const;
    void ImportAsStrips(IOBuffer& in);

private:
    // Whether a stamp in this colour copies the source's colours untinted.
    static bool IsPlainStamp(Color color);
    // Lays one source pixel over a target pixel: a near-opaque source pixel (or any over
    // a transparent target) replaces it, the rest mix by the source alpha; a colour that
    // is not plain tints.
    static void StampOver(const unsigned char* sp, unsigned char* dp, Color color, bool plain);
    void StampGlyph(const Image& glyph, int x, int y, Color color);
    void CopyGlyph(const Image& glyph, int x, int y);
    void PaintRows(int firstRow, int endRow, Color start, Color step, bool withAlpha);
    void GradientBands(const Color* const* colors, int count, bool withAlpha);
};
