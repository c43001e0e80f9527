/*
 * Turns fire, reload and melee input into calls on the drawn weapon or pair. A press starts a hold
 * routine and may fire at once, each physics step of the routine tries again, and a release stops
 * it. Presses and hold steps go through the same chain: input checks, the shared gate, raising the
 * weapon for free fire, the hands-in-position test, then the trigger. Camera rays decide automatic
 * shooting, block fire on listed targets and mark targets. Free fire leaves flags and a last-fired
 * time behind, from which a later check lowers the weapon again.
 */
#include "camera/rig/playerCamera.h"
#include "camera/shake/headBob.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "damage/applying/applyDamage.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// A free-fire release this soon after a draw lowers the weapon at once.
constexpr float quickReleaseAfterDraw = 0.2f;
// The AI waits this long after a reload before it fires again.
constexpr float reloadActionDuration = 0.8f;

// The match is exact, and an empty list gives false, so a weapon without configured tags matches
// nothing here.
bool tagListed(const List<Tag>& tags, const std::string& tag)
{
    for (const Tag& listed : tags)
        if (listed == tag) return true;
    return false;
}

}

// ---- The gates that the press, the hold and the dual operations share ----

bool playerWeaponsManager::fireButtonGatePasses()
{
    // With drawWeaponIfFireButtonPressed set, the first two groups hold even when no weapon is
    // out, so the button can draw one. The cursor lock and the test for moving weapons still apply
    // then. Without it, a weapon must be in use and be aimed, be carried in first person, or be
    // allowed to fire without aiming.
    return (isUsingWeapons() || drawWeaponIfFireButtonPressed) &&
           (aimingInThirdPerson || carryingWeaponInFirstPerson || canFireWeaponsWithoutAiming ||
            drawWeaponIfFireButtonPressed) &&
           cursorLocked && !weaponsAreMoving();
}

// Raises a third-person weapon for free fire and decides the firing view. False when the weapon was drawn instead,
// and the operation stops there.
bool playerWeaponsManager::raiseWeaponForFreeFire(bool& firstPersonView, bool drawAtOnce)
{
    // With nav mesh control there is no raising and no drawing: the view follows from the carry
    // state alone. shotIsAllowed still refuses a third-person shot that is not aimed.
    if (playerManager && playerManager->playerNavMeshEnabled) {
        firstPersonView = carryingWeaponInFirstPerson;
        return true;
    }

    // This is skipped once aimingInThirdPerson is true, so the steps of a held button do not ask
    // for the aim again and again.
    if (isThirdPersonView && carryingWeaponInThirdPerson && !aimingInThirdPerson && canFireWeaponsWithoutAiming) {
        if (playerManager && playerManager->isPlayerMovingOn3dWorld()) {
            if (drawAtOnce) aimingWeaponFromShooting = true;
            enableFreeFireModeState();
            aimingWeaponFromShooting = true;
            aimModeInputPressed = false;
            // With quick draw, the aim request waits until 0.2 seconds after the draw. For a draw
            // at 10.0, a step at 10.1 skips it and a step at 10.3 makes it. The hold routine
            // supplies those later steps, so a held button still raises the weapon.
            if (!useQuickDrawWeapon || Time::now() > lastTimeDrawWeapon + quickReleaseAfterDraw)
                aimCurrentWeaponInput();
        } else {
            // Away from the 3D world the separate 2.5D flag is set right at the press, while in
            // the 3D world the flag for lowering is set at the release.
            // checkForDisableFreeFireModeAfterStopFiring accepts either one.
            checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = true;
            aimCurrentWeaponInput();
        }
    }

    if (carryingWeaponInFirstPerson) {
        firstPersonView = true;
    } else if (carryingWeaponInThirdPerson) {
        firstPersonView = false;
    } else if (drawWeaponIfFireButtonPressed) {
        // The dual operations pass true and draw without a further test. The single weapon passes
        // false, and a step that comes while the weapon is still moving does not send the draw
        // input a second time.
        if (drawAtOnce) {
            drawOrKeepWeaponInput();
        } else if (!currentIKWeapon->moving) {
            drawOrKeepWeaponInput();
        }
        // Drawing uses up this call, and the caller must not go on to a shot. The next step of the
        // hold routine finds the weapon carried and can proceed.
        return false;
    }
    return true;
}

