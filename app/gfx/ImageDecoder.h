// ImageDecoder: turns the bytes of a PNG, GIF or JPEG file into RGBA pixels. Picture files
// may be damaged or hostile, so every decoder bounds its work by the file's size and the
// picture's by Image's size limits, and refuses instead of guessing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct DecodedPicture
{
    int mWidth = 0;
    int mHeight = 0;
    std::vector<unsigned char> mBits; // 4 bytes a pixel: red, green, blue, alpha
};

class ImageDecoder
{
public:
    // Decodes by the file's own signature, not its name. False, with the reason in `why`,
    // when the bytes are no picture of the three kinds or a damaged one; `out` is then
    // left empty.
    static bool Decode(const unsigned char* data, std::size_t size, DecodedPicture& out,
                       std::string& why);

    static bool DecodePng(const unsigned char* data, std::size_t size, DecodedPicture& out,
                          std::string& why);
    static bool DecodeJpeg(const unsigned char* data, std::size_t size, DecodedPicture& out,
                           std::string& why);
    // The first picture of the file; its transparent colour reads as clear black.
    static bool DecodeGif(const unsigned char* data, std::size_t size, DecodedPicture& out,
                          std::string& why);
};
