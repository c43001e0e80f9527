/*
 * Transforms shapes from a widget's space and adds them to a draw list, either in screen pixels
 * for the overlay or in world space for a camera. A widget is begun first, which sets its
 * transform, alpha and material. State changes gather here and reach the list only when a texture
 * is set, so that has to come before the shapes, even for plain colour.
 */
#include "platform/ui/graphics/WidgetPainter.h"

#include "platform/rendering/Camera.h"

namespace Torvane {

WidgetPainter::WidgetPainter(DrawList& list, const Mat4& worldToScreen, Rect viewport)
    : list_(list), worldToTarget_(worldToScreen)
{
    state_.clipped = true;
    state_.clip = viewport;
}

WidgetPainter::WidgetPainter(DrawList& list, const Camera& camera, bool depthTest) : list_(list), camera_(&camera)
{
    state_.depthTest = depthTest;
}

void WidgetPainter::setTexture(const Texture* texture)
{
    state_.texture = texture;
    list_.setState(state_);
}

void WidgetPainter::quad(Rect area, Rect uv, Color color)
{
    if (area.isEmpty()) return;
    list_.addQuad(vertex(area, uv, {0, 0}, color), vertex(area, uv, {0, 1}, color), vertex(area, uv, {1, 1}, color),
                  vertex(area, uv, {1, 0}, color));
}

void WidgetPainter::triangle(Rect area, Rect uv, const std::array<Vec2, 3>& points, Color color)
{
    list_.addTriangle(vertex(area, uv, points[0], color), vertex(area, uv, points[1], color),
                      vertex(area, uv, points[2], color));
}

float WidgetPainter::pixelsPerUnit() const
{
    // The length of the transformed up axis. In the overlay that is already in pixels; with a
    // camera it is in world units.
    const float unit = localToTarget_[1].xyz().length();
    if (!camera_) return unit;

    const Vec3 origin = localToTarget_.position();
    // One world unit along the camera's up, so the widget's own tilt does not shorten the measure.
    const Vec3 above = origin + camera_->transform()->up();
    return unit * Math::abs(camera_->worldToScreenPoint(above).y - camera_->worldToScreenPoint(origin).y);
}

bool WidgetPainter::isPixelAligned() const
{
    const Vec2 right = localToTarget_[0].xyz().xy();
    const Vec2 up = localToTarget_[1].xyz().xy();
    // The sum is near zero only for equal scales without rotation. A positive height rules out
    // flipped and flattened widgets, so `snapToRow` can divide by the scale.
    return !camera_ && up.y > 0 && Math::abs(right.x - up.y) + Math::abs(right.y) + Math::abs(up.x) < 1e-3f;
}

float WidgetPainter::snapToRow(float y) const
{
    if (!isPixelAligned()) return y;

    const float scale = localToTarget_[1].y;
    const float origin = localToTarget_.position().y;
    // Rounds on the screen and converts back: with origin 10.3 and scale 2, a height of 1 lands at
    // 12.3, snaps to 12 and returns 0.85.
    return (Math::round(origin + y * scale) - origin) / scale;
}

void WidgetPainter::beginWidget(const Transform& transform, float alpha, const Material* material)
{
    localToTarget_ = worldToTarget_ * transform.localToWorld();
    alpha_ = alpha;
    state_.material = material;
}

void WidgetPainter::endMaskChange()
{
    // Whatever is not a push lowers the depth, so each call needs a `beginMaskChange` before it.
    state_.maskDepth += state_.maskAction == MaskAction::Push ? 1 : -1;
    state_.maskAction = MaskAction::None;
}

DrawVertex WidgetPainter::vertex(Rect area, Rect uv, Vec2 point, Color color) const
{
    const Vec3 position = localToTarget_.transformPoint(Vec3(area.pointAt(point)));
    return {
        .position = camera_ ? position : position.withZ(0),
        .uv = uv.pointAt(point),
        .color = state_.maskAction == MaskAction::None ? color.withAlpha(color.a * alpha_) : Color::white,
    };
}

Rect fitAspect(Rect area, Vec2 pictureSize)
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0) return area;

    // The smaller ratio makes both sides fit: 200 by 100 in a square of 100 is scaled by 0.5 to
    // 100 by 50.
    const Vec2 size = pictureSize * Math::min(area.width / pictureSize.x, area.height / pictureSize.y);
    return {area.center() - size / 2, size};
}

}
