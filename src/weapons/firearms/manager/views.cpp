/*
 * Moves the player's weapons between the first-person and third-person views, and in and out of
 * full-body awareness. A view switch runs in a fixed order: weapons carried in the old view are
 * put away, the weapons parent and each weapon are re-posed for the new view, and what was carried
 * is drawn again. The full-body-awareness path instead re-parents the weapons to the pivot camera
 * and then settles hand IK, head tracking and the extra collider. Both paths depend on shared
 * state such as the carrying flags, usingDualWeapon and the current left, right and single weapon
 * references, so the order in which those flags change matters. The last methods show or hide
 * weapons for different subsets of the list.
 */
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrack.h"
#include "character/ragdoll/ragdollActivator.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

// Puts an object and its whole hierarchy on a named layer. Inactive children are included, so
// parts that are hidden now are on the right layer when they are shown later. A null object or a
// layer name with a negative index leaves everything unchanged.
void playerWeaponsManager::setWeaponsLayer(Ref<SceneObject> objectToCheck, const std::string& layerName)
{
    if (!objectToCheck) return;
    const int layer = Layers::indexOf(layerName);
    if (layer < 0) return;
    objectToCheck->setLayer(layer);
    for (const Ref<Transform>& child :
         objectToCheck->transform()->getComponentsInChildren<Transform>(Inactive::include))
        child->object()->setLayer(layer);
}

// Re-poses the shared parent and then each weapon for the chosen view. With settingInEditor the
// camera, the parent and the weapon poses are left alone, and only per-weapon settings such as
// layer, mesh and HUD position change. With addingOnRunTime the parent is still placed, but the
// individual weapons keep their poses.
void playerWeaponsManager::setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime)
{
    if (!isFirstPerson && !settingInEditor) enableOrDisableWeaponsCamera(false);

    if (!settingInEditor && weaponsParent) {
        if (isFirstPerson) {
            // The parent is changed first and the stored local pose written afterwards, because
            // that pose is relative to the new parent.
            weaponsParent->setParent(firstPersonParent);
            weaponsParent->setLocalRotation(originalWeaponsRotationFirstPerson);
            weaponsParent->setLocalPosition(originalWeaponsPositionFirstPerson);
        } else {
            weaponsParent->setParent(thirdPersonParent);
            weaponsParent->setLocalPosition(originalWeaponsPositionThirdPerson);
            weaponsParent->setLocalRotation(originalWeaponsRotationThirdPerson);
        }
    }
    const std::string layerName = isFirstPerson ? weaponsLayer : std::string("Default");

    for (const Ref<IKWeaponSystem>& weaponRef : weaponsList) {
        IKWeaponSystem& weapon = *weaponRef;
        const Ref<playerWeaponSystem> weaponSystem = weapon.getWeaponSystemManager();
        if (weaponSystem) {
            weaponSystem->enableHUDTemporarily(true);
            setWeaponsLayer(weaponSystem->weaponSettings.weaponMesh, layerName);
            weaponSystem->enableHUDTemporarily(false);
        }
        // Going to first person hides the mesh of an enabled weapon, and going to third person
        // shows it. A weapon with hideWeaponIfKeptInThirdPerson is skipped in the third-person
        // case, so its mesh stays as it was.
        if (weapon.weaponEnabled && (isFirstPerson || !weapon.hideWeaponIfKeptInThirdPerson))
            weapon.enableOrDisableWeaponMesh(!isFirstPerson);

        // The explicit transform wins over the weapon object's own. With neither set this is null
        // and the re-posing below is skipped.
        const Ref<Transform> weaponTransform =
            weapon.weaponTransform ? weapon.weaponTransform
                                   : (weapon.weaponObject ? weapon.weaponObject->transform() : Ref<Transform>());
        if (!addingOnRunTime && !settingInEditor && weaponTransform) {
            const Ref<Transform> keepPosition =
                isFirstPerson ? weapon.firstPersonWeaponInfo->keepPosition : weapon.thirdPersonWeaponInfo->keepPosition;
            if (keepPosition) {
                // In third person the weapon becomes a sibling of keepPosition, so copying the
                // local position and rotation lands it exactly on that point. In first person it
                // hangs from the weapon's own transform instead.
                weaponTransform->setParent(isFirstPerson ? weapon.transform() : keepPosition->parent());
                weaponTransform->setLocalPosition(keepPosition->localPosition());
                weaponTransform->setLocalRotation(keepPosition->localRotation());
            }
        }
        if (!isFirstPerson) {
            weapon.enableOrDisableFirstPersonArms(false);
            weapon.resetWeaponMeshTransform();
        }
        if (weaponSystem) weaponSystem->changeHUDPosition(!isFirstPerson);
        weapon.setCurrentSwayInfo(true);
    }

    // Adding a weapon during play does not change the view, so IK actions already under way are
    // left running.
    if (!addingOnRunTime && IKManager) IKManager->stopIKWeaponsActions();
}

