/*
 * Each frame a ray from the camera picks the point the laser should aim at, a second ray from the
 * laser finds where the beam lands, and a third checks that camera and laser meet the same object.
 * If they agree, the beam ends on the surface with its dot; otherwise it runs into the distance
 * and the laser eases back to its rest rotation. The agreement and the beam length found in one
 * frame steer the aiming of the next. When the dot is a screen icon, the laser passes the world
 * point to the on-screen component, which projects it and hides the icon outside the view.
 */
#include "weapons/firearms/attachments/laserAttachment.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// How far the beam reaches when it meets nothing.
constexpr float missLength = 1000;

/// The dot floats this far off the surface, so that it is not hidden in it.
constexpr float dotLift = 0.01f;

}

void laserAttachment::onStart()
{
    // Replaces whatever `rayDistance` was set to, so the rays have no length limit.
    rayDistance = std::numeric_limits<float>::infinity();
}

void laserAttachment::initializeComponents()
{
    // The flag is set before the checks, so this lookup is tried only once. If it finds no camera,
    // `onUpdate` keeps asking the firing component instead.
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (!weaponManager || !weaponManager->playerControllerObject) return;
    const Ref<playerComponentsManager> components =
        weaponManager->playerControllerObject->getComponent<playerComponentsManager>();
    if (!components || !components->getPlayerCamera()) return;
    mainCameraTransform = components->getPlayerCamera()->getCameraTransform();
    mainCameraTransformLocated = mainCameraTransform != nullptr;
}

void laserAttachment::setLaserEnabledState(bool state)
{
    laserEnabled = state;
    initializeComponents();
    // `onUpdate` does nothing without `weaponsManager`, so a laser that merely starts with
    // `laserEnabled` set stays idle until this runs or the reference is assigned.
    if (state && !weaponsManager && weaponManager) weaponsManager = weaponManager->weaponsManager;
    if (lRenderer) lRenderer->setEnabled(state);
    transform()->setLocalRotation(Quat::identity);
    if (useLaserDot && !state) showDot(false);
    // Makes the next surface hit set the dot's parent and layer again, even if the view has not
    // changed.
    firstPersonViewFirstCheck = false;
}

void laserAttachment::showDot(bool state)
{
    if (useLaserDotIconOnScreen) {
        if (mainLaserDotOnScreenSystem) mainLaserDotOnScreenSystem->setLasetDotIconActiveState(state);
    } else if (laserDot) {
        laserDot->setActive(state);
    }
    // Records the request even when there is no dot or icon to switch, so callers ask only on a
    // change.
    laserDotActive = state;
}

void laserAttachment::onUpdate()
{
    if (!laserEnabled || !weaponsManager || !weaponManager || !lRenderer) return;
    useForwardDirectionOnLaserAttachments = weaponsManager->isUseForwardDirectionOnLaserAttachmentsActive();
    // A share of the remaining angle, not a fixed angle: at 60 frames per second, 20 / 60 turns a
    // third of what is left each frame.
    const float turn = Time::delta() * laserRotationSpeed;

    // The frame that finds the camera does not aim yet; aiming starts on the next one.
    if (!mainCameraTransformLocated) {
        mainCameraTransform = weaponManager->getMainCameraTransform();
        mainCameraTransformLocated = mainCameraTransform != nullptr;
    } else {
        aimAtCameraTarget(turn);
    }

    const Ref<Transform> laserTransform = transform();
    lRenderer->setPositionCount(2);
    lRenderer->setPosition(0, laserTransform->position());
    currentForwardDirection = useForwardDirectionOnLaserAttachments || hitPointCameraDirection.lengthSquared() == 0
                                  ? laserTransform->forward()
                                  : hitPointCameraDirection;
    castBeam();

    RaycastHit checkHit;
    objectDetectedByLaser =
        Physics::raycast(laserTransform->position(), hitPointCameraDirection, checkHit, rayDistance, layer)
            ? checkHit.collider->object()
            : Ref<SceneObject>();

    // Two misses also count as the same object, since both are null, so the laser keeps following
    // the camera when it points at open sky.
    sameObjectFound = objectDetectedByCamera == objectDetectedByLaser;
    if (!sameObjectFound) {
        // Overrides the hit `castBeam` has just found, which sends the drawing below to the long
        // beam and hides the dot.
        hittingSurface = false;
        targetRotation = Quat::identity;
        laserTransform->setLocalRotation(Quat::slerp(laserTransform->localRotation(), Quat::identity, turn));
    }

    if (hittingSurface)
        drawBeamToSurface();
    else
        drawBeamIntoTheDistance();
}

