#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An inventory object: an entry of the catalogue, or a stack that somebody holds.
struct inventoryInfo {
    std::string Name;
    Ref<SceneObject> inventoryGameObject;
    std::string objectInfo = "New Description";
    Ref<Texture> icon;
    int amountPerUnit = 0;
    bool storeTotalAmountPerUnit = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool canBeExamined = true;
    bool canBeDiscarded = false;
    bool useNewBehaviorOnCombine = false;
    std::string newBehaviorOnCombineMessage;
    bool useOneUnitOnNewBehaviourCombine = true;
    Ref<SceneObject> objectToCombine;
    bool canBeSold = true;
    float vendorPrice = 0;
    std::string categoryName;
    float sellPrice = 0;
    float weight = 0;

    int amount = 0;

    // TODO(inventory): leave out what belongs to one slot only
    static Shared<inventoryInfo> copyOf(const inventoryInfo& other) { return share(other); }
};

}
