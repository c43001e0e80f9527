/*
 * Brings a thrown melee weapon back to the character's hand. A recall is first checked and then
 * runs as a coroutine: it uses stamina, waits for the weapon's delay, frees the weapon from its
 * surface, moves it frame by frame through its transform and finally parents it to the hand. The
 * state of one trip lives in a returnFlight, while the thrown flags, the recorded surface and the
 * hits list are shared with the throwing code. returnObject has to test the weapon and the melee
 * system before it starts the routine, because later steps use both without a test.
 */
#include "abilities/stamina/staminaSystem.h"
#include "character/controller/playerController.h"
#include "core/spline/BezierSpline.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "melee/armed/grabPhysicalObjectMeleeAttackSystem.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/hits/hitCombat.h"
#include "melee/slicing/sliceSystem.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"

namespace Torvane {

namespace {

/// A weapon in flight may be called back once this long after it left the hand.
constexpr float minFlightTimeToReturnInAir = 0.6f;
/// Seconds past its expected length after which a recall ends in the hand, wherever the weapon is.
constexpr float extraReturnTime = 2;

/// Seconds to cover a distance at a speed; no time at all for a speed of 0 or less, so that the weapon comes at once.
float timeToCover(float distance, float speed)
{
    // The test keeps a zero speed out of the division; 15 units at a speed of 30 take 0.5 s.
    return speed > 0 ? distance / speed : 0;
}

}

// Does nothing when returning is off, no weapon is out, one is already on its way or cutting mode
// is active. With either landing flag up the recall is accepted straight away; with both down the
// weapon counts as still in the air and has to pass the extra test below.
void meleeCombatThrowReturnWeaponSystem::returnObject()
{
    if (!returnObjectEnabled || !objectThrown || returningThrownObject || !currentMeleeWeapon) return;
    if (!mainGrabbedObjectMeleeAttackSystem || mainGrabbedObjectMeleeAttackSystem->cuttingModeActive) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.canReturnObject) return;

    if (!surfaceDetected && !surfaceNotFound) {
        // A surface can be on record while the weapon still flies, because the flight also notes
        // bodies that it passes through; the weapon's ignore setting decides whether that blocks
        // the recall. Thrown at 10.0 s, the weapon can be called back after 10.6 s at the
        // earliest.
        const bool surfaceRecorded = static_cast<bool>(surfaceDetecetedOnObjectThrown);
        const bool canReturnInAir = weapon.canReturnWeaponIfNoSurfaceFound &&
                                    Time::now() > lastTimeObjectThrown + minFlightTimeToReturnInAir &&
                                    (!surfaceRecorded || weapon.ignoreIfSurfaceFoundToReturnWeapon);
        if (!canReturnInAir) {
            if (showDebugPrint)
                Log::info("return refused: can return with no surface {}, ignore a surface found {}, surface found {}",
                          weapon.canReturnWeaponIfNoSurfaceFound, weapon.ignoreIfSurfaceFoundToReturnWeapon,
                          surfaceRecorded);
            return;
        }
        // The flight flag stays up until the catch, so that nothing draws or sheathes the weapon on its way back.
        stopThrowObjectCoroutine();
    }
    restart(returnCoroutine, returnObjectRoutine());
}

Routine meleeCombatThrowReturnWeaponSystem::returnObjectRoutine()
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The result of the last flight is used up here; until the next one the two flags read as a
    // weapon in the air.
    surfaceDetected = false;
    surfaceNotFound = false;
    if (useStaminaOnReturnObjectEnabled && mainStaminaSystem)
        mainStaminaSystem->activeStaminaStateWithCustomAmount(
            returnObjectStaminaState,
            staminaToUseOnReturnObject * mainGrabbedObjectMeleeAttackSystem->generalStaminaUseMultiplier,
            customRefillStaminaDelayAfterReturn);
    if (weapon.useStartReturnActionName && mainPlayerController)
        mainPlayerController->activateCustomAction(weapon.startReturnActionName);
    // Stamina and the start action come before this delay, so the action can already play while
    // the weapon has not yet been taken over.
    co_await Wait::seconds(weapon.delayToReturnObject);

    // The surface is dealt with before the weapon moves, since the last blow depends on
    // isAttachedToSurface and on the surface recorded by the throw.
    leaveSurfaceOnReturn();
    returningThrownObject = true;
    currentMeleeWeapon->checkEventOnReturn(true);

    // The aim has to exist before the flight starts, because startReturnFlight measures the
    // distance to it.
    returnFlight flight{.aim = aimAtTheHand()};
    startReturnFlight(flight);
    // The wait comes first, so the weapon makes its first move in the frame after the start.
    while (!flight.reached) {
        co_await Wait::nextFrame();
        stepReturnFlight(flight, Time::delta());
    }
    catchReturnedWeapon(flight.aim);
}

