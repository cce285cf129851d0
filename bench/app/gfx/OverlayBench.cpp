// Times the darkness overlay that one board composes every frame: a playfield-sized
// picture cleared, a few tinted light pictures stamped onto it, then its alpha negated.
#include "gfx/FXImage.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kFieldWidth = 800;
constexpr int kFieldHeight = 524;
constexpr int kLightSize = 160;
constexpr int kLightsPerFrame = 6;
constexpr int kFrames = 300;

} // namespace

int main()
{
    FXImage light;
    light.MakeEllipseImage(kLightSize / 2.0f, kLightSize / 2.0f);
    FXImage overlay;
    overlay.MakeBlank(kFieldWidth, kFieldHeight, true);
    const Rect whole(0.0f, 0.0f, float(light.mWidth), float(light.mHeight));

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
    {
        overlay.Clear(0, 0, kFieldWidth, kFieldHeight);
        for (int i = 0; i < kLightsPerFrame; ++i)
        {
            // Each light drifts 7 pixels right and 3 down a frame, and can reach up to half its
            // size past the top and left edges; at frame 0, light 0 sits at (-80, -80) and light 1
            // at 131 - 80 = 51, 89 - 80 = 9.
            const int x = (frame * 7 + i * 131) % kFieldWidth - kLightSize / 2;
            const int y = (frame * 3 + i * 89) % kFieldHeight - kLightSize / 2;
            // The source rectangle `whole` covers the entire light picture, so every stamp copies
            // all of it.
            overlay.StampImage(light, x, y, whole, Color(1.0f, 0.9f, 0.7f, 0.8f));
        }
        overlay.NegateAlpha();
    }
    // One interval over all frames, with no warm-up, is divided by kFrames for the per-frame
    // figure.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("overlay %dx%d, %d lights of %dx%d: %.3f ms per frame (%d frames)\n", kFieldWidth,
                kFieldHeight, kLightsPerFrame, light.mWidth, light.mHeight, ms / kFrames, kFrames);
    return 0;
}
