/*
 * Opens a chest once, fills it with pickups at that moment and, when refilling is on, closes it
 * after it is emptied so that it can be opened again. openOrCloseChest plays the clip, calls
 * createObjects and starts waitChestIsEmpty, which later hands over to closeAndRefillChest through
 * the same chestRoutine handle. The opened and enter flags and the object's tag carry the state
 * between these steps and the trigger callbacks. The catalogue has to be filled before opening,
 * since createObjects looks its templates up only there.
 */
#include "inventory/pickups/chestSystem.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/pickups/pickUpManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

/// The catalogue entry that a content entry names, or nothing when its indices do not fit.
Ref<SceneObject> templateAt(const List<Shared<pickUpElementInfo>>& catalogue, int typeIndex, int nameIndex)
{
    // With 3 groups, type indices 0 to 2 pass; -1 or 3 gives an empty reference, which
    // createObjects reports and skips.
    if (typeIndex < 0 || typeIndex >= catalogue.size()) return {};
    const auto& entries = catalogue[typeIndex]->pickUpTypeList;
    if (nameIndex < 0 || nameIndex >= entries.size()) return {};
    return entries[nameIndex]->pickUpObject;
}

/// A whole number drawn between both limits, the maximum included only when the draw hits it exactly.
int drawWholeNumber(Vec2 limits)
{
    // Limits of 2 and 5 normally give 2, 3 or 4: a draw of 4.9 is cut to 4.
    return Math::toInt(Math::truncate(Random::range(limits.x, limits.y)));
}

}

void chestSystem::onStart()
{
    // References that are already assigned win. Each may still be empty after the search, so later
    // code tests them before use.
    if (!chestAnim) chestAnim = getComponent<ClipPlayer>();
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (!mapObjectInformationManager) mapObjectInformationManager = getComponent<mapObjectInformation>();
    if (isLocked && mainCollider) mainCollider->setEnabled(false);
}

void chestSystem::activateDevice()
{
    // With useElectronicDeviceManager on, this call does nothing and openOrCloseChest has to be
    // called directly.
    if (!useElectronicDeviceManager) openOrCloseChest();
}

void chestSystem::openOrCloseChest()
{
    // The clip test also refuses a use while the same clip runs backwards to close, when opened is
    // already false.
    if (opened || (chestAnim && chestAnim->isPlaying(openAnimationName))) return;

    if (chestAnim && !openAnimationName.empty()) {
        // Closing leaves the speed at -1, so it has to be set forward again here.
        chestAnim->state(openAnimationName).speed = 1;
        chestAnim->play(openAnimationName);
    }
    // Set before any event is raised, so a handler that uses the chest again returns at the first
    // test.
    opened = true;
    createObjects();
    if (useEventOnOpenChest) eventOnOpenChest();
    restart(chestRoutine, waitChestIsEmpty());
    // Without refilling, opened stays true for good, so the chest stops being offered as a device.
    if (!refillChestAfterDelay) disableChestInteraction();
}

void chestSystem::createObjects()
{
    numberOfObjects = 0;
    // waitChestIsEmpty counts the children of this parent, so anything else parented here keeps
    // the chest from counting as empty.
    objectsParent = transform()->childCount() > 0 ? transform()->child(0) : transform();

    for (const auto& element : chestPickUpList) {
        for (const auto& entry : element->chestPickUpTypeList) {
            currentPickUpObjectToCreate = templateAt(managerPickUpList, element->typeIndex, entry->nameIndex);
            if (!currentPickUpObjectToCreate) {
                Log::warning("WARNING: the chest {} names a pickup that its catalogue copy does not have ({}, {})",
                             object()->name(), element->typeIndex, entry->nameIndex);
                continue;
            }

            // The count is drawn once for the entry, while the quantity is drawn anew for each
            // pickup.
            const int count = randomContent ? drawWholeNumber(entry->amountLimits) : entry->amount;
            for (int i = 0; i < count; i++) {
                const int quantity = randomContent ? drawWholeNumber(entry->quantityLimits) : entry->quantity;
                objectToInstantiate = currentPickUpObjectToCreate;
                newObject = instantiate(objectToInstantiate, transform()->position(), Quat::identity);
                if (const auto pickup = newObject->getComponent<pickUpObject>()) {
                    pickup->amount = quantity;
                    if (setIgnoreExaminePickupObject) pickup->ignoreExamineObjectBeforeStoreEnabled = true;
                }
                newObject->transform()->setLocalScale(Vec3::one * pickUpScale);
                addPickupToChest(newObject);
            }
            // A negative count spawns nothing and so adds 0.
            numberOfObjects += std::max(count, 0);
        }
    }

    placeObjectsInGrid();
    // The list serves only the layout; left filled, it would put old references first at the next
    // opening.
    objectsList.clear();
}

void chestSystem::addPickupToChest(Ref<SceneObject> pickup)
{
    pickup->transform()->setParent(objectsParent);
    // Inactive children are searched too. The radius is applied only when the trigger stays
    // enabled.
    if (const auto trigger = pickup->getComponentInChildren<SphereCollider>(Inactive::include)) {
        if (!enablePickupsTriggerAtStart)
            trigger->setEnabled(false);
        else if (setNewPickupTriggerRadius)
            trigger->setRadius(newPickupTriggerRadius);
    }
    objectsList.add(pickup);
    if (useEventToSendSpawnedObjects) eventToSendSpawnedObjects(pickup);
}

