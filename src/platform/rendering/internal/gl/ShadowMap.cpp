/*
 * Keeps a depth texture array and directs drawing into one layer at a time. `prepare` must run
 * before `beginLayer`, which uses its texture and size.
 */
#include "platform/rendering/internal/gl/ShadowMap.h"

#include "platform/rendering/internal/gl/ShaderProgram.h"

namespace Torvane {

void ShadowMap::prepare(int size, int layers)
{
    if (depth_.exists() && size == size_ && layers == layers_) return;

    size_ = size;
    layers_ = layers;
    // `glTexStorage3D` fixes a texture's size for good, so another size needs a new texture.
    depth_.reset();
    glActiveTexture(GL_TEXTURE0 + shadowMapUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, depth_.name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT24, size, size, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + scratchUnit);
}

void ShadowMap::beginLayer(int layer)
{
    const GLenum noColor = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depth_.name(), 0, layer);
    glDrawBuffers(1, &noColor);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    // `glClear` obeys the depth mask and the scissor, so both are set before it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}
