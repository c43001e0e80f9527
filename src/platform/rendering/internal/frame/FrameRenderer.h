#pragma once
#include "platform/rendering/ImageEffect.h"
#include "platform/rendering/internal/frame/Painter.h"
#include "platform/rendering/internal/gl/RenderTarget.h"
#include "platform/rendering/internal/gl/ShadowMap.h"

namespace Torvane {

/// Draws pictures of the current world: for each camera shadows, opaque things, sky, transparent things and image
/// effects; then the overlay. Shaders light, fog and tone-map in one forward pass, straight into 8-bit sRGB, which
/// suits a phone's tiled memory and lets anti-aliasing average finished colours. A context must be current.
class FrameRenderer {
public:
    static FrameRenderer& get();

    Framebuffer& drawScreen();
    void drawToTexture(const Camera& camera);
    void blit(const Texture& source, RenderTexture& destination, const Material* material);

    RenderStats screenStats() const { return screenStats_; }

private:
    void sortCameras();
    void drawOverlay(Framebuffer& picture);

    // cameraPass.cpp
    void drawCamera(const Camera& camera, RenderTarget& target);
    void drawShadows(const ShadowCascades& cascades);
    void addLocalLights(const Eye& eye, ViewUniforms& view);
    void clearFor(const Camera& camera);
    void drawSteps(bool transparent);
    void applyImageEffects(const Camera& camera, RenderTarget& target, const PixelRect& area);

    Painter painter_;
    RenderQueue queue_;
    ShadowMap shadowMap_;
    RenderTarget screen_;
    RenderTexture effectTextures_[2];
    DrawList overlay_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<const Light*> lightsInView_;
    RenderStats screenStats_;
};

}
