/*
 * Takes held weapons out of the character's hands at once and, for a drop, leaves a physics copy
 * of each in the world. Input, the timed check and death all end in dropCurrentWeapon or
 * dropCurrentDualWeapon. Both first spawn the copy while the weapon is still held, then clear the
 * aim, carry, HUD and camera state, disable the weapon, and only then look for a replacement. The
 * aiming and carrying flags are shared with the drawing code, so values needed later are read
 * before the put-away helpers reset them.
 */
#include "abilities/powers/launchedObjects.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane {

namespace {

// The AI and the debug button drop at most once a second.
constexpr float minDelayBetweenDrops = 1;
// Seconds counted from lastTimeReload. A reload stamped at 10.0 makes dropWeaponCheckingMinDelay()
// refuse until 10.5.
constexpr float dropDelayAfterReload = 0.5f;

}

// ---- Putting away at once ----

void playerWeaponsManager::disableCurrentWeapon()
{
    // Does nothing unless weapons are in use and one is selected, so the reference taken below is
    // never bound to null.
    if (!isUsingWeapons() || !currentIKWeapon) return;

    IKWeaponSystem& weapon = *currentIKWeapon;
    // Both aim flags are reset halfway through, but the aim assist calls at the end still have to
    // know which view was aiming.
    const bool wasAimingInThirdPerson = aimingInThirdPerson;
    const bool wasAimingInFirstPerson = aimingInFirstPerson;

    weapon.stopWeaponMovement();
    // Aim mode is left while aimingInThirdPerson is still true; the flag itself is cleared only
    // after the weapon system has been told that aiming and carrying are over.
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        if (IKManager) IKManager->resetWeaponHandIKWeight();
    }
    if (aimingInFirstPerson && playerManager) playerManager->enableOrDisableAiminig(false);
    changeCameraFov(false);

    if (currentWeaponSystem) {
        currentWeaponSystem->setPauseDrawKeepWeaponSound();
        currentWeaponSystem->setWeaponAimState(false, false);
        currentWeaponSystem->setWeaponCarryState(false, false);
    }
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();

    // The two views are tested separately, not as alternatives, so whichever carry flag is set
    // gets cleared. With a pair active the IKManager reset is skipped, and only the weapon itself
    // is put away.
    if (carryingWeaponInThirdPerson) {
        setCarryingWeaponInThirdPersonState(false);
        weapon.quickKeepWeaponThirdPerson();
        if (!usingDualWeapon && IKManager) {
            IKManager->quickKeepWeaponState();
            IKManager->setUsingWeaponsState(false);
            IKManager->setDisableWeaponsState(false);
        }
    }
    if (carryingWeaponInFirstPerson) {
        setCarryingWeaponInFirstPersonState(false);
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }

    enableOrDisableWeaponsHUD(false);
    if (currentWeaponSystem) currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();

    // The carry flags were cleared above, but a pair whose two sides are both still current counts
    // as carried, so the flag of the active view is raised again.
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon && currentRightIKWeapon->currentWeapon &&
        currentLeftIkWeapon->currentWeapon) {
        if (isFirstPersonActive())
            setCarryingWeaponInFirstPersonState(true);
        else
            setCarryingWeaponInThirdPersonState(true);
    }

    // Runs last, when both aim flags already read false.
    if (wasAimingInFirstPerson) setAimAssistInFirstPersonState();
    if (wasAimingInThirdPerson) setAimAssistInThirdPersonState();
}

// Pair counterpart of disableCurrentWeapon(). It has no check that weapons are in use, skips a
// side that is null, and ends with usingDualWeapon and both aim and carry flags cleared. A caller
// that needs any of those values has to read them first, as dropCurrentDualWeapon() does with its
// aiming state.
void playerWeaponsManager::disableCurrentDualWeapon()
{
    // One reading decides the put-away call for both sides. False selects the third-person call,
    // even when neither view is carrying.
    const bool firstPerson = carryingWeaponInFirstPerson;
    for (const Ref<IKWeaponSystem>& side : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!side) continue;
        IKWeaponSystem& weapon = *side;
        weapon.stopWeaponMovement();
        if (const Ref<playerWeaponSystem> weaponSystem = weapon.getWeaponSystemManager()) {
            weaponSystem->setPauseDrawKeepWeaponSound();
            weaponSystem->setWeaponAimState(false, false);
            weaponSystem->setWeaponCarryState(false, false);
        }
        if (firstPerson)
            weapon.quickKeepWeaponFirstPerson();
        else
            weapon.quickKeepWeaponThirdPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }
    if (aimingInThirdPerson) activateOrDeactivateAimMode(false);
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    setCarryingWeaponInThirdPersonState(false);
    setCarryingWeaponInFirstPersonState(false);

    enableOrDisableWeaponsHUD(false);
    if (currentWeaponSystem) currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
}

