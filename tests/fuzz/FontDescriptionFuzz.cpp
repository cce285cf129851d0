// Fuzz target: the font description reader. The input is a font's "font.description" in a
// folder that holds one small data picture, as the game's generated fonts do.
#include <cstdint>

#include "FuzzFolder.h"
#include "gfx/Font.h"
#include "gfx/Image.h"

namespace {

constexpr int kPictureSide = 16;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("font/data0.png", "");
    Image picture;
    picture.MakeBlank(kPictureSide, kPictureSide, true);
    picture.SavePNG((folder / "font/data0.png").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("font/font.description", data, size);
    const WorkingDirectory inside = folder.Enter();
    Font font;
    font.Load("font", false);
    font.StringWidth("The quick brown fox");
    return 0;
}
