// Encoders for test pictures: a GIF writer with a real LZW coder (so decoding is tested on
// table entries, growing code widths and a full table), and thin libjpeg and libpng writers.
#include "PictureBytes.h"

#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <png.h>
#include <utility>

namespace {

// GIF codes never pass 12 bits, so at most 4096 codes exist, clear and end included.
constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
constexpr int kJpegQuality = 95;

// Packs codes least significant bit first, as GIF reads them; each code must fit in its bit count
// or its high bits would run into the next code.
class BitWriter
{
public:
    void Put(int code, int bits)
    {
        mBuffer |= uint32_t(code) << mHeld;
        mHeld += bits;
        while (mHeld >= 8)
        {
            mBytes.push_back(static_cast<unsigned char>(mBuffer));
            mBuffer >>= 8;
            mHeld -= 8;
        }
    }
    std::vector<unsigned char> Finish()
    {
        if (mHeld > 0)
            mBytes.push_back(static_cast<unsigned char>(mBuffer));
        return mBytes;
    }

private:
    std::vector<unsigned char> mBytes;
    uint32_t mBuffer = 0;
    int mHeld = 0;
};

// Codes below clear are the pixels and clear+1 ends the data, so new codes start at clear+2;
// `prefix` holds the code of the longest run the table already has, and a new pair of run and
// pixel writes that run and is added as a code.
std::vector<unsigned char> LzwEncode(const std::vector<unsigned char>& indices, int rootBits)
{
    const int clear = 1 << rootBits;
    int codeBits = rootBits + 1;
    int next = clear + 2;
    std::map<std::pair<int, int>, int> table;
    BitWriter out;
    out.Put(clear, codeBits);
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i)
    {
        const auto key = std::make_pair(prefix, int(indices[i]));
        const auto found = table.find(key);
        if (found != table.end())
        {
            prefix = found->second;
            continue;
        }
        out.Put(prefix, codeBits);
        if (next < kTableSize)
        {
            table[key] = next++;
            // With rootBits 2, clear is 4 and codes start at 6 in 3 bits; adding code 8 makes next
            // 9, so later codes take 4 bits, up to 12.
            if (next > (1 << codeBits) && codeBits < kMaxCodeBits)
                ++codeBits;
        }
        else
        {
            // Table full: the pair is not added, and a clear code at the current width makes the
            // decoder start over with the encoder at the root width.
            out.Put(clear, codeBits);
            table.clear();
            next = clear + 2;
            codeBits = rootBits + 1;
        }
        prefix = indices[i];
    }
    out.Put(prefix, codeBits);
    out.Put(clear + 1, codeBits);
    return out.Finish();
}

// Little endian 16 bits: 600 goes out as 88 then 2.
void PutWord(std::vector<unsigned char>& out, int v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Rows in the order an interlaced file stores them.
std::vector<unsigned char> Interlace(int width, int height,
                                     const std::vector<unsigned char>& indices)
{
    // Start row and step of each pass; a height of 5 stores rows 0, 4, 2, 1, 3.
    const int passes[][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    std::vector<unsigned char> stored;
    for (const auto& pass : passes)
        for (int y = pass[0]; y < height; y += pass[1])
            stored.insert(stored.end(), indices.begin() + size_t(y) * width,
                          indices.begin() + size_t(y + 1) * width);
    return stored;
}

void PngToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngFlushNothing(png_structp) {}

} // namespace

std::vector<unsigned char> GifBytes(int width, int height,
                                    const std::vector<unsigned char>& indices,
                                    const std::vector<Rgba>& palette, int transparent,
                                    bool interlaced)
{
    int tableBits = 0;
    // Smallest n with 2 << n at least the palette size: five colours give n 2 and a table of 8,
    // its last three black.
    while ((2 << tableBits) < int(palette.size()))
        ++tableBits;
    // Never below 2, the least GIF allows; two colours give n 0 and root 2.
    const int rootBits = std::max(tableBits + 1, 2);
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, width);
    PutWord(out, height);
    out.push_back(static_cast<unsigned char>(0x80 | tableBits));
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < (2 << tableBits); ++i)
    {
        const Rgba c = i < int(palette.size()) ? palette[size_t(i)] : Rgba{0, 0, 0, 255};
        out.insert(out.end(),
                   {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                    static_cast<unsigned char>(c.b)});
    }
    // Graphic control block whose flag marks `transparent` as the clear index.
    if (transparent >= 0)
        out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<unsigned char>(transparent), 0});
    out.push_back(0x2C);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, width);
    PutWord(out, height);
    out.push_back(interlaced ? 0x40 : 0);
    out.push_back(static_cast<unsigned char>(rootBits));
    const std::vector<unsigned char> data =
        LzwEncode(interlaced ? Interlace(width, height, indices) : indices, rootBits);
    // Sub-blocks of at most 255 bytes, each led by its length: 600 bytes give 255, 255 and 90,
    // then a zero-length block.
    for (size_t at = 0; at < data.size(); at += 255)
    {
        const size_t length = std::min<size_t>(255, data.size() - at);
        out.push_back(static_cast<unsigned char>(length));
        out.insert(out.end(), data.begin() + at, data.begin() + at + length);
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}

std::vector<unsigned char> JpegBytes(const Image& picture, bool progressive)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer as it grows; it is copied out and freed with free once
    // compression ends.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = JDIMENSION(picture.mWidth);
    jpeg.image_height = JDIMENSION(picture.mHeight);
    jpeg.input_components = 4;
    // Rows are read as four bytes a pixel in RGBA order, an extended colour space of
    // libjpeg-turbo; alpha is dropped.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    if (progressive)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(picture.PixelAt(0, int(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

std::vector<unsigned char> PngBytes(const Image& picture)
{
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Each chunk libpng writes is appended to `out` through PngToVector; flushing has nothing to
    // do.
    png_set_write_fn(png, &out, PngToVector, PngFlushNothing);
    png_set_IHDR(png, info, png_uint_32(picture.mWidth), png_uint_32(picture.mHeight), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.mHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(picture.PixelAt(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
