/*
 * Takes a character from its killing hit to the point where it may come back. die() marks the
 * state as dead and picks between a ragdoll and an animation; after that onUpdate() drives the
 * rest each frame, counting down to a player's death event and, if wanted, turning a finished
 * animation into a ragdoll. Coming back leaves the dead state for the fallen one, whose own
 * count-down ends in getUp(). The first-person camera runs alongside as a routine that drops to
 * the ground and later returns to its pivot.
 */
#include "character/ragdoll/ragdollActivator.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/states/playerStatesManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/progress.h"
#include "damage/health/health.h"
#include "save/scene/checkpointSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float cameraDropSpeed = 3;
constexpr float droppedCameraHeight = 0.3f;

}

void ragdollActivator::die(Vec3 pos)
{
    if (playerStatesManagerLocated) statesManager->disableVehicleDrivenRemotely();

    canMove = false;
    // A get-up that was still finishing would hand the control back to a dead character.
    enableBehaviour = false;
    if (playerControllerLocated) playerControllerManager->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll();
    // This has to be set before the ragdoll is switched on: a character killed while it already
    // lies as a ragdoll only has its parts retagged, and that branch tests for the dead state.
    playerState = healthState::dead;

    if (playerWeaponsManagerLocated) {
        carryinWeaponsPreviously = weaponsManager->isPlayerCarringWeapon();
        weaponsManager->setDeadState(true);
    }
    if (playerStatesManagerLocated) statesManager->checkPlayerStates();

    damagePos = pos;
    playerVelocity = mainRigidbody->velocity();
    const bool hasRagdoll = canDieAsRagdoll();
    if (!hasRagdoll) typeOfDeath = deathType::mecanim;
    // The ray starts 1 above the feet and reaches 2, so ground up to 1 below them counts as
    // standing. At 0.8 above the floor it hits after 1.8; at 1.5 it would need 2.5, so the death
    // is airborne.
    const bool airborne = hasRagdoll && !Physics::raycast(transform()->position() + Vec3::up, Vec3::down, 2, layer);

    setLimbsActive(false);
    enableDeathLayer();
    if ((typeOfDeath == deathType::ragdoll && !isFirstPerson()) || airborne)
        enableOrDisableRagdoll(true);
    else
        playDeathAnimation();

    if (usedByAI) {
        object()->setTag("Untagged");
    } else {
        // A negative timer means that the event has already been sent, so a negative setting is
        // raised to 0. From 0, the first frame that may count goes below zero and sends it.
        deadMenuTimer = Math::max(timeToShowMenu, 0);
        setPlayerInputActive(false);
    }
    if (useDeathSound) AudioPlayer::PlayOneShot(deathSoundAudioElement, object());

    if (playerControllerLocated) playerControllerManager->setCanRagdollMoveState(false);
    stopSedateStateCoroutine();
    lastTimeDeadActive = Time::now();
}

bool ragdollActivator::canDieAsRagdoll() const
{
    // A custom generic body whose ragdoll has no hips rigidbody cannot die as a ragdoll, so die()
    // falls back to the animation.
    const bool customBodyWithoutHips = usesGenericModel() && usingExtraRagdollActive && !currentHipsRigidbody;
    return ragdollAdded && !(typeOfDeath == deathType::ragdoll && customBodyWithoutHips);
}

void ragdollActivator::playDeathAnimation()
{
    setControllerDead(true);
    // Follows setControllerDead(true), which leaves root motion alone; setControllerDead(false)
    // turns it off again on the way back.
    if (playerControllerLocated) playerControllerManager->setApplyRootMotionAlwaysActiveState(true);
    setCompanionsDead(true, typeOfDeath == deathType::ragdoll);
    if (isFirstPerson()) return;

    mainAnimator->setBool(deathAnimatorID, true);
    mainAnimator->setInteger(actionIDAnimatorID, deathAnimationID);
}

