// ImageDecoder: the signature test, and PNG and JPEG decoding through libpng and libjpeg
// with every library error turned into a refusal (GIF has its own file).
#include "gfx/ImageDecoder.h"

#include "gfx/Image.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace {

const unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};
const char kGif87Signature[] = "GIF87a";
const char kGif89Signature[] = "GIF89a";
constexpr std::size_t kGifSignatureLength = 6;

// An optional chunk (text, profile) may ask for no more memory than this.
constexpr png_alloc_size_t kPngChunkMemoryLimit = 1 << 20;
// Optional chunks kept at most: a file of thousands of tiny text chunks is hostile.
constexpr png_uint_32 kPngChunkCountLimit = 128;
constexpr unsigned char kOpaque = 255;
constexpr uint64_t kMaxDeflateRatio = 1032;
// A progressive JPEG redecodes the whole picture for each scan; ordinary files have about
// ten, and a damaged one with thousands would take minutes.
constexpr int kMaxJpegScans = 100;
// Pixels a byte of Huffman-coded data can stand for at most: eight blocks of 8 by 8, each
// stretched over up to 4 by 4 pixels by subsampling.
constexpr uint64_t kMaxJpegPixelsPerByte = 8 * 64 * 16;
constexpr int kRgbaBytes = 4;

bool StartsWith(const unsigned char* data, std::size_t size, const void* signature,
                std::size_t length)
{
    return size >= length && std::memcmp(data, signature, length) == 0;
}

void Refuse(DecodedPicture& out, std::string& why, const std::string& reason)
{
    out = DecodedPicture();
    why = reason;
}

// Rows of a decoded picture, each pointing into out's pixels.
std::vector<unsigned char*> RowPointers(DecodedPicture& out)
{
    std::vector<unsigned char*> rows(size_t(out.mHeight));
    for (int y = 0; y < out.mHeight; ++y)
        rows[size_t(y)] = &out.mBits[size_t(y) * out.mWidth * kRgbaBytes];
    return rows;
}

// A colour made transparent by a key (not by an alpha channel) reads as clear black, so
// that filtering at a sprite's edge never bleeds the key colour in.
void ClearKeyedPixels(DecodedPicture& out)
{
    for (size_t i = 0; i < out.mBits.size(); i += kRgbaBytes)
        if (out.mBits[i + 3] == 0)
            std::memset(&out.mBits[i], 0, kRgbaBytes);
}

// --- PNG --------------------------------------------------------------------------------

// The file's bytes as libpng reads them, and where the reason of a failure goes. libpng
// jumps out of the callbacks, so they hold nothing that needs destroying.
struct PngSource
{
    const unsigned char* data;
    std::size_t size;
    std::size_t position;
    char why[128];
};

void PngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // A file that ends early is an error at once: reading on past the end would let a
    // damaged file's chunk loop run for ever.
    if (length > source->size - source->position)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

void PngFail(png_structp png, png_const_charp message)
{
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->why, sizeof source->why, "%s", message);
    png_longjmp(png, 1);
}

// Damaged optional chunks are skipped by libpng; one line each would flood the log.
void PngIgnoreWarning(png_structp, png_const_charp) {}

// Every kind of PNG comes out as 8-bit RGBA. Returns whether a colour key was expanded.
bool SetPngTransforms(png_structp png, png_infop info)
{
    const int colorType = png_get_color_type(png, info);
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (keyed)
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return keyed;
}

// The part of the decoding that libpng may jump out of. Everything it fills belongs to
// the caller, so the jump skips no destructor.
bool ReadPng(png_structp png, png_infop info, std::size_t size, DecodedPicture& out,
             std::vector<unsigned char*>& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_set_chunk_malloc_max(png, kPngChunkMemoryLimit);
    png_set_chunk_cache_max(png, kPngChunkCountLimit);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!Image::IsPlausibleSize(width, height))
        png_error(png, "the picture is too large");
    // Deflate packs at most kMaxDeflateRatio bytes into one and a pixel takes at least a
    // bit, so a small file cannot honestly announce a huge picture: refuse it before
    // its pixels are allocated.
    if (uint64_t(width) * height > uint64_t(size) * kMaxDeflateRatio * 8)
        png_error(png, "the picture is larger than its data");
    const bool keyed = SetPngTransforms(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * kRgbaBytes)
        png_error(png, "unexpected row layout");
    out.mWidth = int(width);
    out.mHeight = int(height);
    out.mBits.assign(size_t(width) * height * kRgbaBytes, 0);
    rows = RowPointers(out);
    png_read_image(png, rows.data());
    if (keyed)
        ClearKeyedPixels(out);
    return true;
}

