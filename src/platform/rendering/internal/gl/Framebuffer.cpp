/*
 * Keeps a framebuffer with colour, depth and stencil, and copies or reads its pixels. prepare has
 * to come first, as it sets the size and sample count that the attach functions and read rely on.
 * The storage belongs to the current context, so after a context is lost the next prepare builds
 * it anew even at the same size.
 */
#include "platform/rendering/internal/gl/Framebuffer.h"

#include <algorithm>

namespace Torvane {

void Framebuffer::prepare(int width, int height, int samples)
{
    // A size of 0 becomes 1, as an empty attachment would leave the framebuffer incomplete.
    // Clamping before the comparison keeps an oversized request from rebuilding the storage on
    // each call.
    width = std::clamp(width, 1, Picture::maxSize);
    height = std::clamp(height, 1, Picture::maxSize);
    if (exists() && width == width_ && height == height_ && samples == samples_) return;

    width_ = width;
    height_ = height;
    samples_ = samples;
    // Both go, since just one is made again below; the other would hold on to its memory after a
    // change of sample count.
    colorTexture_.reset();
    colorSamples_.reset();

    bind();
    if (samples > 1)
        attachBuffer(colorSamples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    else
        attachColorTexture();
    attachBuffer(depthAndStencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    const GLfloat transparent[4] = {};
    // The scissor test limits clears too, and would leave part of the new storage undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, transparent);
}

void Framebuffer::bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, name());
}

void Framebuffer::copyTo(GLuint destination, const PixelRect& from, const PixelRect& to)
{
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // When samples are resolved, OpenGL ES requires both rectangles to be the same.
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

Picture Framebuffer::read()
{
    Picture picture{width_, height_, std::vector<uint8_t>(size_t(width_) * height_ * Picture::bytesPerPixel)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

void Framebuffer::attachColorTexture()
{
    glBindTexture(GL_TEXTURE_2D, colorTexture_.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_.name(), 0);
}

void Framebuffer::attachBuffer(GlObject& buffer, GLenum format, GLenum attachment)
{
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With a driver limit of 4, a request for 8 gets 4, while samples_ keeps the 8 that prepare
    // compares with.
    const int samples = samples_ > 1 ? std::min(samples_, maxSamples) : 0;

    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

}
