// Picture files as bytes, for tests of the picture decoders and the load chain: GIF through
// a small LZW encoder of our own, JPEG through libjpeg, PNG through libpng.
#pragma once

#include <vector>

#include "Rgba.h"

// A GIF whose one picture holds `indices` (one a pixel, rows top down) into `palette`;
// `transparent` is the index made clear, or -1. An interlaced file stores its rows in
// the four-pass order.
std::vector<unsigned char> GifBytes(int width, int height,
                                    const std::vector<unsigned char>& indices,
                                    const std::vector<Rgba>& palette, int transparent = -1,
                                    bool interlaced = false);

// The picture's colours (alpha dropped) as a JPEG of high quality.
std::vector<unsigned char> JpegBytes(const Image& picture, bool progressive = false);

// The picture as an 8-bit RGBA PNG.
std::vector<unsigned char> PngBytes(const Image& picture);
