/*
 * Steers the animator's look-at so that the head and body follow a registered target, or else the
 * camera. Each animation pass reads the character's axes, turns the pivot of the mirrored look,
 * and checks whether looking is allowed. It then tries the current target, the camera's point and
 * the mirrored point in that order, and eases the direction and weights towards the result. The
 * nearest target is picked at the end of the look, so a new choice is followed from the next pass.
 * When nothing is left to look at, tracking pauses itself.
 */
#include "character/ik/headTrack.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrackTarget.h"
#include "character/ik/limbGoals.h"

namespace Torvane {

namespace {

/// Walking backwards turns the head over the shoulder while the camera is within so many degrees of straight behind.
constexpr float lookBehindAngle = 30;
constexpr float backwardInput = -0.5f;

// The upper bound limits both sides: with a range of -90 to 60, an angle of -70 passes the first
// test but fails the second, because its size is 70.
bool isWithin(float angle, Vec2 range)
{
    return angle >= range.x && Math::abs(angle) <= range.y;
}

}

void headTrack::onStart()
{
    searchHead();
    // Measured once, so the look starts at a fixed height along the body's up and does not bob
    // with the animated head.
    if (head) headHeight = Vec3::distance(transform()->position(), head->position());

    originalCameraBodyWeight = cameraBodyWeight;
    cameraBodyWeightTarget = cameraBodyWeight;
    originalLookInOppositeDirectionOutOfRangeValue = lookInOppositeDirectionOutOfRange;

    if (useHeadTrackTarget && headTrackTargeTransform) {
        originalHeadTrackTargetTransformPosition = headTrackTargeTransform->localPosition();
        headTrackTargetParent = headTrackTargeTransform->parent();
    }
    // Code that needs the camera tests this pivot for null before it uses playerCameraManager, so
    // a character without a camera can still look at targets.
    if (playerCameraManager) cameraPivotTransform = playerCameraManager->getPivotCameraTransform();
}

void headTrack::searchHead()
{
    head = animator->boneTransform(HumanBone::head);
}

// ---- The animation pass ----

void headTrack::updateOnAnimatorIKState()
{
    if (!headTrackEnabled) return;

    transformForward = transform()->forward();
    transformUp = transform()->up();
    transformPosition = transform()->position();

    // Goes before the pause check so that the mirrored side stays current during a pause, and
    // before the look, which may read the mirrored point.
    if (lookInOppositeDirectionOutOfRange && !fullBodyAwarenessActive) turnMirrorPivot();

    playerCanLookState = playerCanLook();
    if (playerControllerManager->firstPersonActive || !playerCanLookState || headTrackPaused ||
        externalHeadTrackPauseActive) {
        fadeOut();
        return;
    }

    updateHeadTrack();

    const bool lookHasDiedAway = currentDirectionToLook == Vec3::zero || IKDirection == Vec3::zero;
    // IKDirection heads for zero when nothing is found, so the pause waits until the look has died
    // away. Outside full body awareness, a new target in checkHeadTrackTarget ends it.
    if (lookTargetList.empty() && !lookInCameraDirection && lookHasDiedAway) headTrackPaused = true;
}

bool headTrack::playerCanLook()
{
    const playerController& character = *playerControllerManager;
    if (!character.headTrackCanBeUsed || character.driving) return false;

    playerIsAiming = character.isPlayerAiming();
    isCheckToKeepWeaponAfterAimingWeaponFromShooting = character.checkToKeepWeaponAfterAimingWeaponFromShooting;
    const bool keepsWeaponAfterShooting = isCheckToKeepWeaponAfterAimingWeaponFromShooting;
    const bool headIsFree = IKManager->currentHeadWeight == 0;

    if (!playerIsAiming) {
        if (character.zeroGravityModeOn) return false;
        if (headIsFree) return true;
    }
    // Reached while aiming, or when IKManager gives the head some weight. If either condition here
    // fails, looking needs one of the exceptions below.
    if (!character.hasToLookInCameraDirectionOnFreeFire() && !keepsWeaponAfterShooting) return true;
    if (playerIsAiming && ((headIsFree && keepsWeaponAfterShooting) || headTrackActiveWhileAiming)) return true;
    return fullBodyAwarenessActive && character.isPlayerUsingWeapons();
}

void headTrack::fadeOut()
{
    // The weights ease down in either case, but without useSmoothHeadTrackDisable nothing is sent
    // to the animator from here, so the look is cut.
    lerpWeights(0, 0);
    if (!useSmoothHeadTrackDisable) return;

    updateHeadTrack();
    if (currentHeadWeight == 0 && currentBodyWeight == 0) useSmoothHeadTrackDisable = false;
}

void headTrack::updateHeadTrack()
{
    // Written before getLookPosition moves the weights, so a change made there shows in the next
    // pass.
    animator->setLookAtWeight(currentHeadWeight, currentBodyWeight);
    currentPositionToLook = getLookPosition();
    animator->setLookAtPosition(currentPositionToLook);
}

Vec3 headTrack::getLookPosition()
{
    headPosition = transformPosition + transformUp * headHeight;
    currentTargetVisible = false;
    positionToLookFound = findTargetToLookAt() || findCameraPointToLookAt();

    temporalDirectionToLook = transformForward;
    IKTargetDirection = lookInCameraDirection ? transformForward : Vec3::zero;

    if (positionToLookFound) {
        temporalDirectionToLook = positionToLook - headPosition;
        IKTargetDirection = temporalDirectionToLook;
        // During a smooth disable with useHeadRangeRotation on, the weights are left alone, or a
        // found target would pull them up again while fadeOut lowers them.
        if (!useHeadRangeRotation || !useSmoothHeadTrackDisable)
            lerpWeights(currentHeadWeightValue, currentBodyWeightValue);
    } else {
        lerpWeights(0, 0);
    }
    getClosestTarget();

    const float fraction = fullBodyAwarenessActive ? 1 : Time::delta() * rotationSpeed;
    // Smooths the offset from the head and not the point in the world, so walking does not make
    // the look lag behind. With a rotationSpeed of 3 and a frame of 0.02 seconds, it covers 0.06
    // of the gap.
    currentDirectionToLook = Vec3::lerp(currentDirectionToLook, temporalDirectionToLook, fraction);
    IKDirection = Vec3::lerp(IKDirection, IKTargetDirection, fraction);
    return headPosition + currentDirectionToLook;
}

bool headTrack::findTargetToLookAt()
{
    currentTargetVisible = currentLookTarget && currentLookTarget->lookTargetVisible(headPosition, obstacleLayer);
    if (!currentTargetVisible) return false;

    positionToLook = currentLookTarget->getLookPositon();
    // The ranges must be in place before isTargetOnHeadRange, which reads them.
    currentRangeAngleX = rangeAngleX;
    currentRangeAngleY = rangeAngleY;
    currentHeadWeightValue = headWeight;
    currentBodyWeightValue = bodyWeight;

    targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition);
    if (targetOnHeadRange) lookingInCameraDirection = false;
    return targetOnHeadRange;
}

