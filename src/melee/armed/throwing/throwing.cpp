/*
 * Throws the held melee weapon and steers it until it meets something or its air time runs out.
 * throwObject starts a preparing routine; continueThrowObject, called by that routine or from the
 * throw's animation, goes over to the flight routine, which lets the weapon go and repeats its
 * tests after each physics step. The tests share one flightStep: the capsule, the ray ahead,
 * homing and the air time may end the flight, and a cut may take that end back. The surface met,
 * the time of the throw and the settings copied at release stay in the object, where recall and
 * teleport read them.
 */
#include "abilities/stamina/staminaSystem.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/objectToFollowOnThrowMeleeWeapon.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/slicing/sliceSystem.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

/// The length of the rays that look just ahead of a flying weapon, and toward a marked target.
constexpr float rayAheadOfWeapon = 1.5f;
/// A push sent to a struck character is at most this many times the direction.
constexpr float maxPushMultiplier = 6;
/// A quick throw ends this close to the aimed point.
constexpr float quickThrowArrivalDistance = 2;
/// A quick throw's time to its surface is cut short by this factor, so that it lands before the weapon bounces off.
constexpr float quickThrowTimeFactor = 0.93f;

}

// Refuses while a weapon is out or on its way back, in cutting mode, and for a weapon that cannot
// be thrown. The preparation started here and the later flight are both kept in throwCoroutine.
void meleeCombatThrowReturnWeaponSystem::throwObject()
{
    if (!throwObjectEnabled || !currentMeleeWeapon || objectThrown || returningThrownObject) return;
    if (mainGrabbedObjectMeleeAttackSystem->cuttingModeActive || !currentMeleeWeapon->canThrowObject) return;
    restart(throwCoroutine, throwObjectRoutine());
}

Routine meleeCombatThrowReturnWeaponSystem::throwObjectRoutine()
{
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;

    // The thrown state goes up before the wait below, while the weapon is still in the hand;
    // catchReturnedWeapon lowers it again.
    setThrownStateOnAllSystems(true);
    weapon.setObjectThrownState(true);
    if (disableDropObjectWhenThrownOrReturning && mainGrabObjects)
        mainGrabObjects->setGrabObjectsInputPausedState(true);
    // settingNextTargetFromListToTrack marks a throw that goes on to the next listed target: it
    // uses no stamina, plays no throw action and keeps objectToFollow as it is.
    if (!settingNextTargetFromListToTrack && useStaminaOnThrowObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            throwObjectStaminaState, combat.generalStaminaUseMultiplier * staminaToUseOnThrowObject,
            customRefillStaminaDelayAfterThrow);
    // returnObject reads both flags down as a weapon in the air, so the result of an earlier
    // flight must not remain.
    surfaceDetected = false;
    surfaceNotFound = false;
    combat.setGrabbedObjectClonnedColliderEnabledState(false);

    if (!settingNextTargetFromListToTrack) {
        if (weapon.useThrowActionName && mainPlayerController)
            mainPlayerController->activateCustomAction(weapon.throwActionName);
        // During a run over listed targets the follow target is left alone, since a choice by the
        // aim would replace it.
        if (!targetListToTrackActive) chooseObjectToFollow();
    }
    // Has to come before the release, which uses the result to decide on the extra speed.
    checkQuickThrowSurface();

    combat.setShieldParentState(false);
    continueObjecThrowActivated = false;
    // Zero means no destination to the teleport code; one left from an earlier throw would send
    // the character there instead of to the weapon.
    teleportPosition = Vec3::zero;
    teleportDistanceOffset = 0;

    co_await Wait::nextFrame();
    // Without a delay of its own, the throw's animation lets the weapon go through `continueThrowObject`.
    if (settingNextTargetFromListToTrack || weapon.delayToThrowObject > 0) continueThrowObject();
}

