/*
 * Takes an image through up to three forms: the encoded file, the decoded pixels and the texture
 * on the GPU. Each step waits until it is needed: `pixels` decodes for whoever reads or changes
 * the image, and `bind` uploads. New pixels or sampling settings clear `uploaded_`, so that the
 * next `bind` uploads again. Images that cannot be read become a checkerboard.
 */
#include "platform/rendering/Texture.h"

#include "platform/assets/loading.h"
#include "platform/rendering/internal/gl/GlContext.h"

namespace Torvane {

namespace {

template <class ColorAt> Picture paint(int width, int height, ColorAt colorAt)
{
    // The clamped size governs the loops, so the picture may differ from the size asked for and
    // has at least one pixel.
    Picture picture{Math::clamp(width, 1, Picture::maxSize), Math::clamp(height, 1, Picture::maxSize)};
    picture.bytes.reserve(size_t(picture.width) * picture.height * Picture::bytesPerPixel);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color color = colorAt(x, y);
            // The conversion cuts off the fraction: 0.5 becomes 127.
            for (float channel : {color.r, color.g, color.b, color.a}) picture.bytes.push_back(uint8_t(channel * 255));
        }
    }
    return picture;
}

Picture softDot()
{
    constexpr int size = 64;
    // Half of 63 puts the centre at 31.5, between the middle pixels, so the spot is symmetrical.
    constexpr float radius = (size - 1) / 2.0f;
    return paint(size, size, [](int x, int y) {
        const float distance = Vec2(x - radius, y - radius).length() / radius;
        // Full up to a fifth of the radius, where 0.8 * 1.25 = 1, then fading to nothing at the
        // rim.
        return Color::white.withAlpha(Math::smoothStep(0, 1, (1 - distance) * 1.25f));
    });
}

/// What stands for an image that cannot be read.
Picture checkerboard(int width, int height)
{
    // Squares of 8 pixels: x = 8, y = 0 gives 1 and so magenta, x = 8, y = 8 gives 2 and so black.
    return paint(width, height, [](int x, int y) { return (x / 8 + y / 8) % 2 ? Color::magenta : Color::black; });
}

// The view is good only while the string lives unchanged.
std::span<const uint8_t> bytesOf(const std::string& file)
{
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

std::unique_ptr<Asset> loadTexture(const std::string& path)
{
    // The built-in names are taken before any file is looked for.
    if (path == "white") return std::make_unique<Texture>(paint(1, 1, [](int, int) { return Color::white; }));
    if (path == "dot") return std::make_unique<Texture>(softDot());

    try {
        std::string file = Assets::readFile(path);
        // The size is all that is read here; the file's bytes move into the texture to be decoded
        // later.
        if (const std::optional<Picture> size = Picture::readSize(bytesOf(file)))
            return std::make_unique<Texture>(std::move(file), size->width, size->height);
        Log::fault("The image {} is damaged", path);
    } catch (const Fault& fault) {
        Log::fault(fault.what());
    }
    constexpr int placeholderSize = 32;
    return std::make_unique<Texture>(checkerboard(placeholderSize, placeholderSize));
}

/// Decoding reports a damaged file, which loading alone may not.
void decodeToCheck(Asset& texture)
{
    static_cast<Texture&>(texture).picture();
}

const AssetLoader loader(classOf<Texture>, AssetLoader::Lifetime::world, loadTexture, {}, decodeToCheck);

}

Texture::Texture() : Texture(Picture()) {}

Texture::Texture(Picture picture)
    : picture_(std::move(picture)), gpu_(std::make_unique<GlObject>(GlObject::Kind::texture))
{}

// The picture has its size but no bytes yet, so `width` and `height` answer without decoding.
Texture::Texture(std::string file, int width, int height) : Texture(Picture{.width = width, .height = height})
{
    encoded_ = std::move(file);
}

Texture::~Texture() = default;

Ref<Texture> Texture::create(int width, int height)
{
    return create(paint(width, height, [](int, int) { return Color::white.withAlpha(0); }));
}