// Side 0 is the single weapon, 1 the right and 2 the left one of a pair.
bool playerWeaponsManager::shotIsAllowed(bool firstPersonView, int side)
{
    // In third person a shot needs both the aim and the hands in place, so a step made while the
    // weapon is still being raised fires nothing. First person needs neither.
    if (!firstPersonView && !aimingInThirdPerson) return false;
    if (firstPersonView) return true;
    return side == 0 ? currentWeaponWithHandsInPosition() : currentDualWeaponWithHandsInPosition(side == 1);
}

// ---- The single weapon ----

void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool holdingButton)
{
    // Handles both edges of the button for a single weapon. The press fires here only for weapons
    // that are not automatic or that use bursts. Plain automatic fire is left to the hold routine,
    // which would otherwise add its shots to one made here.
    if (!generalWeaponsInputActive || !fireWeaponsInputActive || !shootWeaponEnabled || usingDualWeapon) return;

    if (!canUseWeaponsInput()) {
        // A release has to end the hold even when input is refused, or the routine would outlive
        // the button.
        if (!holdingButton) setHoldShootWeaponState(false);
        return;
    }

    // The routine applies the same gate on each of its steps.
    if (holdingButton) setHoldShootWeaponState(true);

    if (!fireButtonGatePasses()) {
        // The hold step only returns when this gate fails and leaves the routine running, so a
        // release at such a moment must stop it here.
        if (!holdingButton) setHoldShootWeaponState(false);
        return;
    }

    if (holdingButton) {
        bool firstPersonView = false;
        if (!raiseWeaponForFreeFire(firstPersonView, false)) return;
        if (shotIsAllowed(firstPersonView, 0)) {
            const weaponInfo& settings = currentWeaponSystem->weaponSettings;
            if (!settings.automatic || settings.useBurst) shootWeapon(true);
        }
        return;
    }

    // From here on the button has been released. The trigger goes first, and the free-fire flags
    // are cleared only after the branches below have read them.
    shootWeapon(false);
    if (playerManager && playerManager->isPlayerMovingOn3dWorld()) {
        // If the weapon is already aimed, it stays up and is lowered later by the timeout.
        // Otherwise a release shortly after the draw ends free fire at once: for a draw at 5.0, a
        // release at 5.1 is below 5.2 and does so, while one at 5.3 does not.
        if (aimingInThirdPerson && canFireWeaponsWithoutAiming && aimingWeaponFromShooting && isThirdPersonView) {
            checkToKeepWeaponAfterAimingWeaponFromShooting = true;
            playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
        } else if (canFireWeaponsWithoutAiming && aimingWeaponFromShooting && isThirdPersonView &&
                   Time::now() < lastTimeDrawWeapon + quickReleaseAfterDraw) {
            disableFreeFireModeState();
        }
    }
    // This must follow the branches above, since both test aimingWeaponFromShooting. Clearing it
    // earlier would keep the aim from ever being marked for the timeout or dropped early.
    aimingWeaponFromShooting = false;
    if (playerManager) playerManager->setUsingFreeFireModeState(false);
    usingFreeFireMode = false;
    setHoldShootWeaponState(false);
}

// One step of a held button, run by the routine on each physics step. Lost input or a reload ends
// the hold for good, while a failed gate or hands not yet in position only skip the step, so
// firing starts as soon as they allow it.
void playerWeaponsManager::inputHoldShootWeapon()
{
    if (!generalWeaponsInputActive || !fireWeaponsInputActive || usingDualWeapon || !shootWeaponEnabled) {
        if (holdShootActive) setHoldShootWeaponState(false);
        return;
    }
    // Holding through a reload does not resume firing: a new press is needed.
    if (holdShootActive && currentIKWeapon && currentIKWeapon->isReloadingWeapon()) {
        setHoldShootWeaponState(false);
        return;
    }
    if (!canUseWeaponsInput()) {
        if (holdShootActive) setHoldShootWeaponState(false);
        return;
    }
    // Returning without stopping the hold lets a button that was pressed while the weapons were
    // moving take effect once they come to rest.
    if (!fireButtonGatePasses()) return;

    bool firstPersonView = false;
    if (!raiseWeaponForFreeFire(firstPersonView, false)) return;
    if (!shotIsAllowed(firstPersonView, 0)) return;

    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    // An automatic weapon with bursts does nothing here, because its burst came from the press. A
    // weapon that is not automatic does not fire again either, and only its hold-button ability is
    // checked.
    if (settings.automatic) {
        if (!settings.useBurst) shootWeapon(true);
    } else {
        currentWeaponSystem->checkWeaponAbilityHoldButton();
    }
}

