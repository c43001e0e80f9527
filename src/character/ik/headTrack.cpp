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

bool isWithin(float angle, Vec2 range)
{
    return angle >= range.x && Math::abs(angle) <= range.y;
}

}

void headTrack::onStart()
{
    searchHead();
    if (head) headHeight = Vec3::distance(transform()->position(), head->position());

    originalCameraBodyWeight = cameraBodyWeight;
    cameraBodyWeightTarget = cameraBodyWeight;
    originalLookInOppositeDirectionOutOfRangeValue = lookInOppositeDirectionOutOfRange;

    if (useHeadTrackTarget && headTrackTargeTransform) {
        originalHeadTrackTargetTransformPosition = headTrackTargeTransform->localPosition();
        headTrackTargetParent = headTrackTargeTransform->parent();
    }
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

    if (lookInOppositeDirectionOutOfRange && !fullBodyAwarenessActive) turnMirrorPivot();

    playerCanLookState = playerCanLook();
    if (playerControllerManager->firstPersonActive || !playerCanLookState || headTrackPaused ||
        externalHeadTrackPauseActive) {
        fadeOut();
        return;
    }

    updateHeadTrack();

    const bool lookHasDiedAway = currentDirectionToLook == Vec3::zero || IKDirection == Vec3::zero;
    if (lookTargetList.empty() && !lookInCameraDirection && lookHasDiedAway) headTrackPaused = true;
}

bool headTrack::playerCanLook() const
{
    const playerController& character = *playerControllerManager;
    if (!character.headTrackCanBeUsed || character.driving) return false;

    const bool playerIsAiming = character.isPlayerAiming();
    const bool keepsWeaponAfterShooting = character.checkToKeepWeaponAfterAimingWeaponFromShooting;
    const bool headIsFree = IKManager->currentHeadWeight == 0;

    if (!playerIsAiming) {
        if (character.zeroGravityModeOn) return false;
        if (headIsFree) return true;
    }
    if (!character.hasToLookInCameraDirectionOnFreeFire() && !keepsWeaponAfterShooting) return true;
    if (playerIsAiming && ((headIsFree && keepsWeaponAfterShooting) || headTrackActiveWhileAiming)) return true;
    return fullBodyAwarenessActive && character.isPlayerUsingWeapons();
}

void headTrack::fadeOut()
{
    lerpWeights(0, 0);
    if (!useSmoothHeadTrackDisable) return;

    updateHeadTrack();
    if (currentHeadWeight == 0 && currentBodyWeight == 0) useSmoothHeadTrackDisable = false;
}

void headTrack::updateHeadTrack()
{
    animator->setLookAtWeight(currentHeadWeight, currentBodyWeight);
    currentPositionToLook = getLookPosition();
    animator->setLookAtPosition(currentPositionToLook);
}

Vec3 headTrack::getLookPosition()
{
    const Vec3 headPosition = transform()->position() + transform()->up() * headHeight;
    positionToLookFound = findTargetToLookAt(headPosition) || findCameraPointToLookAt(headPosition);

    Vec3 temporalDirectionToLook = transform()->forward();
    Vec3 IKTargetDirection = lookInCameraDirection ? temporalDirectionToLook : Vec3::zero;

    if (positionToLookFound) {
        temporalDirectionToLook = positionToLook - headPosition;
        IKTargetDirection = temporalDirectionToLook;
        if (!useHeadRangeRotation || !useSmoothHeadTrackDisable)
            lerpWeights(currentHeadWeightValue, currentBodyWeightValue);
    } else {
        lerpWeights(0, 0);
    }
    getClosestTarget();

    const float fraction = fullBodyAwarenessActive ? 1 : Time::delta() * rotationSpeed;
    currentDirectionToLook = Vec3::lerp(currentDirectionToLook, temporalDirectionToLook, fraction);
    IKDirection = Vec3::lerp(IKDirection, IKTargetDirection, fraction);
    return headPosition + currentDirectionToLook;
}

bool headTrack::findTargetToLookAt(Vec3 headPosition)
{
    currentTargetVisible = currentLookTarget && currentLookTarget->lookTargetVisible(headPosition, obstacleLayer);
    if (!currentTargetVisible) return false;

    positionToLook = currentLookTarget->getLookPositon();
    currentHeadWeightValue = headWeight;
    currentBodyWeightValue = bodyWeight;

    targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition, rangeAngleX, rangeAngleY);
    if (targetOnHeadRange) lookingInCameraDirection = false;
    return targetOnHeadRange;
}

