/*
 * Switches listed elements by name, recording the new state, setting the object's activity and
 * then firing the matching event. Switching all of them goes through the same by-name path, so the
 * manager's enabled flag governs both. The search only fills a list of names and switches nothing.
 */
#include "ui/hud/TVNUIManager.h"

namespace Torvane {

void TVNUIManager::enableOrDisableUIElement(std::string objectName, bool state)
{
    if (!managerEnabled) return;

    const auto element = UIElementInfoList.findByName(objectName);
    if (!element) return;

    element->elementActive = state;
    // The object is optional: an element without one still records its state and fires its event.
    if (element->UIGameObject) element->UIGameObject->setActive(state);
    (state ? element->eventToEnableUIGameObject : element->envetToDisableUIGameObject)();
}

void TVNUIManager::enableOrDisableAllUIElement(bool state)
{
    for (const auto& element : UIElementInfoList) enableOrDisableUIElement(element->Name, state);
}

void TVNUIManager::showObjectsBySearchName()
{
    const std::string wanted = Strings::lower(objectSearcherName);
    // Both sides are lowered, so "map" finds "MiniMap".
    const auto matches = [&](const std::string& word) { return Strings::contains(Strings::lower(word), wanted); };

    objectSearchResultList.clear();
    searchObjectsActive = true;
    for (const auto& element : UIElementInfoList)
        if (matches(element->Name) ||
            (element->useMoreNameTagsToSearch && element->moreNameTagsToSearchList.any(matches)))
            objectSearchResultList.addOnce(element->Name);
}

void TVNUIManager::clearObjectsSearcResultList()
{
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

}
