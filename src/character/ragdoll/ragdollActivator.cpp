/*
 * Runs the character's two state machines each frame and holds the knock-downs, the switch into a
 * ragdoll, and the helpers shared with death and getting up. playerState says whether it is alive,
 * fallen or dead, and currentState says what poses the body. A push or a sedation goes through
 * damageToFall() into setTransitionToRagdoll(), after which updateFallen() waits for the body to
 * rest and calls getUp(). onStart() has to run first, because the helpers go by the flags that it
 * sets.
 */
#include "character/ragdoll/ragdollActivator.h"

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/footsteps/footStepManager.h"
#include "character/states/playerStatesManager.h"
#include "damage/health/health.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "input/player/playerInputManager.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void ragdollActivator::onStart()
{
    deathSoundAudioElement.adopt(deathSound, mainAudioSource);

    // The links are tested once, here. One assigned later is not picked up, since the rest of the
    // code asks these flags.
    playerControllerLocated = static_cast<bool>(playerControllerManager);
    playerCameraLocated = static_cast<bool>(cameraManager);
    playerWeaponsManagerLocated = static_cast<bool>(weaponsManager);
    closeCombatSystemLocated = static_cast<bool>(combatManager);
    otherPowersLocated = static_cast<bool>(powersManager);
    playerStatesManagerLocated = static_cast<bool>(statesManager);
    footStepManagerLocated = static_cast<bool>(stepsManager);
    gravitySystemLocated = static_cast<bool>(gravityManager);

    getUpFromBellyAnimatorID = Animator::stringToHash(getUpFromBellyAnimatorName);
    getUpFromBackAnimatorID = Animator::stringToHash(getUpFromBackAnimatorName);
    deathAnimatorID = Animator::stringToHash(deathAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);

    prepareBones();
    // Kept because die() replaces an AI's tag; getUp() puts this one back.
    originalTag = tag();
}

void ragdollActivator::onUpdate()
{
    // These are separate tests on purpose of order: each sees what the one before changed. A
    // listener to eventOnDeath may revive the character before the second test, and a getUp() in
    // updateFallen() stops followRagdoll() in the same frame.
    if (playerState == healthState::dead && !usedByAI) updateDeadPlayer();
    if (playerState == healthState::dead) checkRagdollAfterDeath();
    if (playerState == healthState::fallen) updateFallen();
    if (currentState == ragdollState::ragdolled) followRagdoll();
    if (currentState == ragdollState::animated && enableBehaviour) finishGettingUp();
}

void ragdollActivator::onLateUpdate()
{
    if (currentState == ragdollState::blendToAnim) blendToAnimation();
}

// ---- Becoming a ragdoll ----

void ragdollActivator::enableOrDisableRagdoll(bool value)
{
    if (!value) {
        // Only a body that is a ragdoll now has anything to blend from. One already blending or
        // animated is left as it is.
        if (isRagdollActive()) setTransitionToAnimation();
        return;
    }

    enableDeathLayer();
    if (!isRagdollActive()) {
        setTransitionToRagdoll();
    } else if (sedateActive || playerState == healthState::dead) {
        // A character that dies or is sedated while already down goes through no new transition,
        // so its parts are retagged here.
        for (const Ref<Collider>& collider : getBodyColliderList())
            if (collider) tagPart(*collider->object());
    }
}

void ragdollActivator::setTransitionToRagdoll()
{
    const bool genericModel = usesGenericModel();
    // A generic model's animator stops before the model is detached and the parts are released;
    // other models keep theirs until afterwards.
    if (genericModel) stopAnimator();
    detachModel();
    setKinematic(false);
    if (!genericModel) stopAnimator();

    currentState = ragdollState::ragdolled;
    // Read by finishGettingUp() much later, when currentState no longer tells that there was a
    // ragdoll.
    previouslyRagdolled = true;

    setControllerDead(true);
    if (playerControllerLocated) playerControllerManager->activateOrDeactivateStrafeMode(false);
    const bool dead = true, cameraFollowsHips = true;
    setCompanionsDead(dead, cameraFollowsHips);

    // Stays off while the body lies; reactivateMainCollider() turns it on again as the character
    // gets up.
    mainCollider->setEnabled(false);
    if (healthManager) healthManager->setSliderVisibleState(false);
    // Starts the grace period in which setImpactReceivedInfo() ignores impacts.
    lastTimeRagdolled = Time::now();
}

