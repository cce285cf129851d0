// Fuzz target: the ".font" glyph file reader, metrics and glyph pictures in one file.
#include <cstdint>

#include "FuzzFolder.h"
#include "gfx/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzFolder& folder = FuzzFolder::Get();
    folder.Write("glyphs.font", data, size);
    const WorkingDirectory inside = folder.Enter();
    Font font;
    font.Load("glyphs", false);
    font.StringWidth("The quick brown fox");
    return 0;
}