void chestSystem::placeObjectsInGrid()
{
    const Ref<Transform> place = placeWhereInstantiatePickUps ? placeWhereInstantiatePickUps : transform();
    const Vec3 right = place->right();
    const Vec3 up = place->up();
    const Vec3 forward = place->forward();
    const Vec3 origin = place->position() + right * placeOffset.x + up * placeOffset.y + forward * placeOffset.z;

    int rowSize = Math::roundToInt(amount.y);
    int rowsPerLayer = Math::roundToInt(amount.x);
    // A row size of 0 would divide by zero in the remainder below, and row could never equal a
    // rowsPerLayer of 0, so no layer would ever be completed.
    if (rowSize < 1 || rowsPerLayer < 1) {
        Log::warning("WARNING: the chest {} has a grid of {} rows of {}; it lays its pickups out one by one instead",
                     object()->name(), rowsPerLayer, rowSize);
        rowSize = std::max(rowSize, 1);
        rowsPerLayer = std::max(rowsPerLayer, 1);
    }

    Vec3 position = origin;
    int row = 0;
    int layer = 0;
    // With amount {2, 4} and 0.5 spacing, pickups 1 to 4 stand 0, 0.5, 1 and 1.5 along right,
    // pickup 5 starts a row 0.5 behind the first, and pickup 9 starts a layer 0.5 above it.
    for (int k = 1; k <= numberOfObjects && k <= objectsList.size(); k++) {
        objectsList[k - 1]->transform()->setPosition(position);
        if (k % rowSize != 0) {
            position += right * space.x;
            continue;
        }
        row++;
        position = origin + up * (space.y * static_cast<float>(layer)) - forward * (space.z * static_cast<float>(row));
        if (row == rowsPerLayer) {
            layer++;
            row = 0;
            position = origin + up * (space.y * static_cast<float>(layer));
        }
    }
}

Routine chestSystem::waitChestIsEmpty()
{
    while (true) {
        // Waiting comes first in each pass, so the continue below cannot spin without yielding.
        co_await Wait::physicsStep();
        if (!opened || !refillChestAfterDelay || !objectsParent || objectsParent->childCount() > 0) continue;

        opened = false;
        // Emptied, it is no device until it has closed and filled again: a use while it waits would open it before its
        // time, and its lid would then come down over the new content.
        disableChestInteraction();
        if (useEventOnCloseChest) eventOnCloseChest();
        restart(chestRoutine, closeAndRefillChest());
        co_return;
    }
}

// With 1 second open, a 2 second clip and a refilledTime of 3, the chest can be used again 6
// seconds after this starts. The new pickups are made only at the next opening.
Routine chestSystem::closeAndRefillChest()
{
    co_await Wait::seconds(timeOpenedAfterEmpty);

    float closingTime = 0;
    if (chestAnim && !openAnimationName.empty()) {
        ClipState& clip = chestAnim->state(openAnimationName);
        clip.speed = -1;
        // Played backwards, the clip has to start from its end.
        clip.time = clip.length();
        chestAnim->play(openAnimationName);
        closingTime = clip.length();
    }
    co_await Wait::seconds(closingTime + refilledTime);

    object()->setTag("device");
    // A player who stayed inside causes no new enter callback, so the chest is announced to the
    // device user by hand.
    if (enter && usingDevicesManager && mainCollider) usingDevicesManager->checkTriggerInfo(mainCollider, true);
}

void chestSystem::setLockedState(bool state)
{
    isLocked = state;
    if (isLocked) {
        if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Locked Chest");
        if (mainCollider) mainCollider->setEnabled(false);
        return;
    }

    if (!openWhenUnlocked) {
        if (mainCollider) mainCollider->setEnabled(true);
    } else if (enter) {
        // The player by it uses it; one without a device user to do so leaves it shut.
        if (usingDevicesManager) {
            if (mainCollider) usingDevicesManager->checkTriggerInfo(mainCollider, true);
            usingDevicesManager->inputActivateDevice();
        }
    } else if (!useElectronicDeviceManager) {
        // With no player near, it opens directly, unless another device component is in charge of
        // opening.
        openOrCloseChest();
    }
    if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Chest");
}

void chestSystem::disableChestInteraction()
{
    object()->setTag("Untagged");
    // A player inside the trigger may already have the chest listed, so changing the tag is not
    // enough.
    if (enter && usingDevicesManager) usingDevicesManager->removeDeviceFromList(object());
}

void chestSystem::onTriggerEnter(Ref<Collider> other)
{
    // While enter is set, further player colliders are ignored and the first player stays current.
    if (!other || !other->object()->hasTag("Player") || enter) return;
    enter = true;
    if (!currentPlayer) {
        currentPlayer = other->object();
        const auto registry = currentPlayer->getComponent<playerComponentsManager>();
        usingDevicesManager = registry ? registry->getUsingDevicesSystem() : nullptr;
    }
}

void chestSystem::onTriggerExit(Ref<Collider> other)
{
    if (!other || !other->object()->hasTag("Player") || other->object() != currentPlayer) return;
    enter = false;
    if (opened) disableChestInteraction();
    currentPlayer = nullptr;
    usingDevicesManager = nullptr;
}

void chestSystem::getManagerPickUpList()
{
    const auto manager = TVN_Utils::findOrCreateMainManager<pickUpManager>(mainPickupManagerName);
    // On failure the catalogue copied earlier is kept.
    if (!manager) {
        Log::warning("WARNING: no pickup manager in the scene to copy the pickup catalogue from");
        return;
    }
    managerPickUpList = manager->mainPickUpList;
}

}
