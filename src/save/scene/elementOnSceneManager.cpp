/*
 * Keeps the list of a scene's elements and numbers them from one shared counter, currentElementID.
 * Placed elements are numbered at design time; those made during play get theirs when they
 * register, or at the latest when checkForInstantiatedElementsOnSceneOnSave sweeps the scene.
 * Look-ups go through the list by element number and scene number together, and fill it from the
 * scene when it is empty. Templates are numbered separately, by their position in
 * mainElementsOnSceneData, and elements are tied to them by object name.
 */
#include "save/scene/elementOnSceneManager.h"

#include "save/scene/elementOnScene.h"
#include "save/scene/elementsOnSceneData.h"

namespace Torvane {

List<Ref<elementOnScene>> elementOnSceneManager::elementsInScene() const
{
    return findAllInScene<elementOnScene>(findDisabledElementsOnSceneGameObjects ? Inactive::include : Inactive::skip);
}

// Raises the counter before returning it. After three placed elements were numbered 0 to 2 the
// counter stands at 3, so the first call returns 4.
int elementOnSceneManager::nextElementID()
{
    return ++currentElementID;
}

// Registration

void elementOnSceneManager::setNewInstantiatedElementOnSceneManagerIngame(Ref<elementOnScene> newElement)
{
    // An element with saving switched off is left out entirely: it gets no number and is not
    // listed.
    if (!newElement || !newElement->saveElementEnabled) return;
    newElement->elementID = nextElementID();
    newElement->elementActiveState = true;
    newElement->saveElementEnabled = true;
    newElement->useElementPrefabID = true;
    newElement->elementScene = elementsScene;
    elementOnSceneList.add(newElement);
}

// Unlike the other ways of registering, this one switches saving on for the element and looks up
// its template by the object's name.
void elementOnSceneManager::setNewInstantiatedElementOnSceneManagerIngameWithInfo(Ref<elementOnScene> newElement)
{
    if (!newElement) return;
    newElement->elementID = nextElementID();
    newElement->saveElementEnabled = true;
    newElement->elementActiveState = true;
    newElement->elementScene = elementsScene;
    if (useElementsOnSceneData && mainElementsOnSceneData) {
        const int prefabID = mainElementsOnSceneData->getElementScenePrefabIDByName(newElement->object()->name());
        // Without a match the element keeps its template number and flag as they were, yet is
        // still listed below.
        if (prefabID >= 0) {
            newElement->elementPrefabID = prefabID;
            newElement->useElementPrefabID = true;
        }
    }
    elementOnSceneList.add(newElement);
}

// Sets only the number and the scene; the active state and the template fields stay as the caller
// left them.
void elementOnSceneManager::addNewElementOnScene(Ref<elementOnScene> newElement)
{
    if (!newElement || !newElement->saveElementEnabled) return;
    newElement->elementID = nextElementID();
    newElement->elementScene = elementsScene;
    elementOnSceneList.add(newElement);
}

void elementOnSceneManager::addSingleElementOnSceneToManager(Ref<elementOnScene> newElement)
{
    // An element already listed keeps its number, so calling this again for it changes nothing.
    if (!newElement || elementOnSceneList.contains(newElement)) return;
    newElement->elementActiveState = newElement->object()->activeSelf();
    // Takes the counter's present value and then raises it, as the design-time numbering does:
    // with the counter at 3 the element becomes 3 and the counter 4.
    newElement->elementID = currentElementID++;
    newElement->objectOriginallyOnScene = true;
    newElement->elementScene = elementsScene;
    elementOnSceneList.add(newElement);
}

void elementOnSceneManager::removeElementFromSceneList(Ref<elementOnScene> elementToRemove)
{
    elementOnSceneList.remove(elementToRemove);
}

void elementOnSceneManager::setTemporalElementActiveState(int elementID, int elementScene, bool state)
{
    auto entry = makeShared<temporalElementOnSceneInfo>();
    entry->elementID = elementID;
    entry->elementScene = elementScene;
    entry->elementActiveState = state;
    entry->useElementPrefabID = true;
    // Entries are appended without a search for an earlier one, so two calls for the same element
    // leave two entries.
    temporalElementOnSceneInfoList.add(entry);
}

// Look-ups

Ref<elementOnScene> elementOnSceneManager::getElementOnSceneInfo(int elementID, int elementScene)
{
    // Only an empty list is filled here. Once it holds anything, an element missing from it is not
    // searched for in the scene.
    if (elementOnSceneList.empty()) getAllElementsOnSceneOnLevel();
    return elementOnSceneList.find([&](const Ref<elementOnScene>& element) {
        // Empty references are passed over, and an element whose saving is switched off counts as
        // not found even when both numbers match.
        return element && element->saveElementEnabled && element->elementID == elementID &&
               element->elementScene == elementScene;
    });
}

// Builds the list anew from the scene and leaves the numbers alone. Inactive objects drop out of
// it unless findDisabledElementsOnSceneGameObjects is set, even if they had registered before.
void elementOnSceneManager::getAllElementsOnSceneOnLevel()
{
    elementOnSceneList.clear();
    for (const Ref<elementOnScene>& element : elementsInScene()) elementOnSceneList.addOnce(element);
}

// Expects the list to hold the placed elements already: whatever the scene has and the list lacks
// is taken for an element made during play and gets a new number.
void elementOnSceneManager::checkForInstantiatedElementsOnSceneOnSave()
{
    elementOnSceneList.removeIf([](const Ref<elementOnScene>& element) { return !element; });
    for (const Ref<elementOnScene>& element : elementsInScene())
        if (!elementOnSceneList.contains(element)) setNewInstantiatedElementOnSceneManagerIngameWithInfo(element);
}

bool elementOnSceneManager::isStatsLoadIgnored(int elementID, int elementPrefabID) const
{
    // Each list counts only while its own switch is on, and either is enough: with 7 in the active
    // element list, element 7 is ignored whatever its template.
    return (ignoreLoadStatsOnObjectIDList && ignoreLoadStatsOnObjectIDListInfo.contains(elementID)) ||
           (ignoreLoadStatsOnObjectPrefabIDList && ignoreLoadStatsOnObjectPrefabIDListInfo.contains(elementPrefabID));
}

// Design time

void elementOnSceneManager::getAllElementsOnSceneOnLevelAndAssignInfoToAllElements()
{
    getAllElementsOnSceneOnLevel();
    // Numbering starts again at 0 in the order of the search, and the counter ends at the number
    // of elements. Numbers recorded earlier may then belong to other elements.
    currentElementID = 0;
    for (const Ref<elementOnScene>& element : elementOnSceneList) {
        element->elementActiveState = element->object()->activeSelf();
        element->elementID = currentElementID;
        element->elementScene = elementsScene;
        element->objectOriginallyOnScene = true;
        ++currentElementID;
    }
}

void elementOnSceneManager::setEnableStateOnAllElementsOnScene(bool state)
{
    getAllElementsOnSceneOnLevel();
    for (const Ref<elementOnScene>& element : elementOnSceneList) element->saveElementEnabled = state;
}

void elementOnSceneManager::clearElementsOnSceneList()
{
    elementOnSceneList.clear();
}

void elementOnSceneManager::getAllElementsOnSceneOnLevelByEditor()
{
    getAllElementsOnSceneOnLevel();
}

void elementOnSceneManager::setIDOnElementsOnScenePrefabs()
{
    if (!useElementsOnSceneData || !mainElementsOnSceneData) return;

    // The count runs on across categories: with two entries in the first and three in the second,
    // they get 0 and 1, then 2, 3 and 4. Inserting an entry shifts all that follow it.
    int prefabID = 0;
    for (const auto& category : mainElementsOnSceneData->elementsOnSceneInfoList) {
        for (const auto& entry : category->elementOnSceneInfoList) {
            entry->elementPrefabID = prefabID;
            if (entry->elementPrefab)
                if (const auto element =
                        entry->elementPrefab->getComponentInChildren<elementOnScene>(Inactive::include))
                    element->elementPrefabID = prefabID;
            // Raised for entries without a template too, so an empty slot still uses up its
            // number.
            ++prefabID;
        }
    }
}

void elementOnSceneManager::setIDOnElementsOnScenePrefabsLocatedOnScene()
{
    if (!mainElementsOnSceneData) return;
    // Covers inactive objects whatever the manager's own search setting, and does not depend on
    // useElementsOnSceneData.
    for (const Ref<elementOnScene>& element : findAllInScene<elementOnScene>(Inactive::include)) {
        const int prefabID = mainElementsOnSceneData->getElementScenePrefabIDByName(element->object()->name());
        if (prefabID >= 0) element->setElementPrefabIDValue(prefabID);
    }
}

void elementOnSceneManager::updateComponent()
{
    Log::info("Update Main Elements On Scene Manager info");
}

}
