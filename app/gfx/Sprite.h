// Sprite: the drawable picture of the framework, a texture with the rectangle of it that
// holds the picture and a ready quad of the picture's size centred on the origin. Loaded
// once, drawn any number of times at a position, centred, turned and scaled, through a
// matrix or partly (progress bars); Pick tells whether a pixel of the picture is opaque.
#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/Geometry.h"
#include "core/Matrix.h"
#include "core/String.h"
#include "gfx/GraphicDevice.h"
#include "gfx/SpriteTiles.h"

class Image;
class Texture;

class Sprite
{
public:
    Sprite();
    explicit Sprite(String name);
    // A picture cut from a rectangle of the image, on a texture of its own.
    Sprite(Image* image, Rect rect);
    // Shares a rectangle of someone else's texture, given in texture pixels (x, y, w, h).
    Sprite(Texture* texture, Rect rect);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    virtual ~Sprite();

    // Called first by every draw, so that a subclass can load on demand.
    virtual void Reference() {}

    // Loading. Each replaces what the sprite held; once the application is quitting the
    // name forms only clean and the others change nothing.
    void Load(String name);
    void Load(String name, String mask);
    // In safe mode the sprite becomes static and loads its picture; otherwise Load(name).
    void LoadStatic(String name);
    // Keeps a same-sized texture and copies the rectangle into it when it can.
    void Load(Image* image, Rect rect);
    void Load(Image* image);
    void MakeStatic();
    void Clean();
    // Shows a rectangle of someone else's texture, given in texture pixels (x, y, w, h).
    void Share(Texture* texture, Rect rect);
    // Builds the quad of the picture's size from mTextureRect.
    void Optimize();

    // Drawing with the caller's colour, blending and translation in gG.
    void Draw(const Matrix& world);
    void Draw(float x, float y);
    void Center(float x, float y);
    void DrawEx(float x, float y, float degrees, float scale);
    // Top-left at (x, y) truncated, shown from the left (direction >= 1), from the right
    // (direction < 0) or whole (0) up to the fraction of its width.
    void ProgressDrawH(float x, float y, float fraction, int direction);
    // The same with heights, from the top or from the bottom.
    void ProgressDrawV(float x, float y, float fraction, int direction);
    // Centred at (x, y), revealed clockwise from 12 o'clock up to the fraction of a turn.
    void ProgressDrawCircle(float x, float y, float fraction);

    // Where the draws put the quad: the world matrix of each form.
    Matrix TopLeftMatrix(float x, float y) const;
    Matrix CenterMatrix(float x, float y) const;
    Matrix ExMatrix(float x, float y, float degrees, float scale) const;
    // The clip rectangle of a progress bar, or none for a bar drawn whole.
    std::optional<Rect> ProgressClipH(float x, float y, float fraction, int direction) const;
    std::optional<Rect> ProgressClipV(float x, float y, float fraction, int direction) const;
    // The four strip corners (relative to the centre) of quarter k (1..4) of a pie reveal.
    std::array<Point, 4> PieQuarter(int k, float fraction) const;

    // The opacity (0..1) of the picture's pixel (x, y) from its top-left; 0 outside.
    float Pick(int x, int y);
    bool IsSplatted() const;
    bool IsMultiTextured() const { return mTexture == nullptr; }
    bool IsRealized() const { return mRealized; }
    Texture* GetTexture() const { return mTexture; }

    static constexpr int kQuadVertices = 4;
    // A bordered picture loses one pixel on each side.
    static constexpr int kBorderTrim = 2;

    int mWidth = 0;
    int mHeight = 0;
    // Texture coordinates: left, top, right, bottom in mX, mY, mWidth, mHeight; texels on
    // an ordinary texture, fractions on a power-of-two one.
    Rect mTextureRect;
    VertexBuffer2D mVertexBuffer;
    Shader mShader;
    bool mSharedTexture = false;
    bool mStatic = false;
    // Set by the owner before loading: the picture repeats (power-of-two texture).
    bool mWrappable = false;
    // Set by the owner before loading: the picture has a one-pixel border to trim.
    bool mBorder = false;
    // Drawn without filtering where the matrix needs none.
    bool mSharpen = false;
    // A large picture with transparent or opaque parts is drawn in pieces (see SpriteTiles);
    // false draws it whole.
    bool mTiled = true;

private:
    struct FreeDeleter
    {
        void operator()(unsigned char* p) const { std::free(p); }
    };

    void LoadPicture(Image* picture);
    void ResetShader();
    void DropSharedTexture();
    bool CanReuseTexture(const Image* image, float width, float height) const;
    void Realize(Image* picture);
    void EnsureWrappable();
    void BuildAlphaMap();
    // The picture changed: picking and the pieces are worked out afresh.
    void ForgetPictureMaps();
    // Plans the pieces at the first draw of a picture that may gain from them.
    bool DrawsInTiles();
    void DrawClipped(float x, float y, const std::optional<Rect>& clip);

    bool mRealized = false;
    bool mWrapApplied = false;
    Texture* mTexture = nullptr;
    std::unique_ptr<Texture> mOwnTexture;
    std::unique_ptr<unsigned char, FreeDeleter> mAlphaMap;
    int mAlphaMapWidth = 0;
    int mAlphaMapHeight = 0;
    SpriteTiles mTiles;
    bool mTilesPlanned = false;
};
