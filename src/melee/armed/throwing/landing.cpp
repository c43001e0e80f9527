/*
 * Runs when a thrown weapon's flight has ended and turns that end into a lasting state. The
 * surface struck is dealt its damage first; the weapon then sticks, hangs on a character or falls,
 * and its body, parent and collider follow that choice. After that the turning pivot is put back
 * in place, and the weapon is called back, sent to the next marked target, or dropped. The methods
 * share the landing flags of the class, so the order of the steps in the landing method matters:
 * later steps read what earlier ones decided.
 */
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

/// The capsule that damages what lies around the landing point is this much wider than the flight's.
constexpr float landingCapsuleExtraRadius = 0.05f;
/// Seconds after which a weapon stuck in a character stops settling into its pose there.
constexpr float maxAttachAdjustTime = 3;

}

/// Where the flight ended: the weapon sticks, lies or drops, and what comes next begins.
void meleeCombatThrowReturnWeaponSystem::landWeapon()
{
    // Needs a current weapon, since the reference is taken without a test. The landing flags start
    // from false because one run over marked targets lands several times, and an earlier landing
    // must not decide this one.
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    isAttachedToSurface = false;
    surfaceDetectedIsDead = false;
    attachedToCharacter = false;
    if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->setLastParentAssigned({});

    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (surface) {
        // The strike comes before the dead check below, so a character that dies at once from this
        // hit counts as dead and the weapon does not stick in it.
        applyForceOnObjectDetectedOnThrowWeapon(surface);
        surfaceDetected = true;

        bool attachIgnored = weapon.ignoreAttachToLocatedObjectOnThrow;
        // During a run over marked targets the weapon stays loose, as it has to fly on to the next
        // one.
        if (!targetListToTrackActive) {
            if (!attachIgnored) {
                const bool canBeDamaged = applyDamage::objectCanBeDamaged(surface);
                if (canBeDamaged && applyDamage::checkIfDead(surface)) {
                    surfaceDetectedIsDead = true;
                } else {
                    if (canBeDamaged) {
                        const Vec3 at = weapon.mainDamagePositionTransform
                                            ? weapon.mainDamagePositionTransform->position()
                                            : currentGrabbedObjectTransform->position();
                        attachedToCharacter = applyDamage::attachObjectToSurfaceFound(
                            surface->transform(), currentGrabbedObjectTransform, at, true);
                    }
                    // Reached for living characters and for things that take no damage, such as a
                    // plain wall; attachedToCharacter tells the two apart later.
                    isAttachedToSurface = true;
                }
            }
            const Ref<meleeAttackSurfaceInfo> surfaceInfo = surface->getComponent<meleeAttackSurfaceInfo>();
            // A surface can overrule the choice made above either way. Forcing the weapon to stick
            // also lifts the weapon's own ignore setting, so that the parenting below is not
            // skipped.
            if (!surfaceDetectedIsDead && surfaceInfo && surfaceInfo->setAttachMeleeWeaponOnSurfaceValue) {
                isAttachedToSurface = surfaceInfo->attachMeleeWeaponOnSurfaceValue;
                if (isAttachedToSurface) attachIgnored = false;
            }
        }

        // A stuck weapon is held still as a kinematic body without gravity; a loose one gets
        // gravity, motion and rotation back and drops.
        if (currentObjectRigidbody) {
            currentObjectRigidbody->setUseGravity(!isAttachedToSurface);
            currentObjectRigidbody->setKinematic(isAttachedToSurface);
            currentObjectRigidbody->setFreezeRotation(isAttachedToSurface);
        }
        if (!attachIgnored && !surfaceDetectedIsDead && !attachedToCharacter &&
            (surface->hasTag(movingObjectsTag) || surface->getComponent<Rigidbody>()))
            applyDamage::checkParentToAssign(currentGrabbedObjectTransform, surface->transform());
        checkSurfaceOnThrowWeapon(surface);
        // Read after the parenting above, so that the parent recorded is the one the weapon ends
        // up with, or none.
        if (currentGrabPhysicalObjectSystem)
            currentGrabPhysicalObjectSystem->setLastParentAssigned(currentGrabbedObjectTransform->parent());
        checkRemoteEvents(true, surface);
    } else if (currentObjectRigidbody) {
        // Nothing was met: the weapon just falls, free to tumble.
        currentObjectRigidbody->setUseGravity(true);
        currentObjectRigidbody->setFreezeRotation(false);
    }

    if (!targetListToTrackActive && !isAttachedToSurface) weapon.setMainObjectColliderEnabledState(true);
    // Must precede the attach routine, which blends from the local pose that this call leaves on
    // the weapon.
    reseatWeaponOnRotationPoint();
    weapon.checkEventOnThrow(false);
    if (attachedToCharacter) restart(attachCoroutine, attachToCharacterRoutine());

    // Cleared before the inputs below, so that they find the flight over. A recall takes
    // precedence over the quick teleport.
    objectThrownTravellingToTarget = false;
    if (surfaceDetected && weapon.returnWeaponIfObjectDetected)
        inputThrowOrReturnObject();
    else if (surfaceToQuicklyTeleportLocated)
        inputActivateTeleport();
    settingNextTargetFromListToTrack = false;

    if (targetListToTrackActive) {
        checkNextTargetOrReturn();
        return;
    }
    letGoOfWeaponIfCannotReturn();
}

