#include "platform/rendering/internal/frame/ShadowCascades.h"

namespace Torvane {

namespace {

/// How far towards the sun casters keep their true depth.
constexpr float casterReach = 200;

struct Sphere {
    Vec3 center;
    float radius = 0;
};

/// From the line of sight to a corner of the view, at that depth.
float halfDiagonal(const Eye& eye, float depth)
{
    const float scale = eye.projection(3, 3) - eye.projection(3, 2) * depth;
    return Vec2(scale / eye.projection(0, 0), scale / eye.projection(1, 1)).length();
}

Sphere sphereAroundSlice(const Eye& eye, float start, float end)
{
    const float length = end - start;
    const float near = halfDiagonal(eye, start);
    const float far = halfDiagonal(eye, end);
    const float offset = Math::min((far * far - near * near) / (2 * length) + length / 2, length);
    const float radius = Vec2(far, length - offset).length();

    // In steps, so that a zooming camera rescales the map seldom.
    return {eye.position + eye.rotation.forward() * (start + offset), Math::ceil(radius * 1.02f)};
}

ShadowCascades::Cascade fitCascade(const Sphere& sphere, Quat sunRotation, int mapSize)
{
    const float radius = sphere.radius;
    const float texelSize = 2 * radius / mapSize;
    const Vec3 center = sunRotation.inverse() * sphere.center;
    const float x = Math::floor(center.x / texelSize) * texelSize;
    const float y = Math::floor(center.y / texelSize) * texelSize;

    const Mat4 projection = Mat4::orthographic(x - radius, x + radius, y - radius, y + radius,
                                               center.z - radius - casterReach, center.z + radius * 1.5f);
    const Mat4 viewProjection = projection * Mat4::view(Vec3::zero, sunRotation);
    Frustum casters(viewProjection);
    casters.removeNearPlane();
    return {viewProjection, casters, texelSize};
}

}

ShadowCascades::ShadowCascades(const Eye& eye, Quat sunRotation, const QualityPreset& quality)
    : count(quality.cascadeCount)
{
    for (int index = 0; index < count; ++index) {
        const float start = index > 0 ? quality.cascadeEnds[index - 1] : 0;
        const Sphere slice = sphereAroundSlice(eye, start, quality.cascadeEnds[index]);
        cascades[index] = fitCascade(slice, sunRotation, quality.shadowMapSize);
    }
}

}
