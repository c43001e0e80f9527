#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class cameraEffectSystem;

/// Gives the picture of a further camera the effect that a `cameraEffectSystem` applies now.
class extraCameraEffectSystem : public ImageEffect {
public:
    Ref<cameraEffectSystem> maincameraEffectSystem;
    Ref<Camera> mainCamera;  ///< The scene's main camera when empty.

    void onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
};

}