// The old routine is stopped before a new one starts, so repeated presses leave a single routine
// running. Two at once would call the hold step twice per physics step.
void playerWeaponsManager::setHoldShootWeaponState(bool state)
{
    stopRoutine(holdShootWeaponRoutine);
    holdShootActive = false;
    if (state) {
        holdShootActive = true;
        holdShootWeaponRoutine = startRoutine(updateHoldShootWeaponRoutine());
    }
}

Routine playerWeaponsManager::updateHoldShootWeaponRoutine()
{
    // The first wait keeps the hold step out of the press that started the routine, so automatic
    // fire begins one physics step after it. The loop has no exit of its own and runs until
    // setHoldShootWeaponState stops it.
    co_await Wait::physicsStep();
    while (true) {
        inputHoldShootWeapon();
        co_await Wait::physicsStep();
    }
}

// ---- One weapon of a pair ----

void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool holdingButton)
{
    if (generalWeaponsInputActive) holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, true);
}

void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool holdingButton)
{
    if (generalWeaponsInputActive) holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, false);
}

void playerWeaponsManager::inputHoldShootRightWeapon()
{
    if (generalWeaponsInputActive) holdShootRightOrLeftDualWeapon(true);
}

void playerWeaponsManager::inputHoldShootLeftWeapon()
{
    if (generalWeaponsInputActive) holdShootRightOrLeftDualWeapon(false);
}

// The pair's counterpart of inputHoldOrReleaseShootWeapon. Each hand has its own routine and
// shooting flag, so releasing one button leaves the other hand firing. Both hands share the
// free-fire flags.
void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon)
{
    if (!fireWeaponsInputActive || !shootWeaponEnabled || !usingDualWeapon) return;

    auto setSideRoutine = [&](bool state) {
        if (isRightWeapon)
            setHoldRightShootWeaponState(state);
        else
            setHoldLeftShootWeaponState(state);
    };

    if (!canUseWeaponsInput()) {
        if (!holdingButton) setSideRoutine(false);
        return;
    }
    // The hold starts before the gate is tested, so a press made while the gate is shut is not
    // lost: the routine tries again on its later steps.
    if (holdingButton) setSideRoutine(true);

    if (!fireButtonGatePasses()) {
        if (!holdingButton) setSideRoutine(false);
        return;
    }

    if (holdingButton) {
        bool firstPersonView = false;
        if (!raiseWeaponForFreeFire(firstPersonView, true)) return;
        if (shotIsAllowed(firstPersonView, isRightWeapon ? 1 : 2)) {
            const Ref<playerWeaponSystem> side = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
            const weaponInfo& settings = side->weaponSettings;
            if (!settings.automatic || settings.useBurst) shootDualWeapon(true, isRightWeapon, false);
        }
        return;
    }

    shootDualWeapon(false, isRightWeapon, false);
    if (playerManager && playerManager->isPlayerMovingOn3dWorld()) {
        if (aimingInThirdPerson && canFireWeaponsWithoutAiming && aimingWeaponFromShooting && isThirdPersonView)
            checkToKeepWeaponAfterAimingWeaponFromShooting = true;
        else if (canFireWeaponsWithoutAiming && aimingWeaponFromShooting && isThirdPersonView &&
                 Time::now() < lastTimeDrawWeapon + quickReleaseAfterDraw)
            disableFreeFireModeState();
    }
    aimingWeaponFromShooting = false;
    usingFreeFireMode = false;
    setSideRoutine(false);
}