/// The weapon leaves what it was stuck in: the body lets go, the surface hears of it and takes a last blow.
void meleeCombatThrowReturnWeaponSystem::leaveSurfaceOnReturn()
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // From here on the weapon is moved through its transform: with its collider off and its body
    // kinematic and free of gravity, physics does not push it off its path.
    weapon.setMainObjectColliderEnabledState(false);
    if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(false);
        currentObjectRigidbody->setKinematic(true);
    }
    if (currentHitCombat) currentHitCombat->setCurrentExtraDamageValue(0);

    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (surface) {
        // The info may sit on the struck object itself or, for example when a limb was hit, on the
        // character or vehicle that owns it.
        Ref<meleeAttackSurfaceInfo> surfaceInfo = surface->getComponent<meleeAttackSurfaceInfo>();
        if (!surfaceInfo) {
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(surface);
            if (owner) surfaceInfo = owner->getComponent<meleeAttackSurfaceInfo>();
        }
        if (surfaceInfo) surfaceInfo->checkEventOnReturnWeapon();
        checkRemoteEvents(false, surface);
    }
    // The last blow needs the system's setting, the weapon's setting, a weapon that is still
    // attached and a surface that the hit code accepts. A multiplier of 1.5 and a weapon damage of
    // 20 set a hit of 30.
    if (applyDamageOnSurfaceDetectedOnReturnEnabled && isAttachedToSurface &&
        weapon.applyDamageOnSurfaceDetectedOnReturn && surface && currentHitCombat &&
        currentHitCombat->checkObjectDetection(surface, false)) {
        currentHitCombat->setNewHitDamage(generalDamageMultiplierOnObjectReturn *
                                          weapon.damageOnSurfaceDetectedOnReturn);
        currentHitCombat->activateDamage(surface);
    }
    // Set after the blow above, because both use the same hit damage: the other way round, the
    // surface would be struck with the path's damage. Emptying the list lets objects struck on an
    // earlier recall be struck again.
    if (weapon.applyDamageOnObjectReturnPath && currentHitCombat) {
        currentHitCombat->setNewHitDamage(generalDamageMultiplierOnReturnPath * weapon.damageOnObjectReturnPath);
        detectedObjectsOnReturn.clear();
    }
}

/// The point under the hand that takes the weapon's pose in the hand.
meleeCombatThrowReturnWeaponSystem::handAim meleeCombatThrowReturnWeaponSystem::aimAtTheHand()
{
    // Missing pieces are replaced further down: the character's transform stands in for the hand,
    // and a zero position with no turn for the reference pose.
    const Ref<Transform> hand =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->getCurrentObjectParent() : nullptr;
    Ref<Transform> reference =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->getReferencePositionThirdPerson() : nullptr;
    // A weapon's own reference position takes the place of the general third-person one.
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition &&
        currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition)
        reference = currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
    // The point takes over the reference's local pose once; its world pose is then read whenever
    // the flight asks for the aim, so the aim moves with the hand.
    if (handPositionReference && reference) {
        handPositionReference->setLocalRotation(reference->localRotation());
        handPositionReference->setLocalPosition(reference->localPosition());
    }
    return {
        .hand = hand ? hand : character()->transform(),
        .handPoint = handPositionReference,
        .poseInHand = reference ? reference->localPosition() : Vec3::zero,
        .turnInHand = reference ? reference->localRotation() : Quat::identity,
    };
}

Vec3 meleeCombatThrowReturnWeaponSystem::handAim::position() const
{
    // Without a point of its own under the hand, the weapon's place there is worked out from the hand.
    return handPoint ? handPoint->position() : hand->transformPoint(poseInHand);
}

Quat meleeCombatThrowReturnWeaponSystem::handAim::rotation() const
{
    // The hand's rotation stands on the left and the local turn on the right, as for a child of
    // the hand; swapped, the turn would be made about the world's axes.
    return handPoint ? handPoint->rotation() : hand->rotation() * turnInHand;
}

