// Device registration, vertex arrays and shaders.
#include "gfx/GraphicDevice.h"

#include "gfx/Graphics.h"

GraphicDevice::~GraphicDevice()
{
    // When a derived destructor has already left the list, mRegistered is false and this call does
    // nothing.
    LeaveDeviceList();
}

void GraphicDevice::LeaveDeviceList()
{
    if (mRegistered)
        gG.RemoveDevice(this);
    // Cleared either way, so a second call never reaches the list again, including the base
    // destructor running after a derived one.
    mRegistered = false;
}

void GraphicDevice::RecoverMe()
{
    // AddDevice ignores a device that is already listed, so repeated calls keep one entry.
    gG.AddDevice(this);
    mRegistered = true;
}

VertexBuffer2D::~VertexBuffer2D()
{
    LeaveDeviceList();
}

void VertexBuffer2D::Go(int n, bool hardware)
{
    Release();
    // Hardware is used only when the display allows hardware buffers and is not in safe mode.
    mHardware = hardware && gG.mHardwareBuffersAllowed && !gG.mSafeMode;
    mCount = n;
    mVertices.reset(new Vertex2DD[n > 0 ? n : 0]);
}

void VertexBuffer2D::Release()
{
    mVertices.reset();
}

Shader::Shader(bool) : mTranslucent(true) {}

Shader::Shader(float r, float g, float b, float a) : mTranslucent(a != 1.0f)
{
    mCornerColors[0] = r;
    mCornerColors[1] = g;
    mCornerColors[2] = b;
    mCornerColors[3] = a;
}

Shader Shader::ColorClip(Color c) const
{
    Shader result(*this);
    for (int corner = 0; corner < kCorners; ++corner)
    {
        float* channel = &result.mCornerColors[corner * kChannels];
        channel[0] *= c.mRed;
        channel[1] *= c.mGreen;
        channel[2] *= c.mBlue;
        channel[3] *= c.mAlpha;
    }
    // Only the first corner's alpha, element 3, decides whether the result is translucent.
    result.mTranslucent = result.mCornerColors[3] != 1.0f;
    return result;
}
