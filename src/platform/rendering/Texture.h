#pragma once
#include "platform/core.h"
#include "platform/rendering/Picture.h"

namespace Torvane {

class GlObject;

/// An image for materials and widgets: a PNG or JPEG file, or the built-in "white" or "dot" (a soft round spot).
class Texture : public Asset {
public:
    enum class Filter { point, bilinear, trilinear };
    enum class Wrap { repeat, clamp };

    Texture();
    explicit Texture(Picture picture);
    /// A file whose size is read from its header, and whose pixels are decoded only once something draws or reads
    /// them: a run that draws nothing never pays for them.
    Texture(std::string file, int width, int height);
    ~Texture() override;

    // Made at run time, clamped and bilinear; `destroy` it when done.

    /// Transparent white.
    static Ref<Texture> create(int width, int height);
    static Ref<Texture> create(Picture picture);
    /// From the bytes of a PNG or JPEG file; missing when they are damaged.
    static Ref<Texture> decode(std::span<const uint8_t> file);

    virtual int width() const { return picture_.width; }
    virtual int height() const { return picture_.height; }
    Vec2 size() const { return Vec2(width(), height()); }

    void setFilter(Filter filter);
    void setWrap(Wrap wrap);

    /// Decodes the file first, if that is still to do.
    const Picture& picture() const;
    void setPicture(Picture picture);
    /// From the bottom left, clamped to the image.
    Color pixel(int x, int y) const;
    /// Replaces an area, which must lie inside the image, with four bytes a pixel, bottom row first.
    void setPixels(int x, int y, int width, int height, const uint8_t* rgba);

private:
    friend class Painter;

    /// To the active texture unit, uploading it first if need be.
    virtual void bind() const;

    /// The pixels, decoded from `encoded_` the first time that they are wanted.
    Picture& pixels() const;

    mutable Picture picture_;
    mutable std::string encoded_;
    Filter filter_ = Filter::trilinear;
    Wrap wrap_ = Wrap::repeat;
    std::unique_ptr<GlObject> gpu_;
    mutable bool uploaded_ = false;
};

}