bool headTrack::canFollowCamera()
{
    if (!lookInCameraDirection || !head || !cameraPivotTransform || !cameraTargetToLook) return false;
    if (playerControllerManager->lockedCameraActive) return false;

    distanceToHead = Vec3::distance(head->position(), cameraPivotTransform->position());
    return playerCameraManager->isCurrentCameraStateHeadTrackActive() &&
           distanceToHead < maxDistanceToHeadToLookAtCameraTarget;
}

bool headTrack::findCameraPointToLookAt()
{
    if (!canFollowCamera()) return false;

    positionToLook = cameraTargetToLook->position();
    currentRangeAngleX = cameraRangeAngleX;
    currentRangeAngleY = cameraRangeAngleY;
    currentHeadWeightValue = cameraHeadWeight;
    currentBodyWeightValue = cameraBodyWeight;
    // Eased after the copy above, so the new value counts from the next pass, and it moves only
    // while the camera can be followed.
    cameraBodyWeight = Math::lerp(cameraBodyWeight, cameraBodyWeightTarget, cameraBodyWeightSpeed * Time::delta());

    targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition);
    if (!targetOnHeadRange && lookInOppositeDirectionOutOfRange && oppositeCameraTargetToLook) {
        // The mirrored point is accepted without a range test of its own.
        positionToLook = oppositeCameraTargetToLook->position();
        targetOnHeadRange = true;
    }

    if (targetOnHeadRange) lookingInCameraDirection = true;
    return targetOnHeadRange;
}

bool headTrack::isTargetOnHeadRange(Vec3 direction)
{
    temporalHorizontalAngle = Vec3::signedAngle(transformForward, direction, transformUp);
    temporalVerticalAngle = Vec3::signedAngle(transformForward, direction, transform()->right());
    return isWithin(temporalVerticalAngle, currentRangeAngleX) && isWithin(temporalHorizontalAngle, currentRangeAngleY);
}

void headTrack::lerpWeights(float headWeightTarget, float bodyWeightTarget)
{
    const float fraction = weightChangeSpeed * Time::delta();
    currentHeadWeight = easeWeight(currentHeadWeight, headWeightTarget, fraction);
    currentBodyWeight = easeWeight(currentBodyWeight, bodyWeightTarget, fraction);
}

// ---- The mirrored look ----

