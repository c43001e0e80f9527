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
    return speed > 0 ? distance / speed : 0;
}

}

void meleeCombatThrowReturnWeaponSystem::returnObject()
{
    if (!returnObjectEnabled || !objectThrown || returningThrownObject || !currentMeleeWeapon) return;
    if (!mainGrabbedObjectMeleeAttackSystem || mainGrabbedObjectMeleeAttackSystem->cuttingModeActive) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (!weapon.canReturnObject) return;

    if (!surfaceDetected && !surfaceNotFound) {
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
        stopThrowObjectCoroutine();
        objectThrownTravellingToTarget = false;
    }
    restart(returnCoroutine, returnObjectRoutine());
}

Routine meleeCombatThrowReturnWeaponSystem::returnObjectRoutine()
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
    co_await Wait::seconds(weapon.delayToReturnObject);

    weapon.setMainObjectColliderEnabledState(false);
    if (currentObjectRigidbody) {
        currentObjectRigidbody->setUseGravity(false);
        currentObjectRigidbody->setKinematic(true);
    }
    if (currentHitCombat) currentHitCombat->setCurrentExtraDamageValue(0);

    // What the weapon leaves hears of it, and takes a last blow.
    const Ref<SceneObject> surface = surfaceDetecetedOnObjectThrown;
    if (surface) {
        Ref<meleeAttackSurfaceInfo> surfaceInfo = surface->getComponent<meleeAttackSurfaceInfo>();
        if (!surfaceInfo) {
            const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(surface);
            if (owner) surfaceInfo = owner->getComponent<meleeAttackSurfaceInfo>();
        }
        if (surfaceInfo) surfaceInfo->checkEventOnReturnWeapon();
        checkRemoteEvents(false, surface);
    }
    if (applyDamageOnSurfaceDetectedOnReturnEnabled && isAttachedToSurface &&
        weapon.applyDamageOnSurfaceDetectedOnReturn && surface && currentHitCombat &&
        currentHitCombat->checkObjectDetection(surface, false)) {
        currentHitCombat->setNewHitDamage(generalDamageMultiplierOnObjectReturn *
                                          weapon.damageOnSurfaceDetectedOnReturn);
        currentHitCombat->activateDamage(surface);
    }
    if (weapon.applyDamageOnObjectReturnPath && currentHitCombat) {
        currentHitCombat->setNewHitDamage(generalDamageMultiplierOnReturnPath * weapon.damageOnObjectReturnPath);
        detectedObjectsOnReturn.clear();
    }
    returningThrownObject = true;
    weapon.checkEventOnReturn(true);

    // Aim at the hand: at the point under it that takes the weapon's pose in the hand.
    const Ref<Transform> hand =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->getCurrentObjectParent() : nullptr;
    Ref<Transform> reference =
        currentGrabPhysicalObjectSystem ? currentGrabPhysicalObjectSystem->getReferencePositionThirdPerson() : nullptr;
    if (currentGrabbedWeaponInfo && currentGrabbedWeaponInfo->useCustomGrabbedWeaponReferencePosition &&
        currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition)
        reference = currentGrabbedWeaponInfo->customGrabbedWeaponReferencePosition;
    if (handPositionReference && reference) {
        handPositionReference->setLocalRotation(reference->localRotation());
        handPositionReference->setLocalPosition(reference->localPosition());
    }
    const Ref<Transform> handFrame = hand ? hand : character()->transform();
    const Vec3 poseInHand = reference ? reference->localPosition() : Vec3::zero;
    const Quat turnInHand = reference ? reference->localRotation() : Quat::identity;
    // Without a point of its own under the hand, the weapon's pose there is worked out from the hand each frame.
    const auto handTargetPosition = [&] {
        return handPositionReference ? handPositionReference->position() : handFrame->transformPoint(poseInHand);
    };
    const auto handTargetRotation = [&] {
        return handPositionReference ? handPositionReference->rotation() : handFrame->rotation() * turnInHand;
    };

    Transform& weaponTransform = *currentGrabbedObjectTransform;
    const bool returnOnCurve = useSplineToReturnObject && splineToReturnObject && useSplineForReturn;
    const float distanceAtStart = Vec3::distance(handTargetPosition(), weaponTransform.position());
    float duration = timeToCover(distanceAtStart, returnOnCurve ? weapon.returnSplineSpeed : weapon.returnSpeed);
    if (useSplineToReturnObject && splineToReturnObject) {
        Transform& curve = *splineToReturnObject->transform();
        curve.lookAt(weaponTransform.position());
        curve.setLocalEulerAngles({0, curve.localEulerAngles().y, 0});
        splineToReturnObject->setInitialSplinePoint(weaponTransform.position());
    }
    Vec3 targetPosition = handTargetPosition();
    Quat targetRotation = handTargetRotation();

    float t = 0;
    float progress = 0;
    float elapsed = 0;
    bool reached = false;
    bool closeEnough = false;
    bool catchStarted = false;
    bool resetRotation = false;
    while (!reached) {
        co_await Wait::nextFrame();
        const float step = Time::delta();
        elapsed += step;
        t += duration > 0 ? step / duration : 1;

        if (objectRotationPoint) {
            Transform& point = *objectRotationPoint;
            if (resetRotation) {
                point.setLocalRotation(Quat::lerp(point.localRotation(), Quat::identity, t));
            } else if (returnObjectWithRotation) {
                point.rotate(Vec3::right, weapon.returnObjectRotationSpeed * step);
            } else {
                const Vec3 fromCharacter = point.position() - character()->transform()->position();
                if (fromCharacter.lengthSquared() > 0)
                    point.setRotation(Quat::lerp(point.rotation(), Quat::lookRotation(fromCharacter, point.up()), t));
            }
        }

        if (returnOnCurve && !closeEnough) {
            // The curve's speed is the seconds that it takes, like a duration.
            progress += weapon.returnSplineSpeed > 0 ? step / weapon.returnSplineSpeed : 1;
            weaponTransform.setPosition(splineToReturnObject->GetPoint(std::min(progress, 1.0f)));
        } else {
            // The hand moves on: the target follows it each frame.
            targetPosition = handTargetPosition();
            targetRotation = handTargetRotation();
            weaponTransform.setPosition(Vec3::lerp(weaponTransform.position(), targetPosition, t));
            weaponTransform.setRotation(Quat::lerp(weaponTransform.rotation(), targetRotation, t));
        }

        const float angle = Quat::angle(weaponTransform.rotation(), targetRotation);
        const float distance = Vec3::distance(weaponTransform.position(), targetPosition);
        if (distance < 4 || progress > 0.6f) resetRotation = true;
        if ((distance < 2.5f || progress > 0.7f) && !closeEnough) {
            closeEnough = true;
            duration = timeToCover(Vec3::distance(handTargetPosition(), weaponTransform.position()),
                                   weapon.resetObjectRotationSpeed);
        }
        if ((distance < 0.1f || progress > 0.95f) && !catchStarted) {
            catchStarted = true;
            combat.checkGrabbedWeaponInfoStateAtStart(weapon.weaponInfoName, false);
            if (mainPlayerController) {
                if (weapon.useStartReturnActionName)
                    mainPlayerController->stopCustomAction(weapon.startReturnActionName);
                if (weapon.useEndReturnActionName)
                    mainPlayerController->activateCustomAction(weapon.endReturnActionName);
            }
        }
        reached = (angle < 0.2f && distance < 0.01f) || elapsed > duration + extraReturnTime;

        if (applyDamageOnObjectReturnPathEnabled && weapon.applyDamageOnObjectReturnPath)
            strikeOnReturnPath(targetPosition);
        if (weapon.useCutOnReturnObject && mainSliceSystem) {
            mainSliceSystem->setCustomCutTransformValues(weapon.cutOverlapBoxSize, weapon.cutPositionTransform,
                                                         weapon.cutDirectionTransform, weapon.planeDefiner1,
                                                         weapon.planeDefiner2, weapon.planeDefiner3);
            mainSliceSystem->activateCutExternally();
        }
    }
    catchReturnedWeapon(handFrame, poseInHand, turnInHand);
}

