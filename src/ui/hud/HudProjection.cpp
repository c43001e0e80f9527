/*
 * Turns a world position into an offset from the middle of the HUD, and puts widgets there or on a
 * frame around the middle. Results of project go to place or placeAtEdge, which both end in
 * placeFromCenter. The canvas kind given at construction sets the units throughout.
 */
#include "ui/hud/HudProjection.h"

#include "camera/rig/playerCamera.h"

namespace Torvane {

HudProjection::HudProjection(Ref<Camera> camera, bool usingScreenSpaceCamera, Vec2 canvasSize)
    : camera_(camera), usingScreenSpaceCamera_(usingScreenSpaceCamera), canvasSize_(canvasSize)
{}

HudProjection::HudProjection(playerCamera& rig, Ref<Camera> camera)
    : HudProjection(camera ? camera : rig.getMainCamera(), rig.isUsingScreenSpaceCamera(), rig.getMainCanvasSizeDelta())
{}

HudProjection::Point HudProjection::project(Vec3 worldPosition) const
{
    const Vec3 viewport = camera_->worldToViewportPoint(worldPosition);
    const Vec3 screen = camera_->viewportToScreenPoint(viewport);
    // Viewport coordinates run from 0 to 1 across the view. On a 1920 by 1080 camera canvas,
    // (0.75, 0.5) becomes (480, 0) from the centre.
    const Vec2 position = usingScreenSpaceCamera_ ? viewport.xy() : screen.xy();
    const Vec2 limit = usingScreenSpaceCamera_ ? Vec2::one : size();
    const bool inFront = viewport.z > 0;
    return {
        .screen = screen,
        .fromCenter = (usingScreenSpaceCamera_ ? Vec2::scale(position, canvasSize_) : position) - size() / 2,
        .inFront = inFront,
        .onScreen = inFront && position.x > 0 && position.x < limit.x && position.y > 0 && position.y < limit.y,
    };
}

void HudProjection::place(RectTransform& widget, const Point& point) const
{
    placeFromCenter(widget, point.fromCenter);
}

void HudProjection::placeAtEdge(RectTransform& widget, const Point& point, float reach) const
{
    // Behind the camera the point itself is mirrored before the centre is taken off it.
    const Vec2 towards = point.screen.z < 0 ? -point.fromCenter - size() : point.fromCenter;
    // With a zero direction both ratios below would be infinite, and their product with it not a
    // number.
    const Vec2 direction = towards == Vec2::zero ? Vec2::down : towards;
    const Vec2 frame = size() / 2 * reach;
    // The smaller ratio wins, so the widget stops at the side it reaches first: in a frame of
    // (768, 432), (1000, 100) is scaled by 0.768 to (768, 76.8).
    const float toSide = direction.x != 0 ? frame.x / Math::abs(direction.x) : Math::infinity;
    const float toTop = direction.y != 0 ? frame.y / Math::abs(direction.y) : Math::infinity;
    placeFromCenter(widget, direction * std::min(toSide, toTop));
}

void HudProjection::placeFromCenter(RectTransform& widget, Vec2 offset) const
{
    if (usingScreenSpaceCamera_)
        widget.setAnchoredPosition(offset);
    else
        widget.setPosition(Vec3(offset + size() / 2));
}

}
