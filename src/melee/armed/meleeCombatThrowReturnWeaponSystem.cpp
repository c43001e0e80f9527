/*
 * Throws the held melee weapon, flies it until it meets a surface or its air time runs out, and
 * brings it back to the hand. Input passes gatesOpen and then inputThrowOrReturnObject, which
 * chooses by objectThrown between throwObject and returnObject. A throw runs in throwRoutine,
 * first as throwCoroutine and then as flightCoroutine, and ends in landOn; a recall runs in
 * returnRoutine. While surfaceDetected and surfaceNotFound are both false the weapon counts as
 * still flying. The weapon must have been set beforehand, as that fills the references the
 * routines use.
 */
#include "melee/armed/meleeCombatThrowReturnWeaponSystem.h"

#include "abilities/stamina/staminaSystem.h"
#include "character/controller/playerController.h"
#include "damage/hub/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/hits/hitCombat.h"

namespace Torvane {

// ---- The weapon held ----

void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    Ref<grabPhysicalObjectMeleeAttackSystem> newMeleeWeapon)
{
    // A null weapon goes through the removal below, which empties the same cached fields, so none
    // is left pointing at the previous weapon.
    currentMeleeWeapon = newMeleeWeapon;
    if (!currentMeleeWeapon) {
        removeGrabPhysicalObjectMeleeAttackSystem();
        return;
    }
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    currentGrabbedObjectTransform = weapon.transform();
    currentObjectRigidbody = weapon.getComponent<Rigidbody>();
    objectRotationPoint = weapon.objectRotationPoint;
    objectRotationPointParent = weapon.objectRotationPointParent;
    currentHitCombat = weapon.mainHitCombat;
    raycastCheckTransfrom = weapon.raycastCheckTransfrom;
    // Room for what a flight or a recall meets, so that neither grows a list while it runs.
    capsuleHits.reserve(32);
    detectedObjectsOnThrow.reserve(16);
    detectedObjectsOnReturn.reserve(16);
}

