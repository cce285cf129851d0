// Font: the bitmap font. 256 character records (advance, pixel offset, glyph sprite),
// a space width and a line height, loaded from a description folder, a ".font" glyph
// file or a ".txt" statement file; drawn, measured and wrapped by FontDraw.cpp.
#pragma once

#include "core/Geometry.h"
#include "core/List.h"
#include "core/String.h"

#include <vector>

class Image;
class IOBuffer;
class Matrix;
class Sprite;

struct FontCharacter
{
    bool mDefined = false;
    float mWidth = 0.0f;
    Point mOffset;
    Sprite* mSprite = nullptr; // owned by the font
    Image* mImage = nullptr;   // owned by the font
    Rect mSourceRect;
};

// A saved copy of a font's metrics; sprite and picture handles are shared with the font.
struct FontMetrics
{
    float mSpaceWidth = 0.0f;
    float mLineHeight = 0.0f;
    float mYAdjust = 0.0f;
    FontCharacter mCharacter[256];
};

class Font
{
public:
    static constexpr int kCodes = 256;

    Font();
    explicit Font(String name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font();

    void Load(String name, bool keepColour);
    void ManualAddTexture(String name, bool keepColour);
    void ManualSetupCharacter(char c, int texture, float x, float y, float w, float h, float width,
                              float offsetX, float offsetY);
    void LoadXFontFormat(String path);
    void LoadSexyFont(String name);

    // Drawing and measuring (FontDraw.cpp).
    void Draw(String text, float x, float y);
    void Center(String text, float x, float y);
    void Right(String text, float x, float y);
    void Draw(String text, Matrix m);
    int StringWidth(String text);
    Point StringDimensions(String text);
    void GetPositionArray(String text, Point* out);
    String WrapString(String text, float width);
    int CharWidth(char c);
    int ManualGetCharWidth(char c);
    Image* ManualGetCharImage(char c);
    Sprite* ManualGetCharSprite(char c);
    Point ManualGetCharPixelOffset(char c);
    void PushData();
    void PopData();
    void AdjustAllCharacterDimensions(int dx, int dy);
    void AdjustAllCharacterDimensions(float scale);

    List mDataStack;   // FontMetrics*, newest first
    List mTextureList; // Texture*, owned
    List mImageList;   // Image*, owned: safe-mode copies of the data pictures as loaded
    float mSpaceWidth = 0.0f;
    float mLineHeight = 0.0f;
    float mYAdjust = 0.0f;
    FontCharacter mCharacter[kCodes];
    bool mLoaded = false;

private:
    FontCharacter& Record(char c) { return mCharacter[static_cast<unsigned char>(c)]; }
    bool LoadDescription(const char* path, const String& name, bool keepColour);
    void BuildSexyGlyphs(const Image& layer, List& chars, List& widths, List& rects, List& offsets);
};

// The whitening of a data picture: white pixels whose coverage comes from the red byte.
void WhitenByRed(Image& picture);
