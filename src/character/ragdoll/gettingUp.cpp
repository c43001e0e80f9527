/*
 * Brings a fallen or dead character back to its feet. For a ragdoll, getUp() records the fallen
 * pose, blendToAnimation() fades from it into the get-up animation, and finishGettingUp() hands
 * back control after a delay. A body that was only animated skips the blend, and in first person
 * control returns at once. quickGetUp() does the placing and reviving in a single call. The stages
 * hand over through currentState, enableBehaviour and lastTimeStateEnabled, so these must change
 * together.
 */
#include "character/ragdoll/ragdollActivator.h"

#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// Seconds after which the animator has surely taken the request to get up.
constexpr float getUpRequestDuration = 0.5f;

}

void ragdollActivator::getUp()
{
    if (playerState == healthState::dead && healthManager) healthManager->resurrect();
    if (usedByAI) object()->setTag(originalTag);

    playerState = healthState::alive;
    onGround = false;
    mainCollider->setTrigger(false);
    setLimbsActive(true);
    // The hips go back under the skeleton before the switch below, which records their pose and
    // moves the model by them.
    if (ragdollExternalParent) unpinHips();

    const bool firstPerson = isFirstPerson();
    if (typeOfDeath == deathType::ragdoll && !firstPerson) {
        enableOrDisableRagdoll(false);
    } else if (currentState != ragdollState::animated) {
        // A death by animation can still have become a ragdoll, in mid-air or after the delay, so
        // the animator's death flag has to be cleared here too.
        if (typeOfDeath == deathType::mecanim) mainAnimator->setBool(deathAnimatorID, false);
        enableOrDisableRagdoll(false);
    } else if (firstPerson) {
        enableComponentsFromGettingUp(true);
    } else {
        mainAnimator->setBool(deathAnimatorID, false);
        playGetUpAnimation(useGetUpFromBellyAfterDeathActive);
        enableBehaviour = true;
        // finishGettingUp() measures both of its delays from this moment. No blend runs on this
        // branch, so the clock is started here instead of in returnToRegularState().
        lastTimeStateEnabled = Time::now();
    }

    resetAfterGettingUp();
    if (firstPerson) setPlayerInputActive(true);
}

void ragdollActivator::quickGetUp()
{
    if (playerState == healthState::dead && healthManager) healthManager->resurrect();

    // The turn comes first, while a ragdoll's model is still detached. Once the model is a child
    // again, turning the character would turn the model with it.
    setPlayerRotationOnGetUp();
    returnToRegularState();
    onGround = false;
    currentState = ragdollState::animated;
    playerState = healthState::alive;

    setLimbsActive(true);
    if (playerControllerLocated) playerControllerManager->setEnabled(true);
    if (gravitySystemLocated) gravityManager->death(false);
    if (playerCameraLocated) {
        cameraManager->death(false, typeOfDeath == deathType::ragdoll);
        cameraManager->checkGetUpStateFromDeathOnFBA();
    }
    if (otherPowersLocated) powersManager->death(false);

    if (isFirstPerson() && dropCamera) {
        // A drop still in progress would go on writing world positions over the pose set below.
        stopRoutine(cameraRoutine);
        mainCameraTransform->setParent(cameraManager->pivotCameraTransform);
        mainCameraTransform->setLocalPose(originalFirtPersonPivotPosition, Quat::identity);
        dropCamera = false;
    }

    setKinematic(true);
    mainAnimator->setEnabled(true);
    mainAnimator->setBool(deathAnimatorID, false);
    currentRootMotion->setLocalPosition(Vec3::zero);

    setControllerDead(false);
    resetAfterGettingUp();
    releaseController();
    // A respawn at a checkpoint hands back the player's input, which his death took, and the gun that he fell with,
    // as a get-up where he fell does: without the input he stood there deaf to the aim, the digits and the keys.
    if (!usedByAI) setPlayerInputActive(true);
    drawWeaponsAgain();
    // returnToRegularState() has set enableBehaviour, so finishGettingUp() still runs once
    // getUpDelay is over. With this flag cleared, its call to drawWeaponsAgain() does nothing.
    carryinWeaponsPreviously = false;
}

void ragdollActivator::setCheckGetUpPausedState(bool state)
{
    checkGetUpPaused = state;
    // Restarts the ordinary count-down only. A custom time from
    // pushCharacterWithoutForceXAmountOfTime() goes on from where it stood.
    if (!state) deadMenuTimer = timeToGetUp;
}

void ragdollActivator::unpinHips()
{
    currentRootMotion->setParent(skeleton->transform());
    if (currentHipsRigidbody) currentHipsRigidbody->setKinematic(false);
    ragdollExternalParent = nullptr;
}

