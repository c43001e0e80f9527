#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

class inventoryManager;
class playerStatsSystem;

/// The weight of what a character carries, against a limit: it answers how many units still fit and whether one is
/// too heavy to pick, and fires events when the limit is passed or left again.
class inventoryWeightManager : public Component {
public:
    bool useInventoryWeightEnabled = true;
    bool useInventoryWeightLimit = false;
    float inventoryWeightLimit = 0;  ///< The most that may be carried, in `weightUnit`, with `useInventoryWeightLimit`.
    std::string weightUnit = "Kg";
    float currentTotalWeight = 0;  ///< As last summed, 0.01 s after a request.
    bool useMaxObjectWeightToPick = false;
    float maxObjectWeightToPick = 0;  ///< The heaviest single unit.
    std::string inventoryWeightLimitStatName = "Inventory Weight Limit";
    bool showDebugPrint = false;

    bool weightLimitReached = false;
    bool weightLimitReachedPreviously = false;  ///< Never cleared.
    Event<> eventOnRegularWeight;
    Event<> evenOnWeightLimitReached;

    // Display
    Ref<SceneObject> inventoryWeightPanel;
    Ref<Text> currentObjectWeightText;
    Ref<Text> totalInventoryWeightText;
    Ref<Slider> totalInventoryWeightSlider;
    Ref<inventoryManager> mainInventoryManager;
    Ref<SceneObject> currentInventoryObjectWeightPanel;

    Ref<playerStatsSystem> playerStatsManager;
    bool hasPlayerStatsManager = false;

    /// Sums the weight again, after 0.01 s.
    void updateInventoryWeight();
    /// Units of the record's amount that fit under the limit.
    int checkIfCanCarryObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck);
    bool checkIfCanCarrySingleObjectWeight(Shared<inventoryInfo> inventoryInfoToCheck);

    // For the menu's selection events
    void updateCurrentInventoryObjectWeight();
    void disableCurrentInventoryObjectWeight();

    // For the stats' events
    void initializeInventoryWeightLimitAmount(float newValue) { inventoryWeightLimit = newValue; }
    void updateInventoryWeightLimitAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        inventoryWeightLimit = amount;
    }
    void increaseInventoryWeightLimitAmount(float newValue);
    /// A weight bag: the limit grows, and so does its stat.
    void increaseInventoryBagWeight(float newValue);
    void setUseInventoryWeightEnabledState(bool state) { useInventoryWeightEnabled = state; }

protected:
    void onStart() override;

private:
    float getUnitWeight(const inventoryInfo& item) const;
    Routine updateFullInventoryWeight();

    RoutineHandle updateFullInventoryWeightCoroutine;
};

}
