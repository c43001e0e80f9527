#include "platform/rendering/Picture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Torvane {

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