/// Each object on the way back is struck once, and pushed when the weapon says so.
void meleeCombatThrowReturnWeaponSystem::strikeOnReturnPath(Vec3 targetPosition)
{
    if (!currentHitCombat) return;
    const grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    if (checkSurfacesDetectedRaycast(capsuleCastRadius) == 0) return;
    for (const RaycastHit& hit : hits) {
        const Ref<SceneObject> struck = hit.collider->object();
        if (isCharacter(struck) || detectedObjectsOnReturn.contains(struck)) continue;
        detectedObjectsOnReturn.add(struck);
        currentHitCombat->checkObjectDetected(struck, false);
        if (!weapon.pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) continue;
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
void meleeCombatThrowReturnWeaponSystem::catchReturnedWeapon(Ref<Transform> hand, Vec3 poseInHand, Quat turnInHand)
{
    grabPhysicalObjectMeleeAttackSystem& weapon = *currentMeleeWeapon;
    grabbedObjectMeleeAttackSystem& combat = *mainGrabbedObjectMeleeAttackSystem;
    Transform& weaponTransform = *currentGrabbedObjectTransform;
    weaponTransform.setParent(hand);
    weaponTransform.setLocalRotation(turnInHand);
    weaponTransform.setLocalPosition(poseInHand);
    if (objectRotationPoint) objectRotationPoint->setLocalRotation(Quat::identity);
    returningThrownObject = false;
    weapon.checkEventOnReturn(false);
    weapon.setObjectThrownState(false);
    setThrownStateOnAllSystems(false);
    if (!weapon.disableMeleeObjectCollider) combat.setGrabbedObjectClonnedColliderEnabledState(true);
    if (mainGrabObjects) mainGrabObjects->setGrabObjectsInputPausedState(false);
    checkEventOnThrowOrReturnObject(false);
    objectThrownTravellingToTarget = false;
    lastTimeObjectReturn = Time::now();
    combat.setShieldParentState(true);
    combat.enableOrDisableDualWieldMeleeWeaponObject(true);
    if (currentHitCombat) {
        currentHitCombat->setCustomForceDirection(Vec3::zero);
        currentHitCombat->setCustomForceAmount(0);
        currentHitCombat->setCustomForceToVehiclesMultiplier(0);
    }
}

}