// Performs the full view switch at run time. The carrying flags still describe the view being left
// when this starts, and the keep helpers clear them, so the need to redraw is remembered in two
// locals. For example, entering first person with a rifle carried in third person sets
// redrawInFirstPerson, puts the rifle away, moves the parent and then draws it again.
void playerWeaponsManager::setCurrentWeaponsParent(bool isFirstPerson)
{
    checkTypeView();

    bool redrawInFirstPerson = false;
    bool redrawInThirdPerson = false;
    if (isFirstPerson) {
        if (carryingWeaponInThirdPerson) {
            keepThirdPersonWeaponsForFirstPerson();
            redrawInFirstPerson = true;
        } else {
            // Nothing is carried, but a weapon may still be halfway through a draw or keep
            // movement. It is snapped to its kept pose so that the movement does not run on into
            // the other view.
            for (const Ref<IKWeaponSystem>& weapon : weaponsList)
                if (weapon->moving) weapon->quickKeepWeaponThirdPerson();
        }
    } else {
        if (carryingWeaponInFirstPerson) {
            keepFirstPersonWeaponsForThirdPerson();
            redrawInThirdPerson = true;
        } else {
            for (const Ref<IKWeaponSystem>& weapon : weaponsList)
                if (weapon->moving) weapon->quickKeepWeaponFirstPerson();
        }
    }

    if (playerCameraManager) playerCameraManager->setOriginalRotationSpeed();
    // This must come after the weapons are put away and before they are redrawn, since it places
    // each weapon at its kept pose for the new view.
    setWeaponsParent(isFirstPerson, false, false);

    if (redrawInThirdPerson) redrawWeaponsInThirdPerson();
    if (redrawInFirstPerson) redrawWeaponsInFirstPerson();

    if (usingDualWeapon && currentRightIKWeapon) currentRightIKWeapon->checkHandsPosition();
    // With two weapons the right one has just been checked, so this picks the left; otherwise it
    // picks the single current weapon.
    const Ref<IKWeaponSystem> lastWeapon = usingDualWeapon ? currentLeftIkWeapon : currentIKWeapon;
    if (lastWeapon) lastWeapon->checkHandsPosition();

    // The hand IK pause is lifted unless weapons were just redrawn in third person. After such a
    // redraw it is lifted only when crouching, where hand IK is then switched off and the weapons
    // are moved to suit. A standing player with redrawn weapons takes neither branch.
    if (!redrawInThirdPerson) {
        forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.IKPausedOnHandsActive = false; });
    } else if (isPlayerCrouching()) {
        forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.IKPausedOnHandsActive = false; });
        enableOrDisableIKOnHands(false);
        forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.adjustWeaponPositionToDeactivateIKOnHands(); });
    }
}

// Puts away the weapons carried in third person without animation. The IK state is released using
// the third-person info before the weapon itself is moved to its kept pose.
void playerWeaponsManager::keepThirdPersonWeaponsForFirstPerson()
{
    setCarryingWeaponInThirdPersonState(false);
    forDrawnWeapons([this](IKWeaponSystem& weapon) {
        const Ref<playerWeaponSystem> weaponSystem = weapon.getWeaponSystemManager();
        weaponSystem->enableHUD(false);
        if (IKManager)
            IKManager->setIKWeaponState(false, weapon.thirdPersonWeaponInfo, false, weapon.getWeaponSystemName());
        weapon.quickKeepWeaponThirdPerson();
        weaponSystem->setPauseDrawKeepWeaponSound();
        weaponSystem->setWeaponCarryState(false, true);
    });
}

