/*
 * Switches between a single weapon and a pair held in both hands. The change functions put away
 * what is held, note what is wanted and raise flags; drawing and keeping a pair both run through
 * drawCurrentDualWeaponSelected, right side first and then left. That function is a toggle driven
 * by the carrying flag of each side's weapon system, so the flags are set before it is called.
 * Once neither side carries, it ends the dual state and settles on one weapon.
 */
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane {

// Selects and pairs the two named weapons without drawing them. What was held is recorded in the
// previous-weapon fields and put away before the current sides are replaced.
void playerWeaponsManager::changeDualWeapons(std::string rightWeaponName, std::string lefWeaponName)
{
    carryingSingleWeaponPreviously = false;

    if (isUsingWeapons()) {
        if (usingDualWeapon) {
            // A weapon staying on its side loses its old pairing first. Going from A and B to A
            // and C, A is released here and bound to C below.
            if (currentRightIKWeapon && currentRightIKWeapon->getWeaponSystemName() == rightWeaponName)
                currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
            if (currentLeftIkWeapon && currentLeftIkWeapon->getWeaponSystemName() == lefWeaponName)
                currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
            carryingDualWeaponsPreviously = true;
            // Saved now because the lookups by name further down replace both current sides.
            previousRightIKWeapon = currentRightIKWeapon;
            previousLeftIKWeapon = currentLeftIkWeapon;
            keepDualWeapons();
        } else {
            previousSingleIKWeapon = currentIKWeapon;
            carryingSingleWeaponPreviously = true;
            // The toggle puts the single weapon away while usingDualWeapon is still false; the
            // flag goes up only afterwards.
            drawOrKeepWeaponInput();
            usingDualWeapon = true;
        }
    } else if (!equippingDualWeaponsFromInventoryMenu) {
        // Nothing is in hand, but the selected weapon is remembered so that
        // drawCurrentDualWeaponSelected() can take its current state away.
        previousSingleIKWeapon = currentIKWeapon;
    }

    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = lefWeaponName;
    setCurrentRightIkWeaponByName(rightWeaponName);
    setCurrentLeftIKWeaponByName(lefWeaponName);

    // The lookup's result is checked, not assumed: a side counts only if it exists, has the
    // requested name and is enabled.
    const bool rightFound = currentRightIKWeapon && currentRightIKWeapon->getWeaponSystemName() == rightWeaponName &&
                            currentRightIKWeapon->weaponEnabled;
    const bool leftFound = currentLeftIkWeapon && currentLeftIkWeapon->getWeaponSystemName() == lefWeaponName &&
                           currentLeftIkWeapon->weaponEnabled;
    if (rightFound && leftFound) {
        // Each weapon stores the other's name. If either side fails the check, neither is paired,
        // yet the change flags below are still raised.
        currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(true, lefWeaponName);
        currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
    } else {
        if (!rightFound) Log::info("Warning: dual weapon selected not located for right weapon");
        if (!leftFound) Log::info("Warning: dual weapon selected not located for left weapon");
    }

    changingDualWeapon = true;
    changingWeapon = true;
    keepingWeapon = true;
}

void playerWeaponsManager::drawDualWeapons()
{
    // Both are made to report not carrying, so each toggle draws its weapon.
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (playerIsDead) return;

    // A pair whose partner isn't owned stays half configured and is not drawn: the side found by its name alone
    // would come out of a holster the character doesn't have.
    const bool bothOwned = currentRightIKWeapon && currentRightIKWeapon->weaponEnabled && currentLeftIkWeapon &&
                           currentLeftIkWeapon->weaponEnabled;
    // Equipping from the inventory menu skips the movement, busy and mode checks. The flag serves
    // one request and is cleared even if the pair wasn't drawn.
    if (equippingDualWeaponsFromInventoryMenu) {
        if (bothOwned) {
            drawRightWeapon();
            drawLeftWeapon();
        }
        equippingDualWeaponsFromInventoryMenu = false;
        return;
    }
    // Refreshed from the controller because the condition below depends on it.
    if (playerManager) canMove = playerManager->canMove;
    if (bothOwned && canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable) {
        drawRightWeapon();
        drawLeftWeapon();
    }
}

void playerWeaponsManager::keepDualWeapons()
{
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(true);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(true);
    // Both report carrying, so each toggle keeps its weapon.
    drawRightWeapon();
    drawLeftWeapon();
}

void playerWeaponsManager::drawRightWeapon()
{
    // Both sides are required even though one is toggled. drawCurrentDualWeaponSelected() uses its
    // side without a null check and relies on this.
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(true);
}

void playerWeaponsManager::drawLeftWeapon()
{
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(false);
}

// Draws the side if its system reports not carrying, and keeps it otherwise. While a pair is being
// kept, the first call still finds the other side carrying and stays in dual mode; only when
// neither reports carrying does the last part return to a single weapon.
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool isRightWeapon)
{
    // The earlier single weapon stops being current, unless it is itself one half of the new pair.
    if (previousSingleIKWeapon && previousSingleIKWeapon->currentWeapon &&
        previousSingleIKWeapon != currentRightIKWeapon && previousSingleIKWeapon != currentLeftIkWeapon) {
        previousSingleIKWeapon->setCurrentWeaponState(false);
        previousSingleIKWeapon = nullptr;
    }

    const Ref<IKWeaponSystem> side = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    // The shared current weapon follows the side being handled, so after right and then left the
    // left one is current.
    currentIKWeapon = side;
    currentWeaponSystem = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
    checkIfCurrentIkWeaponNotNull();
    side->setCurrentWeaponState(true);
    // A side already in motion is not toggled, but it has become the current weapon by now.
    if (!side->currentWeapon || side->moving || !currentWeaponSystem) return;

    IKWeaponSystem& weapon = *side;
    // The hand assignment is written first, because IKManager receives this same information a few
    // lines below.
    weapon.thirdPersonWeaponInfo->dualWeaponActive = true;
    weapon.thirdPersonWeaponInfo->usedOnRightHand = isRightWeapon;
    weapon.firstPersonWeaponInfo->dualWeaponActive = true;
    weapon.firstPersonWeaponInfo->usedOnRightHand = isRightWeapon;

    // Read once, before drawOrKeepWeapon() acts on it. When drawing, the dual flags are raised
    // ahead of that call.
    const bool drawing = !currentWeaponSystem->carryingWeapon();
    if (drawing) {
        usingDualWeapon = true;
        if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = true;
        getCurrentWeaponRotation(currentRightIKWeapon);
    }

    if (IKManager) {
        if (isRightWeapon)
            IKManager->setIKWeaponsRightHandSettings(weapon.thirdPersonWeaponInfo);
        else
            IKManager->setIKWeaponsLeftHandSettings(weapon.thirdPersonWeaponInfo);
        if (isThirdPersonView) IKManager->setUsingDualWeaponState(true);
    }
    weapon.setUsingRightHandDualWeaponState(isRightWeapon);
    weapon.setUsingDualWeaponState(true);

    drawOrKeepWeapon(drawing);

    const bool rightCarries = currentRightWeaponSystem && currentRightWeaponSystem->carryingWeapon();
    const bool leftCarries = currentLeftWeaponSystem && currentLeftWeaponSystem->carryingWeapon();
    if (rightCarries || leftCarries) {
        if (isThirdPersonView)
            setCarryingWeaponInThirdPersonState(true);
        else
            setCarryingWeaponInFirstPersonState(true);
        enableOrDisableWeaponsHUD(true);
    } else {
        usingDualWeapon = false;
        disableDualWeaponStateOnWeapons();
        // A weapon asked for by number key takes over, and both halves of the pair stop being
        // current. The request is used once.
        if (settingSingleWeaponFromNumberKeys) {
            if (currentRightIKWeapon) currentRightIKWeapon->setCurrentWeaponState(false);
            if (currentLeftIkWeapon) currentLeftIkWeapon->setCurrentWeaponState(false);
            setWeaponByName(singleWeaponNameToChangeFromNumberkeys);
            settingSingleWeaponFromNumberKeys = false;
        } else {
            // The right weapon becomes the single one if preferred and enabled; otherwise the left
            // does, if enabled. With the preference off, the left is chosen even when the right is
            // enabled. The preference returns to right afterwards.
            if (!setRightWeaponAsCurrentSingleWeapon && currentRightIKWeapon) currentIKWeapon = currentRightIKWeapon;
            if (setRightWeaponAsCurrentSingleWeapon && currentRightIKWeapon && currentRightIKWeapon->weaponEnabled)
                setWeaponByName(currentRightIKWeapon->getWeaponSystemName());
            else if (currentLeftIkWeapon && currentLeftIkWeapon->weaponEnabled)
                setWeaponByName(currentLeftIkWeapon->getWeaponSystemName());
            setRightWeaponAsCurrentSingleWeapon = true;
        }
        weaponChanged();
    }

    disableFreeFireModeState();
}