/// The weapon's root takes the pose that the turning pivot inside it has, so that the pivot rests again.
void meleeCombatThrowReturnWeaponSystem::reseatWeaponOnRotationPoint()
{
    // Turns the hierarchy over for a moment: the pivot is freed, the weapon hangs under it with
    // the inverse of the holder's offset, then both go back to their parents. Freeing the pivot
    // first avoids a loop, as it normally sits inside the weapon.
    if (!objectRotationPoint || !objectRotationPointParent) return;
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    const Ref<Transform> previousParent = weaponTransform.parent();
    const Transform& pivotParent = *objectRotationPointParent;

    objectRotationPoint->setParent({});
    weaponTransform.setParent(objectRotationPoint);
    weaponTransform.setLocalEulerAngles(pivotParent.localEulerAngles() * -1);
    // An unturned holder at (0, 0.2, 0) puts the weapon at (0, -0.2, 0) under the pivot. For a
    // turned holder only y counts, laid along z, giving (0, 0, -0.2).
    if (pivotParent.localRotation() == Quat::identity)
        weaponTransform.setLocalPosition(pivotParent.localPosition() * -1);
    else
        weaponTransform.setLocalPosition({0, 0, -pivotParent.localPosition().y});
    weaponTransform.setParent(previousParent);
    objectRotationPoint->setParent(objectRotationPointParent);
}

/// A weapon stuck in a character settles into the pose that the weapon keeps for it.
Routine meleeCombatThrowReturnWeaponSystem::attachToCharacterRoutine()
{
    // Weapon and target pose are read once, so a later change of the current weapon does not
    // divert this routine. Without a reference pose the target is the parent's origin, unturned.
    const Ref<Transform> weaponTransform = currentGrabbedObjectTransform;
    const Ref<Transform> pose = currentMeleeWeapon->attachToCharactersReferenceTransform;
    const Vec3 targetPosition = pose ? pose->localPosition() : Vec3::zero;
    const Quat targetRotation = pose ? pose->localRotation() : Quat::identity;
    const float adjustSpeed = currentMeleeWeapon->attachToSurfaceAdjustSpeed;
    float t = 0;
    float elapsed = 0;
    while (weaponTransform) {
        co_await Wait::nextFrame();
        const float step = Time::delta();
        elapsed += step;
        // A speed of 0 puts the weapon into its pose at once.
        t += adjustSpeed > 0 ? step / adjustSpeed : 1;
        // Each blend starts from the present pose while t keeps growing, so the motion speeds up.
        // With an adjust speed of 0.5 and steps of 0.02 s, t is 0.04, then 0.08, leaving about 88%
        // of the gap after two frames. A larger value therefore settles more slowly.
        weaponTransform->setLocalPosition(Vec3::lerp(weaponTransform->localPosition(), targetPosition, t));
        weaponTransform->setLocalRotation(Quat::lerp(weaponTransform->localRotation(), targetRotation, t));
        const bool settled = Vec3::distance(weaponTransform->localPosition(), targetPosition) < 0.01f &&
                             Quat::angle(weaponTransform->localRotation(), targetRotation) < 0.02f;
        // Position and rotation must both be close; if time runs out first, the weapon stays where
        // it has got to.
        if (settled || elapsed > maxAttachAdjustTime) break;
    }
}