void ragdollActivator::updateDeadPlayer()
{
    onGround = Physics::raycast(currentRootMotion->position() + Vec3::up, Vec3::down, 2.7f, layer) && areHipsSlow() &&
               hasCameraReachedHips();
    if (onGround && !dropCamera && isFirstPerson()) {
        // Saved while the camera still hangs from its pivot, because the drop unparents it. Both
        // pickCameraUp() and quickGetUp() return the camera to this local position.
        originalFirtPersonPivotPosition = mainCameraTransform->localPosition();
        dropOrPickCamera(true);
        dropCamera = true;
    }

    const Ref<checkpointSystem> checkpoints = findCheckpointSystem();
    // These two overrides come after the camera test, so they let the timer run for a body still
    // falling without dropping the camera early.
    if (checkpoints && checkpoints->isDeathLoadCheckpointRespawnActivee()) onGround = true;
    if (ignoreIfRagdollOnGroundToShowDeathMenu) onGround = true;

    // The timer stays negative afterwards, so the event comes once.
    if (deadMenuTimer < 0 || (!onGround && checkPlayerOnGroundToGetUp)) return;
    deadMenuTimer -= Time::delta();
    if (deadMenuTimer < 0) eventOnDeath();
}

void ragdollActivator::checkRagdollAfterDeath()
{
    if (!activateRagdollAfterDeath || isRagdollActive()) return;
    // With a death at 10 s and a delay of 2, the ragdoll starts on the first frame later than 12
    // s.
    if (Time::now() <= lastTimeDeadActive + delayToActivateRagdollAfterDeath) return;

    pushCharacterWithoutForceAfterDeath();
    if (usedByAI) setEnabled(false);
}

void ragdollActivator::pushCharacterWithoutForceAfterDeath()
{
    applyForceOnRagdollActive = false;
    enableOrDisableRagdoll(true);
    applyForceOnRagdollActive = true;
}

void ragdollActivator::checkIfDisableRagdollActivatorComponent()
{
    if (!activateRagdollAfterDeath) setEnabled(false);
}

// ---- Coming back ----

/// Missing while checkpoints are not to be used.
Ref<checkpointSystem> ragdollActivator::findCheckpointSystem()
{
    if (!checkpointManagerStateEnabled) return nullptr;

    // updateDeadPlayer() asks every frame, so the scene is searched once at most, even when
    // nothing is found.
    if (!checkpointManager && !checkpointSystemSought) checkpointManager = findInScene<checkpointSystem>();
    checkpointSystemSought = true;
    return checkpointManager;
}

void ragdollActivator::setcheckToGetUpState()
{
    if (usedByAI) {
        getUp();
    } else if (const Ref<checkpointSystem> checkpoints = findCheckpointSystem()) {
        const Ref<SceneObject> character = playerControllerLocated ? playerControllerManager->object() : object();
        if (checkpoints->checkpointSystemEnabled && checkpoints->checkCheckpointStateOnCharacterGetUp(this, character))
            return;
    }

    // From here updateFallen() takes over and calls getUp() once the body has rested. Health is
    // restored now because getUp() does so only for a character still marked as dead.
    playerState = healthState::fallen;
    deadMenuTimer = 0.3f;
    if (healthManager) healthManager->resurrect();
}

// ---- The first-person camera ----

void ragdollActivator::dropOrPickCamera(bool state)
{
    restart(cameraRoutine, state ? dropCameraToGround() : pickCameraUp());
}

Routine ragdollActivator::dropCameraToGround()
{
    mainCameraTransform->setParent(nullptr);
    const Vec3 start = mainCameraTransform->position();
    RaycastHit ground;
    if (!Physics::raycast(start, Vec3::down, ground, Math::infinity, layer)) co_return;

    // Over level ground hit at height 0, an upright character's camera comes to rest at 0.3.
    const Vec3 target = ground.point + transform()->up() * droppedCameraHeight;
    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(cameraDropSpeed);
        mainCameraTransform->setPosition(Vec3::lerp(start, target, progress));
        co_await Wait::nextFrame();
    }
}

Routine ragdollActivator::pickCameraUp()
{
    mainCameraTransform->setParent(cameraManager->pivotCameraTransform);
    // Read after the reparenting, so that start and target are both in the pivot's space.
    const Vec3 start = mainCameraTransform->localPosition();

    for (float progress = 0; progress < 1;) {
        progress += progressThisFrame(cameraDropSpeed);
        // The position runs from a fixed start, but the rotation runs from wherever it is now, so
        // the turn gets ahead. After steps at 0.25 and 0.5 the position has half its way left, the
        // rotation 0.75 * 0.5 = 0.375.
        mainCameraTransform->setLocalPose(Vec3::lerp(start, originalFirtPersonPivotPosition, progress),
                                          Quat::slerp(mainCameraTransform->localRotation(), Quat::identity, progress));
        co_await Wait::nextFrame();
    }
    drawWeaponsAgain();
}

}
