// The software cursor: a strip of five cursor frames drawn by the renderer at the mouse
// at the end of every frame, for displays where the system cursor is hidden or drawn
// badly (the "DX::UseCustomCursors" setting). Owned by the display (gG).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/String.h"
#include "gfx/SpriteStrip.h"

class Image;

namespace Sys {

class CursorManager
{
public:
    // Frames in the order of the cursor indices: arrow, hourglass, pointing finger,
    // I-beam, open hand.
    static constexpr int kFrames = 5;
    static constexpr int kFrameSide = 64;
    static constexpr int kPictureWidth = kFrames * kFrameSide;
    static constexpr int kPictureHeight = kFrameSide;
    // One byte a pixel in the built-in picture.
    static constexpr uint8_t kBlack = 0;
    static constexpr uint8_t kWhite = 1;
    static constexpr uint8_t kClear = 2;

    // Loads "Textures\customcursors" when the resources have it, else the built-in picture.
    CursorManager();
    CursorManager(const CursorManager&) = delete;
    CursorManager& operator=(const CursorManager&) = delete;
    virtual ~CursorManager() = default;

    // Replaces the frames by the named picture cut in five.
    void Load(String name);
    // Draws the current frame centred on the mouse's place on the page, with the current
    // drawing state.
    void Draw(Point mouse);

    SpriteStrip mStrip;
    // The frame drawn, 0 to kFrames - 1.
    int mFrame = 0;
};

// The built-in picture: kPictureWidth x kPictureHeight bytes, row after row, each
// kBlack, kWhite or kClear; every cursor sits with its hotspot on its frame's centre, so
// that a frame drawn centred on the mouse points where the mouse is.
std::vector<uint8_t> StandardCustomCursors();
// The picture as an RGBA image: black and white opaque, clear fully transparent.
void MakeCustomCursorImage(const std::vector<uint8_t>& bytes, Image& image);

} // namespace Sys