void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool drawRightWeaponActive)
{
    const Ref<IKWeaponSystem> side = drawRightWeaponActive ? currentRightIKWeapon : currentLeftIkWeapon;
    if (!side) return;
    // The name and the flag are stored before separating, so that drawCurrentDualWeaponSelected()
    // finds the chosen weapon once neither side carries.
    settingSingleWeaponFromNumberKeys = true;
    chooseDualWeaponIndex = side->getWeaponSystemKeyNumber();
    singleWeaponNameToChangeFromNumberkeys = side->getWeaponSystemName();
    separateDualWeapons();
}

void playerWeaponsManager::changeSingleWeapon(std::string singleWeaponName)
{
    // Records whether anything was carried. The pair is put away before the dual state is cleared,
    // since keeping it works on both current sides.
    carryingDualWeaponsPreviously = isPlayerCarringWeapon();
    if (carryingDualWeaponsPreviously) keepDualWeapons();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    changingWeapon = true;
    keepingWeapon = true;
    changingSingleWeapon = true;
    changingDualWeapon = false;
}

// Ignored unless a pair is in use, free to move and not already being changed. The pair is then
// split and the right weapon remains as the single one.
void playerWeaponsManager::inputDrawRightWeapon()
{
    if (!generalWeaponsInputActive || !usingDualWeapon || !canMove || !weaponsModeActive || playerIsBusy() ||
        !anyWeaponAvailable || currentWeaponIsMoving() || changingDualWeapon)
        return;
    keepDualWeaponAndDrawSingle(true);
}