// Clears the dual state held by the weapon list manager, both sides and IKManager. It does not
// touch usingDualWeapon, so the callers clear that themselves. Missing objects are skipped, and
// repeating the call is normal: a pair drop reaches it through disableCurrentDualWeapon() and then
// once more directly.
void playerWeaponsManager::disableDualWeaponStateOnWeapons()
{
    if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = false;
    for (const Ref<IKWeaponSystem>& side : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!side) continue;
        side->setUsingDualWeaponState(false);
        side->disableUsingDualWeaponState();
    }
    if (IKManager) IKManager->setUsingDualWeaponState(false);
}

// ---- Dropping ----

bool playerWeaponsManager::dropFromWeaponInput()
{
    // With no weapon system, or with dropping switched off, the request ends silently. The
    // on-screen message is kept for a drop that was attempted and refused.
    if (!currentWeaponSystem || !canDropWeapons) return false;

    const bool dropped = usingDualWeapon ? dropCurrentDualWeapon(currentIKWeapon, false, true)
                                         : dropWeapon(currentIKWeapon, {.checkChangeToNextWeapon = true});
    // Both drop functions refuse before changing anything, so currentWeaponSystem still belongs to
    // the weapon the message names.
    if (!dropped)
        showObjectMessage(currentWeaponSystem->getWeaponSystemName() + " " + cantDropCurrentWeaponMessage,
                          weaponMessageDuration, weaponsMessageWindow);
    return dropped;
}

// Same path as the input, with the result discarded. Unlike the overload taking a weapon, it
// respects canDropWeapons and can show the refusal message.
void playerWeaponsManager::dropWeapon()
{
    dropFromWeaponInput();
}

bool playerWeaponsManager::dropWeaponCheckingMinDelay()
{
    const float now = Time::now();
    // Zero means nothing has been dropped through this check yet, so the first call isn't held
    // back. After a drop at 12.0, a call at 12.4 is refused and one at 13.0 goes through.
    if (lastTimeDropWeapon > 0 && now < lastTimeDropWeapon + minDelayBetweenDrops) return false;
    // Passing states that block a drop: reloading, weapons in motion, a paused game. The null test
    // only guards the dereferences; a missing weapon is refused by the next condition.
    if (currentIKWeapon &&
        (reloadingWithAnimationActive || currentIKWeapon->moving || (pauseManager && pauseManager->isGamePaused()) ||
         currentIKWeapon->isReloadingWeapon() || weaponsAreMoving() || now < lastTimeReload + dropDelayAfterReload))
        return false;
    if (!canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable || !currentIKWeapon ||
        !currentIKWeapon->currentWeapon || !isUsingWeapons())
        return false;

    // A refused drop (a weapon that can't be dropped) is not reported as done, and does not start the delay.
    if (!dropFromWeaponInput()) return false;
    lastTimeDropWeapon = now;
    return true;
}

