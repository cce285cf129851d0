// GraphicDevice: the base of every resource that lives on the graphics card, so that the
// display can reach each live one when it is re-created and when it shuts down. Beside
// it, the vertex array that sprites and splines draw from and the Shader record that
// names the texture of a draw.
#pragma once

#include <memory>

#include "core/Color.h"
#include "gfx/Vertex2D.h"

class Texture;

class GraphicDevice
{
public:
    GraphicDevice() = default;
    GraphicDevice(const GraphicDevice&) = delete;
    GraphicDevice& operator=(const GraphicDevice&) = delete;
    // Leaves the display's device list, if the derived destructor has not already.
    virtual ~GraphicDevice();

    // Frees what the device holds on the card (display shut-down).
    virtual void Release() {}
    // Called after the display was re-created.
    virtual void Recover() {}
    virtual void PreRecover() {}

    // Joins the display's device list once; later calls change nothing.
    void RecoverMe();

    bool mNeedsHardRecover = false;
    bool mRegistered = false;

protected:
    // Every registered class calls this first in its own destructor: a recovery or
    // shut-down pass on the main thread must never reach a device whose destruction
    // has begun, and by the base destructor its own parts are gone.
    void LeaveDeviceList();
};

// A vertex array in memory. Copying is refused: a copy would either share the vertices
// or keep a count without storage.
class VertexBuffer2D : public GraphicDevice
{
public:
    // Vertex format codes: position and one texture coordinate, or with a colour too.
    static constexpr int kFormatPlain = 258;
    static constexpr int kFormatColored = 322;

    VertexBuffer2D() = default;
    ~VertexBuffer2D() override;

    // A fresh array of n vertices (not initialised); any old one is freed first.
    void Go(int n, bool hardware);
    Vertex2DD* Lock() { return mVertices.get(); }
    // The vertices live in memory, so there is nothing to hand back to the card.
    void Unlock() {}
    // Frees the vertices; the count stays, and drawing waits for the next Go.
    void Release() override;

    int mCount = 0;
    bool mHardware = false;
    std::unique_ptr<Vertex2DD[]> mVertices;
    int mFormat = kFormatPlain;
    // 0 and 1 are drawn (as a triangle strip); nothing else is.
    int mPrimitive = 0;
};

// What a draw uses: the texture to bind (borrowed; null for untextured drawing). The
// corner colours are kept for the record; drawing sends the current colour instead.
class Shader
{
public:
    static constexpr int kCorners = 4;
    static constexpr int kChannels = 4;

    Shader() = default;
    // Marked translucent whatever the flag says.
    explicit Shader(bool);
    Shader(float r, float g, float b, float a);
    explicit Shader(const Color& c) : Shader(c.mRed, c.mGreen, c.mBlue, c.mAlpha) {}
    virtual ~Shader() = default;
    Shader(const Shader&) = default;
    Shader& operator=(const Shader&) = default;

    // Every colour value multiplied channel by channel by c.
    Shader ColorClip(Color c) const;

    float mCornerColors[kCorners * kChannels] = {};
    unsigned int mSpare = 0;
    bool mTranslucent = false;
    Texture* mTexture = nullptr;
};