void meleeCombatThrowReturnWeaponSystem::removeGrabPhysicalObjectMeleeAttackSystem()
{
    currentMeleeWeapon = {};
    currentGrabbedObjectTransform = {};
    currentObjectRigidbody = {};
    objectRotationPoint = {};
    objectRotationPointParent = {};
    currentHitCombat = {};
    raycastCheckTransfrom = {};
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::setObjectThrownState(bool state)
{
    objectThrown = state;
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setObjectThrownState(state);
}

void meleeCombatThrowReturnWeaponSystem::setThrownMirrors(bool state)
{
    setObjectThrownState(state);
    if (mainPlayerController) mainPlayerController->setPlayerMeleeWeaponThrownState(state);
    if (currentMeleeWeapon) currentMeleeWeapon->setObjectThrownState(state);
}

void meleeCombatThrowReturnWeaponSystem::stopThrowStateOnRemoveMeleeWeapon()
{
    // The flag is tested before setObjectThrownState clears it. In the other order the routines
    // would go on moving a removed weapon and the drop event would not fire.
    if (objectThrown) {
        stopRoutine(throwRoutine);
        stopRoutine(returnRoutine);
        eventOnDropObjectWhenIsThrown();
    }
    setObjectThrownState(false);
    if (mainPlayerController) mainPlayerController->setPlayerMeleeWeaponThrownState(false);
    returningThrownObject = false;
    objectThrownTravellingToTarget = false;
}

void meleeCombatThrowReturnWeaponSystem::cancelThrowObject()
{
    // Covers both the preparation and the flight, as the two share throwRoutine, and comes before
    // the flags are cleared.
    stopRoutine(throwRoutine);
    setThrownMirrors(false);
    if (mainGrabbedObjectMeleeAttackSystem) mainGrabbedObjectMeleeAttackSystem->setShieldParentState(true);
    if (showDebugPrint) Log::info("cancel throw object");
    cancelHoldToThrowMeleeWeapon();
}

// ---- Input ----

bool meleeCombatThrowReturnWeaponSystem::gatesOpen() const
{
    // A missing combat system closes the gate, so callers may dereference
    // mainGrabbedObjectMeleeAttackSystem once this has returned true.
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    return combat && combat->grabbedObjectMeleeAttackActive && !throwWeaponActionPaused &&
           combat->canUseWeaponsInput() && !combat->blockActive;
}

// Takes both edges of the throw input, with state true for the press. A weapon without
// hold-to-throw acts on the press alone; a weapon already out asks for its recall on either edge;
// otherwise the press starts the hold and the release requests the throw.
void meleeCombatThrowReturnWeaponSystem::setPressDownOrUpOnThrowObject(bool state)
{
    if (!gatesOpen() || mainGrabbedObjectMeleeAttackSystem->attackInProcess || !currentMeleeWeapon) return;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    if (!weapon.holdToThrowObjectEnabled) {
        if (state) inputThrowOrReturnObject();
        return;
    }
    if (objectThrown) {
        inputThrowOrReturnObject();
        disableStatesFromHoldThrowWeapon();
        locateObjectstToTrackOnHoldEnabled = false;
        targetListToTrackActive = false;
        settingNextTargetFromListToTrack = false;
        objectToFollowFound = false;
        objectToFollow = {};
        return;
    }
    if (state) {
        // The release compares this with a threshold of 0.5 seconds, which affects the end event
        // alone. Pressed at 10.0 and released at 10.3, the throw is requested without
        // eventOnEndHoldThrowWeapon; released at 10.6, the event fires first if hold events are in
        // use.
        lastTimeThrowObjectInputPressed = Time::now();
        locateObjectstToTrackOnHoldEnabled = false;
        holdThrowActive = true;
        if (useEventsOnHoldThrowWeapon) eventOnStartHoldThrowWeapon();
        combat.meleeAttackInputPaused = true;
        combat.blockInputPaused = true;
        // Records that the pause came from this hold. disableStatesFromHoldThrowWeapon lifts the
        // pause only when this is set, so a pause that other code put on the same two fields
        // survives a call made without a hold.
        holdPausedAttackAndBlock = true;
        return;
    }
    // A release ends the hold however soon it comes, so that a quick one leaves no input paused.
    if (Time::now() >= lastTimeThrowObjectInputPressed + 0.5f && useEventsOnHoldThrowWeapon)
        eventOnEndHoldThrowWeapon();
    locateObjectstToTrackOnHoldEnabled = false;
    disableStatesFromHoldThrowWeapon();
    inputThrowOrReturnObject();
}

void meleeCombatThrowReturnWeaponSystem::disableStatesFromHoldThrowWeapon()
{
    holdThrowActive = false;
    if (!holdPausedAttackAndBlock || !mainGrabbedObjectMeleeAttackSystem) return;
    mainGrabbedObjectMeleeAttackSystem->meleeAttackInputPaused = false;
    mainGrabbedObjectMeleeAttackSystem->blockInputPaused = false;
    holdPausedAttackAndBlock = false;
}

void meleeCombatThrowReturnWeaponSystem::cancelHoldToThrowMeleeWeapon()
{
    if (!holdThrowActive && !locateObjectstToTrackOnHoldEnabled) return;
    locateObjectstToTrackOnHoldEnabled = false;
    targetListToTrackActive = false;
    objectToFollowFound = false;
    objectToFollow = {};
    locatedEnemies.clear();
    temporalLocatedEnemies.clear();
    disableStatesFromHoldThrowWeapon();
}

void meleeCombatThrowReturnWeaponSystem::inputThrowOrReturnObject()
{
    if (!gatesOpen()) return;
    const grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    // The stamina block counts only while stamina costs anything: with generalStaminaUseMultiplier
    // at 0, throwObjectInputPausedForStamina stops neither throw nor recall.
    if (throwObjectInputPausedForStamina && combat.generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Log::info("not enough stamina");
        return;
    }
    if (combat.attackInProcess) return;
    if (objectThrown) {
        returnObject();
        return;
    }
    if (!playerOnGroundToActivateThrow || !mainPlayerController || mainPlayerController->isPlayerOnGround())
        throwObject();
}

void meleeCombatThrowReturnWeaponSystem::checkEventOnThrowOrReturnObject(bool state)
{
    if (!useEventsOnThrowReturnObject) return;
    if (state)
        eventOnThrowObject();
    else
        eventOnReturnObject();
}

// ---- The throw ----

void meleeCombatThrowReturnWeaponSystem::throwObject()
{
    // objectThrown stays set from the first stage of a throw until the recall ends or the throw is
    // cancelled, so a second throw is refused for all that time.
    if (!throwObjectEnabled || !currentMeleeWeapon || objectThrown || returningThrownObject) return;
    if (mainGrabbedObjectMeleeAttackSystem->cuttingModeActive || !currentMeleeWeapon->canThrowObject) return;
    restart(throwRoutine, throwCoroutine());
}

Routine meleeCombatThrowReturnWeaponSystem::throwCoroutine()
{
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // Raised ahead of the wait below, so that input arriving during the preparation is read as a
    // recall request and not as another throw.
    setThrownMirrors(true);
    if (disableDropObjectWhenThrownOrReturning && mainGrabObjects)
        mainGrabObjects->setGrabObjectsInputPausedState(true);
    // Going on to the next tracked target counts as the same throw carried further:
    // settingNextTargetFromListToTrack skips the stamina cost here, and further down the throw
    // action and the resetting of the target.
    if (!settingNextTargetFromListToTrack && useStaminaOnThrowObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            throwObjectStaminaState, combat.generalStaminaUseMultiplier * staminaToUseOnThrowObject,
            customRefillStaminaDelayAfterThrow);
    // Leftovers from the last landing have to go before this flight, or returnObject would take
    // the weapon for landed and start a recall without stopping the flight.
    surfaceDetected = false;
    surfaceNotFound = false;
    combat.setGrabbedObjectClonnedColliderEnabledState(false);
    if (!settingNextTargetFromListToTrack) {
        if (weapon.useThrowActionName && mainPlayerController)
            mainPlayerController->activateCustomAction(weapon.throwActionName);
        if (!targetListToTrackActive) {
            objectToFollowFound = false;
            objectToFollow = {};
        }
    }
    combat.setShieldParentState(false);
    continueObjecThrowActivated = false;
    teleportPosition = Vec3::zero;
    teleportDistanceOffset = 0;
    co_await Wait::nextFrame();
    // Without a delay of its own the throw animation releases the weapon through `continueThrowObject`.
    if (settingNextTargetFromListToTrack || weapon.delayToThrowObject > 0) continueThrowObject();
}

void meleeCombatThrowReturnWeaponSystem::continueThrowObject()
{
    stopRoutine(throwRoutine);
    // The weapon may have been put away since the throw began. The thrown flags are then
    // withdrawn, or input would keep asking for the recall of a weapon that never left.
    if (!mainGrabbedObjectMeleeAttackSystem || !mainGrabbedObjectMeleeAttackSystem->grabbedObjectMeleeAttackActive ||
        !currentMeleeWeapon) {
        setThrownMirrors(false);
        return;
    }
    restart(throwRoutine, flightCoroutine());
}

int meleeCombatThrowReturnWeaponSystem::checkSurfacesDetectedRaycast(float radius)
{
    // Flight and recall share this list. It is emptied first, so that a missing
    // raycastCheckTransfrom leaves no old hits behind. The capsule lies along that transform's
    // forward axis: from (0, 0, 0) facing z, with capsuleCastDistance 2, it ends at (0, 0, 2).
    capsuleHits.clear();
    if (!raycastCheckTransfrom) return 0;
    const Vec3 start = raycastCheckTransfrom->position();
    const Vec3 end = start + raycastCheckTransfrom->forward() * capsuleCastDistance;
    const LayerMask layers = currentHitCombat ? currentHitCombat->layerMask : throwObjectsLayerToCheck;
    return Physics::capsuleCastAll(start, end, radius, raycastCheckTransfrom->forward(), capsuleHits, 0, layers,
                                   Triggers::ignore);
}

Routine meleeCombatThrowReturnWeaponSystem::flightCoroutine()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    const Ref<SceneObject> thrower = mainGrabbedObjectMeleeAttackSystem->object();
    objectThrownTravellingToTarget = true;
    continueObjecThrowActivated = true;
    ignoreRigidbodiesOnThrow = weapon.ignoreRigidbodiesOnThrowWeapon;
    if (ignoreRigidbodiesOnThrow) detectedObjectsOnThrow.clear();
    mainGrabbedObjectMeleeAttackSystem->enableOrDisableDualWieldMeleeWeaponObject(false);
    if (weapon.delayToThrowObject > 0) co_await Wait::seconds(weapon.delayToThrowObject);

    weapon.checkEventOnThrow(true);
    if (mainPlayerController) mainPlayerController->currentStrafeID = 0;
    checkEventOnThrowOrReturnObject(true);
    // Detached before physics takes over, since a parented weapon would go on following the hand.
    // Gravity is turned off next, which leaves any drop during the flight to
    // downForceOnWeaponTravel.
    currentGrabbedObjectTransform->setParent({});
    if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(false);
        currentObjectRigidbody->setKinematic(false);
    }

    // The camera's forward is the fallback when its ray hits nothing. On a hit the direction is
    // taken from the weapon to that point, because hand and camera sit apart: a weapon at (1, 1,
    // 0) aimed at (1, 1, 10) goes along (0, 0, 1). The distance test keeps a near-zero vector from
    // being normalized.
    throwDirection = mainCameraTransform ? mainCameraTransform->forward() : thrower->transform()->forward();
    if (mainCameraTransform) {
        RaycastHit aim;
        if (Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), aim, Math::infinity,
                             throwObjectsLayerToCheck) &&
            Vec3::distance(aim.point, currentGrabbedObjectTransform->position()) > 0.01f)
            throwDirection = (aim.point - currentGrabbedObjectTransform->position()).normalized();
        if (showDebugPrint) Log::info("thrown toward {} {} {}", throwDirection.x, throwDirection.y, throwDirection.z);
    }
    // Scaling by mass makes the launch speed independent of weight in a force mode that divides by
    // it: mass 3 and throwSpeed 20 give an impulse of 60, which is again a velocity of 20.
    if (currentObjectRigidbody)
        currentObjectRigidbody->addForce(throwDirection * currentObjectRigidbody->mass() * weapon.throwSpeed,
                                         throwObjectsForceMode);

    // Taken after the delay, so that the air time counts from the actual release.
    lastTimeObjectThrown = Time::now();
    surfaceDetecetedOnObjectThrown = {};
    capsuleCastRadius = weapon.capsuleCastRadius;
    capsuleCastDistance = weapon.capsuleCastDistance;
    throwObjectWithRotation = weapon.throwObjectWithRotation;
    returnObjectWithRotation = weapon.returnObjectWithRotation;
    useSplineForReturn = weapon.useSplineForReturn;
    // With a maximum of 3 and an extra of 2 for a followed target, the weapon may stay in the air
    // for 5 seconds. A maximum of 0 without a target still gives 0.1.
    float airTime = weapon.maxTimeOnAirIfNoSurfaceFound;
    if (checkIfObjectToFollowOnThrowMeleeWeapon && objectToFollow)
        airTime += extraWeaponOnAirTimeIfObjectToFollowDetected;
    // A flight ends at the latest when its air time is up, even when the target it homes on is gone.
    airTime = std::max(airTime, 0.1f);

    bool reached = false;
    while (!reached) {
        co_await Wait::physicsStep();
        const float step = Time::physicsStep();
        if (objectRotationPoint && !throwObjectWithRotation) {
            const Quat resting = Quat::lookRotation(throwDirection, objectRotationPoint->up());
            objectRotationPoint->setRotation(Quat::slerp(objectRotationPoint->rotation(), resting, 10 * step));
        } else if (objectRotationPoint && !weapon.rotateObjectToThrowDirection) {
            objectRotationPoint->rotate(Vec3::right, weapon.throwObjectRotationSpeed * step);
        }
        if (weapon.useDownForceOnWeaponTravel && currentObjectRigidbody)
            currentObjectRigidbody->addForce(Vec3::down * weapon.downForceOnWeaponTravel);

        // What the blade's capsule lies in. The thrower alone, as at the release, leaves the flight going.
        if (checkSurfacesDetectedRaycast(capsuleCastRadius) > 0) {
            for (const RaycastHit& hit : capsuleHits) {
                const Ref<SceneObject> struck = hit.transform()->object();
                if (struck == thrower || struck->transform()->isChildOf(thrower->transform())) continue;
                if (struck == weapon.object() || struck->transform()->isChildOf(currentGrabbedObjectTransform))
                    continue;
                // Objects with a rigidbody do not end such a flight. Each gets one damage check,
                // and the list keeps the following steps from repeating it while the capsule still
                // touches the object.
                if (ignoreRigidbodiesOnThrow && hit.rigidbody) {
                    if (detectedObjectsOnThrow.contains(struck)) continue;
                    detectedObjectsOnThrow.add(struck);
                    if (currentHitCombat) currentHitCombat->checkObjectDetected(struck, false);
                    continue;
                }
                surfaceDetecetedOnObjectThrown = struck;
                reached = true;
                break;
            }
        }
        // The capsule tests only where the weapon is now. At speed 50 and a step of 0.02 the
        // weapon covers 1 unit between two tests and could pass a thin wall, so a ray also looks
        // 1.5 units along the throw direction.
        if (!reached && objectRotationPoint) {
            RaycastHit ahead;
            if (Physics::raycast(objectRotationPoint->position(), throwDirection, ahead, 1.5f,
                                 throwObjectsLayerToCheck)) {
                const Ref<SceneObject> struck = ahead.transform()->object();
                const bool own = struck == thrower || struck->transform()->isChildOf(thrower->transform()) ||
                                 struck->transform()->isChildOf(currentGrabbedObjectTransform);
                if (!own && !(ignoreRigidbodiesOnThrow && ahead.rigidbody)) {
                    surfaceDetecetedOnObjectThrown = struck;
                    reached = true;
                }
            }
        }
        // Homing replaces the velocity at each step, so the launch force and the down force shape
        // the path only without a target. Very near the target the velocity is left alone, as
        // there is no stable direction to normalize.
        if (objectToFollow && currentObjectRigidbody) {
            const Vec3 toTarget = objectToFollow->position() - currentGrabbedObjectTransform->position();
            if (toTarget.length() > 0.001f)
                currentObjectRigidbody->setVelocity(toTarget.normalized() * weapon.followObjectOnThrowMeleeWeaponSpeed);
        }
        // A hit in the same step wins over the timeout. On a timeout
        // surfaceDetecetedOnObjectThrown is still empty, and landOn then lets the weapon fall.
        if (!reached && Time::now() > lastTimeObjectThrown + airTime) {
            surfaceNotFound = true;
            reached = true;
        }
    }
    if (showDebugPrint)
        Log::info("thrown weapon landed on {} at {} {} {} after {}",
                  surfaceDetecetedOnObjectThrown ? surfaceDetecetedOnObjectThrown->name() : std::string("nothing"),
                  currentGrabbedObjectTransform->position().x, currentGrabbedObjectTransform->position().y,
                  currentGrabbedObjectTransform->position().z, Time::now() - lastTimeObjectThrown);
    landOn(surfaceDetecetedOnObjectThrown);
    objectThrownTravellingToTarget = false;
    // landOn has set surfaceDetected by now, so returnObject goes straight to its recall and does
    // not stop throwRoutine, which is the routine running here.
    if (surfaceDetected && weapon.returnWeaponIfObjectDetected) inputThrowOrReturnObject();
    settingNextTargetFromListToTrack = false;
    if (!weapon.canReturnObject) {
        if (showDebugPrint) Log::info("object can't return, setting next state");
        if (mainGrabObjects) mainGrabObjects->dropObject();
        if (!weapon.canReUseObjectIfNotReturnActive && mainGrabObjects) {
            if (weapon.mainGrabPhysicalObjectSystem)
                weapon.mainGrabPhysicalObjectSystem->setGrabObjectTriggerState(false);
            mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(weapon.object());
        }
    }
}

