/*
 * Acquires a context, has the shared frame renderer draw the whole screen off screen, then copies
 * that to the window or reads it back.
 */
#include "platform/rendering/Display.h"

#include "platform/rendering/internal/frame/FrameRenderer.h"

namespace Torvane {

void Display::drawToWindow()
{
    constexpr GLuint windowFramebuffer = 0;
    if (!GlContext::acquire()) return;

    Framebuffer& picture = FrameRenderer::get().drawScreen();
    picture.copyTo(windowFramebuffer, picture.area(), picture.area());
}

Picture Display::capture()
{
    return GlContext::acquire() ? FrameRenderer::get().drawScreen().read() : Picture();
}

std::string Display::rendererName()
{
    if (!GlContext::acquire()) return {};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The driver may return null, from which no std::string can be built.
    return name ? name : "";
}

RenderStats Display::stats()
{
    return FrameRenderer::get().screenStats();
}

void Display::releaseContext()
{
    GlContext::release();
}

}
