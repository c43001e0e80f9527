// Where the vehicle's weapons aim, the turning base and the weapon cursor.
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {

constexpr float baseResetSpeed = 3;  ///< The base comes back to rest in a third of a second.

bool withinWindow(float angle, float low, float high)
{
    return (angle >= 0 && angle <= low) || (angle >= high && angle <= 360);
}

}

void vehicleWeaponSystem::getCameraInfo(Ref<Transform> cameraTransform, bool useRotationInput)
{
    vehicleCameraTransform = cameraTransform;
    mainCameraTransform = cameraTransform;
    currentCameraUseRotationInput = useRotationInput;
    getWeaponCursorElements();
}

void vehicleWeaponSystem::aimWeapons()
{
    if (!hasBaseRotation) return;

    playerCameraIsLocked = playerCameraManager && !playerCameraManager->isCameraTypeFree();
    if (!playerCameraIsLocked && currentCameraUseRotationInput) {
        currentWeaponDirection = vehicleCameraTransform;
        if (mainCameraTransform) currentMainCameraPosition = mainCameraTransform->position();
        if (usingCameraWithNoInput) {
            if (weaponCursor) weaponCursor->setAnchoredPosition(Vec2::zero);
            usingCameraWithNoInput = false;
        }
    } else {
        usingCameraWithNoInput = true;
        currentWeaponDirection = noInputWeaponDirection;
        if (playerCameraIsLocked) {
            vehicleCameraTransform = playerCameraManager->lockedCameraPosition;
            mainCameraTransform = playerCameraManager->lockedCameraPosition;
            currentCameraUseRotationInput = false;
        }
        if (weaponCursor) {
            if (currentWeapon->fireWeaponForward) {
                currentWeaponDirection = vehicleCameraTransform;
                if (mainCameraTransform) currentMainCameraPosition = mainCameraTransform->position();
                weaponCursor->setAnchoredPosition(Vec2::zero);
            } else if (canRotateWeaponsWithNoCameraInput) {
                const bool paused = actionManager && actionManager->input && actionManager->input->gameCurrentlyPaused;
                if (!paused) moveWeaponCursor();
            }
        }
    }

    if (!weaponLookDirection || !currentWeaponDirection) return;

    weaponLookDirection->setForward(currentWeaponDirection->forward());
    const Vec3 angles = weaponLookDirection->localEulerAngles();
    if (withinWindow(angles.x, minimumX, maximumX)) {
        rotationX = angles.x;
        aimingCorrectly = true;
    } else {
        aimingCorrectly = false;
    }
    if (withinWindow(angles.y, minimumY, maximumY)) rotationY = angles.y;

    baseXTargetRotation = {0, rotationY, 0};
    baseYTargetRotation = {rotationX, 0, 0};
}

