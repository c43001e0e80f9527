/*
 * Runs a pickup from set-up to removal. Set-up finds the parts, registers the screen icon and
 * writes the amount into the inventory record. A collider that enters is sorted into player,
 * vehicle or character, and the kind component is asked to take the pickup, by touch or by button.
 * The confirm methods then lead, at once or after a short flight, to `pickObject`, which lets the
 * kind act and fires the events. The finder flags set at detection decide who may take the pickup
 * and who is shown messages.
 */
#include "inventory/pickups/pickUpObject.h"

#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/events/remoteEventSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "inventory/items/behaviours/objectOnInventory.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpManager.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "inventory/pickups/pickupType.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

// Passes null through, so callers need to test only the result.
Ref<playerComponentsManager> registryOf(Ref<SceneObject> character)
{
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

}

// Set-up

void pickUpObject::onStart()
{
    // With no clip in `pickUpSound`, the audio element keeps the clip it was set up with.
    if (pickUpSound) pickUpSoundAudioElement.clip = pickUpSound;
    getComponents();
}

void pickUpObject::getComponents()
{
    // Comes before the record is written, because the record copies this amount: a 0 in the
    // settings is stored as 1.
    if (amount == 0) amount = 1;

    findParts();

    // A second set-up must not leave a second icon behind, and a template being baked shows none.
    if (usePickupIconOnScreen && isPlaying() && (pickupIconRemoved || !mainPickupManager)) {
        mainPickupManager = TVN_Utils::findOrCreateMainManager<pickUpManager>(mainPickupManagerName);
        if (mainPickupManager) {
            mainPickupManager->setPickUpIcon(object(), pickupIconGeneralName, pickupIconName);
            pickupIconRemoved = false;
        }
    }

    // Settled before the interaction prompt is dealt with below: a button pickup keeps its prompt
    // icon and tag even if `takeWithTrigger` was on in the settings.
    if (pickUpOption == pickUpMode::button) takeWithTrigger = false;
    if (staticPickUp) {
        if (mainRigidbody) mainRigidbody->setKinematic(true);
        if (mainSphereCollider) mainSphereCollider->setRadius(1);
    }

    setupRecordOnce();

    if (deviceStringActionManager && takeWithTrigger) {
        deviceStringActionManager->iconEnabled = false;
        deviceStringActionManager->object()->setTag("Untagged");
    }
}

// Fills only references that are still null, so parts assigned by hand survive and the method can
// run both at design time and at start.
void pickUpObject::findParts()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mainCollider) {
        // The first solid collider is wanted, not a trigger: it is the one whose collisions with
        // the finder are switched off when the pickup is taken.
        for (const auto collider : object()->getComponents<Collider>())
            if (!collider->isTrigger()) {
                mainCollider = collider;
                break;
            }
    }
    if (!mainSphereCollider) mainSphereCollider = getComponentInChildren<SphereCollider>(Inactive::include);
    if (!deviceStringActionManager)
        deviceStringActionManager = getComponentInChildren<deviceStringAction>(Inactive::include);
    if (!inventoryObjectManager) inventoryObjectManager = getComponentInChildren<inventoryObject>(Inactive::include);
}

void pickUpObject::setupRecordOnce()
{
    // The flag is needed because `applyRecordRule` changes its own inputs. With
    // `storeTotalAmountPerUnit` on and `useAmountPerUnit` off, the first pass leaves 0 per unit in
    // the record, and a second would multiply the amount by that 0.
    if (!inventoryObjectManager || initialAmountConfigured) return;
    applyRecordRule();
    initialAmountConfigured = true;
}

void pickUpObject::applyRecordRule()
{
    if (!inventoryObjectManager || !inventoryObjectManager->inventoryObjectInfo) return;

    inventoryInfo& record = *inventoryObjectManager->inventoryObjectInfo;
    // Folds the units into one total: amount 3 with 10 per unit becomes 30, and the per-unit
    // figure goes to 0 so that it is not counted again. With `useAmountPerUnit` on, the pickup's
    // own figure then replaces that 0.
    if (record.storeTotalAmountPerUnit) {
        amount *= record.amountPerUnit;
        record.amountPerUnit = 0;
    }
    record.amount = amount;
    if (useAmountPerUnit) record.amountPerUnit = amountPerUnit;
}

