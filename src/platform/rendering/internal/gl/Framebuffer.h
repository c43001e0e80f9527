#pragma once
#include "platform/math/Rect.h"
#include "platform/rendering/Picture.h"
#include "platform/rendering/internal/gl/GlContext.h"

namespace Torvane {

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    /// The pixels whose centres lie inside.
    static PixelRect covering(const Rect& rect)
    {
        const int left = Math::roundToInt(rect.xMin());
        const int bottom = Math::roundToInt(rect.yMin());
        return {left, bottom, Math::roundToInt(rect.xMax()) - left, Math::roundToInt(rect.yMax()) - bottom};
    }
    Rect toRect() const { return Rect(x, y, width, height); }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Something to draw into, with depth and stencil. Its colour is a texture unless it is multisampled.
class Framebuffer {
public:
    /// Makes or remakes the storage when anything differs from what it has.
    void prepare(int width, int height, int samples = 0);
    void bind();
    /// Copies an area's colour to another framebuffer, resolving samples. Leaves the destination bound.
    void copyTo(GLuint destination, const PixelRect& from, const PixelRect& to);
    void copyTo(Framebuffer& destination, const PixelRect& area) { copyTo(destination.name(), area, area); }
    /// Not when multisampled.
    Picture read();

    bool exists() const { return framebuffer_.exists(); }
    GLuint name() { return framebuffer_.name(); }
    GLuint colorTexture() { return colorTexture_.name(); }
    PixelRect area() const { return {0, 0, width_, height_}; }

private:
    void attachColorTexture();
    void attachBuffer(GlObject& buffer, GLenum format, GLenum attachment);

    GlObject framebuffer_{GlObject::Kind::framebuffer};
    GlObject colorTexture_{GlObject::Kind::texture};
    GlObject colorSamples_{GlObject::Kind::renderbuffer};
    GlObject depthAndStencil_{GlObject::Kind::renderbuffer};
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}
