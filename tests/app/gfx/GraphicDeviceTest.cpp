// Device registration, vertex arrays and shaders, without a window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "gfx/GraphicDevice.h"
#include "gfx/Graphics.h"
#include "gfx/Texture.h"
#include "shell/App.h"

namespace {

class CountingDevice : public GraphicDevice
{
public:
    void Release() override { ++mReleased; }
    int mReleased = 0;
};

TEST(GraphicDevice, RegistersOnceAndLeavesTheListWhenDestroyed)
{
    auto d = std::make_unique<CountingDevice>();
    EXPECT_FALSE(gG.HasDevice(d.get()));
    d->RecoverMe();
    d->RecoverMe();
    EXPECT_TRUE(d->mRegistered);
    EXPECT_TRUE(gG.HasDevice(d.get()));
    const GraphicDevice* address = d.get();
    d.reset();
    EXPECT_FALSE(gG.HasDevice(address));
}

TEST(GraphicDevice, ShutDownReleasesEveryDeviceOnceAndEmptiesTheList)
{
    Graphics display;
    CountingDevice a;
    CountingDevice b;
    display.AddDevice(&a);
    display.AddDevice(&b);
    display.AddDevice(&a);
    display.Destroy();
    EXPECT_EQ(a.mReleased, 1);
    EXPECT_EQ(b.mReleased, 1);
    EXPECT_FALSE(display.HasDevice(&a));
}

// Leaves the given display's list when destroyed, as every device leaves the game's.
class ListedDevice : public CountingDevice
{
public:
    explicit ListedDevice(Graphics& display) : mDisplay(display) { mDisplay.AddDevice(this); }
    ~ListedDevice() override { mDisplay.RemoveDevice(this); }
    Graphics& mDisplay;
};

// Frees the device it owns when it is released, as a texture frees its surface.
class OwningDevice : public GraphicDevice
{
public:
    // Listed before the device it owns, so its release comes first.
    explicit OwningDevice(Graphics& display)
    {
        display.AddDevice(this);
        mOwned = std::make_unique<ListedDevice>(display);
    }
    void Release() override { mOwned.reset(); }
    std::unique_ptr<ListedDevice> mOwned;
};

TEST(GraphicDevice, ShutDownSkipsADeviceThatAnEarlierReleaseDestroyed)
{
    Graphics display;
    OwningDevice owner(display);
    ASSERT_TRUE(display.HasDevice(owner.mOwned.get()));
    display.Destroy();
    EXPECT_EQ(owner.mOwned, nullptr);
    EXPECT_FALSE(display.HasDevice(&owner));
}

// A texture dropped on the loader thread while the main thread holds the render lock (a
// frame, or a recovery pass walking the device list) waits for the lock inside its
// destructor. It must already be off the list then, or the pass could call into it
// after its destruction has begun.
TEST(GraphicDevice, ATextureLeavesTheListBeforeItsDestructorWaitsForTheRenderLock)
{
    App app;
    auto* texture = new CP_Texture;
    ASSERT_TRUE(gG.HasDevice(texture));
    app.ThreadSafety(true);
    std::thread loader([texture] { delete texture; });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    bool left = false;
    while (!left && std::chrono::steady_clock::now() < giveUp)
    {
        left = !gG.HasDevice(texture);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    app.ThreadSafety(false);
    loader.join();
    EXPECT_TRUE(left) << "the texture was still listed while its destructor waited for the lock";
}

TEST(VertexBuffer2D, GoReplacesTheArrayAndReleaseKeepsTheCount)
{
    VertexBuffer2D vb;
    EXPECT_EQ(vb.mFormat, VertexBuffer2D::kFormatPlain);
    vb.Go(4, true);
    EXPECT_FALSE(vb.mHardware) << "hardware storage is never allowed";
    Vertex2DD* first = vb.Lock();
    ASSERT_NE(first, nullptr);
    first[3].x = 7.0f;
    vb.Go(25, false);
    EXPECT_EQ(vb.mCount, 25);
    ASSERT_NE(vb.Lock(), nullptr);
    vb.Lock()[24].x = 1.0f;
    vb.Release();
    EXPECT_EQ(vb.mCount, 25);
    EXPECT_EQ(vb.Lock(), nullptr);
}

TEST(Shader, TranslucentWhenTheColourIsNotOpaque)
{
    EXPECT_TRUE(Shader(Color(1, 1, 1, 0.5f)).mTranslucent);
    EXPECT_FALSE(Shader(Color(1, 1, 1, 1)).mTranslucent);
    EXPECT_TRUE(Shader(false).mTranslucent);
    Shader clipped = Shader(Color(1, 0.5f, 1, 1)).ColorClip(Color(0.5f, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(clipped.mCornerColors[0], 0.5f);
    EXPECT_FLOAT_EQ(clipped.mCornerColors[1], 0.5f);
    EXPECT_FLOAT_EQ(clipped.mCornerColors[3], 0.5f);
    EXPECT_TRUE(clipped.mTranslucent);
}

} // namespace