void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool isRightWeapon)
{
    // These conditions concern both hands, so a step of either hand stops both routines.
    if (!fireWeaponsInputActive || !shootWeaponEnabled || !generalWeaponsInputActive || !usingDualWeapon ||
        !canUseWeaponsInput()) {
        if (holdRightShootActive) stopUpdateHoldRightShootWeaponRoutine();
        if (holdLeftShootActive) stopUpdateHoldLeftShootWeaponRoutine();
        return;
    }
    // A step of either hand notices a reload of either weapon. If the left hand's step finds the
    // right weapon reloading, it stops the right routine and skips only this one step: the right
    // flag is then clear, and the left hand goes on at its next step.
    if (holdRightShootActive && currentRightIKWeapon && currentRightIKWeapon->isReloadingWeapon()) {
        stopUpdateHoldRightShootWeaponRoutine();
        return;
    }
    if (holdLeftShootActive && currentLeftIkWeapon && currentLeftIkWeapon->isReloadingWeapon()) {
        stopUpdateHoldLeftShootWeaponRoutine();
        return;
    }
    if (!fireButtonGatePasses()) return;

    bool firstPersonView = false;
    if (!raiseWeaponForFreeFire(firstPersonView, true)) return;
    if (!shotIsAllowed(firstPersonView, isRightWeapon ? 1 : 2)) return;

    const Ref<playerWeaponSystem> side = isRightWeapon ? currentRightWeaponSystem : currentLeftWeaponSystem;
    if (!side) return;
    const weaponInfo& settings = side->weaponSettings;
    if (settings.automatic) {
        if (!settings.useBurst) shootDualWeapon(true, isRightWeapon, false);
    } else {
        side->checkWeaponAbilityHoldButton();
    }
}

// Stopping first also resets the flag, so passing false needs nothing more, and passing true
// restarts the routine instead of adding another.
void playerWeaponsManager::setHoldRightShootWeaponState(bool state)
{
    stopUpdateHoldRightShootWeaponRoutine();
    if (state) {
        holdRightShootActive = true;
        holdShootRightWeaponRoutine = startRoutine(updateHoldShootRightWeaponRoutine());
    }
}

void playerWeaponsManager::setHoldLeftShootWeaponState(bool state)
{
    stopUpdateHoldLeftShootWeaponRoutine();
    if (state) {
        holdLeftShootActive = true;
        holdShootLeftWeaponRoutine = startRoutine(updateHoldShootLeftWeaponRoutine());
    }
}

void playerWeaponsManager::stopUpdateHoldRightShootWeaponRoutine()
{
    stopRoutine(holdShootRightWeaponRoutine);
    holdRightShootActive = false;
}

void playerWeaponsManager::stopUpdateHoldLeftShootWeaponRoutine()
{
    stopRoutine(holdShootLeftWeaponRoutine);
    holdLeftShootActive = false;
}

Routine playerWeaponsManager::updateHoldShootRightWeaponRoutine()
{
    co_await Wait::physicsStep();
    while (true) {
        inputHoldShootRightWeapon();
        co_await Wait::physicsStep();
    }
}

Routine playerWeaponsManager::updateHoldShootLeftWeaponRoutine()
{
    co_await Wait::physicsStep();
    while (true) {
        inputHoldShootLeftWeapon();
        co_await Wait::physicsStep();
    }
}

// ---- Pulling the triggers ----

void playerWeaponsManager::pullTrigger(Ref<IKWeaponSystem> weapon, Ref<playerWeaponSystem> weaponSystem,
                                       bool& shootingFlag, bool refreshInventory)
{
    // Pulling the trigger changes nothing while a burst is still running, not even the shooting
    // flag or the last-fired time. The flag comes in by reference, which lets the single weapon
    // and both hands share this code.
    if (!weaponSystem || weaponSystem->shootingBurst) return;

    if (weapon && weapon->cursorHidden) {
        enableOrDisableGeneralWeaponCursor(true);
        weapon->cursorHidden = false;
    }
    disablePlayerRunningState();
    // The flag is taken before the shot, from the clip as it stands then: with one round left it
    // becomes true, with none or during a reload false. The weapon is told to shoot in either
    // case, and the times below are renewed as well.
    shootingFlag = !weaponSystem->reloading && weaponSystem->getWeaponClipSize() > 0;
    weaponSystem->shootWeapon(isThirdPersonView, true, fullBodyAwarenessActive);
    setLastTimeFired();
    lastTimeWeaponUsed = Time::now();
    if (refreshInventory) checkToUpdateInventoryWeaponAmmoText();
    weaponSystem->checkWeaponAbilityHoldButton();
}

