/*
 * Tracks the wear of one held object and passes it on to the holder's inventory. Repairing,
 * breaking and wearing share one method, which clamps the amount and enters the empty or full
 * state at either end. Those states need a holder: they raise the events and send the amount to
 * the inventory. Two routines handle regrowth, one waiting after a loss, the other adding points
 * each frame straight to the amount until it is full or stopped.
 */
#include "inventory/durability/durabilityInfo.h"

#include "core/events/remoteEventSystem.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/meleeShieldObjectSystem.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

void durabilityInfo::initializeDurabilityValue(float newAmount)
{
    durabilityAmount = newAmount;
    // An object that starts at 0 counts as broken already, so the next update raises no empty
    // events for it.
    objectIsBroken = newAmount <= 0;
}

void durabilityInfo::repairObjectFully()
{
    addOrRemoveDurabilityAmountToObjectByName(maxDurabilityAmount, true);
}

void durabilityInfo::breakFullDurability()
{
    // Setting 0 is not a negative change, so a full break does not start the wait for
    // regeneration.
    addOrRemoveDurabilityAmountToObjectByName(0, true);
}

void durabilityInfo::addOrRemoveDurabilityAmountToObjectByName(float newAmount, bool setAmountAsCurrentValue)
{
    if (invulnerabilityActive) return;

    durabilityAmount = setAmountAsCurrentValue ? newAmount : durabilityAmount + newAmount;
    // With 5 points left, a change of -8 gives -3, which becomes 0 and enters the empty state.
    // Amounts strictly between 0 and the maximum only clear the broken flag here; nothing is sent
    // to the inventory.
    if (durabilityAmount <= 0) {
        durabilityAmount = 0;
        updateDurabilityAmountState();
    } else if (durabilityAmount >= maxDurabilityAmount) {
        durabilityAmount = maxDurabilityAmount;
        setFullDurabilityState();
        objectIsBroken = false;
    } else {
        objectIsBroken = false;
    }
    if (showDebugPrint) Log::info("Durability of {} is now {}", objectName, durabilityAmount);

    // Each further loss cancels the pending wait and starts a new one, so the delay counts from
    // the latest loss.
    if (newAmount < 0 && activateRegenerationAfterDelay) {
        if (regenerationAfterDelayActive) {
            stopRoutine(regenerationAfterDelayCoroutine);
            regenerationAfterDelayActive = false;
        }
        regenerationAfterDelayCoroutine = startRoutine(waitToRegenerate());
    }
}

void durabilityInfo::updateDurabilityAmountState()
{
    updateDurabilityAmountStateOnBase();
}

void durabilityInfo::setFullDurabilityState()
{
    setFullDurabilityStateOnBase();
}

void durabilityInfo::updateDurabilityAmountStateOnBase()
{
    if (!findCharacter()) return;

    // The broken flag lets the empty events through once per break: another loss at 0 only sends 0
    // to the inventory again. Without a holder the method has already returned, so the flag stays
    // unset and the events can still come later.
    if (durabilityAmount <= 0 && !objectIsBroken) {
        if (useEventOnEmptyDurability) eventOnEmptyDurability();
        if (useRemoteEventOnEmptyDurability)
            if (const auto remoteEvents = mainCharacterGameObject->getComponent<remoteEventSystem>())
                for (const std::string& eventName : remoteEventListOnEmptyDurability)
                    remoteEvents->callRemoteEvent(eventName);
        objectIsBroken = true;
    }
    sendDurabilityToInventory(durabilityAmount);
}

void durabilityInfo::setFullDurabilityStateOnBase()
{
    if (!findCharacter()) return;

    objectIsBroken = false;
    durabilityAmount = maxDurabilityAmount;
    sendDurabilityToInventory(maxDurabilityAmount);
    if (useEventOnRefilledDurability) eventOnRefilledDurability();
}

void durabilityInfo::sendDurabilityToInventory(float amount)
{
    // The lookup happens once, and a missing manager is remembered too. Callers must have passed
    // `findCharacter` first, since the holder is dereferenced here.
    if (!currentInventoryManagerLocated) {
        currentInventoryManager = mainCharacterGameObject->getComponent<inventoryManager>();
        currentInventoryManagerLocated = true;
    }
    if (currentInventoryManager)
        currentInventoryManager->addOrRemoveDurabilityAmountToObjectByName(objectName, inventoryObjectIndex, amount,
                                                                           true);
}

bool durabilityInfo::findCharacter()
{
    if (!characterLocated) {
        if (!mainCharacterGameObject) getMainCharacterGameObject();
        characterLocated = mainCharacterGameObject != nullptr;
    }
    return characterLocated && mainCharacterGameObject;
}

void durabilityInfo::setInvulnerabilityActiveState(bool state)
{
    invulnerabilityActive = state;
    if (state && useEventOnInvulnerabilityActive) eventOnInvulnerabilityActive();
}

// Regeneration

void durabilityInfo::activateDurabilityRegeneration()
{
    stopUpdateRegenerationCoroutine();
    regenerationCoroutine = startRoutine(regenerateDurability());
}

void durabilityInfo::stopUpdateRegenerationCoroutine()
{
    stopRoutine(regenerationCoroutine);
    // The regeneration loop writes only the local amount, so this sends the inventory what was
    // regained so far. It has to run before the flag is cleared below.
    if (regenerationActive) updateDurabilityAmountState();
    if (regenerationAfterDelayActive) {
        stopRoutine(regenerationAfterDelayCoroutine);
        regenerationAfterDelayActive = false;
    }
    regenerationActive = false;
}

void durabilityInfo::stopUpdateRegenerationAfterDelayCoroutine()
{
    // Cancels only the wait; a regeneration already running goes on.
    stopRoutine(regenerationAfterDelayCoroutine);
    regenerationAfterDelayActive = false;
}

Routine durabilityInfo::waitToRegenerate()
{
    regenerationAfterDelayActive = true;
    co_await Wait::seconds(delayToActivateRegeneration);
    activateDurabilityRegeneration();
    regenerationAfterDelayActive = false;
}

Routine durabilityInfo::regenerateDurability()
{
    regenerationActive = true;
    // Cleared before any point is regained, so dropping to 0 again raises the empty events anew.
    objectIsBroken = false;

    // Without a speed it regains nothing and runs until stopped, which hands the inventory what it has.
    bool full = false;
    while (!full) {
        durabilityAmount += Time::delta() * regenerationSpeed;
        // At speed 4, a frame of 0.05 seconds adds 0.2, so 9.9 of 10 becomes 10.1 and is cut to
        // 10.
        full = durabilityAmount >= maxDurabilityAmount;
        if (full) durabilityAmount = maxDurabilityAmount;
        co_await Wait::nextFrame();
    }

    regenerationActive = false;
    setFullDurabilityState();
}

// Variants

void durabilityInfoOnFireWeapons::getMainCharacterGameObject()
{
    // If nothing is found the holder stays unset, and `findCharacter` tries again on its next
    // call.
    if (const auto weapon = getComponent<IKWeaponSystem>()) mainCharacterGameObject = weapon->player;
}

void durabilityInfoOnMeleeShields::getMainCharacterGameObject()
{
    if (const auto shield = getComponent<meleeShieldObjectSystem>()) mainCharacterGameObject = shield->currentCharacter;
}

void durabilityInfoOnMeleeWeapons::getMainCharacterGameObject()
{
    if (const auto weapon = getComponent<grabPhysicalObjectMeleeAttackSystem>())
        mainCharacterGameObject = weapon->currentCharacter;
}

}