void laserAttachment::aimAtCameraTarget(float turn)
{
    const Ref<Transform> laserTransform = transform();
    laserCanBeUsed = !weaponManager->weaponIsMoving() &&
                     (weaponManager->aimingInThirdPerson || weaponManager->carryingWeaponInFirstPerson) &&
                     !weaponsManager->editingWeaponAttachments &&
                     (!weaponManager->isWeaponOnRecoil() || alwaysLookInCameraDirection) &&
                     !(IkWeaponManager && (IkWeaponManager->surfaceDetected || IkWeaponManager->weaponInRunPosition ||
                                           IkWeaponManager->meleeAtacking));
    currentTransformPosition = laserTransform->position();
    currentCameraPosition = mainCameraTransform->position();

    if (!laserCanBeUsed) {
        if (sameObjectFound) {
            targetRotation = Quat::identity;
            laserTransform->setLocalRotation(Quat::slerp(laserTransform->localRotation(), Quat::identity, turn));
        }
        // With no camera object, a laser ray that does meet something counts as a mismatch in
        // `onUpdate`.
        objectDetectedByCamera = nullptr;
        // The last aimed direction is kept while aiming is suspended; only one that was never set
        // is filled in.
        if (hitPointCameraDirection.lengthSquared() == 0) hitPointCameraDirection = laserTransform->forward();
        return;
    }

    const Vec3 cameraForward = mainCameraTransform->forward();
    RaycastHit cameraHit;
    if (Physics::raycast(currentCameraPosition, cameraForward, cameraHit, rayDistance, layer)) {
        // Measured from the laser, not the camera, because the two sit apart. With the laser 0.5
        // to the side of the camera and a hit 10 ahead, the beam must turn in by about 3 degrees
        // to reach the same point.
        direction = (cameraHit.point - currentTransformPosition).normalized();
        targetRotation = Quat::lookRotation(direction);
        objectDetectedByCamera = cameraHit.collider->object();
        hitPointCameraDirection = IkWeaponManager && IkWeaponManager->surfaceDetected
                                      ? (cameraHit.point - currentCameraPosition).normalized()
                                      : direction;
        currentHitNormal = cameraHit.normal;
    } else {
        targetRotation = Quat::lookRotation(cameraForward);
        objectDetectedByCamera = nullptr;
        // Towards where the camera would meet a surface as far away as the beam last reached.
        const float reach = laserDistance > 0 ? laserDistance : missLength;
        const Vec3 aimed = currentCameraPosition + cameraForward * reach;
        const Vec3 toAim = aimed - currentTransformPosition;
        // Guards the case where the aimed point coincides with the laser, which leaves no
        // direction to normalise.
        direction = toAim.lengthSquared() > 0 ? toAim.normalized() : cameraForward;
        hitPointCameraDirection = direction;
    }
    // `sameObjectFound` still holds the previous frame's result here, as `onUpdate` compares the
    // objects after this call.
    if (sameObjectFound) laserTransform->setRotation(Quat::slerp(laserTransform->rotation(), targetRotation, turn));
}

void laserAttachment::castBeam()
{
    if (!Physics::raycast(transform()->position(), currentForwardDirection, hit, rayDistance, layer)) {
        hittingSurface = false;
        return;
    }
    hittingSurface = true;
    hitPointPosition = hit.point;
    if (hitPointOffset != Vec3::zero && offsetReference) {
        const Vec3 up = offsetReference->up();
        // Each offset axis is scaled by the same axis of the up vector: with up (0, 1, 0), an
        // offset of (0.1, 0.2, 0.3) adds only 0.2 in y. It moves the beam's end, while the dot
        // stays at `hit.point`.
        hitPointPosition += Vec3(up.x * hitPointOffset.x, up.y * hitPointOffset.y, up.z * hitPointOffset.z);
    }
    const Ref<SceneObject> touched = hit.collider->object();
    // A miss does not clear `lastObjectDetected`, so leaving an object and returning to it raises
    // no new event unless another was touched in between.
    if (touched != lastObjectDetected) {
        lastObjectDetected = touched;
        if (sendMessageOnContact && contantFunctions.hasListeners()) contantFunctions();
    }
    currentHitNormal = hit.normal;
}

