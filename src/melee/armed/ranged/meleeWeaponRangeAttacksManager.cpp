/*
 * Drives ranged attacks by matching two lists on an id: the weapon's attacks, which carry muzzle
 * points and events, and the character's entries, which carry the firearm components. Switching
 * the mode on binds the weapon's first attack, and the calls that take an id bind again before
 * they fire. A start of continuous fire saves the strafe and crouch values in the bound entry and
 * the stop reads them back from there, so both need to see the same binding. Aiming is tracked
 * apart from firing, and switching the mode off ends both.
 */
#include "melee/armed/ranged/meleeWeaponRangeAttacksManager.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/ranged/meleeWeaponRangeAttacksSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"

namespace Torvane {

// ---- Ranged mode and binding ----

void meleeWeaponRangeAttacksManager::setMeleeWeaponRangeAttackManagerActiveState(bool state)
{
    // A repeated call with the same state does nothing, so the binding is not redone and the
    // stop-aiming event is not raised twice.
    if (rangeAttacksActive == state) return;
    rangeAttacksActive = state;

    if (state) {
        const Ref<Transform> weapon = mainGrabbedObjectMeleeAttackSystem
                                          ? mainGrabbedObjectMeleeAttackSystem->getCurrentGrabbedObjectTransform()
                                          : nullptr;
        if (!weapon) return;
        currentMeleeWeaponRangeAttacksSystem = weapon->getComponent<meleeWeaponRangeAttacksSystem>();
        // A weapon that only cuts has nothing to fire.
        if (!currentMeleeWeaponRangeAttacksSystem ||
            currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList.empty()) {
            Log::warning("WARNING: the melee weapon " + weapon->name() +
                         " has no ranged attacks; add a meleeWeaponRangeAttacksSystem with at least one to it");
            currentMeleeWeaponRangeAttacksSystem = {};
            return;
        }
        currentRangeWeaponInfo = 0;
        currentRangeWeaponID = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList[0]->rangeWeaponID;
        // The firearm has to be bound before the muzzle points are handed over, because they go to
        // whichever component is current.
        setCurrentRangeWeaponSystemByID(currentRangeWeaponID);
        setMuzzlePointsOfCurrentAttack();
        return;
    }

    // The forced stop is needed here: rangeAttacksActive is already false, so
    // stopFireCurrentRangeWeapon would return at its gate and leave the fire running.
    if (aimingActive || firingCurrentSimpleWeaponSystem) forceStopFireCurrentRangeWeapon();
    // Disabled after the stop, so the component is still enabled when it receives the release of
    // the fire input.
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(false);
    aimingActive = false;
    // This call depends on its own setting alone, not on useEventsOnAim or on whether the
    // character was aiming.
    if (callEventsOnDisableRangeAttacksState) eventOnStopAiming();
}

void meleeWeaponRangeAttacksManager::setCurrentRangeWeaponSystemByID(int rangeWeaponID)
{
    // The walk goes on past the match, since the entry that was current before may come later in
    // the list and still has to be disabled. Going from id 1 to id 2 enables entry 2, and disables
    // entry 1 and clears its flag, whatever their order.
    for (const Shared<rangeWeaponSystemInfo>& info : rangeWeaponSystemInfoList) {
        if (info->rangeWeaponID == rangeWeaponID) {
            currentRangeWeaponSystemInfo = info;
            info->isCurrentWeapon = true;
            currentSimpleWeaponSystem = info->mainSimpleWeaponSystem;
            currentSimpleWeaponSystemAssigned = static_cast<bool>(currentSimpleWeaponSystem);
            if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(true);
            continue;
        }
        // Only the entry that was current has its component disabled; the others are not touched.
        if (info->isCurrentWeapon && info->mainSimpleWeaponSystem) info->mainSimpleWeaponSystem->setEnabled(false);
        info->isCurrentWeapon = false;
    }
    if (showDebugPrint) Log::info("ranged attack of id {} bound", rangeWeaponID);
}

/// The weapon's ranged attack of that id becomes the current one; false when the weapon has none of it.
bool meleeWeaponRangeAttacksManager::selectRangeAttackByID(int newRangeID)
{
    setCurrentRangeWeaponSystemByID(newRangeID);
    if (!currentMeleeWeaponRangeAttacksSystem) return false;
    const auto& attacks = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList;
    // Turns the id into a position in the weapon's list, which the muzzle points and the attack's
    // event are looked up by. With ids 4 and 7 in the list, asking for 7 stores position 1.
    for (int index = 0; index < attacks.size(); ++index) {
        if (attacks[index]->rangeWeaponID != newRangeID) continue;
        currentRangeWeaponInfo = index;
        setMuzzlePointsOfCurrentAttack();
        if (showDebugPrint) Log::info("ranged attack {} selected", attacks[index]->Name);
        return true;
    }
    return false;
}

void meleeWeaponRangeAttacksManager::setMuzzlePointsOfCurrentAttack()
{
    if (!currentSimpleWeaponSystem || !currentMeleeWeaponRangeAttacksSystem) return;
    const auto& attacks = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList;
    // A position outside the list leaves the firearm with the muzzle points it already has.
    if (!attacks.hasIndex(currentRangeWeaponInfo)) return;
    currentSimpleWeaponSystem->setCustomprojectilePosition(attacks[currentRangeWeaponInfo]->projectilePosition);
}

void meleeWeaponRangeAttacksManager::checkEventOnCurrentRangeAttack()
{
    if (!currentMeleeWeaponRangeAttacksSystem) return;
    const auto& attacks = currentMeleeWeaponRangeAttacksSystem->rangeWeaponInfoList;
    if (!attacks.hasIndex(currentRangeWeaponInfo)) return;
    const Shared<meleeWeaponRangeAttacksSystem::rangeWeaponInfo>& attack = attacks[currentRangeWeaponInfo];
    if (attack->useEventOnRangeWeapon) attack->eventOnRangeWeapon();
}

// ---- Firing ----

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeapon()
{
    if (!rangeAttacksActive) return;
    // The attack's own event comes before the firearm check, so an attack can act through its
    // event even with no firearm bound.
    checkEventOnCurrentRangeAttack();
    if (!currentSimpleWeaponSystem) return;
    // Press and release follow each other in one call, so no held input is left for a later stop
    // to end.
    currentSimpleWeaponSystem->inputShootWeaponOnPressDown();
    currentSimpleWeaponSystem->inputShootWeaponOnPressUp();
}

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeaponByAttackRangeID(int newRangeID)
{
    if (!rangeAttacksActive) return;
    // An id that the weapon does not list fires nothing, even when the character has a firearm
    // component for it.
    if (selectRangeAttackByID(newRangeID)) fireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeaponByAttackRangeID(int newRangeID)
{
    if (!rangeAttacksActive) return;
    if (selectRangeAttackByID(newRangeID)) startFireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeapon()
{
    if (!rangeAttacksActive) return;
    if (showDebugPrint) Log::info("ranged fire starts");
    checkEventOnCurrentRangeAttack();
    if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->inputHoldOrReleaseShootWeapon(true);
    firingCurrentSimpleWeaponSystem = true;

    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (currentRangeWeaponSystemInfo && combat) {
        rangeWeaponSystemInfo& info = *currentRangeWeaponSystemInfo;
        // A second start before the stop keeps what the first one saved.
        if (info.useStrafeMode && info.previousStrafeID == -1) {
            info.previousStrafeMode = combat->isStrafeModeActive();
            // The saved id doubles as the marker for a saved state. With strafe id 2 before and 5
            // used for firing, 2 is kept; without the marker a second start would save 5, and the
            // stop would leave the character on it.
            info.previousStrafeID = combat->getCurrentStrafeID();
            combat->setStrafeModeState(true, info.strafeIDUsed);
        }
        // Crouch has a marker of its own, so an entry can override strafe, crouch, both or
        // neither.
        if (info.setNewCrouchID && info.previousCrouchID == -1) {
            info.previousCrouchID = combat->getCurrentCrouchID();
            combat->setCurrentCrouchIDValue(info.crouchIDUsed);
        }
    }

    // The controller aims for as long as the fire lasts; aimingActive and its events are left
    // alone.
    if (mainPlayerController) mainPlayerController->enableOrDisableAiminig(true);
    if (mainHeadTrack) {
        mainHeadTrack->setHeadTrackActiveWhileAimingState(true);
        if (aimingActiveBodyWeight != 0) mainHeadTrack->setCameraBodyWeightValue(aimingActiveBodyWeight);
    }
}

void meleeWeaponRangeAttacksManager::stopFireCurrentRangeWeapon()
{
    if (!rangeAttacksActive) return;
    forceStopFireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::forceStopFireCurrentRangeWeapon()
{
    // Makes a repeated stop harmless. Without the firing check a second stop would find -1 in the
    // saved strafe id and switch off a strafe mode that the first stop had just given back.
    if (!currentSimpleWeaponSystem || !firingCurrentSimpleWeaponSystem) return;
    if (showDebugPrint) Log::info("ranged fire stops");
    currentSimpleWeaponSystem->inputHoldOrReleaseShootWeapon(false);
    firingCurrentSimpleWeaponSystem = false;

    grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    if (currentRangeWeaponSystemInfo && combat) {
        rangeWeaponSystemInfo& info = *currentRangeWeaponSystemInfo;
        if (info.useStrafeMode) {
            // With nothing saved, strafe is switched off with id 0; otherwise both the mode and
            // its id go back to what the start found.
            if (info.previousStrafeID == -1)
                combat->setStrafeModeState(false, 0);
            else
                combat->setStrafeModeState(info.previousStrafeMode, info.previousStrafeID);
            info.previousStrafeMode = false;
            // Back to -1, so that the next start saves the values of that moment.
            info.previousStrafeID = -1;
        }
        if (info.setNewCrouchID) {
            combat->setCurrentCrouchIDValue(info.previousCrouchID == -1 ? 0 : info.previousCrouchID);
            info.previousCrouchID = -1;
        }
    }

    if (mainPlayerController) mainPlayerController->enableOrDisableAiminig(false);
    if (mainHeadTrack) {
        mainHeadTrack->setHeadTrackActiveWhileAimingState(false);
        // The same test as at the start: a weight of 0 was never applied, so there is nothing to
        // put back.
        if (aimingActiveBodyWeight != 0) mainHeadTrack->setOriginalCameraBodyWeightValue();
    }
}

// ---- Reticles ----

void meleeWeaponRangeAttacksManager::enableCustomReticle(std::string reticleName)
{
    // Reticles do not depend on ranged mode being on; without a camera the call does nothing.
    if (mainPlayerCamera) mainPlayerCamera->enableOrDisableCustomReticle(true, reticleName);
}

void meleeWeaponRangeAttacksManager::disableCustomReticle(std::string reticleName)
{
    if (mainPlayerCamera) mainPlayerCamera->enableOrDisableCustomReticle(false, reticleName);
}

void meleeWeaponRangeAttacksManager::disableAllCustomReticle()
{
    if (mainPlayerCamera) mainPlayerCamera->disableAllCustomReticle();
}

// ---- Aiming ----

void meleeWeaponRangeAttacksManager::checkEventsOnAim(bool state)
{
    // Gates the events only; the callers have already changed aimingActive.
    if (!useEventsOnAim) return;
    if (state)
        eventOnStartAiming();
    else
        eventOnStopAiming();
}

void meleeWeaponRangeAttacksManager::inputSetAimState(bool state)
{
    if (!rangeAttacksActive) return;
    setAimState(state);
}

void meleeWeaponRangeAttacksManager::setAimState(bool state)
{
    // Events are raised on a change only, so holding an aim input that repeats the same state
    // stays silent. Ranged mode is not checked here, unlike in inputSetAimState.
    if (aimingActive == state) return;
    aimingActive = state;
    checkEventsOnAim(state);
}

void meleeWeaponRangeAttacksManager::inputToggleAimState()
{
    if (!rangeAttacksActive) return;
    // A toggle is a change by definition, so it needs no comparison before the events.
    aimingActive = !aimingActive;
    checkEventsOnAim(aimingActive);
}

}
