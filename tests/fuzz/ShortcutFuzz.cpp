// Fuzz target: the ".shortcut" redirect file, whose first line names the folder where the
// picture really is, relative to the folder of the redirect. Pictures wait in a few folders
// a redirect may name, so the chain goes on past the redirect.
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "gfx/Image.h"

namespace {

constexpr int kPictureSide = 4;
const char* const kPictures[] = {"a/c/pic.png", "a/b/c/pic.png", "a/pic.png", "pic.png"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    Image picture;
    picture.MakeBlank(kPictureSide, kPictureSide, true);
    for (const char* path : kPictures)
    {
        folder.Write(path, "");
        picture.SavePNG((folder / path).c_str());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("a/b/pic.shortcut", data, size);
    const WorkingDirectory inside = folder.Enter();
    Image picture;
    picture.Load("a\\b\\pic");
    // Every picture a redirect can reach is the same small square.
    if (picture.HasPixels() && (picture.mWidth != kPictureSide || picture.mHeight != kPictureSide))
        abort();
    return 0;
}
