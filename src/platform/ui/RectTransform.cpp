/*
 * Derives each rectangle's local position from an anchor point in the parent's rectangle plus the
 * anchored position. The setters store a field and place the rectangle again; when its size may
 * have changed, the walk goes on through the children, whose anchor points depend on it. A local
 * position set directly runs the other way and rewrites the anchored position. The size is
 * computed on demand from the parent and `sizeDelta_`.
 */
#include "platform/ui/RectTransform.h"

#include "platform/assets/loading.h"
#include "platform/base/BlockPool.h"
#include "platform/ui/Canvas.h"

namespace Torvane {
namespace {

constexpr std::pair<std::string_view, Anchors> namedAnchors[] = {
    {"topLeft", Anchors::at({0, 1})},          {"top", Anchors::at({0.5f, 1})},
    {"topRight", Anchors::at({1, 1})},         {"left", Anchors::at({0, 0.5f})},
    {"center", Anchors::at({0.5f, 0.5f})},     {"right", Anchors::at({1, 0.5f})},
    {"bottomLeft", Anchors::at({0, 0})},       {"bottom", Anchors::at({0.5f, 0})},
    {"bottomRight", Anchors::at({1, 0})},      {"fill", Anchors::fill()},
    {"topEdge", {{0, 1}, {1, 1}, {0.5f, 1}}},  {"bottomEdge", {{0, 0}, {1, 0}, {0.5f, 0}}},
    {"leftEdge", {{0, 0}, {0, 1}, {0, 0.5f}}}, {"rightEdge", {{1, 0}, {1, 1}, {1, 0.5f}}},
    {"middleRow", {{0, 0.5f}, {1, 0.5f}}},     {"middleColumn", {{0.5f, 0}, {0.5f, 1}}},
};

bool readNamedAnchors(const YamlNode& node, void* record)
{
    if (!node.isScalar()) return false;
    for (const auto& [name, anchors] : namedAnchors) {
        if (name != node.text()) continue;
        *static_cast<Anchors*>(record) = anchors;
        return true;
    }
    node.fail(fmt::format("unknown anchors \"{}\"; docs/widgets.md lists the names", node.text()));
}

const ShortForm anchorNames(typeOf<Anchors>, readNamedAnchors);

// A parent that is not a rectangle yields a default `Rect`, so the callers need no check of their
// own.
Rect rectOf(Ref<Transform> transform)
{
    const auto rectangle = transform.as<RectTransform>();
    return rectangle ? rectangle->rect() : Rect();
}

}

void RectTransform::setAnchoredPosition(Vec2 position)
{
    if (position == anchoredPosition_ || !accepts(position.isFinite())) return;
    anchoredPosition_ = position;
    // Children are placed relative to this pivot and the size stays the same, so they need no new
    // placement.
    place();
}

void RectTransform::setSizeDelta(Vec2 sizeDelta)
{
    if (sizeDelta == sizeDelta_ || !accepts(sizeDelta.isFinite())) return;
    sizeDelta_ = sizeDelta;
    placeWithChildren();
}

void RectTransform::setAnchors(const Anchors& anchors)
{
    if (anchors.min == anchors_.min && anchors.max == anchors_.max && anchors.pivot == anchors_.pivot) return;
    // An infinity or NaN in any of the three carries into the sum, so one test covers them all.
    if (!accepts((anchors.min + anchors.max + anchors.pivot).isFinite())) return;
    anchors_ = anchors;
    placeWithChildren();
}

Vec2 RectTransform::size() const
{
    // In a parent 800 wide, anchors from 0 to 1 with a delta of -40 give a width of 760.
    return stretch() + sizeDelta_;
}

Rect RectTransform::rect() const
{
    const Vec2 extent = size();
    // A 100 by 40 rectangle with its pivot at (0.5, 1) spans -50 to 50 across and -40 to 0
    // upwards.
    return {-extent * anchors_.pivot, extent};
}

std::array<Vec3, 4> RectTransform::worldCorners() const
{
    const Rect area = rect();
    const auto corner = [&](float x, float y) { return transformPoint(Vec3(area.pointAt({x, y}))); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 RectTransform::screenCenter() const
{
    const Vec3 center = transformPoint(Vec3(rect().center()));
    const Ref<Canvas> canvas = Canvas::rootOf(this);
    return canvas ? canvas->worldToScreen(center) : center.xy();
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const
{
    const std::optional<Vec2> point = screenToLocal(screenPoint);
    return point && rect().contains(*point);
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screenPoint) const
{
    const Ref<Canvas> canvas = Canvas::rootOf(this);
    const std::optional<Ray> ray = canvas ? canvas->rayThrough(screenPoint) : std::nullopt;
    return ray ? intersectPlane(*ray) : std::nullopt;
}

std::optional<Vec2> RectTransform::intersectPlane(const Ray& worldRay) const
{
    const float approach = Vec3::dot(worldRay.direction, forward());
    const Vec3 scale = worldScale();
    // A ray almost parallel to the plane would divide by nearly zero, and a scale of zero on x or
    // y cannot be inverted.
    if (Math::abs(approach) < 1e-5f || scale.x == 0 || scale.y == 0) return std::nullopt;

    const float distance = Vec3::dot(position() - worldRay.origin, forward()) / approach;
    return inverseTransformPoint(worldRay.pointAt(distance)).xy();
}

// Fields written directly bypass the setters, and any of them may have changed, so the children
// are placed too.
void RectTransform::afterFieldWritten()
{
    Transform::afterFieldWritten();
    placeWithChildren();
}

void RectTransform::onCreate()
{
    placeWithChildren();
}

void RectTransform::afterLocalPositionSet()
{
    // The inverse of the sum in `place`: an anchor point at x 400 and a local x of 450 store 50.
    // Without it the next placement would undo the move.
    anchoredPosition_ = localPosition().xy() - anchorPoint();
}

void RectTransform::afterParentSet(Keep keep, Ref<Transform> formerParent)
{
    if (keep == Keep::worldPose) {
        // The new parent is already in effect here, so the former stretch is worked out by hand.
        // Moving from a parent 800 wide to one 500 wide with full stretch turns a delta of -40
        // into 260, and the width stays 760.
        const Vec2 formerStretch = rectOf(formerParent).size() * (anchors_.max - anchors_.min);
        sizeDelta_ += formerStretch - stretch();
        // Has to precede the placement below, which would otherwise apply the old offset to the
        // new parent's anchor point.
        afterLocalPositionSet();
    }
    placeWithChildren();
}

Rect RectTransform::parentRect() const
{
    return rectOf(parent());
}

Vec2 RectTransform::stretch() const
{
    const Vec2 span = anchors_.max - anchors_.min;
    return span == Vec2::zero ? Vec2::zero : parentRect().size() * span;
}

Vec2 RectTransform::anchorPoint() const
{
    // The pivot picks the point between the two anchors: 0.25 and 0.75 with a pivot of 1 give 0.75
    // of the parent.
    return parentRect().pointAt(anchors_.min + (anchors_.max - anchors_.min) * anchors_.pivot);
}

void RectTransform::place()
{
    const Vec3 wanted(anchorPoint() + anchoredPosition_, localPosition().z);
    // Depth is no part of the layout, so z is carried over.
    if (!wanted.equalsExactly(localPosition())) placeLocally(wanted);
}

void RectTransform::placeWithChildren()
{
    place();
    for (const Ref<Transform>& child : children()) {
        // A plain child ends the walk, because rectangles below it measure against that child and
        // not against this one.
        if (const auto rectangle = child.as<RectTransform>()) rectangle->placeWithChildren();
    }
}

}
