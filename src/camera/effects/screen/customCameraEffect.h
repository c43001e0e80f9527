#pragma once
#include "camera/effects/screen/cameraEffect.h"

namespace Torvane {

/// Draws the picture through a material of the designer's.
class customCameraEffect : public cameraEffect {
public:
    Ref<Material> mainMaterial;

    void renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera) override;
};

}
