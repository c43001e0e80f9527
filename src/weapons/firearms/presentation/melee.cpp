/*
 * Carries out a melee blow from start to finish: one method chooses how the blow runs, a coroutine
 * moves the weapon out and back, and a damage step finds and strikes the targets. The coroutine
 * and the external entry point share that damage step, which first casts for a contact point and
 * then strikes what lies in a sphere around it. The cast leaves its result in hit, which
 * strikeObject reads for each target. meleeAtacking is raised before the coroutine starts and
 * lowered at each of its ends, which keeps a second blow from starting meanwhile.
 */
#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

/// A vehicle takes this share of the push per unit of its mass.
constexpr float vehiclePushShare = 0.25f;

/// How far the capsule's follow-up ray reaches past the candidate it aims at.
constexpr float followUpReach = 0.1f;

/// How far the blow's effect stands off the struck surface.
constexpr float particlesOffSurface = 0.1f;

}

// Only an unaimed first-person blow moves the weapon from here. A third-person blow is handed to a
// named custom action, and only while the weapon is clear of surfaces; a first-person blow while
// aiming does nothing.
void IKWeaponSystem::walkOrMeleeAttackWeaponPosition()
{
    if (meleeAtacking || !currentWeapon) return;
    if (!thirdPersonWeaponInfo->useMeleeAttack && !firstPersonWeaponInfo->useMeleeAttack) return;

    const bool firstPerson = firstPersonNow();
    if (!firstPerson || weaponsManager->isAimingWeapons()) {
        if (firstPerson || surfaceDetected) return;
        if (thirdPersonWeaponInfo->useMeleeAttack && thirdPersonWeaponInfo->useActionSystemForMeleeAttack)
            weaponsManager->activateCustomAction(thirdPersonWeaponInfo->meleeAttackActionName);
        return;
    }

    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    if (!view.useMeleeAttack) return;

    meleeAtacking = true;
    surfaceDetected = false;
    checkCursorState(true);
    weaponInRunPosition = false;
    currentMeleeAttackPositionTransform =
        poseOf(view, &dualWeaponInfo::meleeAttackPosition, &IKWeaponInfo::meleeAttackPosition);
    // The routine takes no pose as an argument: its glide reads the shared target, so the target
    // must be in place before the routine starts.
    setPoseTarget(currentMeleeAttackPositionTransform);
    // Two routines at once would both write the weapon's pose, so the old movement ends first.
    stopWeaponMovement();
    weaponMovement = startRoutine(weaponStartMeleeAttack(view.meleeAttackStartMovementSpeed, view.meleeAttackEndDelay));
}

// Runs in three phases: lunge, hit and return. The view and the use of the animator are read once
// at the start and hold for the whole blow, whereas aiming and crouching are read only when the
// return begins.
Routine IKWeaponSystem::weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack)
{
    const bool firstPerson = firstPersonNow();
    const bool useAnimation = firstPerson && useWeaponAnimatorFirstPerson && mainWeaponAnimatorSystem;

    // The lunge
    if (useAnimation) {
        mainWeaponAnimatorSystem->setMeleeAttackInfo();
        // When the animator refuses the attack, the blow ends with no damage, and the flag is
        // lowered so that the next one can start.
        if (!mainWeaponAnimatorSystem->setMeleeAttackState(true)) {
            meleeAtacking = false;
            co_return;
        }
        co_await Wait::seconds(mainWeaponAnimatorSystem->getMeleeAttackStartDuration());
    } else {
        // The second argument makes a speed of zero or less land at once, so the blow still gets
        // to its damage step.
        co_await moveWeaponToPositionRoutine(movementSpeed, true);
    }

    // The hit comes after the lunge has ended, so a routine stopped during the lunge deals no
    // damage.
    weaponSystemManager->checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();

    co_await Wait::seconds(useAnimation ? mainWeaponAnimatorSystem->getMeleeAttackMiddleDuration()
                                        : delayEndMeleeAttack);

    // The return
    if (!firstPerson) {
        const IKWeaponInfo& view = *thirdPersonWeaponInfo;
        // With the hands' IK switched off outside aiming, the weapon goes back to the drawing hand
        // and there is no pose to glide to, so the blow ends here.
        if (checkIfDeactivateIKIfNotAimingActive() && !aiming) {
            parentWeaponToDrawingHand();
            setHandsIKTargetValue(0, 0);
            setElbowsIKTargetValue(0, 0);
            meleeAtacking = false;
            co_return;
        }
        if (weaponsManager->aimingInThirdPerson) {
            currentMeleeAttackPositionTransform =
                poseOf(view, &dualWeaponInfo::aimPosition, &IKWeaponInfo::aimPosition);
            checkIfAddFBAAimPositionOffset();
        } else {
            currentMeleeAttackPositionTransform =
                poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
        }
    } else {
        const IKWeaponInfo& view = *firstPersonWeaponInfo;
        currentMeleeAttackPositionTransform =
            crouchingActive ? poseOf(view, &dualWeaponInfo::crouchPosition, &IKWeaponInfo::crouchPosition)
                            : poseOf(view, &dualWeaponInfo::walkPosition, &IKWeaponInfo::walkPosition);
    }
    // Replaces the lunge's target before the return glide begins; otherwise the weapon would glide
    // to the pose it already holds.
    setPoseTarget(currentMeleeAttackPositionTransform);
    if (fullBodyAwarenessActive) {
        if (aiming)
            applyFBAOffsets(currentFBAAimPositionOffset, currentFBAAimRotationOffset);
        else
            applyWalkOrCrouchFBAOffsets();
    }

    const float speed = (firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo)->meleeAttackEndMovementSpeed;
    if (useAnimation)
        co_await Wait::seconds(mainWeaponAnimatorSystem->getMeleeAttackEndDuration());
    else
        co_await moveWeaponToPositionRoutine(speed, true);
    meleeAtacking = false;
}