void playerWeaponsManager::releaseTrigger(Ref<playerWeaponSystem> weaponSystem, bool& shootingFlag)
{
    // The flag is cleared even when there is no weapon system, so a weapon that has gone does not
    // leave the character marked as shooting.
    shootingFlag = false;
    if (weaponSystem) weaponSystem->shootWeapon(isThirdPersonView, false, fullBodyAwarenessActive);
}

void playerWeaponsManager::shootWeapon(bool state)
{
    if (playerCurrentlyBusy) return;
    if (state)
        pullTrigger(currentIKWeapon, currentWeaponSystem, shootingSingleWeapon, true);
    else
        releaseTrigger(currentWeaponSystem, shootingSingleWeapon);
}

// shootBothWeapons overrides rightWeapon. With it unset, true picks the right hand and false the
// left; with it set, both blocks run, the right hand first.
void playerWeaponsManager::shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons)
{
    if (playerCurrentlyBusy) return;
    if (rightWeapon || shootBothWeapons) {
        if (state)
            pullTrigger(currentRightIKWeapon, currentRightWeaponSystem, shootingRightWeapon, false);
        else
            releaseTrigger(currentRightWeaponSystem, shootingRightWeapon);
    }
    if (!rightWeapon || shootBothWeapons) {
        if (state)
            pullTrigger(currentLeftIkWeapon, currentLeftWeaponSystem, shootingLeftWeapon, false);
        else
            releaseTrigger(currentLeftWeaponSystem, shootingLeftWeapon);
    }
}

// ---- Rays from the camera ----

void playerWeaponsManager::checkAutoShootOnTag()
{
    // Only decides whether automatic shooting is active and does not pull the trigger itself. A
    // lost target, weapon or camera goes through resetAutoShootValues, which releases it.
    const Ref<Transform> cameraTransform = getMainCameraTransform();
    if (!currentWeaponCanAutoShootOnTag || !currentWeaponSystem || !cameraTransform) {
        resetAutoShootValues();
        return;
    }
    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    if (!Physics::raycast(cameraTransform->position(), cameraTransform->forward(), hit, settings.maxDistanceToRaycast,
                          settings.layerToAutoShoot)) {
        resetAutoShootValues();
        return;
    }

    currentTargetDetectedOnAutoShootOnTag = hit.collider->object();
    // While the ray stays on the same object, the earlier decision stands and the lists are not
    // searched again.
    if (previousTargetDetectedOnAutoShootOnTag &&
        previousTargetDetectedOnAutoShootOnTag == currentTargetDetectedOnAutoShootOnTag)
        return;

    previousTargetDetectedOnAutoShootOnTag = currentTargetDetectedOnAutoShootOnTag;
    // A hit on part of a character or vehicle is judged by the tag and layer of its owner. An
    // object without such an owner is judged by its own.
    Ref<SceneObject> objectToCheck = applyDamage::getCharacterOrVehicle(currentTargetDetectedOnAutoShootOnTag);
    if (!objectToCheck) objectToCheck = currentTargetDetectedOnAutoShootOnTag;
    autoShootOnTagActive = tagListed(settings.autoShootTagList, objectToCheck->tag()) ||
                           (settings.shootAtLayerToo && settings.layerToAutoShoot.contains(objectToCheck->layer()));
}

void playerWeaponsManager::shootBothDualWeapons(bool state)
{
    const bool rightWeapon = false;
    const bool shootBothWeapons = true;
    shootDualWeapon(state, rightWeapon, shootBothWeapons);
}

