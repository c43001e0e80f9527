/*
 * Looks up named shortcuts to the parts of a character and resolves one to its scene object. A
 * search leaves names in the component's result list, and a name is turned into an object through
 * its index in the shortcut list.
 */
#include "character/builders/selectObjectManager.h"

namespace Torvane {

void selectObjectManager::showObjectsBySearchName()
{
    // An empty search text leaves the earlier results and the active flag as they were.
    if (objectSearcherName.empty()) return;

    objectSearchResultList.clear();
    searchObjectsActive = true;

    const std::string wanted = Strings::lower(objectSearcherName);
    const auto matches = [&](const std::string& text) { return Strings::contains(Strings::lower(text), wanted); };

    for (const auto& entry : objectToSelectInfoList) {
        if (entry->Name.empty()) continue;
        // Extra tags count only if the entry opts in, and entries sharing a name give one result.
        if (matches(entry->Name) || (entry->useMoreNameTagsToSearch && entry->moreNameTagsToSearchList.any(matches)))
            objectSearchResultList.addOnce(entry->Name);
    }
}

void selectObjectManager::clearObjectsSearcResultList()
{
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

Ref<SceneObject> selectObjectManager::selectObjectByName(std::string_view objectName) const
{
    return selectObjectByIndex(objectToSelectInfoList.indexOfName(objectName));
}

Ref<SceneObject> selectObjectManager::selectObjectByIndex(int index) const
{
    if (!objectToSelectInfoList.hasIndex(index)) return nullptr;

    const objectToSelectInfo& entry = *objectToSelectInfoList[index];
    // A component shortcut yields null even when it has an object set.
    return entry.useComponentSelection ? nullptr : entry.objectToSelect;
}

}
