// Fuzz target: the ".cached" raw picture dump, read through the picture load chain as the
// game reads it (a refused dump falls through to the other kinds of file).
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "gfx/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("pic.cached", data, size);
    const WorkingDirectory inside = folder.Enter();
    Image picture;
    picture.Load("pic");
    // A picture that loaded holds exactly its pixels.
    if (picture.HasPixels() &&
        picture.mBits.size() != size_t(picture.mWidth) * size_t(picture.mHeight) * 4)
        abort();
    return 0;
}
