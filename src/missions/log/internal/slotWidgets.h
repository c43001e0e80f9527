#pragma once
#include "missions/log/objectiveLogSystem.h"
#include "missions/log/objectiveMenuIconElement.h"
#include "ui/localization/missionLocalizationManager.h"

// What the mission log and the station panel do alike with their widgets.

namespace Torvane::slotWidgets {

inline void setShown(const Ref<SceneObject>& element, bool shown)
{
    if (element) element->setActive(shown);
}

/// A mission's text, translated while the language selector asks for it.
inline void setText(const Ref<Text>& text, std::string_view content)
{
    if (text) text->setText(missionLocalizationManager::translate(content));
}

/// A new slot's widget, made from the template under the list, named for its mission so that scripts and tests find
/// it; the slot takes the markers and labels of its parts.
inline Ref<SceneObject> makeSlotWidget(Ref<SceneObject> slotTemplate, Ref<Transform> list, std::string_view name,
                                       objectiveLogSystem::objectiveSlotInfo& slot)
{
    // Made where the template lies and unrotated, then set at the list's own origin.
    const Ref<SceneObject> widget =
        instantiate(slotTemplate, slotTemplate->transform()->position(), Quat::identity, list);
    widget->setName(std::string(name));
    widget->setActive(true);
    widget->transform()->setLocalScale(Vec3::one);
    widget->transform()->setLocalPosition(Vec3::zero);
    slot.objectiveSlotObject = widget;
    if (const auto parts = widget->getComponent<objectiveMenuIconElement>()) {
        slot.objectiveMenuIconElementManager = parts;
        slot.currentObjectiveIcon = parts->currentObjectiveIcon;
        slot.objectiveCompletePanel = parts->objectiveCompletePanel;
        slot.selectedObjectiveIcon = parts->selectedObjectiveIcon;
        slot.objectiveCompleteText = parts->objectiveCompleteText;
        slot.objectiveAcceptedText = parts->objectiveAcceptedText;
    }
    return widget;
}

}