void playerWeaponsManager::inputDrawLeftWeapon()
{
    if (!generalWeaponsInputActive || !usingDualWeapon || !canMove || !weaponsModeActive || playerIsBusy() ||
        !anyWeaponAvailable || currentWeaponIsMoving() || changingDualWeapon)
        return;
    keepDualWeaponAndDrawSingle(false);
}

// Splits the pair with the right weapon as the single one, and unlike the two draw inputs it is
// not held back by changingDualWeapon.
void playerWeaponsManager::inputKeepDualWeapons()
{
    if (!generalWeaponsInputActive || !usingDualWeapon || !canMove || !weaponsModeActive || playerIsBusy() ||
        !anyWeaponAvailable || currentWeaponIsMoving())
        return;
    keepDualWeaponAndDrawSingle(true);
}

// Passes on carryingWeaponInThirdPerson as it stands at the moment of the call, so that flag must
// be settled before a side reports ready.
void playerWeaponsManager::dualWeaponReadyToMove(bool isRightWeapon)
{
    const Ref<IKWeaponSystem> side = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (side) side->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon)
{
    const Ref<IKWeaponSystem> side = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    if (side) side->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool isRightWeapon)
{
    const Ref<IKWeaponSystem> side = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    // A missing side counts as not in position. The state is read from the information kept for
    // that hand.
    return side && side->thirdPersonWeaponInfo->dualInfo(isRightWeapon).handsInPosition;
}

}
