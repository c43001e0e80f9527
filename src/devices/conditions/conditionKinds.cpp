/*
 * Each kind answers `conditionHolds` from the components of `currentPlayer`, and a missing
 * component mostly means false. The firearm and melee kinds keep the component they found until
 * the trigger is left, and poll through `reportPolled`, which keeps its memory in their two sent
 * flags. The vehicle kind needs no player, and the vendor kind changes money and stock as it
 * answers. The weapon state kind at the end reads one weapon and raises its events itself.
 */
#include "devices/conditions/conditionKinds.h"

#include "character/playerComponentsManager.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

Ref<playerComponentsManager> componentsOf(Ref<SceneObject> player)
{
    return player ? player->getComponent<playerComponentsManager>() : nullptr;
}

/// While polling, with `bothStates`, each change is reported once; without it, only a holding condition, each step.
void reportPolled(TVNConditionInfo& condition, bool result, bool bothStates, bool& completeSent, bool& notCompleteSent)
{
    // In this mode a failing result never reaches `setConditionResult`, so it raises no event and
    // cannot stop the polling.
    if (!bothStates) {
        if (result) condition.setConditionResult(true);
        return;
    }
    // The two flags remember the last report. Results of true, true, false, true are reported at
    // the first, third and fourth step; with both flags down, the first result is reported
    // whichever it is.
    if (result && !completeSent) {
        completeSent = true;
        notCompleteSent = false;
        condition.setConditionResult(true);
    } else if (!result && !notCompleteSent) {
        notCompleteSent = true;
        completeSent = false;
        condition.setConditionResult(false);
    }
}

}

// ---- Money ----

bool TVNCurrencyConditionSystem::conditionHolds()
{
    const auto components = componentsOf(currentPlayer);
    const auto money = components ? components->getCurrencySystem() : nullptr;
    return money && money->getCurrentMoneyAmount() >= amountToCheck;
}

// ---- Firearms ----

bool TVNFireWeaponsConditionSystem::conditionHolds()
{
    // The manager is looked up once and kept for later steps; `checkFunctionOnTriggerExit` drops
    // it, so that the next player's own is found.
    if (!mainPlayerWeaponsManager)
        if (const auto components = componentsOf(currentPlayer))
            mainPlayerWeaponsManager = components->getPlayerWeaponsManager();
    if (!mainPlayerWeaponsManager) return false;

    if (checkIfCarryinWeapon && !mainPlayerWeaponsManager->isPlayerCarringWeapon()) return false;
    if (checkIfCarryingWeaponByName) {
        const auto name = mainPlayerWeaponsManager->getCurrentWeaponName();
        // An empty current name fails even when `weaponCarriedName` is empty too, so having no
        // named weapon never counts as a match.
        if (name.empty() || name != weaponCarriedName) return false;
    }
    return true;
}

void TVNFireWeaponsConditionSystem::checkConditionOnUpdateState()
{
    if (!checkIfPlayerAssigned()) return;
    reportPolled(*this, conditionHolds(), sendConditionResultBothStates, conditionCompleteSent,
                 conditionNotCompleteSent);
}

void TVNFireWeaponsConditionSystem::checkFunctionOnTriggerExit()
{
    TVNConditionInfo::checkFunctionOnTriggerExit();
    mainPlayerWeaponsManager = nullptr;
    // Lowering both flags makes the next visit report its first result again, even if it equals
    // the last one sent here.
    conditionCompleteSent = false;
    conditionNotCompleteSent = false;
}

// ---- Inventory ----

bool TVNInventoryConditionSystem::conditionHolds()
{
    const auto components = componentsOf(currentPlayer);
    const auto inventory = components ? components->getInventoryManager() : nullptr;
    if (!inventory) return false;

    for (const auto& entry : inventoryConditionInfoList) {
        // The entry's equipped test is skipped along with its amount.
        if (entry->inventoryAmount < 1) continue;  // Asks for nothing.
        if (inventory->getInventoryObjectAmountByName(entry->inventoryObjectName) < entry->inventoryAmount)
            return false;
        if (entry->inventoryIsEquipped && !inventory->checkIfInventoryObjectEquipped(entry->inventoryObjectName))
            return false;
    }
    if (checkIfInventoryIsEmpty && !inventory->isInventoryEmpty()) return false;
    // This compares two states, so with `anyWeaponMustBeEquipped` off the condition asks for no
    // weapon to be equipped.
    if (checkIfAnyWeaponIsEquipped && inventory->isAnyInventoryWeaponEquipped() != anyWeaponMustBeEquipped)
        return false;
    return true;
}

// ---- Melee ----

