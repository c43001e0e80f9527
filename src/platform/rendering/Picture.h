#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Torvane {

/// Pixels in memory: four bytes each (sRGB red, green, blue, then alpha), bottom row first.
struct Picture {
    static constexpr int bytesPerPixel = 4;
    static constexpr int maxSize = 8192;  ///< Along either side.

    /// Decodes a PNG or JPEG file; nothing when it is damaged or too large.
    static std::optional<Picture> decode(std::span<const uint8_t> file);
    /// A PNG or JPEG file's size, from its header alone: a picture with no bytes; nothing when the header is damaged
    /// or gives a size too large.
    static std::optional<Picture> readSize(std::span<const uint8_t> file);
    /// The picture as a PNG file, of 24-bit RGB unless alpha is kept.
    std::vector<uint8_t> encodePng(bool keepAlpha = false) const;

    uint8_t* pixel(int x, int y) { return &bytes[(size_t(y) * width + x) * bytesPerPixel]; }
    const uint8_t* pixel(int x, int y) const { return &bytes[(size_t(y) * width + x) * bytesPerPixel]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

}
