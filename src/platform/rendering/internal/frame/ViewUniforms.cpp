/*
 * Fills the uniform block for one view, and picks the sun that goes into it. The constructor sets
 * the matrix, the eye, the time and the size in pixels; the setters then add sky and fog, shadows,
 * and local lights one at a time. They share viewportSize: setSky writes the exposure to z, and
 * addLight keeps its count of lights in w.
 */
#include "platform/rendering/internal/frame/ViewUniforms.h"

#include "platform/rendering/RenderWorld.h"

namespace Torvane {

namespace {

/// Together with the sky's light, it shows a sunlit surface in about the colour that it was painted.
constexpr float fullSunlight = 1.12f;
constexpr float cloudDriftPerSecond = 0.012f;
/// The share of a spot light's cone that is at full strength.
constexpr float spotCore = 0.6f;

// Decodes sRGB to linear light and drops alpha; 0.5 becomes about 0.214.
Vec3 linear(Color color)
{
    const auto decode = [](float value) {
        return value <= 0.04045f ? value / 12.92f : Math::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.r), decode(color.g), decode(color.b)};
}

}

Sun Sun::ofWorld()
{
    // The comparison is strict, so among equally bright lights the first in the list wins.
    const Light* brightest = nullptr;
    for (const Light* light : RenderWorld::current().lights())
        if (light->kind == Light::Kind::directional && (!brightest || light->intensity > brightest->intensity))
            brightest = light;

    if (!brightest) return {};
    return {brightest->transform()->rotation(), brightest->color, brightest->intensity, brightest->shadowStrength};
}

ViewUniforms::ViewUniforms(const Mat4& viewProjection, Vec3 eyePosition, Vec2 pixels)
    : viewProjection(viewProjection), cameraPosition(eyePosition, Time::now()), viewportSize(pixels.x, pixels.y, 1, 0)
{}

void ViewUniforms::setSky(const Environment& environment, const Sun& sun, bool withFog)
{
    toSun = Vec4(-sun.rotation.forward());
    sunColor = Vec4(linear(sun.color) * (sun.intensity * fullSunlight));
    ambientSky = Vec4(linear(environment.ambientSkyColor) * environment.ambientIntensity);
    ambientGround = Vec4(linear(environment.ambientGroundColor) * environment.ambientIntensity);
    skyZenith = Vec4(linear(environment.zenithColor), environment.cloudCover);
    skyHorizon = Vec4(linear(environment.horizonColor), Time::now() * environment.cloudSpeed * cloudDriftPerSecond);
    fogColor = Vec4(linear(environment.fogColor));
    fogSettings = {environment.fogStart, withFog ? environment.fogDensity : 0, 0, 0};
    viewportSize.z = environment.exposure;
}

void ViewUniforms::setShadows(const ShadowCascades& cascades, const Sun& sun, const QualityPreset& quality)
{
    for (int index = 0; index < cascades.count; ++index) {
        shadowMatrices[index] = cascades.cascades[index].viewProjection;
        shadowTexelSizes[index] = cascades.cascades[index].texelSize;
    }
    // The map size takes w, which leaves x, y and z for the cascades' texel sizes.
    shadowTexelSizes.w = float(quality.shadowMapSize);
    shadowSettings = Vec4(cascades.count, Math::clamp01(sun.shadowStrength),
                          quality.cascadeEnds[quality.cascadeCount - 1], quality.wideShadowFilter);
}

void ViewUniforms::addLight(const Light& light)
{
    float& count = viewportSize.w;
    // Lights past the sixteenth are dropped silently, so the caller has to add the ones that
    // matter most first.
    if (count >= maxLights) return;

    // The cone's strength is cosine * scale + offset, clamped; a point light's is always 1.
    float scale = 0;
    float offset = 1;
    if (light.kind == Light::Kind::spot) {
        const float halfAngle = light.spotAngle / 2 * Math::degToRad;
        // Strength is 1 at the core's edge and 0 at the cone's. A 60 degree spot has cosines 0.951
        // at 18 degrees and 0.866 at 30, so scale is about 11.8 and offset about -10.2. The floor
        // avoids dividing by zero when the angle is 0.
        scale = 1 / Math::max(Math::cos(halfAngle * spotCore) - Math::cos(halfAngle), 1e-5f);
        offset = -Math::cos(halfAngle) * scale;
    }
    // The range goes in as one over its square, so it must not be 0; addLocalLights skips such
    // lights.
    lights[int(count++)] = {
        .position = Vec4(light.transform()->position(), 1 / Math::square(light.range)),
        .color = Vec4(linear(light.color) * light.intensity, offset),
        .direction = Vec4(light.transform()->forward(), scale),
    };
}

}
