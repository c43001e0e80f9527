#pragma once

#include <GLES3/gl3.h>

namespace Torvane {

/// The one OpenGL ES context that rendering uses: the window's, or an off-screen one of its own.
class GlContext {
public:
    /// Makes sure that a context is current. False, with one error logged, when none can be had.
    static bool acquire();
    /// Disowns every object of the context, and destroys it if it is the off-screen one.
    static void release();
    /// Changes with each release; objects of an earlier generation no longer exist.
    static unsigned generation();
};

/// Owns one named object of the context. It is made on first use, and again after the context was lost.
class GlObject {
public:
    enum class Kind { buffer, texture, framebuffer, renderbuffer, vertexArray, program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { reset(); }

    bool exists() const { return name_ != 0 && generation_ == GlContext::generation(); }
    GLuint name();
    void reset();

private:
    Kind kind_;
    GLuint name_ = 0;
    unsigned generation_ = 0;
};

}