// Reaches the record only while set-up has not yet written it; after that, just the field here
// changes.
void pickUpObject::setPickUpAmount(int amountToSet)
{
    amount = amountToSet;
    setupRecordOnce();
}

void pickUpObject::setNewAmount(int amountToSet)
{
    amount = amountToSet;
    if (!inventoryObjectManager)
        setupRecordOnce();
    else
        applyRecordRule();
}

void pickUpObject::setAmount(int amountToSet)
{
    applyRecordRule();
}

// The values are only held here; `tryToPickUpObject` copies them into the record, and only while
// `useDurability` is on.
void pickUpObject::setDurabilityInfo(bool state, float newDurabilityAmount, float newMaxDurabilityAmount)
{
    useDurability = state;
    durabilityAmount = newDurabilityAmount;
    maxDurabilityAmount = newMaxDurabilityAmount;
}

float pickUpObject::getAmountPicked() const
{
    // Amount 2 with 30 per unit gives 60 with the flag on and 2 with it off.
    return useAmountPerUnit ? static_cast<float>(amount) * static_cast<float>(amountPerUnit)
                            : static_cast<float>(amount);
}

void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter)
{
    finderIsPlayer = isPlayer;
    finderIsVehicle = isVehicle;
    finderIsCharacter = isCharacter;
}

// Detection

void pickUpObject::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other);
}

void pickUpObject::onTriggerExit(Ref<Collider> other)
{
    if (other) playerFoundList.remove(other->object());
}

void pickUpObject::onCollisionEnter(const Collision& collision)
{
    // Objects on the ignore-raycast layer stop colliding with the pickup after their first contact
    // with it.
    if (collision.collider && mainCollider && collision.collider->object()->layer() == Layers::ignoreRaycast)
        Physics::ignoreCollision(collision.collider, mainCollider);
}

void pickUpObject::checkTriggerInfoByGameObject(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    if (const auto collider = objectToCheck->getComponent<Collider>()) checkTriggerInfo(collider);
}

// Tries player, then driven vehicle, then character, and stops at the first that fits. With
// `takeWithTrigger` off, a player or character is only recorded, so that `pickObjectByButton` can
// act on it later.
void pickUpObject::checkTriggerInfo(Ref<Collider> col)
{
    if (touched || !col) return;

    const Ref<SceneObject> detected = col->object();
    // The object looked at last is not handled twice in a row; another has to be detected in
    // between.
    if (detected == gameObjectDetected) return;
    gameObjectDetected = detected;

    if ((usableByAnything || usableByPlayer) && detected->hasTag(playerTag) && !col->isTrigger()) {
        player = detected;
        if (!playerFoundList.contains(detected)) playerFoundList.add(detected);
        const bool byPlayer = true, byVehicle = false, byCharacter = false;
        setFinderType(byPlayer, byVehicle, byCharacter);
        if (const auto registry = registryOf(player)) pickUpsScreenInfoManager = registry->getPickUpsScreenInfo();
        finder = player;
        if (!takeWithTrigger) return;
        if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
        return;
    }

    bool tryCharacter = usableByCharacters;
    if (usableByAnything || usableByVehicles) {
        if (const Ref<vehicleHUDManager> hub = applyDamage::getVehicleHUDManager(detected)) {
            // A vehicle nobody is driving ends the detection here and is not tried as a character.
            if (!hub->isBeingDriven) return;
            vehicleHUD = hub;
            vehicle = detected;
            const bool byPlayer = false, byVehicle = true, byCharacter = false;
            setFinderType(byPlayer, byVehicle, byCharacter);
            // The driver stands in as the player, and the messages go to the driver's screen.
            // Without a driver nothing is taken.
            player = applyDamage::getVehicleDriver(detected);
            if (!player) return;
            if (const auto registry = registryOf(player)) pickUpsScreenInfoManager = registry->getPickUpsScreenInfo();
            // `takeWithTrigger` is not tested here, unlike for the other two finders: a vehicle's
            // touch goes straight on to the taking.
            if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
            return;
        }
        tryCharacter = usableByAnything || usableByCharacters;
    }
    if (!tryCharacter) return;

    // An object with a navigation agent counts whichever collider touched; one known only by its
    // enemy or friend tag counts through a solid collider alone.
    const bool isCharacter = detected->getComponent<AINavMesh>() ||
                             ((detected->hasTag(enemyTag) || detected->hasTag(friendTag)) && !col->isTrigger());
    if (!isCharacter) return;
    npc = detected;
    const bool byPlayer = false, byVehicle = false, byCharacter = true;
    setFinderType(byPlayer, byVehicle, byCharacter);
    if (!takeWithTrigger) return;
    if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
}

