/*
 * Walks a canvas's transform tree, once to paint it and once to find which widgets a ray meets.
 * Both walks visit a node before its children and the children in order, so later hits were
 * painted later and the last one lies in front. They share the rules for hidden nodes, while
 * groups and masks act differently in each: painting multiplies alpha and pushes mask shapes, and
 * probing cuts off whole branches.
 */
#include "platform/ui/internal/widgetTree.h"

#include "platform/rendering/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/WidgetPainter.h"

namespace Torvane {
namespace {

template <class T> const T* running(const Transform& node)
{
    const T* component = node.getComponent<T>().get();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

// Looking at the object's own flag is enough, because the walk never goes below an inactive node.
// A disabled nested canvas hides its branch in the same way.
bool isHidden(const Transform& node)
{
    if (!node.object()->activeSelf()) return true;
    const Ref<Canvas> canvas = node.getComponent<Canvas>();
    return canvas && !canvas->enabled();
}

// Push and Pop must draw the same shape around the children. Without a running graphic the shape
// is the mask's full rectangle.
void changeMask(const Mask& mask, const Graphic* shape, MaskAction action, WidgetPainter& painter)
{
    painter.beginWidget(*mask.transform());
    painter.beginMaskChange(action);
    if (shape) {
        shape->paint(painter);
    } else {
        painter.setTexture(nullptr);
        painter.quad(mask.rectTransform()->rect(), WidgetPainter::wholeTexture, Color::white);
    }
    painter.endMaskChange();
}

void paintNode(const Transform& node, float alpha, WidgetPainter& painter)
{
    if (isHidden(node)) return;
    // Nested groups multiply: 0.5 inside 0.5 paints at 0.25. At 0 the branch is left before any
    // mask is pushed, so pushes and pops stay paired.
    if (const auto* group = running<CanvasGroup>(node)) alpha *= group->alpha();
    if (alpha <= 0) return;

    const auto* graphic = running<Graphic>(node);
    const auto* mask = running<Mask>(node);
    // A fully transparent graphic is still painted if it has a material. Hiding a mask's graphic
    // affects only this step, since changeMask uses it as the shape regardless.
    if (graphic && (graphic->color().a > 0 || graphic->material()) && (!mask || mask->showGraphic)) {
        painter.beginWidget(node, alpha, graphic->material().get());
        graphic->paint(painter);
    }

    if (mask) changeMask(*mask, graphic, MaskAction::Push, painter);
    for (const Ref<Transform>& child : node.children()) paintNode(*child, alpha, painter);
    if (mask) changeMask(*mask, graphic, MaskAction::Pop, painter);
}

/// A ray, and whether what lies behind its origin counts, as it does for a widget tilted out of a screen canvas.
struct Probe {
    Ray ray;
    bool bothWays = false;

    std::optional<Vec3> hit(const Widget& widget) const
    {
        const Ref<RectTransform> rectangle = widget.rectTransform();
        const std::optional<Vec2> local = rectangle->intersectPlane(ray);
        if (!local || !rectangle->rect().contains(*local)) return std::nullopt;

        const Vec3 point = rectangle->transformPoint(Vec3(*local));
        // A negative dot product puts the point behind the ray's origin.
        if (!bothWays && Vec3::dot(point - ray.origin, ray.direction) < 0) return std::nullopt;
        return point;
    }
};

void probeNode(const Transform& node, const Probe& probe, std::vector<WidgetHit>& hits)
{
    if (isHidden(node)) return;
    if (const auto* group = running<CanvasGroup>(node); group && !group->blocksRaycasts()) return;
    // Tests the mask's rectangle, not its painted shape. A miss drops the whole branch, the mask's
    // own graphic included.
    if (const auto* mask = running<Mask>(node); mask && !probe.hit(*mask)) return;

    if (const auto* graphic = running<Graphic>(node); graphic && graphic->raycastTarget()) {
        if (const std::optional<Vec3> point = probe.hit(*graphic)) hits.push_back({node.object(), *point});
    }
    for (const Ref<Transform>& child : node.children()) probeNode(*child, probe, hits);
}

}

void paintWidgets(const Canvas& canvas, WidgetPainter& painter)
{
    paintNode(*canvas.transform(), 1, painter);
}

void collectHits(const Canvas& canvas, const Ray& ray, std::vector<WidgetHit>& hits)
{
    probeNode(*canvas.transform(), {ray, canvas.effectiveMode() != Canvas::RenderMode::world}, hits);
}

}
