/*
 * Rests each listed hand on a surface that its rays hit, and brings it back to a rest pose when
 * there is none or the character is busy. The physics step copies the character's state, averages
 * the ray hits into a goal and eases the hand's current pose and weight towards it. The animation
 * pass then limits that pose and gives it to the animator. Both passes work on the same hand
 * records, and onStart must run first to fetch the bones and the number of hands.
 */
#include "character/ik/handsOnSurfaceIKSystem.h"

#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/limbGoals.h"

namespace Torvane {

namespace {

constexpr float minIKValue = 0.001f;  ///< At this weight a hand is left to the animation.
constexpr float restingWeight = 0.01f;  ///< Below this a hand's pose jumps to its rest.
constexpr float elbowDrop = 0.1f;

}

void handsOnSurfaceIKSystem::onStart()
{
    originalWeightLerpSpeed = weightLerpSpeed;
    rightHandTransform = animator->boneTransform(HumanBone::rightHand);
    leftHandTransform = animator->boneTransform(HumanBone::leftHand);
    handsToSurfaceInfoListCount = handsToSurfaceInfoList.size();
}

void handsOnSurfaceIKSystem::onPhysicsStep()
{
    if (!adjustHandsToSurfacesEnabled) return;

    const playerController& character = *playerControllerManager;
    isThirdPersonView = !character.firstPersonActive;
    usingHands = IKManager->usingHands;
    onGround = character.playerOnGround;
    movingOnPlatformActive = character.movingOnPlatformActive;
    isBusy = playerIsBusy();
    crouching = character.crouching;
    dead = character.isDead;
    // Needs the fresh onGround and crouching copies above, and must come before the hands are
    // updated, since mayTouchSurfaces reads the times it notes.
    noteLandingAndStanding();

    const bool dropsHands = isBusy && !smoothBusyDisableActive;
    for (int index = 0; index < handsToSurfaceInfoListCount; ++index) {
        handsToSurfaceInfo& hand = *handsToSurfaceInfoList[index];
        if (dropsHands) {
            hand.surfaceFound = false;
            // snapToRest leaves currentHandWeight alone, so it is cleared here; otherwise the hand
            // would resume with its old weight.
            hand.currentHandWeight = 0;
            snapToRest(hand);
        } else {
            updateHand(hand);
        }
    }
}

bool handsOnSurfaceIKSystem::playerIsBusy() const
{
    const playerController& character = *playerControllerManager;
    return usingHands || adjustHandsPaused || !isThirdPersonView || character.isPlayerOnFFOrZeroGravityModeOn() ||
           character.usingCloseCombatActive || character.usingJetpack || character.flyModeActive ||
           character.swimModeActive;
}

// Compares this step with the last to catch a landing or a standing up. groundChecked starts
// false, so a character that begins on the ground counts as having just landed.
void handsOnSurfaceIKSystem::noteLandingAndStanding()
{
    if (onGround && !groundChecked) lastTimeOnGround = Time::now();
    groundChecked = onGround;

    if (!crouching && crouchingChecked) lastTimeCrouch = Time::now();
    crouchingChecked = crouching;
}

// With a wait of 1.5 seconds, a landing noted at 10 allows surfaces from 11.5. Losing any
// condition also releases a hand that already rests on something.
bool handsOnSurfaceIKSystem::mayTouchSurfaces() const
{
    const bool settled = onGround && Time::now() >= lastTimeOnGround + waitTimeAfterGroundToCheckSurface;
    const bool upright = !crouching && Time::now() >= lastTimeCrouch + waitTimeAfterCrouchToCheckSurface;
    return settled && upright && !handsCheckPausedWithDelayActive && !movingOnPlatformActive && !dead;
}

void handsOnSurfaceIKSystem::updateHand(handsToSurfaceInfo& hand)
{
    castRays(hand);

    // Overrules the rays, so the hand heads for rest and its weight eases down. The switch clears
    // itself once both weights are exactly 0; if the character is still busy, the next step drops
    // the hands outright.
    if (smoothBusyDisableActive) {
        hand.surfaceFound = false;
        if (currentWeightInBothHandsEqualTo(0)) smoothBusyDisableActive = false;
    }

    if (hand.surfaceFound) aimAtSurface(hand);
    // Tested after aimAtSurface, which withdraws surfaceFound when the hand would be too close to
    // the shoulder.
    if (!hand.surfaceFound || !mayTouchSurfaces()) aimAtRest(hand);

    moveHand(hand);
    // The next reach then starts from the rest pose, not from where the last one ended.
    // currentHandWeight is kept, so a hand just beginning to rise loses no progress.
    if (hand.currentHandWeight < restingWeight) snapToRest(hand);
}

void handsOnSurfaceIKSystem::castRays(handsToSurfaceInfo& hand) const
{
    hand.numberOfSurfacesFound = 0;
    hand.multipleRaycastDirection = Vec3::zero;
    hand.multipleRaycastHitNormal = Vec3::zero;
    hand.multipleRaycastHitPoint = Vec3::zero;

    for (const auto& ray : hand.raycastTransformList) {
        if (!ray->raycastEnabled) continue;

        const Vec3 rayDirection = ray->raycastTransform->forward();
        RaycastHit hit;
        if (!Physics::raycast(ray->raycastTransform->position(), rayDirection, hit, ray->rayCastDistance,
                              layerToAdjustHandsToSurfaces, Triggers::ignore))
            continue;

        ray->hitPoint = hit.point;
        ray->hitNormal = hit.normal;
        hand.multipleRaycastDirection += rayDirection;
        hand.multipleRaycastHitNormal += hit.normal;
        hand.multipleRaycastHitPoint += hit.point;
        ++hand.numberOfSurfacesFound;
    }
    hand.surfaceFound = hand.numberOfSurfacesFound > 0;
}

void handsOnSurfaceIKSystem::aimAtSurface(handsToSurfaceInfo& hand) const
{
    // Called only with surfaceFound set, so the count is at least 1.
    const float count = hand.numberOfSurfacesFound;
    const Vec3 point = hand.multipleRaycastHitPoint / count;
    const Vec3 normal = hand.multipleRaycastHitNormal / count;
    const Vec3 direction = hand.multipleRaycastDirection / count;
    const Vec3 shoulder = hand.raycastTransform->position();
    const Vec3 up = playerTransform->up();

    // The mean direction is not normalised again, so rays that spread shorten the offset: two at
    // right angles give a length of about 0.71, and an offset of -0.1 moves the hand back by about
    // 0.07.
    hand.handPosition = point + direction * hand.handSurfaceOffset;
    // The right-hand factor applies first: the hand turns along the rays, then tilts by the turn
    // that takes the character's up onto the surface normal. On a level table top there is no
    // tilt.
    hand.handRotation = Quat::fromTo(up, normal) * Quat::lookRotation(direction);
    hand.elbowPosition = (point + shoulder) / 2 - up * elbowDrop;
    hand.handWeight = 1;

    if (!hand.useMinDistance) return;
    hand.currentDistance = Vec3::distance(shoulder, hand.handPosition);
    if (hand.currentDistance < hand.minDistance) hand.surfaceFound = false;
}

void handsOnSurfaceIKSystem::aimAtRest(handsToSurfaceInfo& hand) const
{
    hand.handPosition = hand.noSurfaceHandPosition->position();
    hand.handRotation = Quat::lookRotation(playerTransform->forward());
    hand.elbowPosition = hand.noSurfaceElbowPosition->position();
    hand.handWeight = 0;
}

void handsOnSurfaceIKSystem::snapToRest(handsToSurfaceInfo& hand) const
{
    aimAtRest(hand);
    hand.currentHandPosition = hand.handPosition;
    hand.currentHandRotation = hand.handRotation;
    hand.currentElbowPosition = hand.elbowPosition;
}

void handsOnSurfaceIKSystem::moveHand(handsToSurfaceInfo& hand)
{
    const float step = Time::delta();
    const bool trailing = hand.surfaceFound && hand.currentHandWeight > minIKWeightToUseWalkSpeed &&
                          playerControllerManager->isPlayerMoving(minMovingInputToUseWalkSpeed);
    movementSpeed = trailing ? hand.walkingMovementSpeed : hand.movementSpeed;
    // Each hand moves this shared speed towards its own choice, so it changes once per hand and
    // not once per step.
    currentMovementSpeed = Math::lerp(currentMovementSpeed, movementSpeed, step * movementSpeedLerpSpeed);

    const float fraction = step * currentMovementSpeed;
    hand.currentHandPosition = Vec3::lerp(hand.currentHandPosition, hand.handPosition, fraction);
    hand.currentElbowPosition = Vec3::lerp(hand.currentElbowPosition, hand.elbowPosition, fraction);
    hand.currentHandRotation = Quat::lerp(hand.currentHandRotation, hand.handRotation, step * hand.rotationSpeed);
    hand.currentHandWeight = easeWeight(hand.currentHandWeight, hand.handWeight, step * weightLerpSpeed);
}

void handsOnSurfaceIKSystem::updateOnAnimatorIKState()
{
    if (!adjustHandsToSurfacesEnabled || (isBusy && !smoothBusyDisableActive)) return;

    for (int index = 0; index < handsToSurfaceInfoListCount; ++index) {
        handsToSurfaceInfo& hand = *handsToSurfaceInfoList[index];
        // Done even for a hand with too little weight to show, because the next physics step eases
        // onward from this position.
        keepWithinReach(hand);
        if (hand.currentHandWeight <= minIKValue) continue;

        setLimbGoal(*animator, hand.IKGoal, hand.currentHandWeight, hand.currentHandPosition, hand.currentHandRotation);
        setLimbHint(*animator, hand.IKHint, hand.currentHandWeight, hand.currentElbowPosition);
    }
}

void handsOnSurfaceIKSystem::keepWithinReach(handsToSurfaceInfo& hand) const
{
    const Vec3 currentPositionCenter = playerTransform->position() + playerTransform->up();
    const Ref<Transform> bone = hand.isRightHand ? rightHandTransform : leftHandTransform;

    for (int axis = 0; axis < 3; ++axis) {
        float& coordinate = hand.currentHandPosition[axis];
        // A NaN would carry on through the later lerps, so the bone's own coordinate replaces it
        // before the clamp.
        if (Math::isNaN(coordinate)) coordinate = bone->position()[axis];
        // Limits each world axis separately: with the centre at x 10 and a maxHandsDistance of 3,
        // x stays between 7 and 13.
        coordinate = Math::clamp(coordinate, currentPositionCenter[axis] - maxHandsDistance,
                                 currentPositionCenter[axis] + maxHandsDistance);
    }
}

bool handsOnSurfaceIKSystem::currentWeightInBothHandsEqualTo(float weightValue) const
{
    int matches = 0;
    for (int index = 0; index < handsToSurfaceInfoListCount; ++index) {
        if (handsToSurfaceInfoList[index]->currentHandWeight == weightValue) ++matches;
    }
    return matches == 2;
}

void handsOnSurfaceIKSystem::enableHandsCheckPausedWithDelayActive(float duration)
{
    restart(delayToResumeStateCoroutine, updateDelayToResumeStateCoroutine(duration));
}

void handsOnSurfaceIKSystem::stopUpdateDelayToResumeStateCoroutine()
{
    stopRoutine(delayToResumeStateCoroutine);
    // The stopped routine never reaches its last line, so without this the hands would stay off
    // surfaces.
    handsCheckPausedWithDelayActive = false;
}

Routine handsOnSurfaceIKSystem::updateDelayToResumeStateCoroutine(float duration)
{
    handsCheckPausedWithDelayActive = true;
    co_await Wait::seconds(duration);
    handsCheckPausedWithDelayActive = false;
}

}