void laserAttachment::drawBeamToSurface()
{
    const Ref<Transform> laserTransform = transform();
    lRenderer->setPosition(1, hitPointPosition);
    // Kept for the next frame: if the camera's ray then misses, `aimAtCameraTarget` aims at a
    // point this far along the view.
    laserDistance = Vec3::distance(laserTransform->position(), hitPointPosition);
    if (!useLaserDot) return;
    if (!laserDotActive) showDot(true);
    if (laserDot) {
        laserDot->transform()->setPose(hit.point + currentHitNormal * dotLift,
                                       Quat::lookRotation(currentHitNormal, laserTransform->up()));
        const bool firstPerson = weaponManager->carryingWeaponInFirstPerson;
        // Parent and layer change only when the view switches or after the laser was switched,
        // while the pose above is set every frame.
        if (firstPerson != firstPersonActive || !firstPersonViewFirstCheck) {
            firstPersonActive = firstPerson;
            const Ref<Transform> parent =
                firstPerson ? laserTransform->parent() : weaponsManager->getTemporalParentForWeapons();
            laserDot->transform()->setParent(parent);
            weaponsManager->setWeaponPartLayerFromCameraView(laserDot, firstPerson);
            firstPersonViewFirstCheck = true;
        }
    }
    if (useLaserDotIconOnScreen && mainLaserDotOnScreenSystem)
        mainLaserDotOnScreenSystem->updateLaserDotPosition(hit.point);
}

void laserAttachment::drawBeamIntoTheDistance()
{
    const Ref<Transform> laserTransform = transform();
    laserDistance = missLength;
    // While aiming, the far end lies on the camera's line, so the beam converges on the centre of
    // the view; otherwise it simply follows the laser's own forward.
    if (laserCanBeUsed && mainCameraTransform)
        lRenderer->setPosition(1, mainCameraTransform->position() + mainCameraTransform->forward() * missLength);
    else
        lRenderer->setPosition(1, laserTransform->position() + laserTransform->forward() * missLength);
    if (laserDotActive) showDot(false);
}

// ---- The dot on the screen ----

void laserDotOnScreenSystem::setLasetDotIconActiveState(bool state)
{
    // While disabled, requests to hide are ignored as well as requests to show.
    if (!laserDotEnabled) return;
    laserDotActive = state;
    if (state && mainPlayerCamera) {
        // The canvas values are read only when the icon is switched on, so a canvas resized
        // meanwhile is picked up at the next switch.
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
    if (laserDotIcon) laserDotIcon->setActive(laserDotActive);
}

void laserDotOnScreenSystem::updateLaserDotPosition(Vec3 position)
{
    currentIconPosition = position;
    const Vec2 screen = Screen::size();
    screenWidth = screen.x;
    screenHeight = screen.y;
    if (!mainCamera) return;

    if (usingScreenSpaceCamera) {
        screenPoint = mainCamera->worldToViewportPoint(position);
        // The depth test is needed because a point behind the camera can still project inside the
        // 0 to 1 range.
        targetOnScreen =
            screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1 && screenPoint.z > 0;
    } else {
        screenPoint = mainCamera->worldToScreenPoint(position);
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth && screenPoint.y > 0 &&
                         screenPoint.y < screenHeight;
    }

    if (!targetOnScreen) {
        // Hides only the icon and leaves `laserDotActive` set, so it reappears once the point is
        // back in view.
        if (laserDotActive && laserDotIcon) laserDotIcon->setActive(false);
        return;
    }
    if (laserDotIconRectTransform) {
        if (usingScreenSpaceCamera) {
            // Turns the 0 to 1 viewport range into an offset from the canvas centre: on a 1920 by
            // 1080 canvas, (0.75, 0.5) becomes (1440 - 960, 540 - 540) = (480, 0).
            iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x, screenPoint.y * mainCanvasSizeDelta.y) -
                             halfMainCanvasSizeDelta;
            laserDotIconRectTransform->setAnchoredPosition(iconPosition2d);
        } else {
            laserDotIconRectTransform->setPosition(Vec3(screenPoint.x, screenPoint.y, 0));
        }
    }
    if (laserDotActive && laserDotIcon) laserDotIcon->setActive(true);
}

}