// Delivers the shake and the damage without moving the weapon or looking at meleeAtacking, so the
// caller alone decides the moment of the hit.
void IKWeaponSystem::checkMeleeAttackExternally()
{
    weaponSystemManager->checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();
}

// One blow can strike several objects: the cast yields a single contact point, and the sphere
// around it gathers the targets. A miss plays the air sound, if enabled, and strikes nothing.
void IKWeaponSystem::checkMeleeAttackDamage()
{
    const bool firstPerson = firstPersonNow();
    const IKWeaponInfo& thirdPerson = *thirdPersonWeaponInfo;
    const IKWeaponInfo& view = firstPerson ? *firstPersonWeaponInfo : thirdPerson;

    Vec3 origin;
    Vec3 direction;
    if (firstPerson) {
        const Ref<Transform> camera = weaponsManager->getMainCameraTransform();
        if (!camera) return;
        origin = camera->position();
        direction = camera->forward();
    } else {
        if (!thirdPerson.meleeAttackRaycastPosition || !player) {
            Log::warning("WARNING: The melee blow of {} needs a raycast position and a character.", object()->name());
            return;
        }
        origin = thirdPerson.meleeAttackRaycastPosition->position();
        // The blow follows the character's facing, not the direction in which the raycast position
        // points.
        direction = player->transform()->forward();
    }

    // The mask falls back in steps: the view's own custom layer, then the third-person custom
    // layer, then the weapon's general layer. A first-person view without a custom layer therefore
    // still uses the third-person one if that is set.
    const LayerMask thirdPersonLayer =
        thirdPerson.useCustomMeleeAttackLayer ? thirdPerson.customMeleeAttackLayer : layer;
    const LayerMask meleeLayer = view.useCustomMeleeAttackLayer ? view.customMeleeAttackLayer : thirdPersonLayer;

    // What was struck
    const float reach = view.meleeAttackRaycastDistance;
    bool struck = false;
    if (view.useCapsuleRaycast) {
        const float length = view.meleeAttackCapsuleDistance;
        // The cast distance is 0, so the capsule itself spans the reach. With a reach of 0.5 and a
        // length of 2, the end centres lie 0.5 and 1.5 ahead with a radius of 0.5, covering 0 to
        // 2.
        const List<RaycastHit> hits = Physics::capsuleCastAll(
            origin + direction * reach, origin + direction * (length - reach), reach, direction, 0, layer);
        Ref<Collider> candidate;
        if (!hits.empty()) {
            candidate = hits[0].collider;
            // The character's own collider can head the list; the second hit then takes its place.
            if (candidate && candidate->object() == player && hits.size() >= 2) candidate = hits[1].collider;
        }
        if (candidate) {
            const Vec3 toCandidate = candidate->transform()->position() - origin;
            // The capsule only picks whom to aim at; this ray fills hit with the point and normal
            // used below. A candidate 1.5 away gets a ray of 1.6. Another collider standing in
            // front of the candidate takes the hit instead.
            struck = Physics::raycast(origin, toCandidate.normalized(), hit, toCandidate.length() + followUpReach,
                                      meleeLayer);
        }
    } else {
        struck = Physics::raycast(origin, direction, hit, reach, meleeLayer);
    }

    if (!struck) {
        if (view.useMeleeAttackSound) weaponSystemManager->playSound(view.meleeAttackAirAudioElement);
        return;
    }

    for (const Ref<Collider>& collider : Physics::overlapSphere(hit.point, view.meleeAttackRaycastRadius, meleeLayer)) {
        const Ref<SceneObject> struckObject = collider->object();
        if (struckObject == player) continue;
        strikeObject(view, struckObject, direction);
    }

    if (view.useMeleeAttackSound) weaponSystemManager->playSound(view.meleeAttackSurfaceAudioElement);
    // Sound and particles come once per blow, however many objects were struck. The effect is
    // moved out along the surface normal and faces away from the surface.
    if (view.useMeleeAttackParticles && view.meleeAttackParticles)
        instantiate(view.meleeAttackParticles, hit.point + hit.normal * particlesOffSurface,
                    Quat::lookRotation(hit.normal));
}

