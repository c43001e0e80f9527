#pragma once
#include "platform/rendering/Light.h"
#include "platform/rendering/internal/frame/ShadowCascades.h"

namespace Torvane {

class Environment;

/// The light that casts shadows and shows in the sky.
struct Sun {
    /// The brightest directional light, or the default sun.
    static Sun ofWorld();

    Quat rotation = Quat::euler(44, -38, 0);
    Color color{1, 0.95f, 0.85f};
    float intensity = 1;
    float shadowStrength = 1;
};

/// The uniform block `View`, laid out as in shaders/include/frame.glsl, which says what each lane holds.
struct ViewUniforms {
    static constexpr int maxLights = 16;

    struct LocalLight {
        Vec4 position;
        Vec4 color;
        Vec4 direction;
    };

    /// With no light, fog or shadows so far.
    ViewUniforms(const Mat4& viewProjection, Vec3 eyePosition, Vec2 pixels);

    void setSky(const Environment& environment, const Sun& sun, bool withFog);
    void setShadows(const ShadowCascades& cascades, const Sun& sun, const QualityPreset& quality);
    void addLight(const Light& light);

    Mat4 viewProjection;
    Mat4 clipToDirection;
    Mat4 shadowMatrices[QualityPreset::maxCascades];
    Vec4 shadowTexelSizes;
    Vec4 shadowSettings{0, 0, 1, 0};
    Vec4 cameraPosition;
    Vec4 viewportSize;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 ambientSky;
    Vec4 ambientGround;
    Vec4 skyZenith;
    Vec4 skyHorizon;
    Vec4 fogColor;
    Vec4 fogSettings;
    LocalLight lights[maxLights];
};

}