/// In a run over marked targets: on to the next one, or back to the hand after the last.
void meleeCombatThrowReturnWeaponSystem::checkNextTargetOrReturn()
{
    // Walks backwards, so that a removal shifts only entries already checked.
    for (int index = locatedEnemies.size() - 1; index >= 0; --index)
        if (!locatedEnemies[index]) locatedEnemies.removeAt(index);
    if (currentObjectToFollowFromHoldThrowWeapon)
        TVN_Utils::removeElementToPlayerScreenObjectivesManager(character(),
                                                                currentObjectToFollowFromHoldThrowWeapon->object());

    // The run's state is cleared before the recall, which is started directly rather than through
    // the throw input.
    if (locatedEnemies.empty()) {
        targetListToTrackActive = false;
        locateObjectstToTrackOnHoldEnabled = false;
        currentObjectToFollowFromHoldThrowWeapon = {};
        objectToFollow = {};
        objectToFollowFound = false;
        removeLocatedEnemiesIcons();
        restart(returnCoroutine, returnObjectRoutine());
        return;
    }
    currentObjectToFollowFromHoldThrowWeapon = locatedEnemies[0];
    locatedEnemies.removeAt(0);
    // Falls back to the target's own transform when it offers no point to aim at.
    const Ref<Transform> aimPoint = applyDamage::getPlaceToShoot(currentObjectToFollowFromHoldThrowWeapon->object());
    objectToFollow = aimPoint ? aimPoint : currentObjectToFollowFromHoldThrowWeapon;
    settingNextTargetFromListToTrack = true;
    objectToFollowFound = true;
    restart(throwCoroutine, throwObjectRoutine());
}

/// A weapon that cannot come back is let go where it landed, for good unless it may be picked up again.
void meleeCombatThrowReturnWeaponSystem::letGoOfWeaponIfCannotReturn()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (weapon.canReturnObject) return;
    if (showDebugPrint) Log::info("object can't return, setting next state");
    // Object, parent and stuck state are copied before the drop, so the steps after it do not
    // depend on what dropping does to them.
    const Ref<SceneObject> weaponObject = weapon.object();
    const Ref<Transform> parent = currentGrabbedObjectTransform->parent();
    const bool attached = isAttachedToSurface;
    if (mainGrabObjects) mainGrabObjects->dropObject();
    // Restores the parent and the still body, so that a stuck weapon remains in its surface after
    // leaving the hand's control.
    if (attached && weaponObject) {
        weaponObject->transform()->setParent(parent);
        if (const Ref<Rigidbody> body = weaponObject->getComponent<Rigidbody>()) {
            body->setUseGravity(false);
            body->setKinematic(true);
        }
    }
    if (!weapon.canReUseObjectIfNotReturnActive) {
        if (weapon.mainGrabPhysicalObjectSystem) weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(false);
        if (mainGrabObjects) mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(weaponObject);
    }
}

// ---- What the landing does to the surface ----