void playerWeaponsManager::keepFirstPersonWeaponsForThirdPerson()
{
    setCarryingWeaponInFirstPersonState(false);
    enableOrDisableWeaponsHUD(false);
    // These two flags make the frame update draw a weapon, so a change left pending from first
    // person is cancelled here.
    changingWeapon = false;
    keepingWeapon = false;
    forDrawnWeapons([](IKWeaponSystem& weapon) {
        weapon.quickKeepWeaponFirstPerson();
        weapon.getWeaponSystemManager()->enableHUD(false);
    });
    enableOrDisableWeaponCursor(false);
    forDrawnFiringComponents([](playerWeaponSystem& weaponSystem) { weaponSystem.setWeaponAimState(false, false); });
    // The camera field of view is reset only if the player was aiming, so a switch without aiming
    // does not touch it.
    if (aimingInFirstPerson) {
        aimingInFirstPerson = false;
        changeCameraFov(false);
    }
    forDrawnFiringComponents([](playerWeaponSystem& weaponSystem) {
        weaponSystem.setPauseDrawKeepWeaponSound();
        weaponSystem.setWeaponCarryState(true, false);
    });
}

// Draws again at once what was carried before the switch, with the HUD and ammo refreshed first.
// With two weapons the dual state is set on the IK manager before either weapon is handed to it.
void playerWeaponsManager::redrawWeaponsInThirdPerson()
{
    setCarryingWeaponInThirdPersonState(true);
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    updateAmmo();
    if (usingDualWeapon) {
        if (currentRightIKWeapon) currentRightIKWeapon->quickDrawWeaponThirdPerson();
        if (currentLeftIkWeapon) currentLeftIkWeapon->quickDrawWeaponThirdPerson();
        if (IKManager) {
            IKManager->setUsingDualWeaponState(true);
            if (currentRightIKWeapon) IKManager->quickDrawWeaponState(currentRightIKWeapon->thirdPersonWeaponInfo);
        }
    } else if (currentIKWeapon) {
        currentIKWeapon->quickDrawWeaponThirdPerson();
    }
    // The right weapon of a pair was handed to the IK manager above, so only the left remains; a
    // single weapon is handed over here for the first time. Each drawn weapon is therefore
    // registered once.
    const Ref<IKWeaponSystem> lastDrawn = usingDualWeapon ? currentLeftIkWeapon : currentIKWeapon;
    if (IKManager && lastDrawn) IKManager->quickDrawWeaponState(lastDrawn->thirdPersonWeaponInfo);
    enableOrDisableWeaponCursor(false);
}

// A single weapon is not drawn here: raising the two flags leaves that to the frame update. A pair
// is drawn directly by this method.
void playerWeaponsManager::redrawWeaponsInFirstPerson()
{
    if (!usingDualWeapon) {
        if (currentWeaponSystem) currentWeaponSystem->setPauseDrawKeepWeaponSound();
        // The frame update draws it once nothing moves.
        changingWeapon = true;
        keepingWeapon = true;
        return;
    }
    forDrawnFiringComponents([](playerWeaponSystem& weaponSystem) {
        weaponSystem.setPauseDrawKeepWeaponSound();
        weaponSystem.setWeaponCarryStateAtOnce(false);
    });
    // If one of these conditions fails, the pair stays put away, and no flag is raised here to
    // draw it later.
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable) {
        forDrawnFiringComponents([](playerWeaponSystem& weaponSystem) { weaponSystem.setPauseDrawKeepWeaponSound(); });
        drawRightWeapon();
        drawLeftWeapon();
    }
}

// The original field of view is stored only the first time a camera is present, so later zoom
// changes do not overwrite it. While there is no camera the located flag stays false, and the next
// call tries again.
void playerWeaponsManager::enableOrDisableWeaponsCamera(bool state)
{
    if (!weaponsCameraLocated) {
        weaponsCameraLocated = weaponsCamera != nullptr;
        if (weaponsCameraLocated) originalWeaponsCameraFov = weaponsCamera->fieldOfView;
    }
    if (weaponsCamera) weaponsCamera->setEnabled(state);
}

