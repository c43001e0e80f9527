#pragma once
#include "platform/rendering/internal/gl/Framebuffer.h"

namespace Torvane {

/// What cameras draw into: a multisampled framebuffer when anti-aliasing, and the plain one that it resolves to.
class RenderTarget {
public:
    void prepare(int width, int height, int samples)
    {
        multisampled_ = samples > 1;
        if (multisampled_) samples_.prepare(width, height, samples);
        resolved_.prepare(width, height);
    }

    Framebuffer& drawable() { return multisampled_ ? samples_ : resolved_; }
    /// What `resolve` last left.
    Framebuffer& resolved() { return resolved_; }
    /// Brings the plain framebuffer up to date with what was drawn.
    Framebuffer& resolve()
    {
        if (multisampled_) samples_.copyTo(resolved_, resolved_.area());
        return resolved_;
    }

private:
    Framebuffer samples_;
    Framebuffer resolved_;
    bool multisampled_ = false;
};

}
