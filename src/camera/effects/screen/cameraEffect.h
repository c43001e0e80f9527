#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of a full-screen filter that a `cameraEffectSystem` applies to its camera's picture.
class cameraEffect : public Component {
public:
    bool useRenderEffect = true;  ///< Off: the system leaves the picture as it is.

    /// Fills `destination` from `source`, as seen by `camera`.
    virtual void renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera) {}
};

}