/// The camera's locked-on target, or a marked follow target under the aim.
void meleeCombatThrowReturnWeaponSystem::chooseObjectToFollow()
{
    // Cleared before the setting is tested, so that a throw without following does not home onto
    // the target of the previous one.
    objectToFollow = {};
    objectToFollowFound = false;
    if (!checkIfObjectToFollowOnThrowMeleeWeapon) return;
    // A locked-on target wins and needs no marker; otherwise the first object that the camera's
    // ray meets counts only if it carries one.
    if (mainPlayerController && mainPlayerController->isPlayerLookingAtTarget() &&
        mainPlayerController->getCurrentTargetToLook()) {
        objectToFollow = mainPlayerController->getCurrentTargetToLook();
    } else if (mainCameraTransform) {
        RaycastHit aimed;
        if (Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), aimed, Math::infinity,
                             throwObjectsLayerToCheck)) {
            const Ref<objectToFollowOnThrowMeleeWeapon> marker =
                aimed.collider->object()->getComponent<objectToFollowOnThrowMeleeWeapon>();
            if (marker) objectToFollow = marker->getMainObjectToFollow();
        }
    }
    objectToFollowFound = static_cast<bool>(objectToFollow);
}

/// A weapon that flies quickly to the surface under the aim, to teleport the character there.
void meleeCombatThrowReturnWeaponSystem::checkQuickThrowSurface()
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // Copied, because a surface can switch it off below for this throw without touching the
    // weapon's own setting.
    throwWeaponQuicklyAndTeleportIfSurfaceFound = weapon.throwWeaponQuicklyAndTeleportIfSurfaceFound;
    surfaceToQuicklyTeleportLocated = false;
    if (!throwWeaponQuicklyAndTeleportIfSurfaceFound || !mainCameraTransform) return;

    const Vec3 direction = mainCameraTransform->forward();
    bool found = Physics::raycast(mainCameraTransform->position(), direction, hitToQuicklyTeleport, Math::infinity,
                                  throwObjectsLayerToCheck);
    // A camera behind the character may see the character first; a second ray then goes on from
    // that point in the same direction.
    if (found && hitToQuicklyTeleport.collider->object() == character())
        found = Physics::raycast(hitToQuicklyTeleport.point, direction, hitToQuicklyTeleport, Math::infinity,
                                 throwObjectsLayerToCheck);
    if (!found) return;

    surfaceToQuicklyTeleportLocated = true;
    const float mass = currentObjectRigidbody ? currentObjectRigidbody->mass() : 1;
    // The same product as the force in releaseWeapon, with a mass of 1 when there is no body. A
    // mass of 2, a throw speed of 30 and an extra of 2 give 120; 24 units then take 0.2 s, which
    // the factor cuts to 0.186 s.
    const float speed = mass * weapon.throwSpeed * weapon.extraSpeedOnThrowWeaponQuicklyAndTeleport;
    const float distance = Vec3::distance(hitToQuicklyTeleport.point, character()->transform()->position());
    // A throw of no speed gets there at once rather than never.
    timeToReachSurfaceOnQuickTeleport = speed > 0 ? distance / speed * quickThrowTimeFactor : 0;

    const Ref<meleeAttackSurfaceInfo> surfaceInfo =
        hitToQuicklyTeleport.collider->object()->getComponent<meleeAttackSurfaceInfo>();
    // The surface can refuse. Both flags go down, which makes this an ordinary throw: no extra
    // speed at the release and no early arrival in checkAheadOnFlight.
    if (surfaceInfo && surfaceInfo->disableInstaTeleportOnThisSurface) {
        throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
        surfaceToQuicklyTeleportLocated = false;
    }
}

// Goes over from preparation to flight. Melee mode may have ended or the weapon may be gone by the
// time this is called, so both are tested again; the thrown state is then lowered and no flight
// starts.
void meleeCombatThrowReturnWeaponSystem::continueThrowObject()
{
    stopThrowObjectCoroutine();
    if (!mainGrabbedObjectMeleeAttackSystem || !mainGrabbedObjectMeleeAttackSystem->grabbedObjectMeleeAttackActive ||
        !currentMeleeWeapon) {
        setThrownStateOnAllSystems(false);
        return;
    }
    restart(throwCoroutine, flightRoutine());
}