bool headTrack::canFollowCamera() const
{
    if (!lookInCameraDirection || !head || !cameraPivotTransform || !cameraTargetToLook) return false;
    if (playerControllerManager->lockedCameraActive) return false;

    const float distanceToHead = Vec3::distance(head->position(), cameraPivotTransform->position());
    return playerCameraManager->isCurrentCameraStateHeadTrackActive() &&
           distanceToHead < maxDistanceToHeadToLookAtCameraTarget;
}

bool headTrack::findCameraPointToLookAt(Vec3 headPosition)
{
    if (!canFollowCamera()) return false;

    positionToLook = cameraTargetToLook->position();
    currentHeadWeightValue = cameraHeadWeight;
    currentBodyWeightValue = cameraBodyWeight;
    cameraBodyWeight = Math::lerp(cameraBodyWeight, cameraBodyWeightTarget, cameraBodyWeightSpeed * Time::delta());

    targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition, cameraRangeAngleX, cameraRangeAngleY);
    if (!targetOnHeadRange && lookInOppositeDirectionOutOfRange && oppositeCameraTargetToLook) {
        positionToLook = oppositeCameraTargetToLook->position();
        targetOnHeadRange = true;
    }

    if (targetOnHeadRange) lookingInCameraDirection = true;
    return targetOnHeadRange;
}

bool headTrack::isTargetOnHeadRange(Vec3 direction, Vec2 verticalRange, Vec2 horizontalRange) const
{
    const Transform& body = *transform();
    const float temporalVerticalAngle = Vec3::signedAngle(body.forward(), direction, body.right());
    const float temporalHorizontalAngle = Vec3::signedAngle(body.forward(), direction, body.up());
    return isWithin(temporalVerticalAngle, verticalRange) && isWithin(temporalHorizontalAngle, horizontalRange);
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

    float currentHorizontalAngle = mirrorCameraAngle();
    float currentParentRotationSpeed = oppositeCameraParentRotationSpeed;

    const float currentHorizontalAngleABS = Math::abs(currentHorizontalAngle);
    if (lookBehindIfMoving && currentHorizontalAngleABS < lookBehindAngle &&
        playerControllerManager->verticalInput < backwardInput) {
        currentParentRotationSpeed = lookBehindRotationSpeed;
        if (!useDeadZone || currentHorizontalAngleABS > deadZoneLookBehind)
            currentHorizontalAngle = lookingAtRight ? cameraRangeAngleY.y : cameraRangeAngleY.x;
    }

    Transform& pivot = *oppositeCameraTargetToLookParent;
    const Quat mirrored = Quat::euler(cameraPivotTransform->localEulerAngles().x, currentHorizontalAngle, 0);
    pivot.setLocalRotation(Quat::lerp(pivot.localRotation(), mirrored, Time::delta() * currentParentRotationSpeed));
}

/// The camera's yaw against the body, reflected from behind to the front. It also keeps track of the side.
float headTrack::mirrorCameraAngle()
{
    const float angle =
        Vec3::signedAngle(transform()->forward(), playerCameraManager->transform()->forward(), transform()->up());

    if (angle != 0 && Math::abs(angle) < 180 - lookInOppositeDirectionExtraRange) checkToLookAtRight = angle > 0;
    lookingAtRight = checkToLookAtRight;

    const bool cameraOnRight = angle > 0 || (angle == 0 && !checkToLookAtRight);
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

    float nearest = lookTargetList.size() == 1 ? Math::infinity : longDistance;
    for (const Ref<headTrackTarget> target : lookTargetList) {
        const float distance = Vec3::distance(target->getLookPositon(), transform()->position());
        if (distance >= nearest) continue;
        nearest = distance;
        currentLookTarget = target;
    }
}

void headTrack::checkHeadTrackTarget(Ref<headTrackTarget> target)
{
    if (useTargetsToIgnoreList && targetsToIgnoreList.contains(target->object())) return;
    if (!lookTargetList.addOnce(target) || fullBodyAwarenessActive) return;

    headTrackPaused = false;
    lookTargetLocated = true;
}

void headTrack::removeHeadTrackTarget(Ref<headTrackTarget> target)
{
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
    if (state || lookTargetList.empty()) return;

    headTrackPaused = false;
    lookTargetLocated = true;
}

void headTrack::setOriginalLookInOppositeDirectionOutOfRangeValue()
{
    lookInOppositeDirectionOutOfRange = originalLookInOppositeDirectionOutOfRangeValue;
}

}
