// Looking up and editing the catalogue of custom actions.
#include "character/actions/playerActionSystem.h"

namespace Torvane {

// Rebuilds the flat index that name lookups search. Each record pairs a name with its category and
// position, so the third action of the second category is stored with the indices 1 and 2. Those
// positions go stale once entries are inserted, removed or reordered, so call this after such an
// edit. inGame merely silences the log.
void playerActionSystem::updateActionList(bool inGame)
{
    customActionStateInfoDictionaryList.clear();
    for (int categoryIndex = 0; categoryIndex < customActionStateCategoryInfoList.size(); ++categoryIndex) {
        const customActionStateCategoryInfo& category = *customActionStateCategoryInfoList[categoryIndex];
        if (!inGame) Log::info("Category {}", category.Name);

        for (int actionIndex = 0; actionIndex < category.actionStateInfoList.size(); ++actionIndex) {
            const std::string& actionName = category.actionStateInfoList[actionIndex]->Name;
            if (!inGame) Log::info("Action {}", actionName);
            customActionStateInfoDictionaryList.add(
                share(customActionStateInfoDictionary{actionName, categoryIndex, actionIndex}));
        }
    }

    if (!inGame) {
        Log::info("Custom Action List Updated with a total of {} actions configured",
                  customActionStateInfoDictionaryList.size());
    }
}

playerActionSystem::customActionStateInfoDictionary
playerActionSystem::getCustomActionByName(std::string_view actionName) const
{
    // The caller must pass the name in lower case: an entry called Jump is found by "jump" but not
    // by "Jump". Among namesakes the one in the earliest category wins, then the earliest within
    // it.
    for (const auto& place : customActionStateInfoDictionaryList) {
        // The first test spares the other entries a copy of their names.
        if (Strings::equalIgnoringCase(place->Name, actionName) && Strings::lower(place->Name) == actionName)
            return *place;
    }
    // Indices of -1 stand for "not found", which findCustomAction turns into a null result.
    return {.categoryIndex = -1, .actionIndex = -1};
}

Shared<playerActionSystem::customActionStateInfo>
playerActionSystem::findCustomAction(std::string_view actionName) const
{
    const customActionStateInfoDictionary place = getCustomActionByName(actionName);
    // Both positions are tested against the present lists, so an index built before entries were
    // removed gives null instead of reading past the end. The name is not compared again.
    if (!customActionStateCategoryInfoList.hasIndex(place.categoryIndex)) return nullptr;

    const auto& entries = customActionStateCategoryInfoList[place.categoryIndex]->actionStateInfoList;
    return entries.hasIndex(place.actionIndex) ? entries[place.actionIndex] : nullptr;
}

// Design time

bool playerActionSystem::addNewActionFromEditor(std::string actionName, Ref<actionSystem> action, std::string category)
{
    auto group = customActionStateCategoryInfoList.findByName(category);
    if (!group) group = customActionStateCategoryInfoList.findByName("Others");
    if (!group) return false;

    // The entry keeps the category name it was given even when it lands in "Others", and
    // activateCustomActionByCategoryName goes by that name. Lookups by name find it after
    // updateActionList has run.
    group->actionStateInfoList.add(share(customActionStateInfo{
        .Name = std::move(actionName), .categoryName = std::move(category), .mainActionSystem = action}));
    return true;
}

void playerActionSystem::setNewInfoOnAction(std::string category, std::string actionName, std::string newName,
                                            float duration, float speed)
{
    Log::info("setting new info on action");
    const auto group = customActionStateCategoryInfoList.findByName(category);
    if (!group) return;

    Log::info("category found {}", category);
    const auto entry = group->actionStateInfoList.findByName(actionName);
    if (!entry || !entry->mainActionSystem || entry->mainActionSystem->actionInfoList.empty()) return;

    Log::info("action found {}", actionName);
    // The first step is changed, not the entry, whose own name stays as it was; the index
    // therefore remains valid.
    Step& step = *entry->mainActionSystem->actionInfoList.first();
    step.Name = std::move(newName);
    step.animationDuration = duration;
    step.animationSpeed = speed;
}

void playerActionSystem::checkActions() const
{
    int count = 0;
    for (const auto& category : customActionStateCategoryInfoList) {
        for (const auto& entry : category->actionStateInfoList) {
            // An entry counts itself, so a result above 1 means a namesake. With the names A, A
            // and B, A is reported twice and the counter ends at 3.
            if (checkDuplicated(entry->Name) > 1) Log::info("{} duplicated", entry->Name);
            ++count;
        }
    }
    Log::info("actions counter {}", count);
}

int playerActionSystem::checkDuplicated(std::string_view actionName) const
{
    int count = 0;
    for (const auto& category : customActionStateCategoryInfoList)
        for (const auto& entry : category->actionStateInfoList)
            if (entry->Name == actionName) ++count;
    return count;
}

}
