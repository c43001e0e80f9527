/*
 * Notes a size and leaves the work on the driver's side to `target`, which prepares the render
 * target when somebody draws or reads.
 */
#include "platform/rendering/RenderTexture.h"

#include "platform/rendering/internal/gl/RenderTarget.h"

namespace Torvane {

RenderTexture::RenderTexture() : target_(std::make_unique<RenderTarget>()) {}

// Defined here, where `RenderTarget` is complete; the header only declares it, and `unique_ptr`
// could not delete it there.
RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::create(int width, int height)
{
    const Ref<RenderTexture> texture = Assets::create<RenderTexture>();
    texture->resize(width, height);
    return texture;
}

void RenderTexture::resize(int width, int height)
{
    width_ = Math::clamp(width, 1, Picture::maxSize);
    height_ = Math::clamp(height, 1, Picture::maxSize);
}

Picture RenderTexture::readPixels() const
{
    // The context comes first, since `target` prepares driver objects.
    return GlContext::acquire() ? target().resolved().read() : Picture();
}

RenderTarget& RenderTexture::target(int samples) const
{
    target_->prepare(width_, height_, samples);
    return *target_;
}

void RenderTexture::bind() const
{
    // Not prepared here, which would switch framebuffers in the middle of a pass.
    Framebuffer& drawn = target_->resolved();
    // Unbinds when there is no framebuffer to sample yet.
    glBindTexture(GL_TEXTURE_2D, drawn.exists() ? drawn.colorTexture() : 0);
}

}
