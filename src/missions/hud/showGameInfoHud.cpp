/*
 * Looks up HUD widgets by the name of their group and their own name, walking the lists in order.
 * The element searches also leave the group and element they last looked at in the two current
 * fields, whether or not they found a match. getHudElementParent can create a group's parent
 * object on demand.
 */
#include "missions/hud/showGameInfoHud.h"

namespace Torvane {

namespace {

void spawnGroupParent(showGameInfoHud::hudElementInfo& group)
{
    // A null parent leaves the new object without one, even if panelMainParent is filled in.
    const Ref<Transform> parent = group.setPanelMainParent ? group.panelMainParent : nullptr;
    group.hudParent = instantiate(group.panelPrefabToSpawn, {.parent = parent});
    group.hudParent->setName(group.name);
    group.hudParent->setActive(true);
}

}

Ref<SceneObject> showGameInfoHud::getHudElement(std::string_view parentName, std::string_view elementName)
{
    for (const auto& group : hudElements) {
        currentHudElementInfo = group;
        if (group->name != parentName) continue;
        for (const auto& element : group->rectTransformList) {
            currentRectTransformInfo = element;
            // The first element of the name answers, even one without its rectangle.
            if (element->name == elementName)
                return element->rectTransform ? element->rectTransform->object() : Ref<SceneObject>();
        }
    }
    return nullptr;
}

List<Ref<SceneObject>> showGameInfoHud::getHudElements(std::string_view parentName,
                                                       const List<std::string>& elementNames)
{
    List<Ref<SceneObject>> found;
    for (const auto& group : hudElements) {
        currentHudElementInfo = group;
        // Groups may share a name: the search goes on through all of them, and the result can be
        // shorter or longer than the list of names.
        if (group->name != parentName) continue;
        for (const auto& element : group->rectTransformList) {
            currentRectTransformInfo = element;
            if (elementNames.contains(element->name) && element->rectTransform)
                found.add(element->rectTransform->object());
        }
    }
    return found;
}

Ref<SceneObject> showGameInfoHud::getHudElementParent(std::string_view parentName)
{
    // Only the first group of the name counts here.
    const auto group = hudElements.find([&](const auto& entry) { return entry->name == parentName; });
    if (!group) return nullptr;

    // The spawned object is stored in hudParent, so later calls return it instead of making
    // another.
    if (!group->hudParent && group->spawnPanelPrefab && group->panelPrefabToSpawn) spawnGroupParent(*group);
    return group->hudParent;
}

}
