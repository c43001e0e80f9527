#pragma once
#include "platform/rendering/internal/gl/GlContext.h"

namespace Torvane {

/// The sun's depth pictures, a layer for each cascade. It stays bound to its texture unit.
class ShadowMap {
public:
    void prepare(int size, int layers);
    /// Makes the layer the target of drawing, and clears it.
    void beginLayer(int layer);

private:
    GlObject depth_{GlObject::Kind::texture};
    GlObject framebuffer_{GlObject::Kind::framebuffer};
    int size_ = 0;
    int layers_ = 0;
};

}
