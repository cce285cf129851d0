// The software cursor: its built-in picture, made from the same cursor pictures as the
// system cursors, and its drawing at the mouse.
#include "gfx/CursorManager.h"

#include <algorithm>

#include "gfx/Cursors.h"
#include "gfx/Image.h"
#include "io/Files.h"

namespace {
// This name, without extension, is what gets loaded; the file list below only tests whether some
// form of the picture exists.
const char* const kCustomPicture = "Textures\\customcursors";
const char* const kCustomPictureFiles[] = {
    "Textures\\customcursors.png",
    "Textures\\customcursors.jpg",
    "Textures\\customcursors.gif",
};

// The pictures in frame order.
const CursorPicture* const kFramePictures[Sys::CursorManager::kFrames] = {
    &StandardCursor::kArrow, &StandardCursor::kWait, &StandardCursor::kFinger,
    &StandardCursor::kIBeam, &StandardCursor::kHand,
};

// The colour of a built-in byte: black, white, or a clear red that blends to nothing.
constexpr unsigned char kPixelColors[][4] = {
    {0, 0, 0, 255},
    {255, 255, 255, 255},
    {255, 0, 0, 0},
};

bool BitSet(const uint8_t* plane, int x, int y)
{
    // Each row is kSize / 8 bytes wide, with the leftmost pixel in each byte's top bit, so x 10
    // tests bit 0x20 of the row's second byte.
    int byte = y * (CursorPicture::kSize / 8) + x / 8;
    return (plane[byte] & (0x80 >> (x % 8))) != 0;
}

uint8_t PixelOf(const CursorBits& bits, int x, int y)
{
    // Mask off means transparent; with the mask on, a data bit gives black and a clear one gives
    // white.
    if (!BitSet(bits.mMask, x, y))
        return Sys::CursorManager::kClear;
    return BitSet(bits.mData, x, y) ? Sys::CursorManager::kBlack : Sys::CursorManager::kWhite;
}

// Copies one picture into frame `frame`, its hotspot on the frame's centre.
void PlaceFrame(const CursorPicture& picture, int frame, std::vector<uint8_t>& bytes)
{
    using Sys::CursorManager;
    CursorBits bits = MakeCursorBits(picture);
    // Puts the hotspot on the frame's centre: frame 2 with hotspot 7,0 starts at column 2 * 64 +
    // 32 - 7 = 153 and row 32.
    int left = frame * CursorManager::kFrameSide + CursorManager::kFrameSide / 2 - bits.mHotX;
    int top = CursorManager::kFrameSide / 2 - bits.mHotY;
    for (int y = 0; y < CursorPicture::kSize; ++y)
        for (int x = 0; x < CursorPicture::kSize; ++x)
            bytes[size_t(top + y) * CursorManager::kPictureWidth + left + x] = PixelOf(bits, x, y);
}

bool HasCustomPicture()
{
    for (const char* file : kCustomPictureFiles)
        if (DoesFileExist(file))
            return true;
    return false;
}
} // namespace

namespace Sys {

std::vector<uint8_t> StandardCustomCursors()
{
    std::vector<uint8_t> bytes(size_t(CursorManager::kPictureWidth) * CursorManager::kPictureHeight,
                               CursorManager::kClear);
    for (int frame = 0; frame < CursorManager::kFrames; ++frame)
        PlaceFrame(*kFramePictures[frame], frame, bytes);
    return bytes;
}

void MakeCustomCursorImage(const std::vector<uint8_t>& bytes, Image& image)
{
    image.MakeBlank(CursorManager::kPictureWidth, CursorManager::kPictureHeight, true);
    // Stops at whichever is shorter, the bytes or the image's pixels.
    size_t pixels = std::min(bytes.size(), image.mBits.size() / 4);
    for (size_t i = 0; i < pixels; ++i)
    {
        // A byte above kClear is skipped, leaving that pixel as MakeBlank set it.
        if (bytes[i] > CursorManager::kClear)
            continue;
        std::copy(kPixelColors[bytes[i]], kPixelColors[bytes[i]] + 4, &image.mBits[i * 4]);
    }
}

CursorManager::CursorManager()
{
    // When a custom picture exists, the built-in one is never built.
    if (HasCustomPicture())
    {
        Load(kCustomPicture);
        return;
    }
    Image picture;
    MakeCustomCursorImage(StandardCustomCursors(), picture);
    mStrip.Load(&picture, kFrames);
}

void CursorManager::Load(String name)
{
    mStrip.Load(name, kFrames);
}

void CursorManager::Draw(Point mouse)
{
    // An out-of-range frame, or a strip that loaded fewer frames, draws nothing.
    if (mFrame < 0 || mFrame >= mStrip.mCount)
        return;
    mStrip.mSprite[mFrame].Center(mouse.mX, mouse.mY);
}

} // namespace Sys