void meleeCombatThrowReturnWeaponSystem::landOn(Ref<SceneObject> surface)
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    isAttachedToSurface = false;
    surfaceDetectedIsDead = false;
    if (currentGrabPhysicalObjectSystem) currentGrabPhysicalObjectSystem->setLastParentAssigned({});
    if (surface) {
        if (currentHitCombat) {
            // A thrown damage of 0 keeps the hitDamage already on the hit component; otherwise 20
            // with a general multiplier of 1.5 makes 30. It is written before checkObjectDetected,
            // so that the check finds the new value.
            if (weapon.damageOnSurfaceDetectedOnThrow > 0)
                currentHitCombat->hitDamage =
                    weapon.damageOnSurfaceDetectedOnThrow * generalDamageOnSurfaceDetectedOnThrow;
            currentHitCombat->checkObjectDetected(surface, false);
        }
        surfaceDetected = true;
        if (!weapon.ignoreAttachToLocatedObjectOnThrow) {
            // Asked after the hit above, so that a target killed by this very throw counts as
            // dead. The weapon then does not stick to it but drops.
            if (applyDamage::objectCanBeDamaged(surface) && applyDamage::checkIfDead(surface))
                surfaceDetectedIsDead = true;
            else
                isAttachedToSurface = true;
        }
        if (currentObjectRigidbody) {
            currentObjectRigidbody->setVelocity(Vec3::zero);
            currentObjectRigidbody->setUseGravity(!isAttachedToSurface);
            currentObjectRigidbody->setKinematic(isAttachedToSurface);
        }
        // Only surfaces that may move become the parent. On a fixed wall the kinematic weapon
        // stays put by itself, and the parent recorded below is empty.
        if (isAttachedToSurface && (surface->tag() == movingObjectsTag || surface->getComponent<Rigidbody>() ||
                                    applyDamage::objectCanBeDamaged(surface)))
            currentGrabbedObjectTransform->setParent(surface->transform());
        if (currentGrabPhysicalObjectSystem)
            currentGrabPhysicalObjectSystem->setLastParentAssigned(currentGrabbedObjectTransform->parent());
    } else if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(true);
    }
    if (!isAttachedToSurface) weapon.setMainObjectColliderEnabledState(true);
    weapon.checkEventOnThrow(false);
}

