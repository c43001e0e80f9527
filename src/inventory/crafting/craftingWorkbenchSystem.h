#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryBankSystem;

/// A workbench. While a character uses it, its crafting menu knows it is at this bench: the bench may limit the
/// categories, allow repairing, taking apart and upgrading, show the selected object on itself and keep what is
/// crafted in its own box.
class craftingWorkbenchSystem : public Component {
public:
    int workbenchID = 0;  ///< Timed crafts started here deliver to the benches of this number.
    bool setObjectCategoriesToCraftAvailableOnCurrentBench = false;
    List<std::string> objectCategoriesToCraftAvailableOnCurrentBench;
    bool repairObjectsOnlyOnWorkbenchEnabled = true;
    bool disassembleObjectsOnlyOnWorkbenchEnabled = true;
    bool upgradeObjectsOnlyOnWorkbencheEnabled = true;
    bool showCurrentObjectMesh = false;
    Ref<Transform> currentObjectMeshPlaceTransform;
    bool storeCraftedObjectsOnInventoryBank = false;
    Ref<inventoryBankSystem> mainInventoryBankSystem;
    Event<> eventToStopUsingWorkbenchOnDamageReceived;

    void activateWorkbench(Ref<SceneObject> currentPlayer);
    void deactivateWorkBench(Ref<SceneObject> currentPlayer);
    void addInventoryObjectByName(std::string objectName, int amountToMove);
    void checkEventToStopUsingWorkbenchOnDamageReceived() { eventToStopUsingWorkbenchOnDamageReceived(); }
    int getWorkbenchID() const { return workbenchID; }
};

}