void vehicleWeaponSystem::moveWeaponCursor()
{
    axisValues = actionManager ? actionManager->getPlayerMouseAxis() : Vec2::zero;
    horizontalMouse = axisValues.x;
    verticalMouse = axisValues.y;
    weaponCursor->setPosition(weaponCursor->position() + Vec3(weaponCursorMovementSpeed * horizontalMouse,
                                                              weaponCursorMovementSpeed * verticalMouse, 0));

    if (useWeaponCursorScreenLimit) {
        const Vec2 anchored = weaponCursor->anchoredPosition();
        posX = Math::clamp(anchored.x, -weaponCursorHorizontalLimit, weaponCursorHorizontalLimit);
        posY = Math::clamp(anchored.y, -weaponCursorVerticalLimit, weaponCursorVerticalLimit);
        weaponCursor->setAnchoredPosition({posX, posY});
    } else {
        const Vec3 screen = weaponCursor->position();
        newCameraPosition = {Math::clamp(screen.x, currentLockedCameraCursorSize.x,
                                         Math::max(horizontaLimit, currentLockedCameraCursorSize.x)),
                             Math::clamp(screen.y, currentLockedCameraCursorSize.y,
                                         Math::max(verticalLimit, currentLockedCameraCursorSize.y)),
                             0};
        weaponCursor->setPosition(newCameraPosition);
    }

    if (!mainCamera || !currentWeaponDirection) return;

    const Vec3 cursorScreen = weaponCursor->position();
    newRay = mainCamera->screenPointToRay({cursorScreen.x, cursorScreen.y});
    RaycastHit hit;
    if (Physics::raycast(newRay, hit, Math::infinity, weaponCursorRaycastLayer)) {
        const bool onVehicle = hudManager && hudManager->checkIfDetectSurfaceBelongToVehicle(hit.collider);
        if (onVehicle && currentWeapon->useRaycastAllToCheckSurfaceFound) {
            List<RaycastHit> all =
                Physics::raycastAll(newRay.origin, newRay.direction, currentWeapon->maxDistanceToRaycastAll, layer);
            all.sort([](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
            for (const RaycastHit& entry : all) {
                if (hudManager->checkIfDetectSurfaceBelongToVehicle(entry.collider)) continue;
                pointTargetPosition = entry.point;
                currentDetectedSurface = entry.collider->object();
                break;
            }
        } else {
            pointTargetPosition = hit.point;
            currentDetectedSurface = hit.collider->object();
        }
    } else {
        pointTargetPosition = {newRay.origin.x, currentWeaponDirection->position().y, newRay.origin.z};
        currentDetectedSurface = nullptr;
    }

    if (currentDetectedSurface != currentTargetDetected) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected ? applyDamage::getPlaceToShoot(currentTargetDetected) : nullptr;
    }
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();

    targetDirection = pointTargetPosition - currentWeaponDirection->position();
    if (targetDirection != Vec3::zero && noInputWeaponDirection) {
        targetRotation = Quat::lookRotation(targetDirection);
        const Vec3 euler = targetRotation.eulerAngles();
        lookAngle = {Math::repeat(euler.y, 360), Math::repeat(euler.x, 360)};
        noInputWeaponDirectionTargetRotation = Quat::euler(lookAngle.y, lookAngle.x, 0);
        noInputWeaponDirection->setRotation(Quat::slerp(noInputWeaponDirection->rotation(),
                                                        noInputWeaponDirectionTargetRotation,
                                                        noCameraInputWeaponRotationSpeed * Time::delta()));
    }
    currentMainCameraPosition = pointTargetPosition;
}

void vehicleWeaponSystem::updateProjectileDirection()
{
    if (mainCameraTransform) projectileDirectionToLook = mainCameraTransform->forward();
    if (!currentCameraUseRotationInput && weaponLookDirection)
        projectileDirectionToLook = currentMainCameraPosition - weaponLookDirection->position();
}

void vehicleWeaponSystem::onPhysicsStep()
{
    if (!weaponsEnabled || !weaponsActivate || !hasBaseRotation) return;

    const float step = Time::physicsStep();
    if (baseY)
        baseY->transform()->setLocalRotation(Quat::lerp(baseY->transform()->localRotation(),
                                                        Quat::euler(baseXTargetRotation), baseYRotationSpeed * step));
    if (baseX)
        baseX->transform()->setLocalRotation(Quat::lerp(baseX->transform()->localRotation(),
                                                        Quat::euler(baseYTargetRotation), baseXRotationSpeed * step));
}

Routine vehicleWeaponSystem::resetBaseRotation()
{
    const Quat fromX = baseX ? baseX->transform()->localRotation() : Quat::identity;
    const Quat fromY = baseY ? baseY->transform()->localRotation() : Quat::identity;
    for (float t = 0; t < 1;) {
        t += baseResetSpeed * Time::delta();
        if (baseX) baseX->transform()->setLocalRotation(Quat::slerp(fromX, Quat::identity, t));
        if (baseY) baseY->transform()->setLocalRotation(Quat::slerp(fromY, Quat::identity, t));
        co_await Wait::nextFrame();
    }
}

// The weapon cursor

void vehicleWeaponSystem::getWeaponCursorElements()
{
    if (!vehicleHUDInfoManager) return;
    const Ref<SceneObject> cursor = vehicleHUDInfoManager->getVehicleCursor();
    if (!cursor) return;

    if (!cursorElementsFound) {
        weaponCursor = cursor->transform().as<RectTransform>();
        weaponCursorImage = cursor->getComponent<RawImage>();
        currentHUDElements = vehicleHUDInfoManager->getHudElements();
        cursorElementsFound = true;
    }
    if (!weaponCursor) return;

    weaponCursor->setAnchoredPosition(Vec2::zero);
    currentLockedCameraCursorSize = weaponCursor->sizeDelta();
    horizontaLimit = Screen::width() - currentLockedCameraCursorSize.x;
    verticalLimit = Screen::height() - currentLockedCameraCursorSize.y;
}

void vehicleWeaponSystem::checkCurrentWeaponCustomReticle()
{
    if (!weaponCursorImage || !currentWeapon) return;

    if (currentWeapon->useCustomReticle) {
        weaponCursorImage->setTexture(currentWeapon->customReticle);
        if (currentWeapon->useCustomReticleColor) weaponCursorImage->setColor(currentWeapon->customReticleColor);
        if (currentWeapon->useCustomReticleSize && weaponCursor)
            weaponCursor->setSizeDelta(currentWeapon->customReticleSize);
        usingCustomReticle = true;
    } else if (usingCustomReticle) {
        weaponCursorImage->setTexture(currentHUDElements.defaultVehicleCursor);
        weaponCursorImage->setColor(currentHUDElements.defaultVehicleCursorColor);
        if (weaponCursor) weaponCursor->setSizeDelta(currentHUDElements.defaultVehicleCursorSize);
    }
}

void vehicleWeaponSystem::checkIfEnableWeaponCursor()
{
    if (!currentWeapon || !currentWeapon->disableWeaponCursorWhileNotShooting) return;

    if (weaponCursorDisabled) {
        if (weaponCursor) weaponCursor->object()->setActive(true);
        weaponCursorDisabled = false;
    }
    lastTimeFired = Time::now();
}

void vehicleWeaponSystem::checkIfDisableWeaponCursor()
{
    if (!currentWeapon) return;

    if (currentWeapon->disableWeaponCursorWhileNotShooting) {
        if (!weaponCursorDisabled && Time::now() > lastTimeFired + currentWeapon->delayToDisableWeaponCursor) {
            if (weaponCursor) weaponCursor->object()->setActive(false);
            weaponCursorDisabled = true;
        }
    } else if (weaponCursorDisabled) {
        if (weaponCursor) weaponCursor->object()->setActive(true);
        weaponCursorDisabled = false;
    }
}

}
