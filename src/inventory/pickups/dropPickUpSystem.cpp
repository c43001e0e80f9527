/*
 * Spawns the configured pickups around the object after a delay and pushes them away from it.
 * dropObjectsCoroutine walks the drop list and sets objectToInstantiate, either from the catalogue
 * or from the pieces of a blueprint, and instantiateObject then makes the copies. The two share
 * targetPosition and targetRotation, which must be set before the first copy. The inventory
 * manager is looked up only when an entry drops blueprint pieces.
 */
#include "inventory/pickups/dropPickUpSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/pickups/pickUpManager.h"
#include "inventory/pickups/pickUpObject.h"

namespace Torvane {

namespace {

// Cuts towards zero, so 2.9 becomes 2.
int wholePart(float value)
{
    return Math::toInt(Math::truncate(value));
}

}

void dropPickUpSystem::createDropPickUpObjects()
{
    // Each call that gets through starts a routine of its own.
    if (dropPickupsEnabled) startRoutine(dropObjectsCoroutine());
}

Vec3 dropPickUpSystem::getOffset() const
{
    const Ref<Transform> own = transform();
    return own->right() * pickUpOffset.x + own->up() * pickUpOffset.y + own->forward() * pickUpOffset.z;
}

bool dropPickUpSystem::passesProbabilityRoll(const dropPickUpTypeElementInfo& entry) const
{
    constexpr int rollSize = 100;

    if (!useGeneralProbabilityDropObjects || entry.ignoreProbabilityDropObjects) return true;
    const float probability =
        entry.useCustomProbabilityDropObjects ? entry.customProbabilityDropObjects : generalProbabilityDropObjects;
    // The roll is a whole number from 0 to 99. A probability of 30 leaves the pickup out on 0 to
    // 29 and keeps it on 30 to 99; 0 keeps it always, 100 never.
    return !(probability > static_cast<float>(Random::range(0, rollSize)));
}

Routine dropPickUpSystem::dropObjectsCoroutine()
{
    co_await Wait::seconds(dropDelay);

    // Taken after the delay, so the drop appears where the object is by then.
    targetPosition = transform()->position() + getOffset();
    targetRotation = transform()->rotation();

    for (const auto& element : dropPickUpList) {
        for (const auto& entry : element->dropPickUpTypeList) {
            // Random limits of 1 and 4 normally give 1, 2 or 3 copies. Blueprint entries do not
            // use this count.
            const int count =
                randomContent ? wholePart(Random::range(entry->amountLimits.x, entry->amountLimits.y)) : entry->amount;
            // Indices outside the catalogue skip the entry silently; this holds for blueprint
            // entries too, although their templates come from elsewhere.
            if (element->typeIndex < 0 || element->typeIndex >= managerPickUpList.size()) continue;
            const auto& group = *managerPickUpList[element->typeIndex];
            if (entry->nameIndex < 0 || entry->nameIndex >= group.pickUpTypeList.size()) continue;

            const int quantityMin = wholePart(entry->quantityLimits.x);
            const int quantityMax = wholePart(entry->quantityLimits.y);
            if (!entry->dropCraftingBlueprintIngredients) {
                // One roll decides for the whole entry, so its copies are dropped or left out
                // together.
                if (!passesProbabilityRoll(*entry)) continue;
                objectToInstantiate = group.pickUpTypeList[entry->nameIndex]->pickUpObject;
                instantiateObject(count, entry->quantity, quantityMin, quantityMax);
                continue;
            }

            checkMainInventoryManager();
            if (!mainInventoryListManager) continue;
            List<int> pieceAmounts;
            const auto pieces = mainInventoryListManager->getDisassemblePiecesOfCraftingObjectByName(
                entry->blueprintName, pieceAmounts);
            if (!pieces) continue;
            for (int i = 0; i < pieces->size(); i++) {
                // Here each kind of piece gets its own roll, so a blueprint may drop only some of
                // them.
                if (!passesProbabilityRoll(*entry)) continue;
                objectToInstantiate = (*pieces)[i];
                // A piece without a listed amount counts as 1.
                const int pieceAmount = i < pieceAmounts.size() ? pieceAmounts[i] : 1;
                // An amountMultiplier of 2 with a piece amount of 3 makes two pickups holding 3
                // each; with random content, the limits replace the 3.
                instantiateObject(entry->amountMultiplier, pieceAmount, quantityMin, quantityMax);
            }
        }
    }

    // Comes last, because spawning still reads this object's transform.
    if (destroyAfterDropping) destroy(object());
}

void dropPickUpSystem::instantiateObject(int amount, int quantity, int quantityMin, int quantityMax)
{
    if (!objectToInstantiate) {
        Log::warning("Warning, the pickups haven't been configured correctly in the pickup manager inspector");
        return;
    }

    for (int i = 0; i < amount; i++) {
        // Whole limits of 2 and 5 give 2, 3 or 4, drawn separately for each copy.
        const int pickupAmount = randomContent ? Random::range(quantityMin, quantityMax) : quantity;
        newObject = instantiate(objectToInstantiate, targetPosition, targetRotation);
        newObject->setName(objectToInstantiate->name());
        if (const auto pickup = newObject->getComponent<pickUpObject>()) pickup->amount = pickupAmount;
        if (setPickupScale) newObject->transform()->setLocalScale(Vec3::one * pickUpScale);
        // Scattered before the push, since the force is centred on the dropper and its direction
        // and strength depend on where the pickup lies.
        newObject->transform()->setPosition(newObject->transform()->position() +
                                            Random::insideUnitSphere() * maxRadiusToInstantiate);
        if (const auto body = newObject->getComponent<Rigidbody>())
            body->addExplosionForce(extraForceToPickup, transform()->position(), extraForceToPickupRadius, 1,
                                    forceMode);
        if (useEventToSendSpawnedObjects) eventToSendSpawnedObjects(newObject);
    }
}

void dropPickUpSystem::checkMainInventoryManager()
{
    // A failed search is repeated at the next blueprint entry; a successful one is kept.
    if (mainInventoryManagerFound && mainInventoryListManager) return;
    getMainInventoryManager();
}

void dropPickUpSystem::getMainInventoryManager()
{
    if (mainInventoryListManager) {
        Log::info("The catalogue was already assigned to the drop of {}", object()->name());
    } else {
        mainInventoryListManager = TVN_Utils::findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    }
    // The flag follows the reference, so it is also set when the manager was assigned beforehand.
    mainInventoryManagerFound = static_cast<bool>(mainInventoryListManager);
}

void dropPickUpSystem::getManagerPickUpList()
{
    const auto manager = TVN_Utils::findOrCreateMainManager<pickUpManager>(mainPickupManagerName);
    if (!manager) {
        Log::warning("WARNING: no pickup manager in the scene to copy the pickup catalogue from");
        return;
    }
    // Reached only with a manager, so a failed search leaves the earlier catalogue as it was.
    managerPickUpList = manager->mainPickUpList;
    Log::info("Updating Pickup Manager Info");
}

}