void meleeCombatThrowReturnWeaponSystem::startReturnFlight(returnFlight& flight)
{
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    const Transform& weaponTransform = *currentGrabbedObjectTransform;
    // useSplineForReturn was copied from the weapon at its release, so it is fixed for the whole
    // trip.
    flight.onCurve = useSplineToReturnObject && splineToReturnObject && useSplineForReturn;
    // The straight distance is used for the curve as well: 20 units at a speed of 10 give 2 s.
    flight.duration = timeToCover(Vec3::distance(flight.aim.position(), weaponTransform.position()),
                                  flight.onCurve ? weapon.returnSplineSpeed : weapon.returnSpeed);
    // The curve is turned to face the weapon and then keeps only its local yaw, so that a weapon
    // lying higher or lower does not tilt it. Its first point is then put on the weapon, where the
    // trip begins.
    if (useSplineToReturnObject && splineToReturnObject) {
        Transform& curve = *splineToReturnObject->transform();
        curve.lookAt(weaponTransform.position());
        curve.setLocalEulerAngles({0, curve.localEulerAngles().y, 0});
        splineToReturnObject->setInitialSplinePoint(weaponTransform.position());
    }
    // A flight on the curve does not refresh this target until it is close, so its first distance
    // and angle tests are made against the hand as it was at the start.
    flight.targetPosition = flight.aim.position();
    flight.targetRotation = flight.aim.rotation();
}

/// One frame of the way back: the weapon turns and moves, nears the hand, is caught, and strikes what it passes.
void meleeCombatThrowReturnWeaponSystem::stepReturnFlight(returnFlight& flight, float step)
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    flight.elapsed += step;
    // t is a growing share of what is still left, not a place along the way, so the weapon closes
    // in faster and faster. With a duration of 2 s and frames of 0.02 s, t gains 0.01 a frame, and
    // after 50 frames half of the remaining way goes in a single frame. A duration of 0 adds 1 at
    // once.
    flight.t += flight.duration > 0 ? step / flight.duration : 1;

    // Done before the tests below, so a change of resetRotation shows in the next frame.
    turnRotationPointOnReturn(flight, step);
    if (flight.onCurve && !flight.closeEnough) {
        // The curve's speed is the seconds that it takes, like a duration.
        flight.progress += weapon.returnSplineSpeed > 0 ? step / weapon.returnSplineSpeed : 1;
        weaponTransform.setPosition(splineToReturnObject->GetPoint(std::min(flight.progress, 1.0f)));
    } else {
        // The hand moves on: the target follows it each frame.
        flight.targetPosition = flight.aim.position();
        flight.targetRotation = flight.aim.rotation();
        weaponTransform.setPosition(Vec3::lerp(weaponTransform.position(), flight.targetPosition, flight.t));
        weaponTransform.setRotation(Quat::lerp(weaponTransform.rotation(), flight.targetRotation, flight.t));
    }

    const float angle = Quat::angle(weaponTransform.rotation(), flight.targetRotation);
    const float distance = Vec3::distance(weaponTransform.position(), flight.targetPosition);
    // The thresholds come in order: the turn is undone within 4 units, the curve is left within
    // 2.5 and the catch begins within 0.1. On the curve, progress can trigger them too, at 0.6,
    // 0.7 and 0.95; on the straight way it is not advanced and distance decides. A spline speed of
    // 0 or less adds 1 to progress in one frame and so passes all three at once.
    if (distance < 4 || flight.progress > 0.6f) flight.resetRotation = true;
    // closeEnough takes a curved flight over to homing, which follows the hand's movement. The
    // duration is worked out again from what is left, so t grows at a new rate but keeps its
    // value.
    if ((distance < 2.5f || flight.progress > 0.7f) && !flight.closeEnough) {
        flight.closeEnough = true;
        flight.duration = timeToCover(Vec3::distance(flight.aim.position(), weaponTransform.position()),
                                      weapon.resetObjectRotationSpeed);
    }
    // catchStarted lets this run once, near the hand; the start action is stopped before the end
    // action begins.
    if ((distance < 0.1f || flight.progress > 0.95f) && !flight.catchStarted) {
        flight.catchStarted = true;
        mainGrabbedObjectMeleeAttackSystem->checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, false);
        if (mainPlayerController) {
            if (weapon.useStartReturnActionName) mainPlayerController->stopCustomAction(weapon.startReturnActionName);
            if (weapon.useEndReturnActionName) mainPlayerController->activateCustomAction(weapon.endReturnActionName);
        }
    }
    // Both turn and place have to match, or the time limit has to run out; without the limit, a
    // weapon that never matched both would keep the routine running.
    flight.reached = (angle < 0.2f && distance < 0.01f) || flight.elapsed > flight.duration + extraReturnTime;

    // Strikes are looked for after the move, at the weapon's new place, and in the frame that
    // reaches the hand as well.
    if (applyDamageOnObjectReturnPathEnabled && weapon.applyDamageOnObjectReturnPath)
        strikeOnReturnPath(flight.targetPosition);
    // This runs in each frame of the way, so such a weapon cuts along its whole path and not just
    // at the end.
    if (weapon.useCutOnReturnObject && mainSliceSystem) {
        mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                     weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                     weapon.planeDefiner2, weapon.planeDefiner3);
        mainSliceSystem->activateCutExternally();
    }
}

