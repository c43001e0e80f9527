#pragma once
#include "platform/rendering/Texture.h"

namespace Torvane {

class RenderTarget;

/// A texture that a camera or a screen pass draws into. Its pixels live in the driver until they are read.
class RenderTexture : public Texture {
public:
    RenderTexture();
    ~RenderTexture() override;

    /// `destroy` it when done.
    static Ref<RenderTexture> create(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    /// What was drawn is lost.
    void resize(int width, int height);

    /// Empty when there is no way to draw.
    Picture readPixels() const;

    /// For the renderer.
    RenderTarget& target(int samples = 0) const;

private:
    friend Reflection;

    void bind() const override;

    STORED int width_ = 256;
    STORED int height_ = 256;
    std::unique_ptr<RenderTarget> target_;
};

}