void ragdollActivator::resetAfterGettingUp()
{
    // die() does not set a direction itself, so an old one left here would still be in place at
    // the next death.
    damageDirection = Vec3::zero;
    if (playerControllerLocated) playerControllerManager->setLastTimeMoved();
    if (playerCameraLocated) cameraManager->setLastTimeMoved();
    if (otherPowersLocated) powersManager->setLastTimeFired();
    if (playerWeaponsManagerLocated) {
        weaponsManager->setLastTimeFired();
        weaponsManager->setDeadState(false);
    }
}

// ---- From the fallen pose into the animation ----

void ragdollActivator::setTransitionToAnimation()
{
    // The parts are put to rest before their pose is stored, and the animator starts only after
    // that, since it would overwrite the fallen pose.
    setKinematic(true);
    for (const Shared<bodyPart>& part : getBodyPartsList()) {
        if (!part->transform) continue;
        part->storedPosition = part->transform->position();
        part->storedRotation = part->transform->rotation();
    }

    ragdollingEndTime = Time::now();
    mainAnimator->setEnabled(true);
    setPlayerRotationOnGetUp();
    currentState = ragdollState::blendToAnim;

    // Taken from the fallen body before the animation shows; placeModelOverRagdoll() lines the
    // model up with these three points.
    ragdolledFeetPosition = feetPosition();
    ragdolledHeadPosition = headTransform->position();
    ragdolledHipPosition = currentRootMotion->position();
    if (!pauseAnimatorStatesToGetUp) playGetUpAnimation(isLyingOnBelly());
}

Vec3 ragdollActivator::feetPosition() const
{
    return (leftFootTransform->position() + rightFootTransform->position()) * 0.5f;
}

bool ragdollActivator::isLyingOnBelly() const
{
    // That mount point's up axis points out of the chest.
    const Ref<Transform> chest = TVN_Utils::getMountPointTransformByName("Chest", transform());
    if (!chest) return currentRootMotion->up().y > 0;

    const Vec3 normal = playerControllerLocated ? playerControllerManager->getCurrentNormal() : Vec3::up;
    // A chest axis pointing straight down against a ground normal pointing up gives 180 degrees,
    // which is belly down. A chest tilted 80 degrees from the normal means lying on the back, as
    // does exactly 90.
    return Vec3::angle(chest->up(), normal) > 90;
}

void ragdollActivator::playGetUpAnimation(bool fromBelly)
{
    // Both flags are written each time, so the one from an earlier get-up cannot stay on beside
    // the new one.
    mainAnimator->setBool(getUpFromBellyAnimatorID, fromBelly);
    mainAnimator->setBool(getUpFromBackAnimatorID, !fromBelly);
}

void ragdollActivator::blendToAnimation()
{
    // Negative while the animator is still reaching the first pose. With the defaults of 0.05 and
    // 0.5, at 0.3 s after the fall ended this is 0.25 and the fallen pose weighs one half; past
    // 0.55 s it weighs nothing.
    const float blendTime = Time::now() - ragdollingEndTime - mecanimToGetUpTransitionTime;
    if (blendTime <= 0) placeModelOverRagdoll();

    // With a blend time of 0, the first frame whose blendTime is above 0 finishes at once with a
    // fallen share of 0.
    const bool finished = blendTime > 0 && blendTime >= ragdollToMecanimBlendTime;
    const float fallenShare = finished ? 0 : 1 - Math::inverseLerp(0, ragdollToMecanimBlendTime, blendTime);
    for (const Shared<bodyPart>& part : getBodyPartsList()) {
        const Ref<Transform> bone = part->transform;
        if (!bone || bone == currentCharacterBody->transform()) continue;

        // Only the hips are moved; the other bones hang from them, so their rotations are enough.
        // The blend starts from each bone's present pose and therefore counts on the animator
        // having posed it afresh this frame.
        if (bone == currentRootMotion)
            bone->setPosition(Vec3::lerp(bone->position(), part->storedPosition, fallenShare));
        bone->setRotation(Quat::slerp(bone->rotation(), part->storedRotation, fallenShare));
    }
    if (!finished) return;

    setPlayerRotationOnGetUp();
    returnToRegularState();
    // Together with the enableBehaviour set in returnToRegularState(), this lets onUpdate() go on
    // to finishGettingUp().
    currentState = ragdollState::animated;
}

/// Moves and turns the model so that the first pose of the get-up lies where the ragdoll does.
void ragdollActivator::placeModelOverRagdoll()
{
    const Ref<Transform> model = currentCharacterBody->transform();
    // Shifts the model by the gap between the two hips. Fallen hips at (4, 0.2, 1) and animated
    // ones at (1, 0.9, 1) move it by (3, -0.7, 0).
    model->setPosition(model->position() + ragdolledHipPosition - currentRootMotion->position());

    if (usingExtraRagdollActive && currentExtraRagdollsInfo->rotationYOffset != 0) {
        const Vec3 forward = model->forward();
        model->setRotation(Quat::fromTo(forward, Vec3(0, forward.y, 0).normalized()));
    } else {
        // Both headings run from the feet to the head, flattened to the ground. If the animation
        // lies along z and the ragdoll along x, the model makes a quarter turn about the vertical.
        const Vec3 animatedHeading = (headTransform->position() - feetPosition()).withY(0);
        const Vec3 fallenHeading = (ragdolledHeadPosition - ragdolledFeetPosition).withY(0);
        model->rotate(Vec3::up, Vec3::signedAngle(animatedHeading, fallenHeading, Vec3::up));
    }
    setPlayerRotationOnGetUp();
}

