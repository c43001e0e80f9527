/*
 * Finds the HUD panel that tracking widgets hang under, copies their templates into it and
 * switches the copies on and off.
 */
#include "damage/display/hudMarkers.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

Ref<Transform> findHudPanel(Ref<SceneObject> player, const std::string& panelName)
{
    const Ref<SceneObject> panel = TVN_Utils::getHudElementParent(player, panelName);
    if (!panel) return nullptr;

    TVN_Utils::updateCanvasValuesByPlayer(player, nullptr, panel);
    return panel->transform();
}

Ref<RectTransform> addMarker(Ref<SceneObject> prefab, Ref<Transform> parent)
{
    // The template needs a `RectTransform` at its root, as the result is used unchecked.
    const auto marker = instantiate(prefab, {.parent = parent})->getComponent<RectTransform>();
    marker->setLocalScale(Vec3::one);
    marker->resetLocalPose();
    return marker;
}

void showMarker(SceneObject& marker, Ref<CanvasGroup> group, bool state)
{
    // Hiding by alpha leaves the object active, so whoever passes a group must have the object
    // switched on already.
    if (group)
        group->setAlpha(state ? 1 : 0);
    else
        marker.setActive(state);
}

}