// False comes only from the first check. True means the weapon has left the hands, not that a copy
// was spawned, since ignoreInstantiateDroppedWeaponActive skips that. Without
// checkChangeToNextWeapon the carry flags stay as they are and no other weapon is chosen;
// justKeepWeaponWithoutChangeToNext ends with the dropped weapon no longer current and nothing
// chosen in its place.
bool playerWeaponsManager::dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                             bool checkChangeToNextWeapon, bool dropOnlyWeaponMesh,
                                             bool justKeepWeaponWithoutChangeToNext)
{
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;
    IKWeaponSystem& weapon = *weaponToDrop;

    if (!cursorLocked) lockOrUnlockCursor(true);
    // Has to come before the put-away calls below, because the copy takes its position and
    // rotation from the weapon as it is held now.
    if (!ignoreInstantiateDroppedWeaponActive)
        launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, dropOnlyWeaponMesh, ignoreRagdollCollision);

    const bool aiming = isAimingWeapons();
    // When a change is wanted, leaving aim goes through the full disableCurrentWeapon(). Otherwise
    // only the camera view is restored here, and the aim flags are cleared further down.
    if (checkChangeToNextWeapon) {
        if (aiming) disableCurrentWeapon();
        // Without quick draw the replacement is chosen here, before the dropped weapon is
        // disabled, which is why the limit is 2: a count of 1 only clears the current state, while
        // a count of 2 moves on to the next weapon.
        if (!useQuickDrawWeapon) {
            if (getNumberOfWeaponsAvailable() < 2 || justKeepWeaponWithoutChangeToNext)
                weapon.setCurrentWeaponState(false);
            else
                chooseNextWeapon(true, true);
        }
    } else if (aiming) {
        changeCameraFov(false);
    }

    // Third person hides the weapon mesh, first person hides the arms. In both, the carry flag is
    // cleared only when a change to another weapon was asked for.
    if (isThirdPersonView) {
        weapon.enableOrDisableWeaponMesh(false);
        if (checkChangeToNextWeapon) {
            setCarryingWeaponInThirdPersonState(false);
            weapon.quickKeepWeaponThirdPerson();
            if (IKManager) {
                IKManager->quickKeepWeaponState();
                IKManager->stopIKWeaponsActions();
            }
        } else {
            weapon.quickKeepWeaponThirdPerson();
        }
    } else {
        if (checkChangeToNextWeapon) setCarryingWeaponInFirstPersonState(false);
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }

    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    // The weapon is disabled before checkIfWeaponsAvailable() below is asked what is left.
    weapon.setWeaponEnabledState(false);
    if (currentWeaponSystem) currentWeaponSystem->setWeaponCarryState(false, false);
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    if (currentWeaponSystem) currentWeaponSystem->enableHUD(false);
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();

    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->dropEquipByName(weapon.getWeaponSystemName(), 1, false, dropOnlyWeaponMesh);

    resetCurrentWeaponRotation(weaponToDrop);

    // Refreshed first because the quick-draw branch reads it. A character that can't move only has
    // its current weapon looked up again; otherwise quick draw makes here the choice that was put
    // off above.
    anyWeaponAvailable = checkIfWeaponsAvailable();
    if (!canMove) {
        getCurrentWeapon();
    } else if (checkChangeToNextWeapon && useQuickDrawWeapon) {
        if (anyWeaponAvailable && !justKeepWeaponWithoutChangeToNext)
            chooseNextWeapon(true, false);
        else
            weapon.setCurrentWeaponState(false);
    }
    return true;
}

