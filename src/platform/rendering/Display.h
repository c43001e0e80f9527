#pragma once
#include "platform/rendering/Picture.h"

#include <string>

namespace Torvane {

/// What it took to draw a picture, shadow passes and widgets included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The application's way in to rendering. Everything draws the current world, at the size of the `Screen`.
///
/// Drawing uses the OpenGL ES 3.0 context that is current; with none, an off-screen one is made on first need.
/// A window needs no depth, stencil or multisample buffers of its own.
class Display {
public:
    /// Draws all cameras and the overlay into the window's framebuffer, ready to be swapped.
    static void drawToWindow();
    /// Draws the same off screen and reads it back. Empty, with an error logged, when there is no way to draw.
    static Picture capture();
    /// The driver's name for what draws; empty when there is no way to draw.
    static std::string rendererName();
    /// Of the latest `drawToWindow` or `capture`.
    static RenderStats stats();
    /// Frees all that lives in the context. Call it before destroying the window's context.
    static void releaseContext();
};

}