// ---- The flight ----

Routine meleeCombatThrowReturnWeaponSystem::flightRoutine()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The weapon counts as travelling from here on, though it stays in the hand until the delay
    // has passed and releaseWeapon runs.
    objectThrownTravellingToTarget = true;
    continueObjecThrowActivated = true;
    // Bodies struck on an earlier throw may be struck again on this one.
    if (weapon.ignoreRigidbodiesOnThrowWeapon) detectedObjectsOnThrow.clear();
    if (mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->enableOrDisableDualWieldMeleeWeaponObject(false);
    if (weapon.delayToThrowObject > 0) co_await Wait::seconds(weapon.delayToThrowObject);

    releaseWeapon();

    flightStep stepState;
    // The order of the tests matters. The ray ahead is skipped once the capsule has ended the
    // flight, the air time is looked at after the contacts so that a hit in the last step still
    // counts as a hit, and the cut comes last because it can cancel the end.
    while (!stepState.reached) {
        // The body is driven by forces and velocities, so the loop keeps pace with the physics
        // steps rather than with the frames.
        co_await Wait::physicsStep();
        stepState.turningDone = false;
        turnRotationPoint(Time::delta());
        // Gravity is switched off at the release; this force bends the path downward in its place.
        if (weapon.useDownForceOnWeaponTravel && currentObjectRigidbody)
            currentObjectRigidbody->addForce(Vec3::down * weapon.downForceOnWeaponTravel, ForceMode::force);
        checkCapsuleOnFlight(stepState);
        if (!stepState.reached) checkAheadOnFlight(stepState);
        checkHomingOnFlight(stepState);
        // A run over marked targets flies until it reaches its target; only a target gone in flight leaves it to its
        // air time, so that no weapon flies for ever.
        const bool airTimeCounts = !targetListToTrackActive || !currentObjectToFollowFromHoldThrowWeapon;
        // Thrown at 12.0 s with an air time of 3 s, the weapon ends its flight after 15.0 s. The
        // surface is cleared because a body that was passed through may still be on record.
        if (!stepState.reached && airTimeCounts && Time::now() > lastTimeObjectThrown + weaponAirTime) {
            stepState.reached = true;
            surfaceNotFound = true;
            surfaceDetecetedOnObjectThrown = {};
        }
        checkCutOnFlightEnd(stepState);
    }
    if (showDebugPrint)
        Log::info("thrown weapon stopped on {} after {} s",
                  surfaceDetecetedOnObjectThrown ? surfaceDetecetedOnObjectThrown->name() : std::string("nothing"),
                  Time::now() - lastTimeObjectThrown);
    landWeapon();
}

