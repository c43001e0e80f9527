/*
 * Takes a worn piece off the character and, if instantiating is enabled, leaves it in the world as
 * an object. A category name is first resolved to a piece name. From there the inventory manager
 * does the work, or, when no inventory is used, the piece's template is looked up in the scene's
 * catalogue and instantiated here. An object that was spawned either way goes through
 * setForceToDroppedObject.
 */
#include "inventory/customization/armorClothPickup.h"
#include "inventory/customization/characterAspectCustomizationUISystem.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"

namespace Torvane {

namespace {

constexpr float pushRadius = 3;
constexpr float pushUpwardsModifier = 1;

}

void inventoryCharacterCustomizationSystem::dropArmorClothPieceByCategoryName(std::string categoryName)
{
    if (!dropArmorClothPiecesExternallyEnabled) return;

    // Stays empty when the system to ask is not assigned; dropArmorClothPieceByName ignores an
    // empty name.
    std::string pieceName;
    if (useInventoryManager) {
        if (mainCharacterAspectCustomizationUISystem)
            pieceName = mainCharacterAspectCustomizationUISystem->getArmorClothPieceByName(categoryName);
    } else if (mainCharacterCustomizationManager) {
        pieceName = mainCharacterCustomizationManager->getArmorClothPieceByName(categoryName);
    }
    dropArmorClothPieceByName(pieceName);
}

void inventoryCharacterCustomizationSystem::dropArmorClothPieceByName(std::string pieceName)
{
    if (pieceName.empty() || !dropArmorClothPiecesExternallyEnabled || !currentPiecesList.contains(pieceName)) return;

    if (!useInventoryManager) {
        dropWithoutInventory(pieceName);
        return;
    }
    if (!mainInventoryManager) return;

    // Kept for the comparison at the end: if lastObjectDropped is unchanged by then, it is still
    // an earlier object, which must not be pushed again.
    const Ref<SceneObject> droppedBefore = mainInventoryManager->lastObjectDropped;
    if (instantiatePiecesDroppedExternallyEnabled) {
        const bool instantiateInventoryObjectPrefab = true, dropOnlyObjectMesh = false;
        mainInventoryManager->dropEquipByName(pieceName, 1, instantiateInventoryObjectPrefab, dropOnlyObjectMesh);
    } else {
        const std::string categoryName = mainInventoryManager->getArmorClothPieceCategoryByName(pieceName);
        // Nothing is spawned on this path: the piece is taken off the body first, then one unit
        // leaves the inventory.
        if (!categoryName.empty()) equipOrUnequipObject(false, pieceName, categoryName);
        mainInventoryManager->removeObjectAmountFromInventoryByName(pieceName, 1);
    }

    const Ref<SceneObject> dropped = mainInventoryManager->lastObjectDropped;
    if (dropped && dropped != droppedBefore) setForceToDroppedObject(dropped);
}

void inventoryCharacterCustomizationSystem::dropWithoutInventory(const std::string& pieceName)
{
    const Ref<inventoryListManager> catalogue = findInScene<inventoryListManager>(Inactive::include);
    if (!catalogue) return;

    const Ref<SceneObject> pieceTemplate = catalogue->getInventoryPrefabByName(pieceName);
    if (!pieceTemplate) {
        Log::warning("WARNING: the object called " + pieceName + " wasn't found");
        return;
    }
    const auto pickup = pieceTemplate->getComponentInChildren<armorClothPickup>(Inactive::include);
    if (!pickup) return;

    if (instantiatePiecesDroppedExternallyEnabled) {
        const Ref<Transform> character = playerTransform ? playerTransform : transform();
        // One unit ahead and one up: a character at (0, 0, 0) facing +Z with +Y up drops the piece
        // at (0, 1, 1).
        const Vec3 position = character->position() + character->forward() + character->up();
        setForceToDroppedObject(instantiate(pieceTemplate, position, character->rotation()));
    }
    // Runs whether or not an object was spawned, but a missing template or pickup returns earlier
    // and leaves the piece worn.
    equipOrUnequipObject(false, pieceName, pickup->categoryName);
}

void inventoryCharacterCustomizationSystem::setForceToDroppedObject(Ref<SceneObject> droppedObject)
{
    if (!addForceToDroppedObject || !droppedObject) return;
    // Looked for on the object itself, not on its children; without a body there the object gets
    // no push.
    const auto body = droppedObject->getComponent<Rigidbody>();
    if (!body) return;
    body->addExplosionForce(forceAmountToDroppedObject, droppedObject->transform()->position(), pushRadius,
                            pushUpwardsModifier, forceModeForDroppedObject);
}

}