void playerWeaponsManager::resetAutoShootValues()
{
    // This is called whenever the ray finds nothing, so without the guard it would keep releasing
    // a trigger that the player is holding by hand.
    if (!autoShootOnTagActive) return;
    if (usingDualWeapon)
        shootBothDualWeapons(false);
    else
        shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

void playerWeaponsManager::checkAvoidShootOnTag()
{
    if (!currentWeaponCanWeaponAvoidShootAtTag || !currentWeaponSystem) {
        if (avoidShootCurrentlyActive) {
            avoidShootCurrentlyActive = false;
            shootWeaponEnabled = true;
        }
        return;
    }

    const weaponInfo& settings = currentWeaponSystem->weaponSettings;
    bool result = false;
    const Ref<Transform> cameraTransform = getMainCameraTransform();
    const bool aimed = (aimingInThirdPerson && carryingWeaponInThirdPerson) || carryingWeaponInFirstPerson;
    if (aimed && cameraTransform &&
        Physics::raycast(cameraTransform->position(), cameraTransform->forward(), hit,
                         settings.avoidShootMaxDistanceToRaycast, settings.layertToAvoidShoot)) {
        // An owner other than the player is judged by its tag alone. The object that was hit
        // counts when it has no owner or belongs to the player, and then its layer can block fire
        // too.
        const Ref<SceneObject> hitObject = hit.collider->object();
        const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hitObject);
        if (owner && owner != object())
            result = tagListed(settings.avoidShootTagList, owner->tag());
        else
            result = tagListed(settings.avoidShootTagList, hitObject->tag()) ||
                     (settings.avoidShootAtLayerToo && settings.layertToAvoidShoot.contains(hitObject->layer()));
    }

    avoidShootCurrentlyActive = result;
    // shootWeaponEnabled is written only when the result changes, not on each call. The fire
    // inputs and inputWeaponMeleeAttack test it, so a listed target holds back melee as well as
    // shots.
    if (avoidShootCurrentlyActive != avoidShootPreviouslyActive) {
        avoidShootPreviouslyActive = avoidShootCurrentlyActive;
        shootWeaponEnabled = !result;
        if (settings.useLowerPositionOnAvoidShoot) carryWeaponInLowerPositionActive = result;
    }
}

void playerWeaponsManager::checkIfCanMarkTargets()
{
    if (!canMarkTargets || !currentWeaponCanMarkTargets || !currentWeaponSystem) return;

    playerWeaponSystem& weapon = *currentWeaponSystem;
    if (isThirdPersonView) {
        if (!weapon.canMarkTargetsOnThirdPerson || !aimingInThirdPerson) return;
    } else {
        if (!weapon.canMarkTargetsOnFirstPerson || (weapon.aimOnFirstPersonToMarkTarget && !aimingInFirstPerson))
            return;
    }

    const Ref<Transform> cameraTransform = getMainCameraTransform();
    if (!cameraTransform || !Physics::raycast(cameraTransform->position(), cameraTransform->forward(), hit,
                                              weapon.maxDistanceToMarkTargets, weapon.markTargetsLayer))
        return;

    currentObjectToMarkTargetDetected = hit.collider->object();
    if (currentObjectToMarkTargetDetected == previousObjectToMarkTargetDetected) return;
    // Remembered before the tag is tested, so an object that does not qualify is not examined
    // again until the ray has met a different one.
    previousObjectToMarkTargetDetected = currentObjectToMarkTargetDetected;

    if (!tagListed(weapon.tagListToMarkTargets, hit.collider->object()->tag())) return;
    const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(currentObjectToMarkTargetDetected);
    // An owner that is already on the list is left alone, which avoids a second marker when the
    // ray moves from one collider of a character to another.
    if (!owner || !playerScreenObjectivesManager || playerScreenObjectivesManager->objectAlreadyOnList(owner)) return;

    // The height becomes the icon's offset. A negative one is replaced: -1 gives 2, while 1.8 is
    // kept.
    float height = applyDamage::getCharacterHeight(owner);
    if (height < 0) height = 2;
    const screenObjectivesSystem::markerSettings marker{
        .objectiveIconName = weapon.markTargetName,
        .useCloseDistance = false,
        .radiusDistance = 0,
        .showOffScreen = true,
        .showDistanceInfo = true,
        .showDistanceOffScreen = false,
        .useCustomObjectiveColor = false,
        .objectiveColor = Color::white,
        .removeCustomObjectiveColor = true,
        .iconOffset = height,
    };
    addElementToPlayerList(owner, marker, {.buildingIndex = -1});
    if (weapon.useMarkTargetSound) weapon.playSound(weapon.markTargetAudioElement);
}