void headTrack::turnMirrorPivot()
{
    if (!cameraPivotTransform || !oppositeCameraTargetToLookParent) return;

    currentHorizontalAngle = mirrorCameraAngle();
    currentHorizontalAngleABS = Math::abs(currentHorizontalAngle);
    currentParentRotationSpeed = oppositeCameraParentRotationSpeed;

    // Tests the mirrored angle: a camera at 160 gives 20, which is near enough to behind. The yaw
    // then goes to the edge of the camera's range on the kept side. With a dead zone of 10, a
    // mirrored angle of 8 stays 8 and only the speed changes.
    if (lookBehindIfMoving && currentHorizontalAngleABS < lookBehindAngle &&
        playerControllerManager->verticalInput < backwardInput) {
        currentParentRotationSpeed = lookBehindRotationSpeed;
        if (!useDeadZone || currentHorizontalAngleABS > deadZoneLookBehind)
            currentHorizontalAngle = lookingAtRight ? cameraRangeAngleY.y : cameraRangeAngleY.x;
    }

    Transform& pivot = *oppositeCameraTargetToLookParent;
    currentOppositeCameraParentRotation = {cameraPivotTransform->localEulerAngles().x, currentHorizontalAngle, 0};
    pivot.setLocalRotation(Quat::lerp(pivot.localRotation(), Quat::euler(currentOppositeCameraParentRotation),
                                      Time::delta() * currentParentRotationSpeed));
}

/// The camera's yaw against the body, reflected from behind to the front. It also keeps track of the side.
float headTrack::mirrorCameraAngle()
{
    const float angle = Vec3::signedAngle(transformForward, playerCameraManager->transform()->forward(), transformUp);

    // With an extra range of 20, the side changes only while the camera is less than 160 degrees
    // off the front. Nearer to straight behind it is kept, so the look over the shoulder does not
    // switch sides.
    if (angle != 0 && Math::abs(angle) < 180 - lookInOppositeDirectionExtraRange) {
        checkToLookAtRight = angle > 0;
        checkToLookAtLeft = !checkToLookAtRight;
    }
    lookingAtRight = checkToLookAtRight;

    const bool cameraOnRight = angle > 0 || (angle == 0 && !checkToLookAtRight);
    // A camera at 150 gives 30 and one at -150 gives -30, so the head faces forward on the
    // camera's side.
    return (cameraOnRight ? 180 : -180) - angle;
}

// ---- Targets ----

void headTrack::getClosestTarget()
{
    if (fullBodyAwarenessActive) lookTargetLocated = false;
    if (!lookTargetLocated) {
        currentLookTarget = nullptr;
        return;
    }
    if (lookTargetList.empty()) return;

    if (useTimeToChangeTarget) {
        if (Time::now() <= lastTimeTargetChanged + timeToChangeTarget) return;
        lastTimeTargetChanged = Time::now();
    }

    lookTargetList.removeIf([](Ref<headTrackTarget> target) { return !target; });
    lookTargetLocated = !lookTargetList.empty();

    // A lone target has no distance limit. With several, those at longDistance or beyond are
    // passed over, and if that leaves none, currentLookTarget stays as it was.
    float nearest = lookTargetList.size() == 1 ? Math::infinity : longDistance;
    for (const Ref<headTrackTarget> target : lookTargetList) {
        const float distance = Vec3::distance(target->getLookPositon(), transformPosition);
        if (distance >= nearest) continue;
        nearest = distance;
        currentLookTarget = target;
    }
}

void headTrack::checkHeadTrackTarget(Ref<headTrackTarget> target)
{
    if (useTargetsToIgnoreList && targetsToIgnoreList.contains(target->object())) return;
    // The target is added before full body awareness is tested, so it is remembered even while it
    // may not be looked at.
    if (!lookTargetList.addOnce(target) || fullBodyAwarenessActive) return;

    headTrackPaused = false;
    lookTargetLocated = true;
}

void headTrack::removeHeadTrackTarget(Ref<headTrackTarget> target)
{
    // Only the last removal clears the flag, which makes getClosestTarget drop the current target.
    // With others left, the removed one stays current until the next choice.
    if (lookTargetList.remove(target) && lookTargetList.empty()) lookTargetLocated = false;
}

// ---- Switches ----

void headTrack::setHeadTrackSmoothPauseState(bool state)
{
    externalHeadTrackPauseActive = state;
    useSmoothHeadTrackDisable = state;
}

void headTrack::setFullBodyAwarenessActiveState(bool state)
{
    fullBodyAwarenessActive = state;
    // Targets stay listed during full body awareness, but getClosestTarget clears
    // lookTargetLocated then, so leaving that state has to set it again.
    if (state || lookTargetList.empty()) return;

    headTrackPaused = false;
    lookTargetLocated = true;
}

void headTrack::setOriginalLookInOppositeDirectionOutOfRangeValue()
{
    lookInOppositeDirectionOutOfRange = originalLookInOppositeDirectionOutOfRangeValue;
}

}