bool pickUpObject::checkIfCanBePicked() const
{
    // Looks at the finder's type only. With the default settings a player or a vehicle passes and
    // a character does not.
    if (usableByAnything) return true;
    return (usableByPlayer && finderIsPlayer) || (usableByVehicles && finderIsVehicle) ||
           (usableByCharacters && finderIsCharacter);
}

// Taking

void pickUpObject::pickObjectByButton()
{
    // An examinable pickup takes two calls: the first pauses its icon and enters the examine
    // state, the second takes it. `cancelPickObject` undoes the first.
    if (canBeExamined && !examiningObject) {
        pausePickupIconState();
        examiningObject = true;
        return;
    }
    if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByButton();
}

void pickUpObject::cancelPickObject()
{
    if (!canBeExamined || !examiningObject) return;
    resumePickupIconState();
    examiningObject = false;
    if (const auto device = getComponentInChildren<electronicDevice>()) device->activateDevice();
}

// A player may be holding the pickup while taking it, so it is let go before it flies off or is
// removed.
void pickUpObject::dropIfHeld()
{
    if (!finderIsPlayer) return;
    if (const auto grabbed = getComponent<grabbedObjectState>())
        if (grabbed->currentHolder) TVN_Utils::dropObject(grabbed->currentHolder, object());
}

void pickUpObject::confirmTakePickupByButton()
{
    dropIfHeld();
    pickObject();
}

// Readies the pickup for its flight. Collisions with the finder are ignored or the solid collider
// becomes a trigger, and the body turns kinematic, so that physics does not work against the
// positions the flight sets. With no finder flag set, nothing happens.
void pickUpObject::confirmTakePickupByTrigger()
{
    if (finderIsPlayer) {
        if (player && mainCollider)
            if (const auto collider = player->getComponent<Collider>())
                Physics::ignoreCollision(collider, mainCollider);
        dropIfHeld();
    } else if (finderIsVehicle) {
        // `checkTriggerInfo` sets `finder` for a player only. Vehicles get theirs here and
        // characters in the next branch, since the flight and the events both depend on it.
        finder = vehicle;
        if (!takeWithTrigger) {
            pickObject();
            return;
        }
        if (mainCollider) mainCollider->setTrigger(true);
    } else if (finderIsCharacter) {
        finder = npc;
        if (!takeWithTrigger) {
            pickObject();
            return;
        }
        if (npc && mainCollider) {
            if (const auto collider = npc->getComponent<Collider>()) Physics::ignoreCollision(collider, mainCollider);
            mainCollider->setTrigger(true);
        }
    } else {
        return;
    }

    if (mainRigidbody) mainRigidbody->setKinematic(true);
    if (!moveToPlayerOnTrigger) {
        pickObject();
        return;
    }
    touched = true;
    activatePickupMovement();
}

void pickUpObject::pickObject()
{
    dropIfHeld();
    // The kind's confirm step returns no result, so the events that follow fire whatever it did.
    if (mainPickupType) mainPickupType->confirmTakePickup();

    if (useEventOnTaken) eventOnTaken();
    if (sendPickupFinder && finder) sendPickupFinderEvent(finder);
    if (useRemoteEvent && finder) {
        // Looked for on the finder itself first, then through its component registry; if neither
        // has one, the remote events are not sent.
        Ref<remoteEventSystem> remoteEvents = finder->getComponent<remoteEventSystem>();
        if (!remoteEvents)
            if (const auto registry = registryOf(finder)) remoteEvents = registry->getRemoteEventSystem();
        if (remoteEvents)
            for (const auto& eventName : remoteEventList) remoteEvents->callRemoteEvent(eventName);
    }
}