bool TVNMeleeConditionSystem::conditionHolds()
{
    if (!mainGrabbedObjectMeleeAttackSystem)
        if (const auto components = componentsOf(currentPlayer))
            mainGrabbedObjectMeleeAttackSystem = components->getGrabbedObjectMeleeAttackSystem();
    const auto melee = mainGrabbedObjectMeleeAttackSystem;
    if (!melee) return false;

    // Each enabled test can only turn the answer to false; with none enabled, having the melee
    // component is enough.
    if (checkIfCarryinWeapon && melee->getCurrentMeleeWeaponName() != weaponCarriedName) return false;
    if (checkIfWeaponOnHand && !melee->carryingObject) return false;
    if (checkIfWeaponSecondaryAbilityActive && !melee->isSecondaryAbilityActiveOnCurrentWeapon()) return false;
    return true;
}

void TVNMeleeConditionSystem::checkConditionOnUpdateState()
{
    if (!checkIfPlayerAssigned()) return;
    reportPolled(*this, conditionHolds(), sendConditionResultBothStates, conditionCompleteSent,
                 conditionNotCompleteSent);
}

void TVNMeleeConditionSystem::checkFunctionOnTriggerExit()
{
    TVNConditionInfo::checkFunctionOnTriggerExit();
    mainGrabbedObjectMeleeAttackSystem = nullptr;
    conditionCompleteSent = false;
    conditionNotCompleteSent = false;
}

// ---- Vehicles ----

bool TVNVehicleConditionSystem::conditionHolds()
{
    // Without a rigidbody there is no speed to limit, so the condition holds.
    if (!mainVehicleRigidbody) return true;
    const float speed = mainVehicleRigidbody->velocity().length();
    // A speed equal to a limit still passes. With both limits on, the lower one decides: limits of
    // 5 and 3 refuse a speed of 4.
    if (checkMaxSpeedToGetOn && speed > maxSpeedToGetOn) return false;
    if (checkMaxSpeedToGetOff && speed > maxSpeedToGetOff) return false;
    return true;
}

void TVNVehicleConditionSystem::checkIfConditionComplete()
{
    checkIfConditionCompleteAndReturnResult();
}

bool TVNVehicleConditionSystem::checkIfConditionCompleteAndReturnResult()
{
    // While off or paused the caller gets false and no event is raised, unlike a speed that is too
    // high, which raises the not complete event.
    if (!conditionCheckEnabled || checkConditionPaused) return false;
    return checkAndReport(false);
}

// ---- Vendors ----

bool TVNVendorConditionSystem::conditionHolds()
{
    const auto components = componentsOf(currentPlayer);
    const auto money = components ? components->getCurrencySystem() : nullptr;
    if (!money) return false;
    if (money->getCurrentMoneyAmount() < vendorObjectPrice) return false;
    if (!useInfiniteVendorAmount && vendorObjectAmount <= 0) return false;

    // Asking is also buying, so each successful check charges again. All refusals come before this
    // line and leave money and stock as they were. With 100 money, a price of 30 and a stock of 1,
    // the first check leaves 70 and 0, and the second is refused.
    money->increaseTotalMoneyAmount(-vendorObjectPrice, customMoneyChangeSpeed);
    if (!useInfiniteVendorAmount) vendorObjectAmount--;
    return true;
}

// ---- A weapon's state ----

void simpleFireWeaponsConditionSystem::checkIfConditionComplete()
{
    if (!conditionCheckEnabled || !mainIKWeaponSystem) return;
    const auto& weapon = *mainIKWeaponSystem;
    const bool firstPerson = weapon.isPlayerCameraFirstPersonActive();

    struct Test {
        bool enabled;
        bool passes;
    };
    // First and third person are opposites: with both enabled, exactly one passes, so the all mode
    // fails and the any mode succeeds.
    const Test tests[] = {
        {checkIfAimingWeapon, weapon.isAimingWeapon()},
        {checkIfThirdPersonActive, !firstPerson},
        {checkIfFirstPersonActive, firstPerson},
        {checkIfFullBodyAwarenessActive, weapon.isFullBodyAwarenessActive()},
    };

    // The start value is the answer when no test is enabled: true if all must pass, false if any
    // is enough. With aiming passing and first person failing, the all mode gives false and the
    // any mode true.
    bool result = !conditionResultCompleteIfAnyConditionTrue;
    for (const auto& test : tests) {
        if (!test.enabled) continue;
        if (conditionResultCompleteIfAnyConditionTrue && test.passes) result = true;
        if (!conditionResultCompleteIfAnyConditionTrue && !test.passes) result = false;
    }
    // Applied last, so that it overrules both modes: a weapon that is not the current one fails
    // whatever the tests gave.
    if (checkIfCurrentWeapon && !weapon.isCurrentWeapon()) result = false;

    if (showDebugPrint) Log::info("Condition result: {}", result ? "True" : "False");
    if (result)
        eventOnConditionComplete();
    else
        eventOnConditionNotComplete();
}

}
