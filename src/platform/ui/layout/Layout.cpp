/*
 * Runs the steps common to all layouts and leaves sizing, measuring and placing to the derived
 * class. A rebuild collects the active children, sizes them, fits its own rectangle to the result
 * and then places them. Nested texts and layouts are settled through letFitContent during sizing,
 * so a parent measures children whose sizes are already final.
 */
#include "platform/ui/layout/Layout.h"

#include "platform/assets/loading.h"
#include "platform/ui/internal/CanvasSystem.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/Text.h"

namespace Torvane {
namespace {

bool readEvenPadding(const YamlNode& node, void* record)
{
    if (!node.isScalar()) return false;

    const float all = node.toFloat();
    *static_cast<Padding*>(record) = {all, all, all, all};
    return true;
}

const ShortForm evenPadding(typeOf<Padding>, readEvenPadding);

void hangFromTopLeft(RectTransform& child)
{
    // Changing the anchors changes what the size delta means, so the size is read first and
    // written back afterwards.
    const Vec2 size = child.size();
    child.setAnchors({Vec2::up, Vec2::up, child.pivot()});
    child.setSizeDelta(size);
}

}

void Layout::rebuildNow(Ref<Transform> root)
{
    if (!root) return;

    // Children go first, so each level measures finished content. Inactive branches are skipped.
    for (const Ref<Transform>& child : root->children()) {
        if (child->object()->activeSelf()) rebuildNow(child);
    }
    if (const auto rectangle = root.as<RectTransform>()) letFitContent(*rectangle);
}

void Layout::rebuild()
{
    collectChildren();
    sizeChildren(children_, innerArea().size());
    fitToContent();
    // The inner area is read again because fitToContent may have resized the rectangle.
    placeChildren(children_, innerArea());
}

void Layout::onEnable()
{
    CanvasSystem::current().add(this);
}

void Layout::onDisable()
{
    CanvasSystem::current().remove(this);
}

void Layout::placeChild(RectTransform& child, Vec2 topLeft) const
{
    const Vec2 ownTopLeft = rectTransform()->rect().pointAt(Vec2::up);
    // Relies on the anchors set by hangFromTopLeft. A centred pivot puts a 100 by 40 child's
    // corner at (-50, 20), so a place 10 right and 10 down from the parent's corner gives (60,
    // -30).
    child.setAnchoredPosition(topLeft - ownTopLeft - child.rect().pointAt(Vec2::up));
}

Vec2 Layout::alignedTopLeft(Vec2 size, Rect area) const
{
    // Finds the bottom left corner, then goes up by the height. Centred content 40 high in an area
    // of 100 has its top at 30 + 40 = 70.
    return area.min() + (area.size() - size) * normalizedPoint(childAlignment) + Vec2(0, size.y);
}

void Layout::letFitContent(RectTransform& child)
{
    if (const auto text = child.getComponent<Text>()) text->fitToText();
    if (const auto layout = child.getComponent<Layout>(); layout && layout->enabled()) layout->rebuild();
}

void Layout::collectChildren()
{
    children_.clear();
    for (const Ref<Transform>& child : transform()->children()) {
        const auto rectangle = child.as<RectTransform>();
        if (!rectangle || !child->object()->activeSelf()) continue;

        const auto element = child->getComponent<LayoutElement>();
        if (element && element->ignoreLayout) {
            // An ignored child keeps its anchors and position, but its own content is still
            // fitted.
            letFitContent(*rectangle);
        } else {
            hangFromTopLeft(*rectangle);
            children_.push_back(rectangle.get());
        }
    }
}

void Layout::fitToContent()
{
    if (!fitWidth && !fitHeight) return;

    const Vec2 room = innerArea().size();
    // Negative when there is too much room, which shrinks the rectangle. At width 200 with 20 of
    // padding, content of 250 lacks 70 and gives 270.
    const Vec2 missing = contentSize(children_, room) - room;
    rectTransform()->setSize(rectTransform()->size() + missing * Vec2(fitWidth, fitHeight));
}

Rect Layout::innerArea() const
{
    const Rect whole = rectTransform()->rect();
    return Rect::fromMinMax(whole.min() + Vec2(padding.left, padding.bottom),
                            whole.max() - Vec2(padding.right, padding.top));
}

}