// ---- The recall ----

void meleeCombatThrowReturnWeaponSystem::returnObject()
{
    if (!returnObjectEnabled || !objectThrown || returningThrownObject || !currentMeleeWeapon) return;
    if (mainGrabbedObjectMeleeAttackSystem->cuttingModeActive || !currentMeleeWeapon->canReturnObject) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The weapon is still in flight. Released at 10.0, it can be called back once 10.6 has passed,
    // if canReturnWeaponIfNoSurfaceFound allows it; a request before that is refused and not kept
    // for later.
    if (!surfaceDetected && !surfaceNotFound) {
        const bool early = weapon.canReturnWeaponIfNoSurfaceFound && Time::now() > lastTimeObjectThrown + 0.6f &&
                           (!surfaceDetecetedOnObjectThrown || weapon.ignoreIfSurfaceFoundToReturnWeapon);
        if (!early) {
            if (showDebugPrint)
                Log::info("return refused {} {} {}", weapon.canReturnWeaponIfNoSurfaceFound,
                          weapon.ignoreIfSurfaceFoundToReturnWeapon, static_cast<bool>(surfaceDetecetedOnObjectThrown));
            return;
        }
        // The flight has to end first, or two routines would move the same weapon.
        stopRoutine(throwRoutine);
        objectThrownTravellingToTarget = false;
    }
    restart(returnRoutine, returnCoroutine());
}

