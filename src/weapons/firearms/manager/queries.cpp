/*
 * Answers questions about the player and the current weapons, passes requests on to the player
 * controller, and turns ammunition and button input into calls on the weapons. Where a pair is
 * supported, usingDualWeapon selects the right and left weapon instead of the single
 * currentIKWeapon, and the forDrawn helpers make that choice for the setters. Ammunition follows
 * one path: the firing component gets the rounds, the quick access slot is refreshed, and
 * updateAmmo runs last. The input handlers stop at generalWeaponsInputActive, and dropping a
 * weapon spans press, hold and release, which share the force, the press time and a hold flag.
 */
#include "character/controller/playerController.h"
#include "inventory/manager/inventoryManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// A drop-button release this soon after the press is a tap: the view's own force applies.
constexpr float dropTapDuration = 0.2f;

}

// A pair counts as carried only when both hands carry their weapon; one hand alone gives false. A
// single weapon also needs currentIKWeaponLocated.
bool playerWeaponsManager::isPlayerCarringWeapon() const
{
    if (usingDualWeapon)
        return currentRightIKWeapon && currentLeftIkWeapon && currentRightIKWeapon->carryingWeapon &&
               currentLeftIkWeapon->carryingWeapon;
    return currentIKWeaponLocated && currentIKWeapon && currentIKWeapon->carryingWeapon;
}

// One moving weapon of a pair is enough here, in contrast to the both-hands rule for carrying.
bool playerWeaponsManager::currentWeaponIsMoving() const
{
    if (usingDualWeapon)
        return (currentRightIKWeapon && currentRightIKWeapon->moving) ||
               (currentLeftIkWeapon && currentLeftIkWeapon->moving);
    return currentIKWeapon && currentIKWeapon->moving;
}

bool playerWeaponsManager::currentWeaponWithHandsInPosition() const
{
    return currentIKWeapon && currentIKWeapon->thirdPersonWeaponInfo->handsInPosition;
}

bool playerWeaponsManager::isPlayerCrouching() const
{
    return playerManager && playerManager->crouching;
}
bool playerWeaponsManager::isActionActiveInPlayer() const
{
    return playerManager && playerManager->actionActive;
}

// A ladder or a wall run counts as ground, so the answer can be true while playerOnGround is
// false. playerOnGround is the copy that onUpdate takes from the controller.
bool playerWeaponsManager::isPlayerOnGroundForWeapons() const
{
    return playerOnGround || (playerManager && (playerManager->ladderFound || playerManager->wallRunningActive));
}

bool playerWeaponsManager::isPlayerMoving() const
{
    return playerManager && playerManager->isPlayerMoving(0);
}

bool playerWeaponsManager::isObstacleToAvoidMovementFound() const
{
    return playerManager && playerManager->obstacleToAvoidMovementFound;
}

// The search goes on past a weapon of that name until an enabled one reports a limit. An unknown
// or disabled weapon gives the same false as one without a limit.
bool playerWeaponsManager::hasAmmoLimit(std::string_view weaponName)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponSystemName() == weaponName &&
            weapon->getWeaponSystemManager()->hasAmmoLimit())
            return true;
    return false;
}

bool playerWeaponsManager::hasMaximumAmmoAmount(std::string_view weaponName)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->getWeaponSystemName() == weaponName &&
            weapon->getWeaponSystemManager()->hasMaximumAmmoAmount())
            return true;
    return false;
}

// Gives -1 when no enabled weapon has the name, so test for that before using the result as an
// amount.
int playerWeaponsManager::getAmmoAmountToMaximumLimit(std::string_view weaponName)
{
    const Ref<IKWeaponSystem> weapon = enabledWeaponByName(weaponName);
    return weapon ? weapon->getWeaponSystemManager()->ammoAmountToMaximumLimit() : -1;
}

// ---- The controller ----

void playerWeaponsManager::activateCrouch()
{
    if (playerManager) playerManager->crouch();
}

void playerWeaponsManager::checkEventOnWeaponStolen()
{
    if (useEventOnWeaponStolen) eventOnWeaponStolen();
}

void playerWeaponsManager::setUsingNewWeaponID(bool state)
{
    if (playerManager) playerManager->setUsingNewWeaponID(state);
}

void playerWeaponsManager::setCurrentWeaponID(int newValue)
{
    if (!playerManager) return;
    playerManager->setCurrentWeaponID(newValue);
    playerManager->updateWeaponID();
}

void playerWeaponsManager::setCurrentCrouchID(int newValue)
{
    if (playerManager) playerManager->setCurrentCrouchIDValue(newValue);
}

void playerWeaponsManager::activateCustomAction(std::string actionName)
{
    if (playerManager) playerManager->activateCustomAction(std::move(actionName));
}

// ---- The drawn weapons ----

void playerWeaponsManager::setWeaponsJumpStartPositionState(bool state)
{
    forDrawnWeapons([state](IKWeaponSystem& weapon) {
        // Only a weapon that uses jump positions takes the flag; with a pair, each hand is asked
        // separately.
        if (weapon.weaponUseJumpPositions()) weapon.playerOnJumpStart = state;
    });
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool state)
{
    forDrawnWeapons([state](IKWeaponSystem& weapon) {
        if (weapon.weaponUseJumpPositions()) weapon.playerOnJumpEnd = state;
    });
}

void playerWeaponsManager::disableWeaponJumpState()
{
    forDrawnWeapons([](IKWeaponSystem& weapon) {
        weapon.playerOnJumpStart = false;
        weapon.playerOnJumpEnd = false;
    });
}

