/*
 * Passes requests on to the frame renderer and Display; without a context, blit leaves the
 * destination as it was.
 */
#include "platform/rendering/Graphics.h"

#include "platform/rendering/Display.h"
#include "platform/rendering/internal/frame/FrameRenderer.h"

namespace Torvane::Graphics {

void blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material)
{
    if (GlContext::acquire()) FrameRenderer::get().blit(*source, *destination, material.get());
}

Picture captureScreen()
{
    return Display::capture();
}

}