/// The weapon leaves the hand along the aim.
void meleeCombatThrowReturnWeaponSystem::releaseWeapon()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    weapon.checkEventOnThrow(true);
    if (currentGrabbedWeaponInfo && mainPlayerController) {
        const grabbedObjectMeleeAttackSystem::grabbedWeaponInfo& info = *currentGrabbedWeaponInfo;
        if (info.setPreviousStrafeModeOnDropObject)
            mainPlayerController->activateOrDeactivateStrafeMode(weapon.wasStrafeModeActivePreviously());
        if (info.toggleStrafeModeIfRunningActive)
            mainPlayerController->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
    }
    if (mainPlayerController) mainPlayerController->setCurrentStrafeIDValue(0);
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useEventsOnGrabDropObject)
        currentGrabbedWeaponInfo->eventOnDropObject();
    checkEventOnThrowOrReturnObject(true);
    // Taken from its parent before the body becomes dynamic, so that the hand's movement no longer
    // carries the weapon along.
    currentGrabbedObjectTransform->setParent({});
    if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(false);
        currentObjectRigidbody->setKinematic(false);
    }

    const Vec3 weaponPosition = currentGrabbedObjectTransform->position();
    // The camera's direction stays in use when the ray below finds nothing; without a camera the
    // character's facing is taken.
    throwDirection = mainCameraTransform ? mainCameraTransform->forward() : character()->transform()->forward();
    RaycastHit aimed;
    if (mainCameraTransform && Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), aimed,
                                                Math::infinity, throwObjectsLayerToCheck)) {
        // The weapon does not start at the camera, so a path parallel to the view would miss the
        // aimed point. With the weapon at (1, 2, 0) and the point at (0, 2, 10), the direction is
        // (-1, 0, 10) brought to length 1, not straight ahead.
        const Vec3 toAimed = aimed.point - weaponPosition;
        if (toAimed.lengthSquared() > 0) throwDirection = toAimed.normalized();
    }
    if (currentObjectRigidbody) {
        // The mass is multiplied in so that, with an impulse as the force mode, it cancels out and
        // a heavy weapon leaves as fast as a light one.
        float force = currentObjectRigidbody->mass() * weapon.throwSpeed;
        if (surfaceToQuicklyTeleportLocated) force *= weapon.extraSpeedOnThrowWeaponQuicklyAndTeleport;
        currentObjectRigidbody->addForce(throwDirection * force, throwObjectsForceMode);
    }

    // The air time, the quick throw's arrival and the earliest recall are counted from this
    // moment, which lies after any delay.
    lastTimeObjectThrown = Time::now();
    surfaceDetecetedOnObjectThrown = {};
    // These copies are renewed at each release; the way back later reads its radius, spin and
    // curve settings from them rather than from the weapon.
    capsuleCastRadius = weapon.capsuleCastRadius;
    capsuleCastDistance = weapon.capsuleCastDistance;
    throwObjectWithRotation = weapon.throwObjectWithRotation;
    returnObjectWithRotation = weapon.returnObjectWithRotation;
    useSplineForReturn = weapon.useSplineForReturn;
    const Vec3 pointUp = objectRotationPoint ? objectRotationPoint->up() : Vec3::up;
    // The pose that a weapon thrown without spin settles into; it is worked out once, so later
    // turns of the point do not shift it.
    restingThrowRotation = Quat::lookRotation(throwDirection, pointUp);
    weaponAirTime = airTimeOfThisFlight();
}

float meleeCombatThrowReturnWeaponSystem::airTimeOfThisFlight() const
{
    float airTime = currentMeleeWeapon->maxTimeOnAirIfNoSurfaceFound;
    // An air time of 3 s and an extra of 2 s give 5 s when there is a target to follow, and 3 s
    // when there is none.
    if (checkIfObjectToFollowOnThrowMeleeWeapon && objectToFollow)
        airTime += extraWeaponOnAirTimeIfObjectToFollowDetected;
    return airTime;
}

void meleeCombatThrowReturnWeaponSystem::turnRotationPoint(float step)
{
    if (!objectRotationPoint) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Transform& point = *objectRotationPoint;

    if (!throwObjectWithRotation) {
        // Eases toward the resting pose: in a step of 0.02 s the factor is 0.2, so a fifth of the
        // remaining turn is made.
        point.setRotation(Quat::lerp(point.rotation(), restingThrowRotation, 10 * step));
        return;
    }
    // When a surface lies within 5 units ahead, the point turns to face it, with a factor of 25
    // instead of 10, and the return leaves out the spin. Bodies that the weapon passes through and
    // the weapon's own parts do not count as a surface.
    if (weapon.rotateWeaponToSurfaceLocatedWhenCloseEnough) {
        const Vec3 toFollow = objectToFollow ? objectToFollow->position() - point.position() : throwDirection;
        const Vec3 direction = toFollow.lengthSquared() > 0 ? toFollow.normalized() : throwDirection;
        RaycastHit ahead;
        if (Physics::raycast(point.position(), direction, ahead, 5, throwObjectsLayerToCheck) &&
            !(weapon.ignoreRigidbodiesOnThrowWeapon && ahead.rigidbody) && !isPartOfWeapon(ahead.collider->object())) {
            const Vec3 toHit = ahead.point - point.position();
            if (toHit.lengthSquared() > 0)
                point.setRotation(Quat::lerp(point.rotation(), Quat::lookRotation(toHit, point.up()), 25 * step));
            return;
        }
        if (weapon.rotateObjectToThrowDirection)
            point.setRotation(Quat::lerp(point.rotation(), Quat::lookRotation(throwDirection, point.up()), 10 * step));
    }
    if (!weapon.rotateObjectToThrowDirection) point.rotate(Vec3::right, weapon.throwObjectRotationSpeed * step);
}

