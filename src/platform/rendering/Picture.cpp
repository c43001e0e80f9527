#include "platform/rendering/Picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Torvane {
namespace {

constexpr std::array<uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

/// What the chunks of a PNG file say of its picture, before any of it is inflated.
struct PngChunks {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;  ///< Bits in each sample.
    int colour = 0;
    bool interlaced = false;
    bool raw = false;  ///< The image data is deflated without zlib's header, as some phones' tools write it.
    std::vector<uint8_t> imageData;
};

uint32_t bigEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

constexpr uint32_t chunkType(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
}

/// Walks the chunks up to the end: nothing when one of them says it is longer than what is left of the file, which the
/// decoder would otherwise allocate before finding out. The end's checksum may be missing, as the decoder allows.
std::optional<PngChunks> readPngChunks(std::span<const uint8_t> file)
{
    constexpr size_t headerSize = 8;
    constexpr size_t checksumSize = 4;
    constexpr uint32_t longestChunk = 0x7fffffff;
    PngChunks chunks;
    for (size_t at = pngSignature.size(); at + headerSize <= file.size();) {
        const uint32_t length = bigEndian(&file[at]);
        const uint32_t type = bigEndian(&file[at + 4]);
        const size_t left = file.size() - at - headerSize;
        if (type == chunkType("IEND")) return chunks;
        if (length > longestChunk || length + checksumSize > left) return std::nullopt;

        const uint8_t* data = &file[at + headerSize];
        if (type == chunkType("IHDR") && length >= 13) {
            chunks.width = bigEndian(data);
            chunks.height = bigEndian(data + 4);
            chunks.depth = data[8];
            chunks.colour = data[9];
            chunks.interlaced = data[12] != 0;
        } else if (type == chunkType("CgBI")) {
            chunks.raw = true;
        } else if (type == chunkType("IDAT")) {
            chunks.imageData.insert(chunks.imageData.end(), data, data + length);
        }
        at += headerSize + length + checksumSize;
    }
    return std::nullopt;
}

/// The bytes that the picture's rows take once inflated: each row's samples, packed, after a byte that names its
/// filter; an interlaced picture's seven passes each have rows of their own.
uint64_t inflatedSize(const PngChunks& chunks)
{
    const auto samples = [&]() -> uint64_t {
        switch (chunks.colour) {
        case 2: return 3;  // red, green and blue
        case 4: return 2;  // grey and alpha
        case 6: return 4;  // red, green, blue and alpha
        default: return 1;  // grey, or an index in the palette
        }
    }();
    const auto rows = [&](uint64_t width, uint64_t height) {
        return width && height ? height * (1 + (width * samples * chunks.depth + 7) / 8) : 0;
    };
    if (!chunks.interlaced) return rows(chunks.width, chunks.height);

    struct Pass {
        uint64_t x, y, stepX, stepY;
    };
    constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto across = [](uint64_t length, uint64_t start, uint64_t step) {
        return length > start ? (length - start + step - 1) / step : 0;
    };
    uint64_t size = 0;
    for (const Pass& pass : passes)
        size += rows(across(chunks.width, pass.x, pass.stepX), across(chunks.height, pass.y, pass.stepY));
    return size;
}

/// Whether the image data inflates to about what its rows take. Unchecked, a few kilobytes of it can inflate to
/// gigabytes, all of which the decoder would keep; some files carry a little more than their rows, which is allowed.
bool inflatesWithinItsRows(const PngChunks& chunks)
{
    const uint64_t rows = inflatedSize(chunks);
    const uint64_t allowed = rows + rows / 4 + 1024;
    if (allowed > INT_MAX || chunks.imageData.size() > INT_MAX) return false;

    std::vector<char> inflated(allowed);
    const char* data = reinterpret_cast<const char*>(chunks.imageData.data());
    const int size = int(chunks.imageData.size());
    const int written = chunks.raw ? stbi_zlib_decode_noheader_buffer(inflated.data(), int(allowed), data, size)
                                   : stbi_zlib_decode_buffer(inflated.data(), int(allowed), data, size);
    return written >= 0;
}

/// A PNG file whose chunks run past its end or whose image data would inflate far past its rows is refused before
/// the decoder sees it; any other file is left to the decoder.
bool withinPngLimits(std::span<const uint8_t> file)
{
    if (file.size() < pngSignature.size() || !std::equal(pngSignature.begin(), pngSignature.end(), file.begin()))
        return true;
    const std::optional<PngChunks> chunks = readPngChunks(file);
    return chunks && chunks->width <= uint32_t(Picture::maxSize) && chunks->height <= uint32_t(Picture::maxSize) &&
           inflatesWithinItsRows(*chunks);
}

}

std::optional<Picture> Picture::readSize(std::span<const uint8_t> file)
{
    if (file.empty() || file.size() > INT_MAX) return std::nullopt;

    Picture picture;
    int channels = 0;
    if (!stbi_info_from_memory(file.data(), int(file.size()), &picture.width, &picture.height, &channels))
        return std::nullopt;
    if (picture.width > maxSize || picture.height > maxSize) return std::nullopt;
    return picture;
}

std::optional<Picture> Picture::decode(std::span<const uint8_t> file)
{
    std::optional<Picture> sized = readSize(file);
    if (!sized) return std::nullopt;

    if (!withinPngLimits(file)) return std::nullopt;

    Picture& picture = *sized;
    int channels = 0;
    const int fileSize = int(file.size());
    const std::unique_ptr<uint8_t, void (*)(void*)> topFirst(
        stbi_load_from_memory(file.data(), fileSize, &picture.width, &picture.height, &channels, bytesPerPixel),
        stbi_image_free);
    if (!topFirst) return std::nullopt;

    const size_t rowSize = size_t(picture.width) * bytesPerPixel;
    picture.bytes.resize(rowSize * picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(topFirst.get() + rowSize * (picture.height - 1 - y), rowSize, picture.pixel(0, y));
    return picture;
}

std::vector<uint8_t> Picture::encodePng(bool keepAlpha) const
{
    if (bytes.empty()) return {};

    const int channels = keepAlpha ? 4 : 3;
    std::vector<uint8_t> topFirst(size_t(width) * height * channels);
    uint8_t* next = topFirst.data();
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) next = std::copy_n(pixel(x, y), channels, next);

    std::vector<uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& output = *static_cast<std::vector<uint8_t>*>(context);
        output.insert(output.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(append, &file, width, height, channels, topFirst.data(), width * channels);
    return file;
}

}