void meleeCombatThrowReturnWeaponSystem::applyForceOnObjectDetectedOnThrowWeapon(Ref<SceneObject> surfaceFound)
{
    if (!currentHitCombat || !surfaceFound) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    hitCombat& trigger = *currentHitCombat;
    // A weapon damage of 20 with a general factor of 1.5 strikes for 30; at 0 or less the trigger
    // keeps the damage it already had.
    if (weapon.damageOnSurfaceDetectedOnThrow > 0)
        trigger.setNewHitDamage(weapon.damageOnSurfaceDetectedOnThrow * generalDamageOnSurfaceDetectedOnThrow);
    const Vec3 toSurface = surfaceFound->transform()->position() - currentGrabbedObjectTransform->position();
    // With both positions equal there is no direction to normalize, so the throw's own direction
    // is used.
    trigger.setCustomForceDirection(toSurface.lengthSquared() > 0 ? toSurface.normalized() : throwDirection);
    trigger.setCustomForceAmount(weapon.forceToApplyToSurfaceFound);
    trigger.setCustomForceToVehiclesMultiplier(weapon.forceExtraToApplyOnVehiclesFound);

    checkSurfacesDetectedRaycast(capsuleCastRadius + landingCapsuleExtraRadius);
    // The surface itself is left out here because it gets its own hit below.
    for (const RaycastHit& hit : hits) {
        const Ref<SceneObject> around = hit.collider->object();
        if (around != surfaceFound) trigger.activateDamage(around);
    }
    trigger.setCurrentState(false);
    trigger.checkObjectDetected(surfaceFound, false);
    // The force overrides are taken back so that later strikes of this trigger do not push with
    // the throw's values.
    trigger.setCustomForceDirection(Vec3::zero);
    trigger.setCustomForceAmount(0);
    trigger.setCustomForceToVehiclesMultiplier(0);
}

/// The sound, particles and events of the surface that the weapon landed in.
void meleeCombatThrowReturnWeaponSystem::checkSurfaceOnThrowWeapon(Ref<SceneObject> surfaceFound)
{
    if (!surfaceFound || !mainGrabbedObjectMeleeAttackSystem) return;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    const Vec3 from = objectRotationPoint ? objectRotationPoint->position() : currentGrabbedObjectTransform->position();
    const Vec3 toSurface = surfaceFound->transform()->position() - from;
    const LayerMask layers = currentHitCombat ? currentHitCombat->layerMask : throwObjectsLayerToCheck;

    RaycastHit found;
    // The ray aims at the surface's origin and runs one metre past it: 3 m for an origin 2 m away.
    // It may meet another object first, and the feedback then comes from that one.
    const bool hit = toSurface.lengthSquared() > 0 &&
                     Physics::raycast(from, toSurface.normalized(), found, toSurface.length() + 1, layers);
    std::string surfaceName = combat.surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vec3 point;
    Vec3 normal;
    if (hit) {
        point = found.point;
        normal = found.normal;
        const Ref<SceneObject> hitObject = found.collider->object();
        Ref<meleeAttackSurfaceInfo> surfaceInfo = hitObject->getComponent<meleeAttackSurfaceInfo>();
        // The part struck may carry no surface data, so its character or vehicle is asked next; if
        // neither has any, there is no feedback at all.
        if (!surfaceInfo) {
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(hitObject);
            if (owner) surfaceInfo = owner->getComponent<meleeAttackSurfaceInfo>();
        }
        if (!surfaceInfo) return;
        surfaceName = surfaceInfo->getSurfaceName();
        surfaceInfo->checkEventOnSurfaceDetected();
        surfaceInfo->checkEventOnThrowWeapon();
        // A disabled surface has already fired its events by now; only the processing below is
        // skipped.
        if (!surfaceInfo->isSurfaceEnabled()) return;
    }
    // When the ray met nothing, this runs with the name used for a swing through air.
    combat.checkSurfaceFoundOnAttackToProcess(surfaceName, true, point, normal, true, false);
}

}