bool meleeCombatThrowReturnWeaponSystem::isCharacter(Ref<SceneObject> objectFound) const
{
    const Ref<SceneObject> self = character();
    // Children count too, because a collider may sit on a limb below the character. objectFound is
    // used without a test and must not be null.
    return objectFound == self || objectFound->transform()->isChildOf(self->transform());
}

bool meleeCombatThrowReturnWeaponSystem::isPartOfWeapon(Ref<SceneObject> objectFound) const
{
    // With no current weapon transform the answer is no, so callers need not test for one.
    return currentGrabbedObjectTransform && (objectFound->transform() == currentGrabbedObjectTransform ||
                                             objectFound->transform()->isChildOf(currentGrabbedObjectTransform));
}

// Refills the shared hits list with what the capsule overlaps and returns how many entries remain
// without the weapon's own parts. Each call replaces the list and the ray fields of the call
// before. The order of the list matters to checkCapsuleOnFlight, which picks its surface by place
// in it.
int meleeCombatThrowReturnWeaponSystem::checkSurfacesDetectedRaycast(float radius)
{
    // Emptied before the test below, so that without a check transform the callers do not see old
    // hits.
    hits.clear();
    if (!raycastCheckTransfrom) return 0;
    currentRayOriginPosition = raycastCheckTransfrom->position();
    rayDirection = raycastCheckTransfrom->forward();
    // The capsule's axis runs from the check transform to capsuleCastDistance ahead of it: from z
    // 5 facing along z with a distance of 2, it ends at z 7.
    currentRayTargetPosition = currentRayOriginPosition + rayDirection * capsuleCastDistance;
    distanceToTarget = capsuleCastDistance;
    point1 = currentRayOriginPosition;
    point2 = currentRayTargetPosition;
    const LayerMask layers = currentHitCombat ? currentHitCombat->layerMask : throwObjectsLayerToCheck;
    // A cast of no length lists what the capsule overlaps where it stands.
    Physics::capsuleCastAll(point1, point2, radius, rayDirection, hits, 0, layers, Triggers::ignore);
    // The weapon's own colliders lie inside the capsule: they are not what it met.
    for (int index = hits.size() - 1; index >= 0; --index)
        if (isPartOfWeapon(hits[index].collider->object())) hits.removeAt(index);
    // There is no line drawing in a running game: the capsule goes to the log.
    if (showDebugDraw)
        Log::info("thrown weapon's capsule from {} {} {} to {} {} {}, {} found", point1.x, point1.y, point1.z, point2.x,
                  point2.y, point2.z, hits.size());
    return hits.size();
}

void meleeCombatThrowReturnWeaponSystem::sendPushMessage(Ref<SceneObject> target, Vec3 direction, float multiplier,
                                                         const std::string& messageName)
{
    // An empty name means that no push is sent. The multiplier is held between 0 and 6: 10 pushes
    // with 6, and a negative one sends a zero vector.
    if (!target || messageName.empty()) return;
    // No receiver is needed: only characters answer.
    target->callByName(messageName, direction * std::clamp(multiplier, 0.0f, maxPushMultiplier));
}

