/*
 * Builds the panel that stands for an ad: a canvas of its own at the root, a coloured image in it
 * and a centred label on that. The ad's format, position and size are read once, here, so a banner
 * that moves needs a new panel, and LocalAds makes one. The caller gets the root and must destroy
 * it, because loading another scene does not.
 */
#include "platform/services/local/adPlaceholder.h"

#include "platform/ui/ui.h"

namespace Torvane {

namespace {

constexpr Color panelColor{0.1f, 0.12f, 0.16f, 0.95f};
constexpr int inFrontOfEverything = 30'000;

Alignment alignmentOf(AdPosition position)
{
    switch (position) {
    case AdPosition::Top: return Alignment::top;
    case AdPosition::Bottom: return Alignment::bottom;
    case AdPosition::TopLeft: return Alignment::topLeft;
    case AdPosition::TopRight: return Alignment::topRight;
    case AdPosition::BottomLeft: return Alignment::bottomLeft;
    case AdPosition::BottomRight: return Alignment::bottomRight;
    // Leaves the switch for the return below, which also covers a value outside the enumeration.
    case AdPosition::Center: break;
    }
    return Alignment::center;
}

/// In canvas units, about as large as on a phone held sideways.
Vec2 sizeOf(BannerSize size)
{
    switch (size) {
    case BannerSize::standard: return {480, 75};
    case BannerSize::mediumRectangle: return {450, 375};
    case BannerSize::smart: return {1280, 48};
    // Adaptive banners share the final return: as wide as a smart one, but 75 high instead of 48.
    case BannerSize::adaptive: break;
    }
    return {1280, 75};
}

Ref<RectTransform> addFillingChild(std::string name, Ref<SceneObject> parent)
{
    const Ref<RectTransform> child = createObject(std::move(name), parent->transform())->addComponent<RectTransform>();
    child->setAnchors(Anchors::fill());
    // With anchors that fill the parent, a zero size delta adds no margin, so the child follows
    // the parent's size.
    child->setSizeDelta(Vec2::zero);
    return child;
}

}

Ref<SceneObject> createAdPlaceholder(const Ad& ad)
{
    const bool isBanner = ad.format == AdFormat::banner;
    const Ref<SceneObject> root = createObject("Ad Placeholder");
    Scenes::keepAcrossLoads(root);
    root->addComponent<RectTransform>();
    root->addComponent<CanvasScaler>();
    // Banners sort at 30,000 and full-screen ads at 30,001, so a full-screen ad covers a banner
    // that is still shown.
    root->addComponent<Canvas>()->sortingOrder = inFrontOfEverything + (isBanner ? 0 : 1);

    const Ref<RectTransform> panel = addFillingChild("Panel", root);
    panel->object()->addComponent<Image>()->setColor(panelColor);
    if (isBanner) {
        // Replaces the filling anchors with a single point, so the size delta set next is the
        // banner's own size rather than a difference from the parent's.
        panel->setAnchors(Anchors::at(normalizedPoint(alignmentOf(ad.position))));
        panel->setSizeDelta(sizeOf(ad.size));
    }

    const Ref<Text> label = addFillingChild("Label", panel->object())->object()->addComponent<Text>();
    label->alignment = Alignment::center;
    label->setText(fmt::format("Advertisement: {} {}", enumName(ad.format), ad.unitId));
    return root;
}

}