// Switches full-body awareness on or off. In the editor it records the starting state and passes
// it to the weapons; at run time it also re-parents them. The walk pose is updated last, and only
// for weapons in use that are neither moving nor tied up by a player action.
void playerWeaponsManager::setFullBodyAwarenessActiveState(bool state, bool settingInEditor,
                                                           Ref<Transform> pivotCameraTransform)
{
    fullBodyAwarenessActive = state;
    ignoreUpperBodyRotationSystem = state;
    currentPivotCameraTransform = pivotCameraTransform;

    if (settingInEditor) {
        fullBodyAwarenessActiveOnStart = state;
        for (const Ref<IKWeaponSystem>& weapon : weaponsList) weapon->setFullBodyAwarenessActiveState(state);
    } else {
        setFullBodyAwarenessWeaponsParentState(state, pivotCameraTransform);
    }

    if (headTrackManager) headTrackManager->setFullBodyAwarenessActiveState(state);

    if (!isUsingWeapons()) return;
    if (state) {
        if (!currentWeaponIsMoving() && !isActionActiveInPlayer())
            forDrawnWeapons(
                [](IKWeaponSystem& weapon) { weapon.updateWeaponWalkPositionToFullBodyAwarenessState(true); });
    } else if (currentIKWeapon && !currentWeaponIsMoving() && !isActionActiveInPlayer() && !isPlayerCrouching()) {
        if (usingDualWeapon) {
            auto back = [](const Ref<IKWeaponSystem>& weapon, bool isRightWeapon) {
                // A paired weapon whose hand setting turns IK off when not aiming is left out, and
                // each hand is judged by its own setting.
                if (weapon && !weapon->thirdPersonWeaponInfo->dualInfo(isRightWeapon).deactivateIKIfNotAiming)
                    weapon->updateWeaponWalkPositionToFullBodyAwarenessState(false);
            };
            back(currentRightIKWeapon, true);
            back(currentLeftIkWeapon, false);
        } else {
            currentIKWeapon->updateWeaponWalkPositionToFullBodyAwarenessState(false);
        }
    }
}

// Applies the run-time side of the mode. Switching on without a pivot transform leaves the parent
// where it is but still updates the weapons, IK and collider; switching off restores the
// third-person pose.
void playerWeaponsManager::setFullBodyAwarenessWeaponsParentState(bool state, Ref<Transform> pivotCameraTransform)
{
    if (weaponsParent) {
        if (state && pivotCameraTransform) {
            weaponsParent->setParent(pivotCameraTransform);
            weaponsParent->setLocalRotation(Quat::identity);
            weaponsParent->setLocalPosition(fullBodyAwarenessWeaponsParentOffsetPosition);
        } else if (!state) {
            weaponsParent->setParent(thirdPersonParent);
            weaponsParent->setLocalPosition(originalWeaponsPositionThirdPerson);
            weaponsParent->setLocalRotation(originalWeaponsRotationThirdPerson);
        }
    }

    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        weapon->setFullBodyAwarenessActiveState(state);
        weapon->setCurrentSwayInfo(state);
    }

    const bool crouching = isPlayerCrouching();
    // Tells whether a weapon drops hand IK when not aiming. The hand argument counts only with two
    // weapons, and a missing weapon gives false.
    auto deactivatesIK = [&](const Ref<IKWeaponSystem>& weapon, bool isRightWeapon) {
        if (!weapon) return false;
        return usingDualWeapon ? weapon->thirdPersonWeaponInfo->dualInfo(isRightWeapon).deactivateIKIfNotAiming
                               : weapon->thirdPersonWeaponInfo->deactivateIKIfNotAiming;
    };

    if (state) {
        if (carryingWeaponInThirdPerson) {
            if (headTrackManager) headTrackManager->setCameraBodyWeightValue(1);
            if (crouching && (usingDualWeapon || deactivatesIK(currentIKWeapon, true))) enableOrDisableIKOnHands(true);
        } else {
            setOriginalCameraBodyWeightValue();
        }
    } else {
        setOriginalCameraBodyWeightValue();
        if (carryingWeaponInThirdPerson && crouching) {
            // Crouching is already true here, so a pair qualifies even if both hand settings are
            // off. A single weapon qualifies only through its own setting.
            const bool applies = usingDualWeapon ? deactivatesIK(currentRightIKWeapon, true) ||
                                                       deactivatesIK(currentLeftIkWeapon, false) || crouching
                                                 : deactivatesIK(currentIKWeapon, true);
            if (applies) {
                // The weapons take their full-body-awareness hold for a moment, so that the hands let go of it.
                fullBodyAwarenessActive = true;
                forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.setFullBodyAwarenessActiveState(true); });
                forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.enableOrDisableIKOnHands(false); });
                // The flags go back to false before the position is adjusted, so the adjustment
                // works from the state the player is really entering.
                fullBodyAwarenessActive = false;
                forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.setFullBodyAwarenessActiveState(false); });
                forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.adjustWeaponPositionToDeactivateIKOnHands(); });
            }
        }
    }

    if (carryingWeaponInThirdPerson) {
        checkExtraColliderOnFireWeaponOnFBA(state);
        forDrawnFiringComponents([](playerWeaponSystem& weaponSystem) {
            weaponSystem.checkWeaponDrawEventsOnFullBodyAwarenessChangeState();
        });
    }
    setLastTimeMoved();
}

