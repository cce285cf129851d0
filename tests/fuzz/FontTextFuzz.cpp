// Fuzz target: the ".txt" font statement reader, with a small layer picture the
// statements can name ('layer') to cut glyphs from.
#include <cstdint>

#include "FuzzFolder.h"
#include "gfx/Font.h"
#include "gfx/Image.h"

namespace {

constexpr int kLayerSide = 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Image layer;
    layer.MakeBlank(kLayerSide, kLayerSide, true);
    for (int y = kLayerSide / 4; y < kLayerSide / 2; ++y)
        for (int x = kLayerSide / 4; x < kLayerSide / 2; ++x)
            layer.PixelAt(x, y)[0] = layer.PixelAt(x, y)[3] = 255;
    layer.SavePNG((FuzzFolder::Get() / "layer.png").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("statements.txt", data, size);
    const WorkingDirectory inside = folder.Enter();
    Font font;
    font.Load("statements", false);
    font.StringWidth("The quick brown fox");
    return 0;
}
