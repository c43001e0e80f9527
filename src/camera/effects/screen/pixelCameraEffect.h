#pragma once
#include "camera/effects/screen/cameraEffect.h"

namespace Torvane {

/// Coarsens the picture into square blocks of one colour each.
class pixelCameraEffect : public cameraEffect {
public:
    // Settings
    Ref<Shader> mainShader;
    bool useEffectColor = false;
    Color effectColor = Color::white;
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string colorName = "_TintColor";
    float BlockCount = 128;  ///< Blocks across the picture.

    // State
    Ref<Material> mainMaterial;  ///< Made from `mainShader` on first use, and never saved.
    int blockCountID = -1;  ///< -1 until looked up.
    int blockSizeID = -1;
    int colorID = -1;

    void renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera) override;
};

}