void pickUpObject::activatePickupMovement()
{
    restart(movementRoutine, moveToFinder());
}

Routine pickUpObject::moveToFinder()
{
    constexpr float flightSpeed = 15;  // World units per second of game time.

    bool reached = false;
    while (true) {
        // Nearness is noted before the wait and acted on after it, so the pickup is taken one
        // frame after it arrives.
        if (reached) {
            pickObject();
            co_return;
        }
        // If the finder goes away during the flight, the pickup stops where it is and is not
        // taken.
        if (!finder) co_return;

        // Worked out anew each frame, so the pickup follows a moving finder. At 15 units per
        // second, a frame of 0.02 seconds moves it at most 0.3 units.
        pickUpTargetPosition = finder->transform()->position() + finder->transform()->up() * targetPositionOffset;
        const Vec3 position = transform()->position();
        transform()->setPosition(Vec3::moveTowards(position, pickUpTargetPosition, flightSpeed * Time::delta()));
        reached = Vec3::distance(transform()->position(), pickUpTargetPosition) < distanceToByUsed;
        co_await Wait::nextFrame();
    }
}

// Returns true only if at least one unit went into the inventory. After a false result `amount` is
// unchanged, whether the player was driving, the inventory was full or the examine panel came
// first.
bool pickUpObject::tryToPickUpObject()
{
    const auto controller = player ? player->getComponent<playerController>() : nullptr;
    if (controller && controller->driving) return false;

    // Cleared ahead of the inventory checks, so an attempt that fails there reads as 0 and not as
    // the previous take.
    inventoryAmountPicked = 0;
    const auto registry = registryOf(player);
    playerInventoryManager = registry ? registry->getInventoryManager() : nullptr;
    if (!playerInventoryManager) return false;
    if (!inventoryObjectManager || !inventoryObjectManager->inventoryObjectInfo) return false;

    if (playerInventoryManager->isInventoryFull()) {
        playerInventoryManager->showInventoryFullMessage();
        return false;
    }

    inventoryInfo& record = *inventoryObjectManager->inventoryObjectInfo;
    if (useDurability) {
        record.durabilityAmount = durabilityAmount;
        record.maxDurabilityAmount = maxDurabilityAmount;
    }

    const auto deviceUser = registry->getUsingDevicesSystem();
    const bool deviceUserExamining = deviceUser && deviceUser->examiningObject;
    // With examining before storing enabled, the first attempt hands this pickup to the inventory
    // manager and returns false with nothing stored. Once either system is examining, the
    // condition fails and the attempt goes on to store.
    if (!ignoreExamineObjectBeforeStoreEnabled && !playerInventoryManager->examiningObject && !deviceUserExamining &&
        playerInventoryManager->examineObjectBeforeStoreEnabled) {
        playerInventoryManager->examineCurrentPickupObject(inventoryObjectManager->inventoryObjectInfo);
        playerInventoryManager->setCurrentPickupObject(this);
        return false;
    }

    const int taken = playerInventoryManager->tryToPickUpObject(inventoryObjectManager->inventoryObjectInfo);
    inventoryAmountPicked = taken;
    if (taken >= 1) {
        // The record and `amount` are kept equal after a partial take: if 4 of 10 are taken, both
        // become 6 and the rest can be picked later.
        record.amount -= taken;
        amount = record.amount;
        inventoryObjectManager->eventOnPickObjectNewBehaviour(player);
        return true;
    }

    playerInventoryManager->showInventoryFullMessage();
    return false;
}

// Feedback

void pickUpObject::showRecieveInfo(std::string messageToShow)
{
    // Characters produce no message; for a vehicle the screen is the one found through its driver.
    if (!showPickupInfoOnTaken || !(finderIsPlayer || finderIsVehicle) || !pickUpsScreenInfoManager) return;
    if (usePickupIconOnTaken)
        pickUpsScreenInfoManager->recieveInfo(messageToShow, pickupIcon);
    else
        pickUpsScreenInfoManager->recieveInfo(messageToShow);
}