Ref<Texture> Texture::create(Picture picture)
{
    const Ref<Texture> texture = Assets::create<Texture>();
    texture->setPicture(std::move(picture));
    // A new texture starts out trilinear and repeating, so both settings are changed here.
    texture->setFilter(Filter::bilinear);
    texture->setWrap(Wrap::clamp);
    return texture;
}

Ref<Texture> Texture::decode(std::span<const uint8_t> file)
{
    std::optional<Picture> picture = Picture::decode(file);
    return picture ? create(std::move(*picture)) : nullptr;
}

void Texture::setFilter(Filter filter)
{
    // The exchange returns the old filter, so setting the same one again causes no upload.
    if (std::exchange(filter_, filter) != filter) uploaded_ = false;
}

void Texture::setWrap(Wrap wrap)
{
    if (std::exchange(wrap_, wrap) != wrap) uploaded_ = false;
}

Picture& Texture::pixels() const
{
    if (encoded_.empty()) return picture_;

    // The header was sound, or there would be no file to decode; a damaged rest keeps the size that it gave.
    std::optional<Picture> decoded = Picture::decode(bytesOf(encoded_));
    // Another size than the header's counts as damage, since callers may already have used the
    // first one.
    if (decoded && decoded->width == picture_.width && decoded->height == picture_.height) {
        picture_ = std::move(*decoded);
    } else {
        Log::fault("The image {} is damaged", assetPath());
        picture_ = checkerboard(picture_.width, picture_.height);
    }
    // The swap frees the memory, which `clear` need not do. An empty string also marks the
    // decoding as done.
    std::string().swap(encoded_);
    return picture_;
}

const Picture& Texture::picture() const
{
    return pixels();
}

void Texture::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    // Otherwise the next read would decode the old file over the new picture.
    std::string().swap(encoded_);
    uploaded_ = false;
}

Color Texture::pixel(int x, int y) const
{
    const Picture& picture = pixels();
    // A default texture has no pixels, and clamping to its size would give an index of -1.
    if (picture.bytes.empty()) return Color::clear;

    const uint8_t* bytes = picture.pixel(Math::clamp(x, 0, picture.width - 1), Math::clamp(y, 0, picture.height - 1));
    return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Texture::setPixels(int x, int y, int width, int height, const uint8_t* rgba)
{
    if (width <= 0 || height <= 0) return;
    // Subtracting avoids the overflow that `x + width` could have. In an image 8 wide, a width of
    // 4 at x = 6 exceeds the 2 that are left. The size is known even before decoding.
    if (x < 0 || y < 0 || width > picture_.width - x || height > picture_.height - y)
        throw Fault("Pixels were set outside the texture " + name());

    // Decoded before the copy, as a later decode would overwrite the new pixels.
    Picture& picture = pixels();
    const size_t rowSize = size_t(width) * Picture::bytesPerPixel;
    for (int row = 0; row < height; ++row) std::copy_n(rgba + row * rowSize, rowSize, picture.pixel(x, y + row));
    uploaded_ = false;
}

void Texture::bind() const
{
    // The flag alone is not enough: if the GL object no longer exists, the picture must be
    // uploaded again.
    const bool upToDate = uploaded_ && gpu_->exists();
    glBindTexture(GL_TEXTURE_2D, gpu_->name());
    if (upToDate) return;

    const Picture& picture = pixels();
    // Rows of four-byte pixels suit OpenGL's default row alignment of 4, whatever the width.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    // Without mipmaps the minifying filter below must not ask for them, or OpenGL would treat the
    // texture as incomplete.
    const bool mipmapped = filter_ == Filter::trilinear && !picture.bytes.empty();
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint filter = filter_ == Filter::point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrap_ == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // These settings belong to the bound texture object and are sent only along with an upload,
    // which is why changing them clears `uploaded_`. Magnifying takes no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    uploaded_ = true;
}

}