// Accepts either side and drops both. Whether the pair can be dropped is asked only of the weapon
// passed in, and a missing partner is skipped at every step.
bool playerWeaponsManager::dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                                                 bool checkChangeToNextWeapon)
{
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;

    if (!cursorLocked) lockOrUnlockCursor(true);
    // Passing the left weapon gives the right one as partner, and the reverse. Both references are
    // held locally, so the passes below don't depend on the manager's fields.
    const Ref<IKWeaponSystem> otherWeapon =
        weaponToDrop == currentRightIKWeapon ? currentLeftIkWeapon : currentRightIKWeapon;
    if (!ignoreInstantiateDroppedWeaponActive) {
        launchWeaponRigidbodyWhenDropWeapon(weaponToDrop, false, ignoreRagdollCollision);
        if (otherWeapon) launchWeaponRigidbodyWhenDropWeapon(otherWeapon, false, ignoreRagdollCollision);
    }

    // Must be read before disableCurrentDualWeapon(), which clears both aim flags; the camera view
    // is restored afterwards from this value.
    const bool aiming = isAimingWeapons();
    const bool thirdPerson = isThirdPersonView;
    disableCurrentDualWeapon();
    const List<Ref<IKWeaponSystem>> pair{weaponToDrop, otherWeapon};
    for (const Ref<IKWeaponSystem>& weapon : pair) {
        if (!weapon) continue;
        weapon->setCurrentWeaponState(false);
        // Undoes the pairing that changeDualWeapons() stored on each weapon as the name of its
        // partner.
        weapon->setWeaponConfiguredAsDualWeaponState(false, "");
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    if (aiming) changeCameraFov(false);

    if (thirdPerson) {
        for (const Ref<IKWeaponSystem>& weapon : pair) {
            if (!weapon) continue;
            weapon->enableOrDisableWeaponMesh(false);
            weapon->quickKeepWeaponThirdPerson();
        }
        if (checkChangeToNextWeapon) {
            setCarryingWeaponInThirdPersonState(false);
            if (IKManager) IKManager->quickKeepWeaponState();
        }
    } else {
        if (checkChangeToNextWeapon) setCarryingWeaponInFirstPersonState(false);
        for (const Ref<IKWeaponSystem>& weapon : pair) {
            if (!weapon) continue;
            weapon->quickKeepWeaponFirstPerson();
            weapon->enableOrDisableFirstPersonArms(false);
        }
    }

    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    // Each weapon's own system is asked for here, because currentWeaponSystem can stand for only
    // one of the two.
    for (const Ref<IKWeaponSystem>& weapon : pair) {
        if (!weapon) continue;
        weapon->setWeaponEnabledState(false);
        if (const Ref<playerWeaponSystem> weaponSystem = weapon->getWeaponSystemManager()) {
            weaponSystem->setWeaponCarryState(false, false);
            weaponSystem->enableHUD(false);
        }
        if (storePickedWeaponsOnInventory && playerInventoryManager)
            playerInventoryManager->dropEquipByName(weapon->getWeaponSystemName(), 1, false, false);
    }
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();

    resetCurrentWeaponRotation(weaponToDrop);
    anyWeaponAvailable = checkIfWeaponsAvailable();
    // Both weapons are already disabled at this point, so the next one is chosen here whether or
    // not quick draw is on, unlike in the single drop.
    if (!canMove)
        getCurrentWeapon();
    else if (checkChangeToNextWeapon && anyWeaponAvailable)
        chooseNextWeapon(true, false);
    return true;
}

// Requires a non-null weapon, which both callers check. Spawns the copy, throws it and stores it
// in lastWeaponDroppedObject. Without a template it logs a warning and returns, leaving that field
// as it was.
void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop,
                                                               bool dropOnlyWeaponMesh, bool ignoreRagdollCollision)
{
    IKWeaponSystem& weapon = *weaponToDrop;
    const Ref<Transform> weaponTransform = weapon.weaponTransform ? weapon.weaponTransform : weapon.transform();
    const Vec3 position = weaponTransform->position();
    const Quat rotation = weaponTransform->rotation();
    const std::string weaponName = weapon.getWeaponSystemName();

    Ref<SceneObject> dropTemplate =
        storePickedWeaponsOnInventory ? weapon.inventoryWeaponTemplateObject : weapon.weaponTemplateModel;
    // The list is consulted for a mesh-only drop, for pickups taken from the inventory, or when
    // the weapon has no template of its own. If a list manager exists, its answer replaces the
    // earlier template, even with null; if none exists, the earlier template stays.
    if (dropOnlyWeaponMesh || dropWeaponInventoryObjectsPickups || !dropTemplate) {
        if (!mainInventoryListManager) mainInventoryListManager = findInScene<inventoryListManager>();
        if (mainInventoryListManager)
            dropTemplate = dropOnlyWeaponMesh ? mainInventoryListManager->getInventoryMeshByName(weaponName)
                                              : mainInventoryListManager->getInventoryPrefabByName(weaponName);
    }
    if (!dropTemplate) {
        Log::warning("WARNING: the character called " + object()->name() + " is trying to drop the weapon " +
                     weaponName + ", but the object template of that weapon wasn't found");
        return;
    }

    const Ref<SceneObject> copy = instantiate(dropTemplate, position, rotation);
    const Ref<Collider> copyCollider = copy->getComponentInChildren<Collider>();
    // The copy appears at the weapon's place, close to the character, so the two colliders must
    // not push each other apart.
    if (copyCollider && mainCollider) Physics::ignoreCollision(copyCollider, mainCollider, true);

    Ref<Rigidbody> body = copy->getComponent<Rigidbody>();
    // Only a copy that arrives without a body is moved to the default layer; one that brings its
    // own keeps the layer of its template.
    if (!body) {
        body = copy->addComponent<Rigidbody>();
        setWeaponsLayer(copy, "Default");
    }
    // Kinematic while the pose is written again, so physics doesn't act on it in between. It has
    // to be switched off before addForce, since a kinematic body doesn't respond to forces.
    body->setKinematic(true);
    copy->transform()->setPosition(position);
    copy->transform()->setRotation(rotation);
    body->setKinematic(false);

    const bool holding = holdingDropButtonToIncreaseForce;
    // Later assignments win. The base is the character's forward direction times the held or fixed
    // force. A ragdoll drop replaces it with a vector of length 1 from the character to the
    // weapon: an offset of (2, 0, 0) becomes (1, 0, 0). First person overrides both with the
    // camera's direction and its own force.
    Vec3 force = transform()->forward() * (holding ? currentDropForce : dropWeaponForceThirdPerson);
    if (ignoreRagdollCollision) force = (position - transform()->position()).normalized();
    if (!isThirdPersonView) {
        const Ref<Transform> cameraTransform = getMainCameraTransform();
        const Vec3 cameraForward = cameraTransform ? cameraTransform->forward() : transform()->forward();
        force = cameraForward * (holding ? currentDropForce : dropWeaponForceFirstPerson);
    }
    body->addForce(force);

    // Only a throw charged by holding the button gets this component, which is told which
    // character threw it.
    if (holding) copy->addComponent<launchedObjects>()->setCurrentPlayer(object());

    // The earlier pairing covers mainCollider alone. The ragdoll's body parts have their own
    // colliders, so each is paired with the copy as well.
    if (ignoreRagdollCollision && ragdollManager && copyCollider)
        for (const Ref<Collider>& bodyPart : ragdollManager->getBodyColliderList())
            if (bodyPart) Physics::ignoreCollision(copyCollider, bodyPart, true);

    if (storePickedWeaponsOnInventory && playerInventoryManager) playerInventoryManager->checkObjectDroppedEvent(copy);
    // Holds only the latest copy: when both weapons of a pair are launched, the partner's remains
    // here.
    lastWeaponDroppedObject = copy;
}