void pickUpObject::playPickupSound()
{
    // The player serves only when no finder is set. If the chosen object yields no audio source,
    // the element keeps the one it had.
    const Ref<SceneObject> listener = finder ? finder : player;
    if (listener)
        if (const auto source = applyDamage::getAudioSource(listener, "Pickup Object Audio Source"))
            pickUpSoundAudioElement.audioSource = source;
    AudioPlayer::PlayOneShot(pickUpSoundAudioElement, object());
}

void pickUpObject::checkEventOnRemainingAmount()
{
    if (finderIsPlayer)
        if (const auto registry = registryOf(player))
            if (const auto deviceUser = registry->getUsingDevicesSystem()) deviceUser->setInteractionButtonName();
    if (useEventOnRemainingAmount) eventOnRemainingAmount();
}

// Removal

void pickUpObject::removePickupFromLevel()
{
    // Goes first, while the object can still be named as the icon's target. It also sets
    // `pickupIconRemoved`, which keeps `onDestroy` from doing the same work again.
    removePickupInfo();
    destroy(object());
}

// Takes the icon out of the lists and, if the player was still examining the pickup, ends the
// examine camera. The flag set at the end also allows a later `getComponents` to register a new
// icon.
void pickUpObject::removePickupInfo()
{
    if (mainPickupManager) mainPickupManager->removeTarget(object());
    if (canBeExamined && examiningObject && finderIsPlayer)
        if (const auto registry = registryOf(player))
            if (const auto deviceUser = registry->getUsingDevicesSystem()) {
                const bool examining = false, useBlurUIPanel = false;
                deviceUser->setExamineteDevicesCameraState(examining, useBlurUIPanel);
            }
    pickupIconRemoved = true;
}

// The object is only deactivated, so it can be used again; running `getComponents` then brings its
// icon back if `usePickupIconOnScreen` is on.
void pickUpObject::removePickupIconAndDisableObject()
{
    removePickupInfo();
    if (object()->activeSelf()) object()->setActive(false);
}

void pickUpObject::onDestroy()
{
    if (pickupIconRemoved) return;
    // Destroyed while the game runs, it goes as a taken pickup goes, the player's examine view with it.
    if (isPlaying() && Time::delta() > 0) {
        removePickupInfo();
        return;
    }
    // Whatever the frame time: a pickup that is gone must not leave its icon in the lists.
    if (mainPickupManager) mainPickupManager->removeTarget(object());
    pickupIconRemoved = true;
}

void pickUpObject::pausePickupIconState()
{
    if (mainPickupManager) mainPickupManager->setPauseState(true, object());
}

void pickUpObject::resumePickupIconState()
{
    if (mainPickupManager) mainPickupManager->setPauseState(false, object());
}

void pickUpObject::removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove)
{
    // Holds the players detected and not yet gone from the trigger; one may have been destroyed
    // since, hence the null test.
    for (const auto found : playerFoundList) {
        if (!found) continue;
        if (const auto registry = registryOf(found))
            if (const auto deviceUser = registry->getUsingDevicesSystem())
                deviceUser->removeDeviceFromListExternalCall(deviceToRemove);
    }
}

void pickUpObject::activateObjectTrigger()
{
    if (mainSphereCollider && !mainSphereCollider->enabled()) mainSphereCollider->setEnabled(true);
}

void pickUpObject::assignPickupElementsOnEditor()
{
    if (!inventoryObjectManager) inventoryObjectManager = getComponentInChildren<inventoryObject>(Inactive::include);
    if (inventoryObjectManager) {
        if (const auto behaviour = getComponentInChildren<objectOnInventory>(Inactive::include)) {
            // Both directions are written together, so that the inventory object and its behaviour
            // refer to each other.
            inventoryObjectManager->mainObjectOnInventory = behaviour;
            behaviour->mainInventoryObject = inventoryObjectManager;
        }
    }
    // `findParts` does not look for the kind, so this link must exist before the pickup is used:
    // while it is null, touching the pickup or pressing the button takes nothing.
    if (!mainPickupType) mainPickupType = getComponent<pickupType>();
    if (mainPickupType) mainPickupType->mainPickupObject = this;
    findParts();
}

}