void ragdollActivator::stopAnimator()
{
    // Moves the animation on by 0.1 s before switching it off, and the fall starts from the pose
    // this leaves.
    mainAnimator->advance(0.1f);
    mainAnimator->setEnabled(false);
}

/// Takes the model off the character, which can then follow the hips, and stands it level without moving the bones.
void ragdollActivator::detachModel()
{
    const Ref<Transform> model = currentCharacterBody->transform();
    model->setParent(nullptr);
    // The hips leave the model for the moment of the turn; otherwise levelling the model would
    // swing the whole skeleton with it.
    currentRootMotion->setParent(nullptr);
    model->setRotation(yawOf(model->rotation()));
    currentRootMotion->setParent(skeleton->transform());
}

Quat ragdollActivator::yawOf(Quat rotation)
{
    // Dropping x and z leaves the turn about the vertical, which must be scaled back to unit
    // length. With y and w both 0.6, the result has both at about 0.707, a yaw of 90 degrees.
    return Quat(0, rotation.y, 0, rotation.w).normalized();
}

// ---- Knock-downs ----

void ragdollActivator::pushCharacter(Vec3 direction)
{
    if (!currentHipsRigidbody) return;

    damagePos = currentHipsRigidbody->position();
    // Stored before damageToFall(), which switches the body to a ragdoll within the same call.
    damageDirection = direction;
    damageToFall();
}

void ragdollActivator::pushFullCharacter(Vec3 direction)
{
    pushAllBodyParts = true;
    pushCharacter(direction);
}

void ragdollActivator::pushCharacterOnLastVelocity(float speedMultiplier)
{
    pushFullCharacter(mainRigidbody->velocity() * speedMultiplier);
}

void ragdollActivator::pushCharacterWithoutForce()
{
    // Force is held back for this one fall. Afterwards the flag is true, whatever it was before
    // the call.
    applyForceOnRagdollActive = false;
    damageToFall();
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushCharacterWithoutForceXAmountOfTime(float newValue)
{
    customGetUpTime = newValue;
    // Makes updateFallen() count customGetUpTime down in place of deadMenuTimer, for this fall
    // alone.
    usedCustomGetUpTimeActive = true;
    pushCharacterWithoutForce();
}

void ragdollActivator::damageToFall()
{
    if (playerState != healthState::alive || isFirstPerson() || !ragdollAdded) return;

    // Asks whether weapons are in use, where die() asks whether any are carried.
    if (playerWeaponsManagerLocated) carryinWeaponsPreviously = weaponsManager->isUsingWeapons();
    if (playerControllerLocated) playerControllerManager->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll();

    canMove = false;
    playerState = healthState::fallen;
    if (playerStatesManagerLocated) statesManager->checkPlayerStates();

    if (currentHipsRigidbody) damagePos = currentHipsRigidbody->position();
    // Read before the switch to a ragdoll, so that it is the speed the character had when it fell.
    playerVelocity = mainRigidbody->velocity();
    setLimbsActive(false);
    enableOrDisableRagdoll(true);

    deadMenuTimer = timeToGetUp;
    if (!usedByAI) setPlayerInputActive(false);
    if (playerControllerLocated) playerControllerManager->setCanRagdollMoveState(false);
}

void ragdollActivator::updateFallen()
{
    // Sleep holds back the count-down altogether. Sedated at 20 s for 5, the character wakes on
    // the first frame after 25 and only then begins to count its time at rest.
    if (sedateActive) {
        if (!sedateUntilReceiveDamageState && Time::now() > lastTimeSedated + currentSedateDuration)
            stopSedateStateCoroutine();
        return;
    }

    // Besides slow hips, this waits for the camera rig to catch up with the body. Without a hips
    // rigidbody, the body counts as at rest.
    onGround = !currentHipsRigidbody || (areHipsSlow() && hasCameraReachedHips());
    if (!onGround || checkGetUpPaused) return;

    float& secondsLeft = usedCustomGetUpTimeActive ? customGetUpTime : deadMenuTimer;
    // Only time at rest is counted, and moving again does not reset it. With 2 seconds to wait,
    // 1.2 at rest, then a slide, leaves 0.8 to go.
    secondsLeft -= Time::delta();
    if (secondsLeft > 0) return;

    getUp();
    usedCustomGetUpTimeActive = false;
}

void ragdollActivator::sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration)
{
    restart(sedateRoutine, sedateAfter(sedateDelay, sedateUntilReceiveDamage, sedateDuration));
}

