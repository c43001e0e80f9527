/*
 * Converts between world, viewport and screen positions for a camera, and has its picture drawn.
 * The pixel rectangle gives the aspect, the aspect shapes the projection, and the projection or
 * its inverse serves the point conversions, so a change of target or viewport affects them all. An
 * enabled camera is listed in the current `RenderWorld`, which is where `main` searches.
 */
#include "platform/rendering/Camera.h"

#include "platform/input/Screen.h"
#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/frame/FrameRenderer.h"

namespace Torvane {

Ref<Camera> Camera::main()
{
    for (Camera* camera : RenderWorld::current().cameras())
        if (camera->hasTag("MainCamera")) return camera;
    return nullptr;
}

Rect Camera::pixelRect() const
{
    const Vec2 whole = targetTexture ? targetTexture->size() : Screen::size();
    // Rounds the edges rather than the size, so that adjoining viewports leave no gap: thirds of
    // 100 pixels have edges at 33 and 67 and widths of 33, 34 and 33.
    const auto toPixels = [&](Vec2 corner) {
        return Vec2(Math::round(Math::clamp01(corner.x) * whole.x), Math::round(Math::clamp01(corner.y) * whole.y));
    };
    return Rect::fromMinMax(toPixels(viewport.min()), toPixels(viewport.max()));
}

float Camera::aspect() const
{
    const Rect pixels = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return pixels.isEmpty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::viewMatrix() const
{
    return Mat4::view(transform()->position(), transform()->rotation());
}

Mat4 Camera::projectionMatrix() const
{
    constexpr float tiny = 1e-3f;
    if (customProjection_) return *customProjection_;

    // A perspective needs a near plane in front of the eye; an orthographic view may start at or
    // behind it.
    const float near = orthographic ? nearPlane : Math::max(nearPlane, tiny);
    const float far = Math::max(farPlane, near + tiny);
    if (!orthographic) return Mat4::perspective(Math::clamp(fieldOfView, tiny, 179), aspect(), near, far);

    const float halfHeight = Math::max(orthographicSize, tiny);
    const float halfWidth = halfHeight * aspect();
    return Mat4::orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const
{
    const Vec3 local = transform()->inverseTransformDirection(world - transform()->position());
    // Local z grows forwards, whereas the projection looks along negative z.
    const Vec4 clip = projectionMatrix() * Vec4(local.x, local.y, -local.z, 1);
    // Such a point lies in the plane of the eye and has no place in the picture; only its depth is
    // of use.
    if (Math::abs(clip.w) < 1e-7f) return {0, 0, local.z};
    return {clip.x / clip.w / 2 + 0.5f, clip.y / clip.w / 2 + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const
{
    const auto [near, farther] = lineOfSight(point.xy());
    // Picks the point at depth `point.z`, which may lie outside the two samples: with depths 1 and
    // 4, a wanted 10 gives the factor 3.
    const Vec3 local = Vec3::lerpUnclamped(near, farther, (point.z - near.z) / (farther.z - near.z));
    return transform()->position() + transform()->transformDirection(local);
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const
{
    const Rect pixels = pixelRect();
    return Vec3::unscale(screen - Vec3(pixels.position()), Vec3(pixels.size(), 1));
}

Vec3 Camera::viewportToScreenPoint(Vec3 point) const
{
    return Vec3(pixelRect().pointAt(point.xy()), point.z);
}

Ray Camera::viewportPointToRay(Vec2 point) const
{
    const auto [near, farther] = lineOfSight(point);
    const Transform& pose = *transform();
    return {pose.position() + pose.transformDirection(near), pose.transformDirection(farther - near)};
}

void Camera::render()
{
    // Without a target texture this does nothing.
    if (targetTexture && GlContext::acquire()) FrameRenderer::get().drawToTexture(*this);
}

Picture Camera::capture(int width, int height)
{
    RenderTexture photo;
    photo.resize(width, height);

    const Ref<RenderTexture> usualTarget = std::exchange(targetTexture, &photo);
    // The photo is filled whole, and its own width and height set the aspect.
    const Rect usualViewport = std::exchange(viewport, {0, 0, 1, 1});
    render();
    // Put back before `photo` goes out of scope, as the camera must not keep referring to it.
    targetTexture = usualTarget;
    viewport = usualViewport;
    return photo.readPixels();
}

void Camera::onEnable()
{
    RenderWorld::current().add(*this);
}

void Camera::onDisable()
{
    RenderWorld::current().remove(*this);
}

// Both points are relative to the camera, with z growing forwards; the first lies on the near
// plane.
std::array<Vec3, 2> Camera::lineOfSight(Vec2 point) const
{
    const Mat4 inverse = projectionMatrix().inverse();
    const auto unproject = [&](float clipDepth) {
        const Vec3 eye = inverse.projectPoint({point.x * 2 - 1, point.y * 2 - 1, clipDepth});
        return eye.withZ(-eye.z);
    };
    // Not the far plane, where floats have no precision left.
    return {unproject(-1), unproject(0.5f)};
}

}