void ragdollActivator::setPlayerRotationOnGetUp()
{
    const Transform& model = *currentCharacterBody->transform();
    // Only yaw is passed on, so the character stays upright however the model leans. A custom
    // body's offset is added to it: a yaw of 350 with an offset of 20 faces 10.
    if (usingExtraRagdollActive)
        transform()->setEulerAngles({0, model.eulerAngles().y + currentExtraRagdollsInfo->rotationYOffset, 0});
    else
        transform()->setRotation(yawOf(model.rotation()));
}

void ragdollActivator::returnToRegularState()
{
    const Ref<Transform> model = currentCharacterBody->transform();
    // The character moves to the model before it becomes the parent again; in the other order the
    // move would carry the model away from where the body lay.
    transform()->setPosition(model->position());
    model->setParent(playerCOM);
    reactivateMainCollider();

    enableBehaviour = true;
    if (playerCameraLocated) cameraManager->death(false, typeOfDeath == deathType::ragdoll);
    lastTimeStateEnabled = Time::now();
}

// ---- Handing the control back ----

void ragdollActivator::finishGettingUp()
{
    const float elapsed = Time::now() - lastTimeStateEnabled;
    const bool finished = elapsed > getUpDelay;
    // With getUpDelay at 2, the requests are cleared after 0.5 s and control returns after 2. With
    // 0.3, both happen on the same frame.
    if ((elapsed > getUpRequestDuration || finished) && !pauseAnimatorStatesToGetUp) {
        mainAnimator->setBool(getUpFromBellyAnimatorID, false);
        mainAnimator->setBool(getUpFromBackAnimatorID, false);
    }
    if (!finished) return;

    enableBehaviour = false;
    // previouslyRagdolled catches the falls that became ragdolls although typeOfDeath asks for an
    // animation.
    if (typeOfDeath == deathType::ragdoll || previouslyRagdolled) {
        regainControlAfterRagdoll();
    } else {
        enableComponentsFromGettingUp(false);
        releaseController();
    }

    if (!usedByAI) setPlayerInputActive(true);
    reactivateMainCollider();
    if (playerCameraLocated) cameraManager->checkGetUpStateFromDeathOnFBA();
}

void ragdollActivator::regainControlAfterRagdoll()
{
    // The camera is left out because returnToRegularState() has already released it, when the
    // blend ended.
    if (gravitySystemLocated) gravityManager->death(false);
    if (otherPowersLocated) powersManager->death(false);
    setControllerDead(false);
    releaseController();
    eventOnExitRagdoll();

    if (healthManager && playerControllerLocated && !playerControllerManager->characterControlOverrideActive)
        healthManager->setSliderVisibleState(true);
    if (playerCameraLocated && !isFirstPerson()) drawWeaponsAgain();
    previouslyRagdolled = false;
}

void ragdollActivator::enableComponentsFromGettingUp(bool isFirstPersonActive)
{
    if (playerControllerLocated) playerControllerManager->setEnabled(true);
    setCompanionsDead(false, typeOfDeath == deathType::ragdoll);

    const bool firstPerson = isFirstPersonActive && playerCameraLocated;
    if (firstPerson && dropCamera) {
        dropOrPickCamera(false);
        dropCamera = false;
    }
    setControllerDead(false);
    // In third person, finishGettingUp() does the two steps below itself, after this call.
    if (!firstPerson) return;

    reactivateMainCollider();
    releaseController();
}

/// Off and on again, so that the triggers it stands in notice it afresh.
void ragdollActivator::reactivateMainCollider()
{
    mainCollider->setEnabled(false);
    mainCollider->setEnabled(true);
}

void ragdollActivator::drawWeaponsAgain()
{
    // Several ways of getting up end here. The flag is cleared after a draw, so the weapons come
    // out once for each fall.
    if (!carryinWeaponsPreviously || !playerWeaponsManagerLocated) return;
    if (!weaponsManager->drawWeaponWhenResurrect || !weaponsManager->checkIfWeaponsAvailable()) return;

    // The weapons mode outlives a death with the gun put away, and switching on a mode already on draws nothing.
    const bool modeWasOn = weaponsManager->weaponsModeActive;
    weaponsManager->setWeaponsModeActive(true);
    if (modeWasOn && !weaponsManager->isUsingWeapons()) weaponsManager->checkIfDrawSingleOrDualWeapon();
    carryinWeaponsPreviously = false;
}

}
