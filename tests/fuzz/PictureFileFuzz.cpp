// Fuzz target: PNG, JPEG and GIF picture files read through the picture load chain as the
// game reads them; the decoder goes by the file's own signature, whatever its name says.
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "gfx/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("pic.png", data, size);
    const WorkingDirectory inside = folder.Enter();
    Image picture;
    picture.Load("pic");
    // A picture that loaded is no larger than the limits and holds exactly its pixels.
    if (picture.HasPixels() &&
        (!Image::IsPlausibleSize(picture.mWidth, picture.mHeight) ||
         picture.mBits.size() != size_t(picture.mWidth) * size_t(picture.mHeight) * 4))
        abort();
    return 0;
}