Routine ragdollActivator::sedateAfter(float delay, bool untilDamaged, float duration)
{
    // A character already sedated skips the delay, so a second dose renews the duration at once.
    if (!sedateActive) co_await Wait::seconds(delay);

    sedateUntilReceiveDamageState = untilDamaged;
    currentSedateDuration = duration;
    lastTimeSedated = Time::now();
    sedateActive = true;
    // Does nothing for a character already down, but the sedation still holds it there, because
    // updateFallen() tests sedateActive first.
    damageToFall();
    if (healthManager) healthManager->setSedateState(true);
}

void ragdollActivator::stopSedateStateCoroutine()
{
    // Also cancels a sedation still waiting out its delay, which die() relies on.
    stopRoutine(sedateRoutine);
    sedateActive = false;
    sedateUntilReceiveDamageState = false;
    if (healthManager) healthManager->setSedateState(false);
}

void ragdollActivator::setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider)
{
    if (!ragdollCanReceiveDamageOnImpact || !isRagdollActive()) return;
    // The body's own parts knock against one another as it falls, and those contacts must not hurt
    // it.
    if (getBodyColliderList().contains(impactCollider)) return;

    const float now = Time::now();
    const float speed = impactVelocity.length();
    if (now <= lastTimeRagdolled + minTimeToReceiveDamageOnImpact || speed <= minVelocityToReceiveDamageOnImpact)
        return;
    if (now <= lastTimeDamageOnImpact + minTimToReceiveImpactDamageAgain) return;

    // The whole speed counts, not just the part above the threshold. With a minimum of 5 and a
    // multiplier of 2, an impact at 8 does 16 damage and one at 5 does none. Ignored impacts do
    // not restart the waiting time.
    if (healthManager) healthManager->takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    lastTimeDamageOnImpact = now;
}

// ---- The character's other components ----

bool ragdollActivator::isFirstPerson() const
{
    return playerCameraLocated && cameraManager->isFirstPersonActive();
}

bool ragdollActivator::usesGenericModel() const
{
    return playerControllerLocated && playerControllerManager->isUsingGenericModelActive();
}

bool ragdollActivator::areHipsSlow() const
{
    // The comparison is strict, so with maxVelocityToGetUp at 0 a body with a hips rigidbody never
    // counts as at rest.
    return !currentHipsRigidbody || currentHipsRigidbody->velocity().length() < maxVelocityToGetUp;
}

bool ragdollActivator::hasCameraReachedHips() const
{
    return !playerCameraLocated ||
           Vec3::distance(cameraManager->transform()->position(), currentRootMotion->position()) <= 1;
}

void ragdollActivator::setControllerDead(bool dead)
{
    if (!playerControllerLocated) return;

    playerControllerManager->changeScriptState(!dead);
    playerControllerManager->setHeadTrackCanBeUsedState(!dead);
    playerControllerManager->setPlayerDeadState(dead);
    // Switched off on revival only; at a death, playDeathAnimation() decides about root motion.
    if (!dead) playerControllerManager->setApplyRootMotionAlwaysActiveState(false);
    if (playerInput) playerInput->ignorePlayerIsDeadOnCameraAxis = false;
}

void ragdollActivator::setCompanionsDead(bool dead, bool cameraFollowsHips)
{
    if (gravitySystemLocated) gravityManager->death(dead);
    if (playerCameraLocated) cameraManager->death(dead, cameraFollowsHips);
    if (otherPowersLocated) powersManager->death(dead);
}

void ragdollActivator::releaseController()
{
    // Set before the controller is tested, so canMove is restored on a character without one too.
    // Undoes what die() and damageToFall() set.
    canMove = true;
    if (!playerControllerLocated) return;

    playerControllerManager->setCanRagdollMoveState(true);
    playerControllerManager->setRagdollCurrentlyActiveState(false);
}

/// The fists' and feet's hit triggers, and the footsteps.
void ragdollActivator::setLimbsActive(bool state)
{
    if (closeCombatSystemLocated) combatManager->enableOrDisableTriggers(state);
    if (footStepManagerLocated) stepsManager->enableOrDisableFootSteps(state);
}

void ragdollActivator::setPlayerInputActive(bool state)
{
    if (playerInput) playerInput->inputCurrentlyActive = state;
}

void ragdollActivator::enableDeathLayer()
{
    // Despite the name, knock-downs come here too, through enableOrDisableRagdoll(true).
    if (enableAnimatorLayerOnDeath && playerControllerLocated && !usesGenericModel())
        playerControllerManager->enableAnimatorLayerWeight(animatorLayerToEnableName);
}

}
