#pragma once
#include "platform/gameplay.h"

namespace Torvane {

// What the health bars, damage numbers and attacker arrows share.

/// The player's HUD element of that name, with its canvas registered for the player; missing when there is none.
Ref<Transform> findHudPanel(Ref<SceneObject> player, const std::string& panelName);

/// A copy of a widget at the centre of its parent, at its own size and upright.
Ref<RectTransform> addMarker(Ref<SceneObject> prefab, Ref<Transform> parent);

/// By the marker's canvas group if it is given one, otherwise by switching its object.
void showMarker(SceneObject& marker, Ref<CanvasGroup> group, bool state);

}
