/*
 * Finds catalogue entries by name, object or index and places copies of their templates in the
 * scene. Each way of placing ends in `place`, which checks the template and remembers the copy in
 * `lastPrefabCreated`. The design-time methods edit `prefabTypeInfoList` and derive two further
 * lists from it, one for placing and one for search results. Search results share their entries
 * with the catalogue, whereas the placing list holds new ones, so a change to an entry carries
 * over only in the first case.
 */
#include "core/startup/prefabsManager.h"

#include "core/utilities/objects.h"

namespace Torvane {

namespace {

using Category = prefabsManager::prefabTypeInfo;
using Entry = prefabsManager::prefabInfo;

// Copies the heading alone: `url` and the entries stay empty, and the caller fills in the entries
// it wants.
Shared<Category> emptyCopyOf(const Category& category)
{
    return share(Category{.Name = category.Name, .prefabExplanation = category.prefabExplanation});
}

}

// Looking up

template <class Test> Shared<Entry> prefabsManager::findPrefab(Test test) const
{
    // Categories are walked in list order, so if two of them hold a match, the earlier category
    // wins.
    for (const auto& category : prefabTypeInfoList)
        if (const auto entry = category->prefabInfoList.find(test)) return entry;
    return nullptr;
}

Shared<Entry> prefabsManager::findPrefabByName(std::string_view prefabName) const
{
    return findPrefab([&](const auto& entry) { return Strings::equalIgnoringCase(entry->Name, prefabName); });
}

Ref<SceneObject> prefabsManager::getPrefabGameObject(std::string_view prefabName) const
{
    // Null can mean an unknown name or an entry that has no template.
    const auto entry = findPrefabByName(prefabName);
    return entry ? entry->prefabGameObject : nullptr;
}

float prefabsManager::getPrefabSpawnOffset(std::string_view prefabName) const
{
    const auto entry = findPrefabByName(prefabName);
    // An unknown name also gives 0, so the result does not tell whether the entry exists.
    return entry ? entry->positionToSpawnOffset : 0;
}

std::string prefabsManager::getPrefabPath(std::string_view categoryName, std::string_view prefabName) const
{
    // The loops run on after a match, so a later one replaces an earlier one. With the default
    // `prefabsUrl`, a category url "Vehicles" and a urlName "Car" give
    // "Assets/Torvane/Prefabs/Vehicles/Car". No file extension is added, and without a match the
    // text stays empty.
    std::string found;
    for (const auto& category : prefabTypeInfoList) {
        if (category->Name != categoryName) continue;
        for (const auto& entry : category->prefabInfoList)
            if (entry->Name == prefabName) found = prefabsUrl + category->url + "/" + entry->urlName;
    }
    return found;
}

// Placing

void prefabsManager::spawnPrefabByName(std::string_view prefabName)
{
    if (const auto entry = findPrefabByName(prefabName)) {
        place(*entry);
        return;
    }
    Log::warning("WARNING: No prefab found with the name {}. Make sure to configure one with that name to use it",
                 Strings::lower(prefabName));
}

void prefabsManager::placePrefabInSceneByGameObject(Ref<SceneObject> prefab)
{
    // An object that is not in the catalogue is passed over without a warning, unlike an unknown
    // name in `spawnPrefabByName`.
    if (const auto found = findPrefab([&](const auto& entry) { return entry->prefabGameObject == prefab; }))
        place(*found);
}

void prefabsManager::placePrefabInScene(int categoryIndex, int prefabIndex)
{
    // The category index has to be tested first, because the second test already uses it to reach
    // the entries.
    if (!prefabTypeInfoList.hasIndex(categoryIndex) ||
        !prefabTypeInfoList[categoryIndex]->prefabInfoList.hasIndex(prefabIndex)) {
        Log::warning(
            "WARNING: prefab gameObject is empty or not assigned properly, make sure it is assigned correctly");
        return;
    }
    place(*prefabTypeInfoList[categoryIndex]->prefabInfoList[prefabIndex]);
}

void prefabsManager::place(const prefabInfo& entry)
{
    // On this early return `lastPrefabCreated` still refers to the copy placed before.
    if (!entry.prefabGameObject) {
        Log::warning("WARNING: prefab gameObject is empty, make sure it is assigned correctly");
        return;
    }
    lastPrefabCreated =
        instantiateWithName(entry.prefabGameObject, Vec3::up * entry.positionToSpawnOffset, Quat::identity);
    Log::info("{} prefab added to the scene", entry.Name);
}

// Design time

void prefabsManager::addPrefabType()
{
    // Passing the last index appends the category. For an empty list that index is -1, which leads
    // to position 0.
    addPrefabType(prefabTypeInfoList.size() - 1);
}

void prefabsManager::addPrefabType(int afterIndex)
{
    // With three categories, an `afterIndex` of 0 inserts at 1, while 9 becomes 10 and is clamped
    // to 3, the end.
    const int index = Math::clamp(afterIndex + 1, 0, prefabTypeInfoList.size());
    prefabTypeInfoList.insert(index, share(Category{.Name = "New Type"}));
}

void prefabsManager::addPrefab(int categoryIndex)
{
    if (prefabTypeInfoList.hasIndex(categoryIndex))
        prefabTypeInfoList[categoryIndex]->prefabInfoList.add(share(Entry{.Name = "New Prefab"}));
}

void prefabsManager::setURLWithNames(int categoryIndex)
{
    if (!prefabTypeInfoList.hasIndex(categoryIndex)) return;

    const auto category = prefabTypeInfoList[categoryIndex];
    for (const auto& entry : category->prefabInfoList) {
        if (entry->prefabGameObject) {
            // Replaces the name that callers look up, so texts that use the old name no longer
            // find the entry. Entries without a template keep their names.
            entry->Name = entry->prefabGameObject->name();
            entry->urlName = entry->Name;
        } else {
            Log::warning("WARNING: there is a prefab which hasn't a gameObject assigned, "
                         "make sure to assign it on the category {}",
                         category->Name);
        }
    }
}

void prefabsManager::updatePrefabsListToPlaceOnScene()
{
    prefabTypeInfoListToPlaceOnScene.clear();
    for (const auto& category : prefabTypeInfoList) {
        const auto copy = emptyCopyOf(*category);
        // The new entries carry only name and template; offset and file name keep their defaults.
        for (const auto& entry : category->prefabInfoList)
            copy->prefabInfoList.add(share(Entry{.Name = entry->Name, .prefabGameObject = entry->prefabGameObject}));
        prefabTypeInfoListToPlaceOnScene.add(copy);
    }
}

/// Lists the entries for which `nameOf(category, entry)` contains the text.
template <class NameOf> void prefabsManager::search(std::string_view text, NameOf nameOf)
{
    prefabSearchResultList.clear();
    // Every name contains the empty text, so without this test a blank search would list the whole
    // catalogue. The old results are already gone by then.
    if (text.empty() || text == " ") return;

    // Both sides are put in lower case, so "CAR" finds "Police Car" and also "Cargo Box".
    const std::string wanted = Strings::lower(text);
    for (const auto& category : prefabTypeInfoList) {
        const auto results = emptyCopyOf(*category);
        for (const auto& entry : category->prefabInfoList)
            if (Strings::contains(Strings::lower(nameOf(*category, *entry)), wanted))
                results->prefabInfoList.add(entry);
        // Categories without a hit are left out, so positions in the results differ from those in
        // the catalogue.
        if (!results->prefabInfoList.empty()) prefabSearchResultList.add(results);
    }
    // Set even when nothing matched.
    searchComplete = true;
}

void prefabsManager::makePrefabsSearchByName()
{
    search(prefabNameToSearch, [](const Category&, const Entry& entry) { return entry.Name; });
}

void prefabsManager::makePrefabsSearchByCategory()
{
    // Each entry is tested by its category's name, so a category appears with all its entries or
    // not at all. One without entries is not listed even if its name matches.
    search(prefabCategoryNameToSearch, [](const Category& category, const Entry&) { return category.Name; });
}

void prefabsManager::cleanSearchResults()
{
    prefabSearchResultList.clear();
    prefabNameToSearch.clear();
    prefabCategoryNameToSearch.clear();
    searchComplete = false;
}

}