/// What the blade's capsule lies in.
void meleeCombatThrowReturnWeaponSystem::checkCapsuleOnFlight(flightStep& stepState)
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (checkSurfacesDetectedRaycast(capsuleCastRadius) == 0) return;

    const Ref<SceneObject> first = hits[0].collider->object();
    if (isCharacter(first)) {
        // The thrower alone, as the weapon leaves the hand, does not end the flight.
        if (hits.size() < 2) return;
        surfaceDetecetedOnObjectThrown = hits[1].collider->object();
        stepState.reached = true;
        return;
    }
    // Put on record even when the flight goes on; returnObject looks at it when the weapon is
    // called back in the air.
    surfaceDetecetedOnObjectThrown = first;
    // A weapon that does not pass through bodies stops at the first thing met, except on a run
    // over marked targets, where checkHomingOnFlight looks for the end.
    if (!weapon.ignoreRigidbodiesOnThrowWeapon) {
        if (!targetListToTrackActive) stepState.reached = true;
        return;
    }

    // A weapon that ignores rigid bodies strikes them and flies on, while something without a
    // rigid body stops it. With a loose crate and a wall both listed, the crate is struck and the
    // wall becomes the recorded surface, whatever their order.
    bool staticListed = false;
    for (const RaycastHit& hit : hits) {
        const Ref<SceneObject> struck = hit.collider->object();
        if (isCharacter(struck)) continue;
        if (!hit.rigidbody) {
            surfaceDetecetedOnObjectThrown = struck;
            staticListed = true;
            continue;
        }
        // The capsule can lie in one body for several steps; the list makes that a single blow per
        // flight.
        if (detectedObjectsOnThrow.contains(struck)) continue;
        detectedObjectsOnThrow.add(struck);
        if (currentHitCombat) currentHitCombat->checkObjectDetected(struck, false);
        if (weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon)
            sendPushMessage(struck, throwDirection,
                            weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier,
                            weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend);
    }
    // Decided after the loop, so that bodies listed behind the static object are still struck in
    // this step.
    if (staticListed && !targetListToTrackActive) stepState.reached = true;
}

/// A quick throw's arrival, and what lies just ahead of the weapon.
void meleeCombatThrowReturnWeaponSystem::checkAheadOnFlight(flightStep& stepState)
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The time limit covers a weapon so fast that it skips the arrival distance between two steps:
    // at 300 units a second, a step of 0.02 s moves it 6 units, more than the 4 units across that
    // zone.
    if (surfaceToQuicklyTeleportLocated && (Vec3::distance(currentGrabbedObjectTransform->position(),
                                                           hitToQuicklyTeleport.point) < quickThrowArrivalDistance ||
                                            Time::now() > lastTimeObjectThrown + timeToReachSurfaceOnQuickTeleport)) {
        // The speed is taken away while the body is still dynamic; being kinematic then holds it
        // in place.
        if (currentObjectRigidbody) {
            currentObjectRigidbody->setVelocity(Vec3::zero);
            currentObjectRigidbody->setKinematic(true);
        }
        surfaceDetecetedOnObjectThrown = hitToQuicklyTeleport.collider->object();
        stepState.reached = true;
        return;
    }
    if (!objectRotationPoint) return;
    RaycastHit ahead;
    // The ray follows the direction fixed at the release, even when homing has since bent the
    // path.
    if (!Physics::raycast(objectRotationPoint->position(), throwDirection, ahead, rayAheadOfWeapon,
                          throwObjectsLayerToCheck))
        return;
    const Ref<SceneObject> struck = ahead.collider->object();
    if (isCharacter(struck) || isPartOfWeapon(struck)) return;
    if (weapon.ignoreRigidbodiesOnThrowWeapon && ahead.rigidbody) return;
    surfaceDetecetedOnObjectThrown = struck;
    // On a run over marked targets the surface is noted but does not stop the weapon.
    if (targetListToTrackActive) return;
    // The whole weapon is shifted by the gap between its rotation point and the hit. With the
    // point at z 8, the weapon's origin at z 7.5 and the hit at z 9, the origin moves to z 8.5 and
    // the point lands on the surface.
    stepState.reached = true;
    // The ray sees the surface up to its length ahead: the weapon is carried on to the point struck, so that it
    // sticks in the surface rather than hanging in the air before it.
    currentGrabbedObjectTransform->setPosition(currentGrabbedObjectTransform->position() + ahead.point -
                                               objectRotationPoint->position());
    // Any speed left would carry the weapon on from the point struck in the next physics step.
    if (currentObjectRigidbody) currentObjectRigidbody->setVelocity(Vec3::zero);
}