void playerWeaponsManager::addElementToPlayerList(Ref<SceneObject> obj,
                                                  const screenObjectivesSystem::markerSettings& settings,
                                                  const playerScreenObjectivesSystem::sharingSettings& sharing)
{
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->addElementToPlayerList(obj, settings, sharing);
}

void playerWeaponsManager::removeLocatedEnemiesIcons(Ref<SceneObject> obj)
{
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->removeElementFromListByPlayer(obj);
}

// ---- Free fire ----

void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring()
{
    if (!carryingWeaponInThirdPerson || !aimingInThirdPerson ||
        (!checkToKeepWeaponAfterAimingWeaponFromShooting && !checkToKeepWeaponAfterAimingWeaponFromShooting2_5d))
        return;

    // A reload keeps renewing the last-fired time, so the countdown begins when the reload ends.
    // With a timeout of 2 seconds and a reload ending at 8.0, the weapon stays up until just after
    // 10.0.
    if (reloadingWithAnimationActive) setLastTimeFired();
    if (Time::now() > lastTimeFired + timeToStopAimAfterStopFiring) disableFreeFireModeAfterStopFiring();
}

void playerWeaponsManager::disableFreeFireModeAfterStopFiring()
{
    if (!fullBodyAwarenessActive) setOriginalCameraBodyWeightValue();
    // Both flags must go, since checkForDisableFreeFireModeAfterStopFiring acts on either one and
    // would otherwise send the aim input again while the weapon is still aimed.
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    if (playerManager) playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    aimCurrentWeaponInput();
}

void playerWeaponsManager::enableFreeFireModeState()
{
    // New firing cancels a lowering that an earlier release left pending; the next release sets
    // the flag again.
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    usingFreeFireMode = true;
    if (playerManager) {
        playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        playerManager->setUsingFreeFireModeState(true);
    }
}

void playerWeaponsManager::disableFreeFireModeState()
{
    // Ends free fire at once, without the timeout and without sending the aim input. The local
    // flags and the copies held by playerManager are cleared together, so the two stay in
    // agreement.
    aimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    usingFreeFireMode = false;
    if (playerManager) {
        playerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        playerManager->setUsingFreeFireModeState(false);
    }
    if (!fullBodyAwarenessActive) setOriginalCameraBodyWeightValue();

    // The upper body is turned back here only when its rotation system is in use and not paused.
    // When that system is ignored, head tracking is switched instead.
    if (!pauseUpperBodyRotationSystemActive && !ignoreUpperBodyRotationSystem) {
        checkSetExtraRotationRoutine(false);
        if (upperBodyRotationManager) {
            upperBodyRotationManager->enableOrDisableIKUpperBody(false);
            upperBodyRotationManager->setCurrentBodyRotation(extraRotation);
        }
        checkUpperBodyRotationSystemValues(false);
    }
    if (ignoreUpperBodyRotationSystem && headTrackManager) headTrackManager->setHeadTrackActiveWhileAimingState(false);
}

void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled()
{
    if (!weaponsModeActive) return;
    disableFreeFireModeState();
    if (usingDualWeapon) {
        const bool rightWeapon = false;
        const bool shootBothWeapons = false;
        shootDualWeapon(false, rightWeapon, shootBothWeapons);
    } else {
        shootWeapon(false);
    }
}

// ---- Times and small states ----

void playerWeaponsManager::setLastTimeFired()
{
    lastTimeFired = Time::now();
    if (playerManager) playerManager->setLastTimeFiring();
}