void meleeCombatThrowReturnWeaponSystem::turnRotationPointOnReturn(const returnFlight& flight, float step)
{
    if (!objectRotationPoint) return;
    Transform& point = *objectRotationPoint;
    // Undoing the turn takes precedence over the spin, so that the weapon straightens before it
    // reaches the hand.
    if (flight.resetRotation) {
        point.setLocalRotation(Quat::lerp(point.localRotation(), Quat::identity, flight.t));
    } else if (returnObjectWithRotation) {
        point.rotate(Vec3::right, currentMeleeWeapon->returnObjectRotationSpeed * step);
    } else {
        // Without a spin, the point turns to face away from the character along the line between
        // them; when both are at one place there is no such line and the turn is left out.
        const Vec3 fromCharacter = point.position() - character()->transform()->position();
        if (fromCharacter.lengthSquared() > 0)
            point.setRotation(Quat::lerp(point.rotation(), Quat::lookRotation(fromCharacter, point.up()), flight.t));
    }
}

/// Each object on the way back is struck once, and pushed when the weapon says so.
void meleeCombatThrowReturnWeaponSystem::strikeOnReturnPath(Vec3 targetPosition)
{
    if (!currentHitCombat) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    // The call refills the shared hits list that the loop walks through, so nothing inside the
    // loop may run it again.
    if (checkSurfacesDetectedRaycast(capsuleCastRadius) == 0) return;
    for (const RaycastHit& hit : hits) {
        const Ref<SceneObject> struck = hit.collider->object();
        // An object is listed before its blow, so that a capsule lying in it for several frames
        // does not strike it again.
        if (isCharacter(struck) || detectedObjectsOnReturn.contains(struck)) continue;
        detectedObjectsOnReturn.add(struck);
        currentHitCombat->checkObjectDetected(struck, false);
        if (!weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) continue;
        // A weapon exactly at the target has no direction, and the push then goes out with a zero
        // vector.
        const Vec3 toHand = targetPosition - currentGrabbedObjectTransform->position();
        const Vec3 direction = toHand.lengthSquared() > 0 ? toHand.normalized() : Vec3::zero;
        const float multiplier = weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier;
        currentHitCombat->setCustomForceDirection(direction);
        currentHitCombat->setCustomForceAmount(multiplier);
        sendPushMessage(struck, direction, multiplier,
                        weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend);
    }
}

/// The weapon is back in the hand.
void meleeCombatThrowReturnWeaponSystem::catchReturnedWeapon(const handAim& aim)
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    // The parent comes first, because the local pose set next is relative to it.
    weaponTransform.setParent(aim.hand);
    weaponTransform.setLocalRotation(aim.turnInHand);
    weaponTransform.setLocalPosition(aim.poseInHand);
    if (objectRotationPoint) objectRotationPoint->setLocalRotation(Quat::identity);
    returningThrownObject = false;
    weapon.checkEventOnReturn(false);
    // From here the steps undo what the throw set up: thrown state, paused input, collider, shield
    // and dual wield object.
    weapon.setObjectThrownState(false);
    setThrownStateOnAllSystems(false);
    if (!weapon.disableMeleeObjectCollider) combat.setGrabbedObjectClonnedColliderEnabledState(true);
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    checkEventOnThrowOrReturnObject(false);
    objectThrownTravellingToTarget = false;
    lastTimeObjectReturn = Time::now();
    combat.setShieldParentState(true);
    combat.enableOrDisableDualWieldMeleeWeaponObject(true);
    // The custom force served the pushes on the way; left in place, it would still be set when the
    // weapon next hits something.
    if (currentHitCombat) {
        currentHitCombat->setCustomForceDirection(Vec3::zero);
        currentHitCombat->setCustomForceAmount(0);
        currentHitCombat->setCustomForceToVehiclesMultiplier(0);
    }
}

}
