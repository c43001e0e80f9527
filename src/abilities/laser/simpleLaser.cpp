/*
 * Draws an aiming beam that follows the camera and reacts to what it touches. Each frame makes up
 * to three casts: from the camera to find the aim, from the beam to find its end, and from the
 * beam toward the aim to see whether something stands between. The last comparison decides whether
 * the beam may turn in the next frame and whether its end counts as a surface in this one. The
 * casts share one hit record, so whatever is needed later is copied into other fields before the
 * next cast.
 */
#include "abilities/laser/simpleLaser.h"

#include "core/events/remoteEventSystem.h"
#include "damage/applying/applyDamage.h"
#include "weapons/firearms/attachments/laserAttachment.h"

namespace Torvane {

namespace {

/// How far a beam that meets nothing is drawn.
constexpr float beamReach = 1000;

/// The dot floats this far off the surface, so that it is not hidden in it.
constexpr float dotLift = 0.01f;

}

void simpleLaser::onStart()
{
    rayDistance = Math::infinity;
}

void simpleLaser::setLaserEnabledState(bool state)
{
    laserEnabled = state;
    if (lRenderer) lRenderer->setEnabled(state);
    transform()->setLocalRotation(Quat::identity);
    if (!state && useLaserDot) showDot(false);
    // Lets the next touch hurt at once instead of waiting out the rest of an old interval, as long
    // as the game clock itself is past applyDamageRate.
    lastTimeDamageApplied = 0;
}

void simpleLaser::showDot(bool state)
{
    if (useLaserDotIconOnScreen) {
        if (mainLaserDotOnScreenSystem) mainLaserDotOnScreenSystem->setLasetDotIconActiveState(state);
    } else if (laserDot) {
        laserDot->setActive(state);
    }
    // Recorded whichever kind of dot is in use, so drawBeamEnd calls this only when the dot has to
    // change.
    laserDotActive = state;
}

bool simpleLaser::ignored(Ref<SceneObject> target) const
{
    return useObjectsToIgnoreList && objectsToIgnoreList.contains(target);
}

// ---- Each frame ----

void simpleLaser::onUpdate()
{
    if (!laserEnabled || !lRenderer || !mainCameraTransform) return;

    animateLaser();
    currentLaserPosition = transform()->position();
    currentCameraPosition = mainCameraTransform->position();

    // Still reads sameObjectFound from the frame before, since the comparison is made further
    // down. The turn therefore reacts one frame late.
    aimAtCamera();
    lRenderer->setPositionCount(2);
    lRenderer->setPosition(0, currentLaserPosition);
    castBeam();

    // What the aim meets, seen from the beam: the beam follows the aim only while both agree.
    objectDetectedByLaser = Physics::raycast(currentLaserPosition, hitPointCameraDirection, hit, rayDistance, layer)
                                ? hit.collider->object()
                                : nullptr;
    // Two misses are equal as well, so a beam aimed at the open sky goes on following the camera.
    sameObjectFound = objectDetectedByCamera == objectDetectedByLaser;
    // Remote events go out once per change, not in each frame. A miss is stored too, so looking
    // away into nothing and back at the same object sends them again.
    if (objectDetectedByLaser != lastSurfaceDetected) {
        lastSurfaceDetected = objectDetectedByLaser;
        sendRemoteEvents();
    }
    if (!sameObjectFound) {
        // Undoes the surface that castBeam may have found, so drawBeamEnd draws the long beam and
        // hides the dot.
        hittingSurface = false;
        targetRotation = Quat::identity;
        turnTowardRest();
    }
    drawBeamEnd();
}

void simpleLaser::turnTowardRest()
{
    // Covers a share of what is left of the turn, so the beam slows down as it nears rest. At 60
    // frames per second and the default speed of 20 the share is 20 / 60, a third in each frame.
    transform()->setLocalRotation(
        Quat::slerp(transform()->localRotation(), Quat::identity, Time::delta() * laserRotationSpeed));
}

void simpleLaser::aimAtCamera()
{
    const Vec3 cameraForward = mainCameraTransform->forward();
    if (!laserCanBeUsed) {
        if (sameObjectFound) {
            targetRotation = Quat::identity;
            turnTowardRest();
        }
        objectDetectedByCamera = nullptr;
        return;
    }

    if (Physics::raycast(currentCameraPosition, cameraForward, hit, rayDistance, layer)) {
        hitPointCameraDirection = (hit.point - currentLaserPosition).normalized();
        targetRotation = Quat::lookRotation(hitPointCameraDirection);
        objectDetectedByCamera = hit.collider->object();
        currentHitNormal = hit.normal;
    } else {
        targetRotation = Quat::lookRotation(cameraForward);
        objectDetectedByCamera = nullptr;
        // The aim becomes a point laserDistance ahead of the camera, which drawBeamEnd sets to
        // 1000 when the beam ends on nothing. The direction is measured from the beam, so it
        // differs slightly from the camera's forward.
        hitPointCameraDirection =
            (currentCameraPosition + cameraForward * laserDistance - currentLaserPosition).normalized();
    }
    if (sameObjectFound)
        transform()->setRotation(
            Quat::slerp(transform()->rotation(), targetRotation, Time::delta() * laserRotationSpeed));
}

void simpleLaser::castBeam()
{
    direction = useForwardDirection ? transform()->forward() : hitPointCameraDirection;
    if (!Physics::raycast(currentLaserPosition, direction, hit, rayDistance, layer)) {
        hittingSurface = false;
        return;
    }

    hittingSurface = true;
    hitPointPosition = hit.point;
    // Shifts the drawn end, the dot and the icon only. Damage uses the hit point itself.
    if (hitPointOffset != Vec3::zero && offsetReference)
        hitPointPosition += Vec3::scale(offsetReference->up(), hitPointOffset);

    const Ref<SceneObject> touched = hit.collider->object();
    // A miss does not clear lastObjectDetected. Going from a wall into nothing and back to the
    // same wall calls contactFunctions once, while wall, door, wall calls it three times.
    if (touched != lastObjectDetected) {
        lastObjectDetected = touched;
        if (sendMessageOnContact && contactFunctions.hasListeners()) contactFunctions();
    }
    currentHitNormal = hit.normal;
    if (applyDamageActive && Time::now() > lastTimeDamageApplied + applyDamageRate) hurt(hit);
}

void simpleLaser::hurt(const RaycastHit& beamHit)
{
    const Ref<SceneObject> target = beamHit.transform()->object();
    // The interval starts before the ignore check, so touching an ignored object uses it up as
    // well. At a rate of 0.5, whatever is touched next waits out the rest of that half second.
    lastTimeDamageApplied = Time::now();
    if (ignored(target)) return;
    applyDamage::checkHealth({
        .projectile = object(),
        .objectToDamage = target,
        .damageAmount = damageAmount,
        .direction = -transform()->forward(),
        .position = beamHit.point,
        .projectileOwner = object(),
        .damageConstant = true,
        .searchClosestWeakSpot = true,
        .ignoreShield = ignoreShield,
        .ignoreDamageInScreen = false,
        .damageCanBeBlocked = damageCanBeBlocked,
        .canActivateReactionSystemTemporally = false,
        .damageReactionID = -1,
        .damageTypeID = damageTypeID,
    });
}

void simpleLaser::sendRemoteEvents()
{
    if (!useRemoteEventOnObjectsFound || !objectDetectedByLaser || ignored(objectDetectedByLaser)) return;
    const Ref<remoteEventSystem> events = objectDetectedByLaser->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& eventName : remoteEventNameList) events->callRemoteEvent(eventName);
}

void simpleLaser::drawBeamEnd()
{
    if (hittingSurface) {
        lRenderer->setPosition(1, hitPointPosition);
        if (!useLaserDot) return;
        if (!laserDotActive) showDot(true);
        if (laserDot) {
            laserDot->transform()->setPosition(hitPointPosition + currentHitNormal * dotLift);
            laserDot->transform()->setRotation(Quat::lookRotation(currentHitNormal, transform()->up()));
        }
        if (useLaserDotIconOnScreen && mainLaserDotOnScreenSystem)
            mainLaserDotOnScreenSystem->updateLaserDotPosition(hitPointPosition);
        return;
    }

    // Kept for aimAtCamera, which uses it to place the aim when the camera sees nothing.
    laserDistance = beamReach;
    if (laserCanBeUsed)
        lRenderer->setPosition(1, currentCameraPosition + mainCameraTransform->forward() * beamReach);
    else
        lRenderer->setPosition(1, currentLaserPosition + transform()->forward() * beamReach);
    if (laserDotActive) showDot(false);
}

}