// Damage, push and remote events are gated separately, so an object whose layer is exempt from
// damage can still be pushed and receive events.
void IKWeaponSystem::strikeObject(const IKWeaponInfo& view, Ref<SceneObject> struckObject, Vec3 direction)
{
    const int struckLayer = struckObject->layer();

    if (view.meleeAttackDamageAmount != 0 &&
        !(view.ignoreDamageValueOnLayer && view.layerToIgnoreDamage.contains(struckLayer))) {
        // Each target is given the ray's contact point and the blow's direction, not a point of
        // its own.
        applyDamage::checkHealth({.projectile = object(),
                                  .objectToDamage = struckObject,
                                  .damageAmount = view.meleeAttackDamageAmount,
                                  .direction = direction,
                                  .position = hit.point,
                                  .projectileOwner = player,
                                  .damageConstant = false,
                                  .searchClosestWeakSpot = true,
                                  .ignoreShield = view.meleeAttackIgnoreShield,
                                  .ignoreDamageInScreen = false,
                                  .damageCanBeBlocked = view.damageCanBeBlocked,
                                  .canActivateReactionSystemTemporally = view.canActivateReactionSystemTemporally,
                                  .damageReactionID = view.damageReactionID,
                                  .damageTypeID = view.damageTypeID});
    }

    if (view.applyMeleeAtackForce) {
        if (const Ref<Rigidbody> body = applyDamage::applyForce(struckObject)) {
            const bool vehicle = applyDamage::isVehicle(struckObject);
            if (view.meleeAttackApplyForceToVehicles || !vehicle) {
                // Scaling by mass keeps the push in proportion to the body. A force of 10 on a
                // mass of 2 gives 20; a vehicle force of 10 on a mass of 1000 gives 10 * 1000 *
                // 0.25 = 2500.
                const float amount = vehicle ? view.meleAttackForceToVehicles * body->mass() * vehiclePushShare
                                             : view.meleeAttackForceAmount * body->mass();
                body->addForce(direction * amount, view.meleeAttackForceMode);
            }
        }
    }

    if (!view.useRemoteEvent) return;
    // The layer list counts only when the check is switched on; otherwise objects on all layers
    // may receive the events.
    if (view.checkObjectsToUseRemoteEventsOnDamage && !view.layerToUseRemoteEventsOnDamage.contains(struckLayer))
        return;
    const Ref<remoteEventSystem> remoteEvents = struckObject->getComponent<remoteEventSystem>();
    if (!remoteEvents) return;
    for (const std::string& name : view.remoteEventNameList) remoteEvents->callRemoteEvent(name);
    // The parry events follow the regular ones and depend on useRemoteEvent as well, since the
    // method has already returned without it.
    if (view.useRemoteEventToEnableParryInteraction) {
        for (const std::string& name : view.remoteEventToEnableParryInteractionNameList)
            remoteEvents->callRemoteEvent(name);
    }
}

}