void playerWeaponsManager::setGamePausedState(bool state)
{
    // Renewed on entering and on leaving the pause, whatever the state, so the time spent paused
    // does not count towards lowering a weapon after free fire.
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setUsingDeviceState(bool state)
{
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setShootingState(bool state)
{
    // Writes both hands of a pair together, whereas pullTrigger and releaseTrigger change them one
    // at a time. isCharacterShooting needs only one of the two to be true.
    if (usingDualWeapon) {
        shootingRightWeapon = state;
        shootingLeftWeapon = state;
    } else {
        shootingSingleWeapon = state;
    }
}

bool playerWeaponsManager::isCharacterShooting() const
{
    return usingDualWeapon ? shootingRightWeapon || shootingLeftWeapon : shootingSingleWeapon;
}

// ---- Reloading and melee ----

void playerWeaponsManager::inputReloadWeapon()
{
    // A weapon must already be in use. Unlike the fire button, reloading does not draw one.
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput() || !isUsingWeapons()) return;
    forDrawnFiringComponents([](playerWeaponSystem& weapon) { weapon.manualReload(); });
}

void playerWeaponsManager::inputWeaponMeleeAttack()
{
    if (generalWeaponsInputActive && shootWeaponEnabled && canUseCarriedWeaponsInput()) useMeleeAttack();
}

void playerWeaponsManager::useMeleeAttack()
{
    // A hand that is shooting does not strike, but the other hand of the pair still can. A single
    // weapon in third person also needs the hands in position to aim, which first person does not
    // ask for.
    if (usingDualWeapon) {
        if (!shootingRightWeapon && currentRightIKWeapon) currentRightIKWeapon->walkOrMeleeAttackWeaponPosition();
        if (!shootingLeftWeapon && currentLeftIkWeapon) currentLeftIkWeapon->walkOrMeleeAttackWeaponPosition();
    } else if (!shootingSingleWeapon && currentIKWeapon &&
               (carryingWeaponInFirstPerson || currentIKWeapon->isWeaponHandsOnPositionToAim())) {
        currentIKWeapon->walkOrMeleeAttackWeaponPosition();
    }
}

void playerWeaponsManager::checkMeleeAttackExternally()
{
    if (usingDualWeapon) {
        if (!shootingRightWeapon && currentRightIKWeapon) currentRightIKWeapon->checkMeleeAttackExternally();
        if (!shootingLeftWeapon && currentLeftIkWeapon) currentLeftIkWeapon->checkMeleeAttackExternally();
    } else if (!shootingSingleWeapon && currentIKWeapon &&
               (carryingWeaponInFirstPerson || currentIKWeapon->isWeaponHandsOnPositionToAim())) {
        currentIKWeapon->checkMeleeAttackExternally();
    }
}

void playerWeaponsManager::setReloadingWithAnimationActiveState(bool state)
{
    reloadingWithAnimationActive = state;
    // The time is stamped when the reload ends, not when it begins. reloadingActionNotActive
    // measures its wait from this moment.
    if (!state) lastTimeReload = Time::now();
}

bool playerWeaponsManager::reloadingActionNotActive()
{
    // Zero means that no wait is pending. For a reload that ended at 12.0, a call at 12.5 gives
    // false; one at 12.9 gives true and resets the time, so later calls return here.
    if (lastTimeReload <= 0) return true;
    if (Time::now() > lastTimeReload + reloadActionDuration) {
        lastTimeReload = 0;
        return true;
    }
    return false;
}

// ---- The camera's kick ----

void playerWeaponsManager::checkWeaponCameraShake(bool usingRightHandDualWeapon)
{
    // The argument matters only for a pair; a single weapon is used whatever its value.
    const Ref<IKWeaponSystem> weapon =
        usingDualWeapon ? (usingRightHandDualWeapon ? currentRightIKWeapon : currentLeftIkWeapon) : currentIKWeapon;
    if (!weapon) return;

    // With shared values the third-person settings serve both views, and the two per-view switches
    // are not consulted. Otherwise full body awareness counts as first person.
    if (weapon->sameValueBothViews)
        setHeadBobShotShakeState(*weapon->thirdPersonshotShakeInfo);
    else if ((carryingWeaponInFirstPerson || fullBodyAwarenessActive) && weapon->useShotShakeInFirstPerson)
        setHeadBobShotShakeState(*weapon->firstPersonshotShakeInfo);
    else if (carryingWeaponInThirdPerson && weapon->useShotShakeInThirdPerson)
        setHeadBobShotShakeState(*weapon->thirdPersonshotShakeInfo);
}

void playerWeaponsManager::setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shot)
{
    if (headBobManager) headBobManager->setShotShakeState(shot);
}

}
