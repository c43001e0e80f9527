/*
 * Passes an equip or unequip request from the inventory to the customization system found through
 * the player's components manager, and returns whether it succeeded. The remote events run only
 * after a success, so a refused change raises none.
 */
#include "inventory/customization/armorClothOnInventory.h"

#include "character/playerComponentsManager.h"
#include "inventory/customization/armorClothPickup.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"

namespace Torvane {

bool armorClothOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state)
{
    // A null player or one without the manager ends as a null wardrobe, and so in false.
    const auto registry = currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    const auto wardrobe = registry ? registry->getInventoryCharacterCustomizationSystem() : nullptr;
    if (!wardrobe || !mainArmorClothPickup) return false;

    const std::string& pieceName = mainArmorClothPickup->objectName;
    const std::string& categoryName = mainArmorClothPickup->categoryName;
    if (!(state ? wardrobe->equipObject(pieceName, categoryName) : wardrobe->unequipObject(pieceName, categoryName)))
        return false;

    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    return true;
}

}
