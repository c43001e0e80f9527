/*
 * Translates between templates and their numbers by going through the categories in list order,
 * where the first match wins.
 */
#include "save/scene/elementsOnSceneData.h"

namespace Torvane {

int elementsOnSceneData::getElementScenePrefabIDByName(std::string prefabName) const
{
    for (const auto& category : elementsOnSceneInfoList)
        for (const auto& entry : category->elementOnSceneInfoList) {
            if (!entry->elementPrefab) continue;
            // An instance is named after its template, at times with something added.
            const std::string& templateName = entry->elementPrefab->name();
            // An empty name would be found within any string, so it must be ruled out first. For
            // example, Crate matches an object named Crate (2).
            if (!templateName.empty() && prefabName.find(templateName) != std::string::npos)
                return entry->elementPrefabID;
        }
    return -1;
}

Ref<SceneObject> elementsOnSceneData::getElementScenePrefabById(int prefabID) const
{
    // Lets the -1 of a failed name search be passed straight in.
    if (prefabID < 0) return nullptr;
    for (const auto& category : elementsOnSceneInfoList)
        for (const auto& entry : category->elementOnSceneInfoList)
            if (entry->elementPrefabID == prefabID) return entry->elementPrefab;
    return nullptr;
}

}