// Fits the extra collider to the current weapon. A zero scale means the weapon needs none: with
// state true, a scale of (0, 0, 0) keeps the collider off, while (1, 1, 1) turns it on.
void playerWeaponsManager::checkExtraColliderOnFireWeaponOnFBA(bool state)
{
    if (!useExtraColliderOnFireWeaponOnFBA || !extraColliderOnFireWeaponOnFBA || !currentIKWeapon) return;

    const IKWeaponSystem& weapon = *currentIKWeapon;
    const bool active = state && weapon.extraColliderScaleOnFireWeaponOnFBA != Vec3::zero;
    const Ref<SceneObject> colliderObject = extraColliderOnFireWeaponOnFBA->object();
    if (colliderObject->activeSelf() != active) colliderObject->setActive(active);
    extraColliderOnFireWeaponOnFBAActive = active;

    // The pause is lifted only when the weapon is still and the player is free to act; otherwise
    // it keeps its earlier value.
    if (!weapon.moving && !isActionActiveInPlayer() && !reloadingWithAnimationActive && canMove &&
        !(ragdollManager && ragdollManager->isRagdollActive()) && !playerIsDead)
        extraColliderOnFireWeaponOnFBAActivePaused = false;

    if (!active) return;
    // The collider sits on the player, so collisions with the main collider are ignored to stop
    // the two from pushing each other apart.
    if (mainCollider) Physics::ignoreCollision(mainCollider, extraColliderOnFireWeaponOnFBA, true);
    if (playerManager)
        playerManager->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(extraColliderOnFireWeaponOnFBA,
                                                                                     true);
    extraColliderOnFireWeaponOnFBA->setSize(weapon.extraColliderScaleOnFireWeaponOnFBA);
    extraColliderOnFireWeaponOnFBA->setCenter(weapon.extraColliderCenterOnFireWeaponOnFBA);
}

/// A set-up tool: every weapon of the list takes the rifle's full-body-awareness offsets.
void playerWeaponsManager::updateFBAValues()
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon) weapon->updateFBAValues(true);
    updateComponent();
}

void playerWeaponsManager::setOriginalCameraBodyWeightValue()
{
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
}

void playerWeaponsManager::setLastTimeMoved()
{
    forDrawnWeapons([](IKWeaponSystem& weapon) { weapon.setLastTimeMoved(); });
}

// Switches the whole weapon object of each listed weapon, drawn or not, and skips weapons without
// one.
void playerWeaponsManager::enableOrDisableWeaponsMesh(bool state)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponObject) weapon->weaponObject->setActive(state);
}

// Affects only drawn weapons, and does nothing while the player is not using weapons.
void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool state)
{
    if (!isUsingWeapons()) return;
    forDrawnWeapons([state](IKWeaponSystem& weapon) {
        if (weapon.weaponObject) weapon.weaponObject->setActive(state);
    });
}

// Goes through each weapon's own mesh switch instead of activating or deactivating its object.
void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool state)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) weapon->enableOrDisableWeaponMesh(state);
}

// Like the version for the full list, but weapons that are not enabled keep their present state,
// so showing meshes again does not reveal them.
void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool state)
{
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled && weapon->weaponObject) weapon->weaponObject->setActive(state);
}

}
