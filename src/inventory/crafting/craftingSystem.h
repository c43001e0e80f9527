#pragma once
#include "save/records/craftObjectInTimeSimpleInfo.h"

namespace Torvane {

/// A character's crafting: the blueprints it knows and the crafts in progress.
class craftingSystem : public Component {
public:
    bool useOnlyBlueprintsUnlocked = false;
    List<std::string> blueprintsUnlockedList;
    List<std::string> objectCategoriesToCraftAvailableAtAnyMoment;

    void setUseOnlyBlueprintsUnlockedState(bool state) { useOnlyBlueprintsUnlocked = state; }
    void setBlueprintsUnlockedListValue(const List<std::string>& newList) { blueprintsUnlockedList = newList; }

    // TODO(inventory): learn the blueprint and update the menu
    void addNewBlueprintsUnlockedElement(std::string blueprintName) {}
    // TODO(inventory): tell whether a timed craft is running
    bool anyObjectToCraftInTimeActive() const { return false; }
    // TODO(inventory): describe the timed crafts
    List<Shared<craftObjectInTimeSimpleInfo>> getCraftObjectInTimeInfoList() const { return {}; }
    // TODO(inventory): resume the timed crafts
    void setCraftObjectInTimeInfoList(const List<Shared<craftObjectInTimeSimpleInfo>>& crafts) {}
};

}
