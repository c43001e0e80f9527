#pragma once
#include "camera/effects/screen/cameraEffect.h"

namespace Torvane {

/// Rebuilds the picture as a mosaic of tiles taken from a sprite sheet, one block of the screen per tile.
class solidCameraEffect : public cameraEffect {
public:
    // Settings
    Ref<Shader> mainShader;
    Color regularColor = Color::white;
    bool useEffectColor = false;
    Color effectColor = Color::white;
    Ref<Texture> mainTexture;  ///< The sheet; its height is the size of a tile on the screen, in pixels.
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string tintColorName = "_TintColor";
    std::string sprTexName = "_SprTex";
    std::string colorName = "_Color";

    // State
    Ref<Material> mainMaterial;  ///< Made from `mainShader` on first use, and never saved.
    int blockCountID = -1;  ///< -1 until looked up.
    int blockSizeID = -1;
    int tintColorID = -1;
    int sprTexID = -1;
    int colorID = -1;

    void renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera) override;
};

}