// --- JPEG -------------------------------------------------------------------------------

// libjpeg's error manager extended by the place to jump back to; it must come first, as
// libjpeg hands the callbacks the base.
struct JpegErrors
{
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char why[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->why);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) are counted, to refuse the picture after decoding; none is printed.
void JpegCountWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

void JpegCountScans(j_common_ptr info)
{
    auto* jpeg = reinterpret_cast<j_decompress_ptr>(info);
    if (jpeg->input_scan_number <= kMaxJpegScans)
        return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->why, sizeof errors->why, "more than %d scans", kMaxJpegScans);
    std::longjmp(errors->jump, 1);
}

// The part of the decoding that libjpeg may jump out of, from the decoder's creation on;
// everything it fills belongs to the caller.
bool ReadJpeg(const unsigned char* data, std::size_t size, jpeg_decompress_struct& jpeg,
              JpegErrors& errors, DecodedPicture& out, std::vector<unsigned char*>& rows)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &errors.progress;
    jpeg_mem_src(&jpeg, data, static_cast<unsigned long>(size));
    jpeg_read_header(&jpeg, TRUE);
    if (!Image::IsPlausibleSize(jpeg.image_width, jpeg.image_height))
    {
        std::snprintf(errors.why, sizeof errors.why, "the picture is too large");
        return false;
    }
    // Huffman coding spends at least a bit on every block of the component with the
    // smallest blocks, so a small file cannot honestly announce a huge picture.
    if (!jpeg.arith_code &&
        uint64_t(jpeg.image_width) * jpeg.image_height > uint64_t(size) * kMaxJpegPixelsPerByte)
    {
        std::snprintf(errors.why, sizeof errors.why, "the picture is larger than its data");
        return false;
    }
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    out.mWidth = int(jpeg.output_width);
    out.mHeight = int(jpeg.output_height);
    out.mBits.assign(size_t(out.mWidth) * out.mHeight * kRgbaBytes, 0);
    rows = RowPointers(out);
    while (jpeg.output_scanline < jpeg.output_height)
        jpeg_read_scanlines(&jpeg, &rows[jpeg.output_scanline],
                            jpeg.output_height - jpeg.output_scanline);
    jpeg_finish_decompress(&jpeg);
    if (errors.manager.num_warnings == 0)
        return true;
    // A damaged file decodes with grey patches where its data was lost.
    std::snprintf(errors.why, sizeof errors.why, "damaged picture data");
    return false;
}

} // namespace

bool ImageDecoder::Decode(const unsigned char* data, std::size_t size, DecodedPicture& out,
                          std::string& why)
{
    if (StartsWith(data, size, kPngSignature, sizeof kPngSignature))
        return DecodePng(data, size, out, why);
    if (StartsWith(data, size, kJpegSignature, sizeof kJpegSignature))
        return DecodeJpeg(data, size, out, why);
    if (StartsWith(data, size, kGif87Signature, kGifSignatureLength) ||
        StartsWith(data, size, kGif89Signature, kGifSignatureLength))
        return DecodeGif(data, size, out, why);
    Refuse(out, why, "not a PNG, GIF or JPEG picture");
    return false;
}

bool ImageDecoder::DecodePng(const unsigned char* data, std::size_t size, DecodedPicture& out,
                             std::string& why)
{
    out = DecodedPicture();
    PngSource source = {data, size, 0, "out of memory"};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngFail, PngIgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char*> rows;
    bool ok = false;
    if (info)
    {
        png_set_read_fn(png, &source, PngRead);
        ok = ReadPng(png, info, size, out, rows);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok)
        Refuse(out, why, source.why);
    return ok;
}

bool ImageDecoder::DecodeJpeg(const unsigned char* data, std::size_t size, DecodedPicture& out,
                              std::string& why)
{
    out = DecodedPicture();
    // Zeroed, so that destroying it is safe even when its creation failed.
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.emit_message = JpegCountWarning;
    errors.progress.progress_monitor = JpegCountScans;
    std::vector<unsigned char*> rows;
    const bool ok = ReadJpeg(data, size, jpeg, errors, out, rows);
    jpeg_destroy_decompress(&jpeg);
    if (!ok)
        Refuse(out, why, errors.why);
    return ok;
}