void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool state)
{
    forDrawnWeapons([state](IKWeaponSystem& weapon) { weapon.enableOrDisableIKOnWeaponsDuringAction(state); });
}

void playerWeaponsManager::setActionActiveState(bool state)
{
    forDrawnWeapons([state](IKWeaponSystem& weapon) { weapon.setActionActiveState(state); });
}

void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon()
{
    forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.enableAllAttachments(); });
}

void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool state)
{
    // Covers the whole list, disabled weapons included, so the state does not depend on what is
    // selected now. Weapons without a firing component are skipped.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (const Ref<playerWeaponSystem> weaponSystem = weapon->getWeaponSystemManager())
            weaponSystem->setKillOneShotState(state);
}

// ---- Ammunition ----

void playerWeaponsManager::AddAmmo(int amount, std::string weaponName)
{
    // weaponByName also finds disabled weapons, so ammunition can be added before a weapon is
    // enabled.
    const Ref<IKWeaponSystem> weapon = weaponByName(weaponName);
    if (!weapon) return;
    playerWeaponSystem& weaponSystem = *weapon->getWeaponSystemManager();
    weaponSystem.getAmmo(amount);
    // Slots are counted from 0 and key numbers from 1: the weapon on key 3 refreshes slot 2.
    if (playerInventoryManager)
        playerInventoryManager->updateQuickAccesSlotAmount(weaponSystem.getWeaponNumberKey() - 1);
    updateAmmo();
}

void playerWeaponsManager::addAmmoToCurrentWeapon(float amount)
{
    // The cast cuts the fraction off: 12.9 becomes 12 rounds and 0.9 becomes 0.
    const int rounds = static_cast<int>(amount);
    auto give = [this, rounds](playerWeaponSystem& weaponSystem) {
        weaponSystem.getAmmo(rounds);
        if (playerInventoryManager)
            playerInventoryManager->updateQuickAccesSlotAmount(weaponSystem.getWeaponNumberKey() - 1);
    };
    // Each weapon of a pair gets the full number, so 12 rounds become 24 across both hands.
    forDrawnFiringComponents(give);
    updateAmmo();
}

void playerWeaponsManager::addAmmoForAllWeapons(float amount)
{
    const int rounds = static_cast<int>(amount);
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        // Disabled weapons get nothing here, unlike in AddAmmo. Each enabled one receives the full
        // amount, not a share of it.
        if (!weapon->weaponEnabled) continue;
        playerWeaponSystem& weaponSystem = *weapon->getWeaponSystemManager();
        weaponSystem.getAmmo(rounds);
        if (playerInventoryManager)
            playerInventoryManager->updateQuickAccesSlotAmount(weaponSystem.getWeaponNumberKey() - 1);
    }
    updateAmmo();
}

// ---- Other inputs ----

void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool holdingButton)
{
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;

    // The press stores its time for the tap test on release. In hold mode the force restarts from
    // 0 and the drop waits for the release; otherwise the weapon is dropped at once and the
    // release only clears the flag.
    if (holdingButton) {
        holdingDropButtonToIncreaseForce = true;
        lastTimeHoldDropButton = Time::now();
        if (holdDropButtonToIncreaseForce)
            currentDropForce = 0;
        else
            dropWeapon();
        return;
    }

    if (holdDropButtonToIncreaseForce) {
        // For a tap the flag must fall before dropWeapon, for a longer hold only after it. Pressed
        // at 10.0, a release at 10.15 comes before 10.2 and drops with the flag down; a release at
        // 11.0 drops with it up and the collected force in currentDropForce.
        if (Time::now() < lastTimeHoldDropButton + dropTapDuration) holdingDropButtonToIncreaseForce = false;
        dropWeapon();
    }
    holdingDropButtonToIncreaseForce = false;
}

void playerWeaponsManager::inputHoldDropWeapon()
{
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput() || !holdDropButtonToIncreaseForce) return;
    // Adds one frame's share, so it has to be called on every frame the button is held. With a
    // speed of 10 and a maximum of 25, the force is full after 2.5 seconds and stays there.
    currentDropForce = Math::clamp(currentDropForce + dropIncreaseForceSpeed * Time::delta(), 0.0f, maxDropForce);
}

void playerWeaponsManager::inputActivateSecondaryAction()
{
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryAction();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressDown()
{
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnDownPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressUp()
{
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnUpPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressHold()
{
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnUpHold();
}

// Depends on two menu switches of its own and does not ask canUseCarriedWeaponsInput.
void playerWeaponsManager::inputEditWeaponAttachments()
{
    if (generalWeaponsInputActive && openWeaponAttachmentsMenuEnabled && !openWeaponAttachmentsMenuPaused)
        editWeaponAttachmentsByCheckingBusyState();
}

void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield()
{
    // The grip cannot change in first person, with a pair, or while the weapon reloads, moves or
    // is aimed. The null test has to stay ahead of the calls on currentIKWeapon.
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput() || usingDualWeapon || !isThirdPersonView ||
        !currentIKWeapon || currentIKWeapon->isReloadingWeapon() || currentIKWeapon->moving || isAimingWeapons())
        return;
    if (currentIKWeapon->thirdPersonWeaponInfo->usingWeaponAsOneHandWield)
        setCurrentWeaponAsTwoHandsWield();
    else
        setCurrentWeaponAsOneHandWield();
}

}