/// Homing onto the follow target, and reaching the marked target being visited.
void meleeCombatThrowReturnWeaponSystem::checkHomingOnFlight(flightStep& stepState)
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The velocity is set outright in each step, so homing replaces what the throw and the
    // downward force gave. A target straight along x and a speed of 40 give (40, 0, 0); exactly at
    // the target there is no direction and the last velocity stays.
    if (objectToFollow && currentObjectRigidbody) {
        const Vec3 toTarget = objectToFollow->position() - currentGrabbedObjectTransform->position();
        if (toTarget.lengthSquared() > 0)
            currentObjectRigidbody->setVelocity(toTarget.normalized() * weapon.followObjectOnThrowMeleeWeaponSpeed);
    }
    // What follows serves a run over marked targets; for a single follow target the flight ends by
    // the contact tests or the air time.
    if (!locateObjectstToTrackOnHoldEnabled || stepState.reached || !targetListToTrackActive) return;
    if (!currentObjectToFollowFromHoldThrowWeapon) {
        // The target went away in flight: the weapon flies on, and its air time ends the flight.
        objectToFollow = {};
        return;
    }

    const Ref<SceneObject> target = currentObjectToFollowFromHoldThrowWeapon->object();
    const Vec3 from = objectRotationPoint ? objectRotationPoint->position() : currentGrabbedObjectTransform->position();
    const Vec3 toTarget = currentObjectToFollowFromHoldThrowWeapon->position() - from;
    RaycastHit towards;
    // Closer than 1 unit counts as touching without a ray. At 1.2 units the ray, 1.5 long, has to
    // meet the target or one of its children first, so something in between prevents the touch.
    const bool touching =
        toTarget.length() < 1 ||
        (toTarget.lengthSquared() > 0 &&
         Physics::raycast(from, toTarget.normalized(), towards, rayAheadOfWeapon, weapon.layerToLocateObjectsToTrack) &&
         (towards.collider->object() == target ||
          towards.collider->object()->transform()->isChildOf(target->transform())));
    if (touching) {
        if (currentHitCombat) {
            currentHitCombat->checkObjectDetected(target, false);
            if (weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) {
                const Vec3 direction = toTarget.lengthSquared() > 0 ? toTarget.normalized() : throwDirection;
                currentHitCombat->setCustomForceDirection(direction);
                currentHitCombat->setCustomForceAmount(
                    weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier);
                sendPushMessage(target, direction,
                                weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier,
                                weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend);
            }
        }
        // The target counts as reached even when there is no hit code to deal the blow.
        stepState.reached = true;
        return;
    }
    // The target may already have been struck, by the hit code or as a body passed through; the
    // visit then ends without a second blow.
    const Ref<SceneObject> lastDetected = currentHitCombat ? currentHitCombat->getLastSurfaceDetected() : nullptr;
    if ((lastDetected == target && target != character()) || detectedObjectsOnThrow.contains(target))
        stepState.reached = true;
}

/// A flight that ends on something sliceable cuts it and flies on.
void meleeCombatThrowReturnWeaponSystem::checkCutOnFlightEnd(flightStep& stepState)
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // An end by air time leaves no surface, so there is nothing to cut and the end stands.
    if (!stepState.reached || !surfaceDetecetedOnObjectThrown || !weapon.useCutOnThrowObject || !mainSliceSystem)
        return;
    mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                 weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                 weapon.planeDefiner2, weapon.planeDefiner3);
    mainSliceSystem->activateCutExternally();
    // When nothing was sliced, the end of the flight and its surface stay as they were.
    if (!mainSliceSystem->objectsDetectedOnLastSlice) return;
    surfaceDetecetedOnObjectThrown = {};
    // The loop goes on with lastTimeObjectThrown unchanged, so a cut does not lengthen the air
    // time.
    stepState.reached = false;
    surfaceNotFound = true;
}

}
