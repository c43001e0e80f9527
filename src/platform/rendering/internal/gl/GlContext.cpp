/*
 * Finds or makes the OpenGL ES context, and ties each object to the context it was made in. A
 * generation number does this: release and process exit raise it, and an object that stored
 * another number counts as gone. acquire has to succeed before a name is asked for, because name()
 * calls the driver without checking.
 */
#include "platform/rendering/internal/gl/GlContext.h"

#include "platform/core.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdlib>

namespace Torvane {

namespace {

unsigned currentGeneration = 1;
bool acquired = false;
// Remembers a failure, so that later calls neither try nor log again until release.
bool unavailable = false;
EGLDisplay offscreenDisplay = EGL_NO_DISPLAY;
EGLContext offscreenContext = EGL_NO_CONTEXT;

bool makeOffscreenContext()
{
    offscreenDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (offscreenDisplay == EGL_NO_DISPLAY || !eglInitialize(offscreenDisplay, nullptr, nullptr)) return false;
    // Has to precede eglCreateContext, which makes a context for whichever API is bound.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    offscreenContext = eglCreateContext(offscreenDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // Current without a surface, so drawing has to go into framebuffer objects.
    return offscreenContext != EGL_NO_CONTEXT &&
           eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreenContext);
}

}

bool GlContext::acquire()
{
    if (acquired || unavailable) return acquired;

    // glGetString returns null when no context is current.
    const bool windowHasContext = glGetString(GL_VERSION) != nullptr;
    if (!windowHasContext && !makeOffscreenContext()) {
        Log::error("Nothing can be drawn: there is no OpenGL ES 3.0 driver that works without a display");
        unavailable = true;
        return false;
    }

    // Assets outlive the driver at exit, and must not call into it then.
    [[maybe_unused]] static const int registered = std::atexit([] { ++currentGeneration; });
    acquired = true;
    return true;
}

void GlContext::release()
{
    // Set only when the context was made here; a window's context is left alone.
    if (offscreenContext != EGL_NO_CONTEXT) {
        eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(offscreenDisplay, offscreenContext);
        offscreenContext = EGL_NO_CONTEXT;
    }
    acquired = false;
    unavailable = false;
    ++currentGeneration;
}

unsigned GlContext::generation()
{
    return currentGeneration;
}

GLuint GlObject::name()
{
    if (exists()) return name_;

    // A stale name is overwritten without being deleted, as it went with its context.
    generation_ = GlContext::generation();
    switch (kind_) {
    case Kind::buffer: glGenBuffers(1, &name_); break;
    case Kind::texture: glGenTextures(1, &name_); break;
    case Kind::framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::vertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::program: name_ = glCreateProgram(); break;
    }
    return name_;
}

void GlObject::reset()
{
    // The name of a lost object must not be deleted, since the new context may have given the same
    // number to another object.
    if (!exists()) return;

    switch (kind_) {
    case Kind::buffer: glDeleteBuffers(1, &name_); break;
    case Kind::texture: glDeleteTextures(1, &name_); break;
    case Kind::framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::vertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::program: glDeleteProgram(name_); break;
    }
    name_ = 0;
}

}