Routine meleeCombatThrowReturnWeaponSystem::returnCoroutine()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    surfaceDetected = false;
    surfaceNotFound = false;
    if (useStaminaOnReturnObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            returnObjectStaminaState, staminaToUseOnReturnObject * combat.generalStaminaUseMultiplier,
            customRefillStaminaDelayAfterReturn);
    if (weapon.useStartReturnActionName && mainPlayerController)
        mainPlayerController->activateCustomAction(weapon.startReturnActionName);
    if (weapon.delayToReturnObject > 0) co_await Wait::seconds(weapon.delayToReturnObject);

    // From here on the weapon is placed through its transform. Being kinematic and without
    // gravity, it is not pulled off that path by physics.
    weapon.setMainObjectColliderEnabledState(false);
    if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(false);
        currentObjectRigidbody->setKinematic(true);
    }
    if (currentHitCombat) currentHitCombat->setCurrentExtraDamageValue(0);
    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (applyDamageOnSurfaceDetectedOnReturnEnabled && isAttachedToSurface &&
        weapon.applyDamageOnSurfaceDetectedOnReturn && surface && currentHitCombat &&
        currentHitCombat->checkObjectDetection(surface, false)) {
        currentHitCombat->hitDamage = generalDamageMultiplierOnObjectReturn * weapon.damageOnSurfaceDetectedOnReturn;
        currentHitCombat->checkObjectDetected(surface, false);
    }
    // Set after the damage for pulling the weapon out, because both use the same hitDamage field;
    // in the other order hits on the way back would use the pull-out value.
    if (weapon.applyDamageOnObjectReturnPath && currentHitCombat) {
        currentHitCombat->hitDamage = generalDamageMultiplierOnReturnPath * weapon.damageOnObjectReturnPath;
        detectedObjectsOnReturn.clear();
    }
    returningThrownObject = true;
    weapon.checkEventOnReturn(true);

    const Ref<Transform> hand =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->currentObjectParent : Ref<Transform>();
    Ref<Transform> reference =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->referencePositionThirdPerson : nullptr;
    if (combat.currentGrabbedWeaponInfo && combat.currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition &&
        combat.currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition)
        reference = combat.currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
    if (handPositionReference && reference) {
        handPositionReference->setLocalRotation(reference->localRotation());
        handPositionReference->setLocalPosition(reference->localPosition());
    }
    const Ref<Transform> target = handPositionReference ? handPositionReference : hand;
    const Ref<SceneObject> thrower = combat.object();
    currentGrabbedObjectTransform->setParent({});

    // A speed of 0 or less brings the weapon back in a second rather than never.
    const auto durationAt = [&](float speed) {
        const float distance =
            target ? Vec3::distance(target->position(), currentGrabbedObjectTransform->position()) : 0;
        return speed > 0 ? distance / speed : 1.0f;
    };
    // A weapon 12 units away with a returnSpeed of 24 gets 0.5 seconds.
    float duration = durationAt(weapon.returnSpeed);
    float t = 0;
    float elapsed = 0;
    bool resetRotation = false;
    bool closeEnough = false;
    bool caught = false;
    bool reached = false;
    while (!reached && target) {
        co_await Wait::nextFrame();
        const float step = Time::delta();
        elapsed += step;
        t += duration > 0 ? step / duration : 1;
        if (objectRotationPoint) {
            if (resetRotation)
                objectRotationPoint->setLocalRotation(
                    Quat::slerp(objectRotationPoint->localRotation(), Quat::identity, std::clamp(t, 0.0f, 1.0f)));
            else if (returnObjectWithRotation)
                objectRotationPoint->rotate(Vec3::right, weapon.returnObjectRotationSpeed * step);
        }
        const Vec3 targetPosition = target->position();
        const Quat targetRotation = target->rotation();
        const float factor = std::clamp(t, 0.0f, 1.0f);
        // Each step starts from the current position, not from where the recall began, so progress
        // compounds. Growing by 0.1 a frame, t leaves 0.9, then 0.72, then 0.504 of the gap to a
        // still target, and at 1 the weapon is on the target.
        currentGrabbedObjectTransform->setPosition(
            Vec3::lerp(currentGrabbedObjectTransform->position(), targetPosition, factor));
        currentGrabbedObjectTransform->setRotation(
            Quat::slerp(currentGrabbedObjectTransform->rotation(), targetRotation, factor));

        const float angle = Quat::angle(currentGrabbedObjectTransform->rotation(), targetRotation);
        const float distance = Vec3::distance(currentGrabbedObjectTransform->position(), targetPosition);
        if (distance < 4) resetRotation = true;
        // Within 2.5 units the rest is timed anew, once, with resetObjectRotationSpeed as the
        // speed. t keeps its value and only grows at the new rate: 2 units at speed 10 make 0.2
        // seconds, so a frame of 0.02 adds 0.1.
        if (distance < 2.5f && !closeEnough) {
            closeEnough = true;
            duration = durationAt(weapon.resetObjectRotationSpeed);
        }
        if (distance < 0.1f && !caught) {
            caught = true;
            combat.checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, false);
            if (weapon.useStartReturnActionName && mainPlayerController)
                mainPlayerController->stopCustomAction(weapon.startReturnActionName);
            if (weapon.useEndReturnActionName && mainPlayerController)
                mainPlayerController->activateCustomAction(weapon.endReturnActionName);
        }
        // The time limit ends a recall whose pose never matches closely enough. With a duration of
        // 0.5 the loop stops once 2.5 seconds have passed, counted from the start of the movement
        // even if the duration changed on the way.
        reached = (angle < 0.2f && distance < 0.01f) || elapsed > duration + 2;

        if (applyDamageOnObjectReturnPathEnabled && weapon.applyDamageOnObjectReturnPath && currentHitCombat &&
            checkSurfacesDetectedRaycast(capsuleCastRadius) > 0) {
            for (const RaycastHit& hit : capsuleHits) {
                const Ref<SceneObject> struck = hit.transform()->object();
                if (struck == thrower || struck->transform()->isChildOf(thrower->transform())) continue;
                if (struck->transform()->isChildOf(currentGrabbedObjectTransform)) continue;
                if (detectedObjectsOnReturn.contains(struck)) continue;
                detectedObjectsOnReturn.add(struck);
                currentHitCombat->checkObjectDetected(struck, false);
            }
        }
    }

    if (target) {
        currentGrabbedObjectTransform->setParent(hand ? hand : target);
        if (reference)
            currentGrabbedObjectTransform->setLocalPose(reference->localPosition(), reference->localRotation());
        else
            currentGrabbedObjectTransform->resetLocalPose();
    }
    if (objectRotationPoint) objectRotationPoint->setLocalRotation(Quat::identity);
    returningThrownObject = false;
    weapon.checkEventOnReturn(false);
    // With this flag and returningThrownObject both down, throwObject accepts the next throw.
    setThrownMirrors(false);
    if (!weapon.disableMeleeObjectCollider) combat.setGrabbedObjectClonnedColliderEnabledState(true);
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    checkEventOnThrowOrReturnObject(false);
    objectThrownTravellingToTarget = false;
    lastTimeObjectReturn = Time::now();
    // Undoes what the throw did: throwCoroutine had cleared the shield's parent state, and
    // flightCoroutine had switched off the dual wield object.
    combat.setShieldParentState(true);
    combat.enableOrDisableDualWieldMeleeWeaponObject(true);
}

// ---- The teleport ----

void meleeCombatThrowReturnWeaponSystem::inputActivateTeleport()
{
    const grabbedObjectMeleeAttackSystem* combat = mainGrabbedObjectMeleeAttackSystem.get();
    // Passes only while the weapon is out. Unlike gatesOpen, these tests leave out
    // throwWeaponActionPaused, so a pause on throwing does not close them.
    if (!combat || !combat->grabbedObjectMeleeAttackActive || !combat->canUseWeaponsInput() || !objectThrown) return;
    if (combat->blockActive || combat->attackInProcess || !teleportPlayerOnThrowEnabled) return;
    activateTeleport();
}

void meleeCombatThrowReturnWeaponSystem::activateTeleport()
{
    // TODO(melee): hand the character to the teleport ability once the character has one
}

}
