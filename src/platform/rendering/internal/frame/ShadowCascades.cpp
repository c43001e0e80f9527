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
    : count(quality.cascadeCount), sunDirection_(sunRotation.forward())
{
    for (int index = 0; index < count; ++index) {
        const float start = index > 0 ? quality.cascadeEnds[index - 1] : 0;
        const Sphere slice = sphereAroundSlice(eye, start, quality.cascadeEnds[index]);
        cascades[index] = fitCascade(slice, sunRotation, quality.shadowMapSize);
    }
    if (count == 0) return;

    // A surface takes its shadow from whichever map holds it, but only out to the last cascade's end; and a point
    // that far from the camera is no deeper in its view.
    const float shadowEnd = quality.cascadeEnds[count - 1];
    const Vec3 forward = eye.rotation.forward();
    shadedView_ = Frustum(eye.viewProjection());
    shadedView_.setFarPlane(eye.position + forward * shadowEnd, -forward);
    lowestShaded_ = Math::infinity;
    for (const float depth : {0.0f, shadowEnd}) {
        const float scale = eye.projection(3, 3) - eye.projection(3, 2) * depth;
        const Vec3 across = eye.rotation.right() * (scale / eye.projection(0, 0));
        const Vec3 up = eye.rotation.up() * (scale / eye.projection(1, 1));
        const Vec3 middle = eye.position + forward * depth;
        for (const Vec3 corner :
             {middle - across - up, middle - across + up, middle + across - up, middle + across + up})
            lowestShaded_ = Math::min(lowestShaded_, corner.y);
    }
    margin_ = 4 * cascades[count - 1].texelSize;
}

bool ShadowCascades::mayShadeTheView(const Bounds& caster, float lowestReceiver) const
{
    if (count == 0 || !Math::isFinite(lowestReceiver)) return false;

    // The shadow runs from the caster away from the sun, and matters only down to the lowest shaded point. A sun
    // low over the horizon throws it as far as casters are kept.
    float length = casterReach;
    if (sunDirection_.y < 0) {
        const float drop = caster.max().y - Math::max(lowestShaded_, lowestReceiver) + margin_;
        if (drop < 0) return false;
        length = Math::min(drop / -sunDirection_.y, casterReach);
    }
    Bounds shadow = caster;
    shadow.encapsulate(Bounds(caster.center + sunDirection_ * length, caster.size()));
    shadow.expand(2 * margin_);
    return shadedView_.touches(shadow);
}

}