void playerWeaponsManager::resetCurrentWeaponRotation(Ref<IKWeaponSystem> weaponToReset)
{
    if (weaponToReset && weaponToReset->weaponObject)
        weaponToReset->weaponObject->transform()->setLocalRotation(Quat::identity);
}

// ---- Death ----

void playerWeaponsManager::setDeadState(bool state)
{
    // Set before the drop, so drawDualWeapons() already refuses to draw while the weapons are
    // leaving the hands.
    playerIsDead = state;
    if (state) {
        if (!cursorLocked) lockOrUnlockCursor(true);
        dropWeaponWhenPlayerDies();
        return;
    }
    // Coming back to life reads the current weapon's rotation again and starts with no extra
    // rotation.
    if (anyWeaponAvailable && currentIKWeapon) {
        getCurrentWeaponRotation(currentIKWeapon);
        extraRotation = 0;
    }
}

void playerWeaponsManager::dropWeaponWhenPlayerDies()
{
    const DropWay onDeath{.ignoreRagdollCollision = true, .checkChangeToNextWeapon = true};
    if ((!dropCurrentWeaponWhenDie && !dropAllWeaponsWhenDie) || !weaponsModeActive) return;
    // With this option on, a character whose weapons are put away keeps them all on death.
    if (dropWeaponsOnlyIfUsing && !isUsingWeapons()) return;

    // Dropping everything takes priority when both options are set. The loop expects no null
    // entries in weaponsList, and a weapon that can't be dropped is refused without stopping the
    // others.
    if (dropAllWeaponsWhenDie) {
        for (const Ref<IKWeaponSystem>& weapon : weaponsList)
            if (weapon->weaponEnabled) dropWeapon(weapon, onDeath);
    } else if (currentIKWeapon && currentIKWeapon->weaponEnabled) {
        dropWeapon(currentIKWeapon, onDeath);
    }
}

// Turns the named options into the argument order of dropCurrentWeapon(). Its four bools would
// compile in any order, so a change there has to be matched here.
bool playerWeaponsManager::dropWeapon(Ref<IKWeaponSystem> weaponToDrop, DropWay way)
{
    return dropCurrentWeapon(weaponToDrop, way.ignoreRagdollCollision, way.checkChangeToNextWeapon,
                             way.dropOnlyWeaponMesh, way.justKeepWeaponWithoutChangeToNext);
}

// Reuses the death path, so the ragdoll settings apply to the copies and dropWeaponsOnlyIfUsing
// can still prevent the drop.
void playerWeaponsManager::dropAllWeaponsExternally()
{
    if (!weaponsModeActive) return;
    dropCurrentWeaponWhenDie = true;
    dropAllWeaponsWhenDie = true;
    dropWeaponWhenPlayerDies();
}

void playerWeaponsManager::dropCurrentWeaponExternally()
{
    if (weaponsModeActive) dropWeapon();
}

void playerWeaponsManager::dropCurrentWeaponExternallyWithoutResultAndDestroyIt()
{
    if (!weaponsModeActive) return;
    // Raised only around this call: the weapon goes through the usual drop, but no copy is
    // launched. Left on, it would stop later drops from leaving one too.
    ignoreInstantiateDroppedWeaponActive = true;
    dropWeapon();
    ignoreInstantiateDroppedWeaponActive = false;
}

}
