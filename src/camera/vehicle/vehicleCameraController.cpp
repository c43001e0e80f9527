// Following the vehicle, the look rotation, the collision distance, the boost distance and the views.
#include "camera/vehicle/vehicleCameraController.h"

#include "camera/rig/playerCamera.h"
#include "camera/vehicle/vehicleCameraShake.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int stateSearchLimit = 100;  ///< Advances through the list before cycling gives up.

/// A pitch taken in [0, 360) and brought into (-180, 180].
float signedPitch(float degrees)
{
    // Wrapping comes first, so negative and multiple turns are handled too: 350 becomes -10, -10
    // wraps to 350 and returns as -10, and 180 stays 180.
    const float angle = Math::repeat(degrees, 360);
    return angle > 180 ? angle - 360 : angle;
}

}

// The current view is such a copy, so a later edit of a list entry takes effect when
// setCameraState next selects it. The transforms are still the scene's own, shared with the entry;
// just the gizmo fields are blanked.
Shared<vehicleCameraController::vehicleCameraStateInfo>
vehicleCameraController::vehicleCameraStateInfo::copyOf(const vehicleCameraStateInfo& source)
{
    auto copy = makeShared<vehicleCameraStateInfo>(source);
    copy->showGizmo = false;
    copy->gizmoColor = {};
    copy->labelGizmoOffset = {};
    copy->gizmoSettings = false;
    return copy;
}

// Start-up

void vehicleCameraController::onStart()
{
    if (!vehicleTransformToFollow && vehicle) vehicleTransformToFollow = vehicle->transform();
    cameraShakeLocated = static_cast<bool>(shakingManager);

    // Measured on the list entries before setCameraState copies one of them, or the current view
    // would lack its own distance and pivot position.
    for (const Shared<vehicleCameraStateInfo>& state : vehicleCameraStates) {
        // The full length of the offset is kept, not its depth. A camera authored at (0, 3, -4)
        // gets distance 5, and placeCamera then puts it 5 straight behind the pivot.
        if (state->cameraTransform) state->originalDist = state->cameraTransform->localPosition().length();
        if (state->pivotTransform) state->originalPivotPosition = state->pivotTransform->localPosition();
    }

    // The lines below read currentState, and this call is what fills it, so currentStateName has
    // to name an entry of the list.
    setCameraState(currentStateName);
    if (currentState->cameraTransform) originalCameraDistance = currentState->cameraTransform->localPosition().length();

    if (weaponManager) weaponManager->getCameraInfo(currentState->cameraTransform, currentState->useRotationInput);
    if (gravityControl) gravityControl->pivot = currentState->pivotTransform;

    // Ending a zoom returns to these values. Speeds set later through changeRotationSpeedValue are
    // not stored here, so a zoom or a change of view during zoom discards them.
    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
}

// Each frame

void vehicleCameraController::onUpdate()
{
    // The rig follows the vehicle even with nobody driving or the game paused; the placement below
    // needs both a driver and a running game.
    followVehicle();

    if (drivingVehicle) {
        isGamePaused = gameIsPaused();
        if (!isGamePaused && !cameraPaused) {
            // A fixed view gets its turn computed here, and rotateCamera applies it in the physics
            // step. A first-person view that is not fixed is not pulled back at all, so its camera
            // point keeps its local position.
            if (currentState->cameraFixed) {
                calculateFixedRotation();
                placeCamera();
            } else if (!currentState->firstPersonCamera) {
                placeCamera();
            }
        }
    }

    updateBoostDistance();
}

void vehicleCameraController::followVehicle()
{
    if (!followVehiclePosition || !vehicleTransformToFollow) return;

    const Vec3 target = vehicleTransformToFollow->position();
    if (!useSmoothCameraFollow) return transform()->setPosition(target);

    float smoothTime = smoothCameraFollowSpeed;
    // smoothDamp takes a time, so despite the names a smaller value follows faster. With a follow
    // value of 0.2 and a far multiplier of 0.5, a rig that lags too far behind catches up with
    // 0.1.
    if (Vec3::distance(transform()->position(), target) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    transform()->setPosition(
        Vec3::smoothDamp(transform()->position(), target, cameraVelocity, smoothTime, Time::delta()));
}

void vehicleCameraController::placeCamera()
{
    if (!currentState->cameraTransform) return;

    // The result is also the starting point of the next frame's smoothing. The clamp keeps the
    // camera from overshooting the wanted distance or crossing in front of the pivot, and the
    // inner max keeps the range valid if that distance is negative.
    currentCameraDistance = Math::clamp(checkCameraCollision(), 0.0f, Math::max(originalCameraDistance, 0.0f));
    currentState->cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
}

// Moves the distance aimed for, not the camera itself, which placeCamera brings along afterwards.
// With a view distance of 5, a boost distance of 2 and a speed of 4, the aim goes out to 7 in half
// a second and comes back in the same time.
void vehicleCameraController::updateBoostDistance()
{
    if (!boosting) return;

    if (releaseCamera) {
        originalCameraDistance += Time::delta() * cameraBoostSpeed;
        const float farthest = maximumBoostDistance + currentState->originalDist;
        // Reaching the far end clears releaseCamera but leaves boosting set, because the way back
        // through pickCamera needs this method to keep running.
        if (originalCameraDistance >= farthest) {
            originalCameraDistance = farthest;
            releaseCamera = false;
        }
    }

    if (pickCamera) {
        originalCameraDistance -= Time::delta() * cameraBoostSpeed;
        if (originalCameraDistance <= currentState->originalDist) {
            originalCameraDistance = currentState->originalDist;
            pickCamera = false;
            boosting = false;
        }
    }
}

float vehicleCameraController::checkCameraCollision()
{
    const float target = collisionFreeDistance();
    // An obstacle closer than the camera asks for no smoothing, so the view does not linger inside
    // it. Once the way is free, the camera eases back out over backClipSpeed, with cameraSpeed
    // carrying its velocity from frame to frame.
    const float smoothTime = currentCameraDistance > target ? 0 : backClipSpeed;
    return Math::smoothDamp(currentCameraDistance, target, cameraSpeed, smoothTime, Time::delta());
}

/// How far behind the pivot the camera may stand: short of the nearest obstacle, and no farther than it aims for.
/// The camera stands where the swept sphere met the obstacle, a sphere's radius clear of it: at the depth of the
/// point met, it stood on the obstacle's face, or beside a post that the sphere grazed, and the view entered it.
float vehicleCameraController::collisionFreeDistance()
{
    const Ref<Transform> pivot = currentState->pivotTransform;
    if (!pivot) return originalCameraDistance;

    ray = {pivot->position(), -pivot->forward()};
    // The sweep reaches one radius beyond the wanted distance, to find obstacles just behind the
    // camera's place. What lies too far to matter is cut off by the final min.
    Physics::sphereCastAll(ray.origin, clipCastRadius, ray.direction, hits, clipCastRadius + originalCameraDistance,
                           layer);

    float distance = originalCameraDistance;
    float nearest = Math::infinity;
    for (const RaycastHit& hit : hits) {
        // Triggers don't block the view. The hits need not come sorted, since a hit no nearer than
        // the best one so far is skipped.
        if (!hit.collider || hit.collider->isTrigger() || hit.distance >= nearest) continue;
        nearest = hit.distance;
        // Behind the pivot local z is negative, hence the sign change. A flat wall 4 behind, met
        // by a sphere of radius 0.3, gives a depth of 4 and a swept distance of 3.7, so the camera
        // stops at 3.7.
        distance = Math::min(-pivot->inverseTransformPoint(hit.point).z, hit.distance);
    }
    return Math::min(originalCameraDistance, Math::max(distance, 0.0f));
}

// Works out how far a fixed view must turn towards the vehicle's heading. The y part of the cross
// product, in the rig's own axes, is the sine of the angle between the two right axes: 0.5 gives
// 30 degrees.
void vehicleCameraController::calculateFixedRotation()
{
    if (!vehicle) return;

    const Ref<Transform> vehicleTransform = vehicle->transform();
    const Vec3 cross = Vec3::cross(transform()->right(), vehicleTransform->right());
    // Rounding can push the sine slightly past 1, where asin gives NaN, so it is clamped first.
    upRotationAmount =
        Math::asin(Math::clamp(transform()->inverseTransformDirection(cross).y, -1.0f, 1.0f)) * Math::radToDeg;

    vehicleSpeed = 0;
    if (mainRigidbody)
        vehicleSpeed = 3 * mainRigidbody->transform()->inverseTransformDirection(mainRigidbody->velocity()).z;
    // The turn is reversed only below -2, so rolling back slowly doesn't flip it. A local forward
    // velocity of -0.5 gives -1.5 and keeps 1; a velocity of -1 gives -3 and yields -1. Without a
    // rigid body the speed is 0 and the direction 1.
    forwadDirection = vehicleSpeed < -2 ? -1 : 1;

    // Scaled by the physics step although computed per frame, because rotateCamera applies it once
    // per physics step. An angle of 30 with a step of 0.02 and a damping of 3 turns the rig by 1.8
    // degrees.
    fixedRotationAmount = upRotationAmount * Time::physicsStep() * rotationDamping * forwadDirection;
    if (Math::isNaN(fixedRotationAmount)) fixedRotationAmount = 0;
}

// Each physics step

void vehicleCameraController::onPhysicsStep()
{
    // Comes before the guards, so the rig stays upright while the vehicle is parked or the game
    // paused.
    keepRigUpright();
    if (!drivingVehicle || isGamePaused || cameraPaused) return;
    rotateCamera();
}

/// The rig lies inside the vehicle, but follows only its position and heading: it must not roll and pitch with the
/// body, whose stabilisers steer towards the rig's up.
void vehicleCameraController::keepRigUpright()
{
    const Vec3 up = gravityControl ? gravityControl->getCurrentNormal() : Vec3::up;
    const Vec3 forward = Vec3::projectOnPlane(transform()->forward(), up);
    // When the rig looks almost straight along the up direction, the projection all but vanishes
    // and gives no heading, so the old rotation is kept.
    if (forward.lengthSquared() > 1e-6f) transform()->setRotation(Quat::lookRotation(forward, up));
}

void vehicleCameraController::rotateRig(float degrees)
{
    // Turning about the rig's own up axis keeps it aligned with the normal that keepRigUpright
    // gave it, on walls and slopes too.
    transform()->rotate(Vec3::up, degrees, Space::self);
}

void vehicleCameraController::rotateCamera()
{
    const Shared<vehicleCameraStateInfo> state = currentState;
    // A fixed view takes no look input and leaves before the identity reset at the end.
    if (state->cameraFixed) return rotateRig(fixedRotationAmount);

    axisValues = actionManager ? actionManager->getPlayerMouseAxis() : Vec2::zero;
    mouseAxis = axisValues;
    playerCameraIsLocked = playerCameraManager && !playerCameraManager->isCameraTypeFree();

    const bool firstPerson = state->firstPersonCamera;
    currentVerticalRotationSpeed = firstPerson ? firstPersonVerticalRotationSpeed : thirdPersonVerticalRotationSpeed;
    currentHorizontalRotationSpeed =
        firstPerson ? firstPersonHorizontalRotationSpeed : thirdPersonHorizontalRotationSpeed;
    isFirstPerson = firstPerson;

    const float step = Time::physicsStep();
    const Ref<Transform> pivot = state->pivotTransform;
    const Ref<Transform> cameraPoint = state->cameraTransform;
    // Decides which transforms carry the look. When the rig turns, it takes the yaw and the pivot
    // takes the pitch; otherwise the rig stays put, the pivot takes the yaw and the camera point
    // the pitch.
    const bool turnsRig = !firstPerson || state->rotateMainCameraOnFirstPerson;

    if (state->useRotationInput && pivot && cameraPoint) {
        // The same field has two meanings. For a turning rig lookAngle.x is the turn of this one
        // step and is overwritten; otherwise it is the total yaw and adds up. The pitch adds up in
        // both cases.
        if (turnsRig)
            lookAngle.x = mouseAxis.x * currentHorizontalRotationSpeed;
        else
            lookAngle.x += mouseAxis.x * currentHorizontalRotationSpeed;
        lookAngle.y -= mouseAxis.y * currentVerticalRotationSpeed;
        // Limits are written as two amounts, the first of which is negated: {40, 60} allows -40 to
        // 60. The yaw is limited the same way, but only where it is an absolute angle; a turning
        // rig can go all the way round.
        lookAngle.y = Math::clamp(lookAngle.y, -state->xLimits.x, state->xLimits.y);
        if (!turnsRig) lookAngle.x = Math::clamp(lookAngle.x, -state->yLimits.x, state->yLimits.y);

        const bool smooth = useSmoothCameraRotation &&
                            (firstPerson ? useSmoothCameraRotationFirstPerson : useSmoothCameraRotationThirdPerson);
        if (smooth) {
            currentSmoothCameraRotationSpeedVertical = firstPerson ? smoothCameraRotationSpeedVerticalFirstPerson
                                                                   : smoothCameraRotationSpeedVerticalThirdPerson;
            currentSmoothCameraRotationSpeedHorizontal = firstPerson ? smoothCameraRotationSpeedHorizontalFirstPerson
                                                                     : smoothCameraRotationSpeedHorizontalThirdPerson;
            // The share of the remaining way covered in one step: a speed of 10 with a step of
            // 0.02 closes a fifth of it.
            const float verticalBlend = currentSmoothCameraRotationSpeedVertical * step;
            if (turnsRig) {
                currentPivotRotation = Quat::euler(lookAngle.y, 0, 0);
                pivot->setLocalRotation(Quat::slerp(pivot->localRotation(), currentPivotRotation, verticalBlend));
                // currentCameraUpRotation holds the smoothed yaw step in this branch and the
                // smoothed pitch in the other. Code that prepares a view must therefore seed it
                // with the value that fits the branch.
                currentCameraUpRotation += (lookAngle.x - currentCameraUpRotation) *
                                           Math::clamp01(currentSmoothCameraRotationSpeedHorizontal * step);
                rotateRig(currentCameraUpRotation);
            } else {
                currentPivotRotation = Quat::euler(0, lookAngle.x, 0);
                pivot->setLocalRotation(Quat::slerp(pivot->localRotation(), currentPivotRotation, verticalBlend));
                currentCameraUpRotation += (lookAngle.y - currentCameraUpRotation) * Math::clamp01(verticalBlend);
                cameraPoint->setLocalRotation(Quat::euler(currentCameraUpRotation, 0, 0));
            }
        } else if (turnsRig) {
            rotateRig(lookAngle.x);
            pivot->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
        } else {
            cameraPoint->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
            pivot->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
        }
    }

    // Comes last because it overrides any turn of the rig made above. The pivot and camera point
    // keep theirs, so with useIdentityRotation the look can still move them.
    if (state->useIdentityRotation || playerCameraIsLocked) transform()->setRotation(Quat::identity);
}

// Getting on and off

void vehicleCameraController::getPlayer(Ref<SceneObject> playerToUse)
{
    // Call this before changeCameraDrivingState, which takes the head scale, field of view and
    // pivot rotation from what is stored here. Each reference is derived from the one before, so a
    // missing link leaves the later ones null.
    player = playerToUse;
    playerManager = componentOf<playerController>(player);
    playerCameraManager = playerManager ? playerManager->getPlayerCameraManager() : nullptr;
    mainCamera = playerCameraManager ? playerCameraManager->getMainCamera() : nullptr;
    mainCameraTransform = mainCamera ? mainCamera->transform() : nullptr;
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
}

void vehicleCameraController::setCameraPosition(bool firstPerson)
{
    bool chosen = false;
    // A view named by the driving manager takes precedence over the argument. Names are compared
    // in lower case, and the first match wins.
    if (IKDrivingManager && IKDrivingManager->setVehicleCameraStateOnGetOn) {
        firstCameraEnabled = IKDrivingManager->setVehicleCameraStateOnFirstPersonOnGetOn;
        const std::string wanted = Strings::lower(IKDrivingManager->vehicleCameraStateOnGetOn);
        for (int i = 0; i < vehicleCameraStates.size(); i++) {
            if (Strings::lower(vehicleCameraStates[i]->name) != wanted) continue;
            cameraStateIndex = i;
            // Passing true skips the block that resets the local rotations, moves the main camera
            // under the new view and sets the distance. Getting on handles the distance and
            // rotations in changeCameraDrivingState.
            updateCameraPositionOnCameraStateChange(true);
            chosen = true;
            break;
        }
    }

    // Reached when no view is wanted or the wanted name isn't listed. firstCameraEnabled is then
    // set again from the argument, and it decides later whether the driver's head is scaled.
    if (!chosen) {
        firstCameraEnabled = firstPerson;
        setFirstOrThirdPerson(firstPerson);
    }

    // setFirstOrThirdPerson goes straight to setCameraState, which does not inform the weapons, so
    // they are told here for both ways of choosing.
    if (weaponManager) weaponManager->getCameraInfo(currentState->cameraTransform, currentState->useRotationInput);
}

void vehicleCameraController::changeCameraDrivingState(bool state, bool resetCameraRotation)
{
    drivingVehicle = state;
    const Ref<Transform> pivot = currentState->pivotTransform;
    const Ref<Transform> cameraPoint = currentState->cameraTransform;

    if (state) {
        if (firstCameraEnabled && playerManager) playerManager->changeHeadScale(true);

        // With a reset the view starts level behind the vehicle. Without one it carries on from
        // the player's own camera, taking over its pitch and yaw so that getting on does not swing
        // the view.
        if (resetCameraRotation) {
            originalCameraDistance = currentState->originalDist;
            if (pivot) pivot->setLocalRotation(Quat::identity);
            if (cameraPoint) cameraPoint->setLocalPosition({0, 0, -originalCameraDistance});
            lookAngle = Vec2::zero;
            resetAxisCameraRotationToVehicleForwardDirection();
        } else {
            resetAxisCameraRotationToVehicleForwardDirection();
            // The parameter of the same name hides the method, hence the explicit this.
            this->resetCameraRotation();
            originalCameraDistance = currentState->originalDist;
            lookAngle = Vec2::zero;

            const Ref<Transform> playerPivot =
                playerCameraManager ? playerCameraManager->getPivotCameraTransform() : nullptr;
            if (playerPivot && pivot) {
                pivot->setLocalRotation(playerPivot->localRotation());
                // Euler angles may read 350 for a pitch of -10. Left as 350, the first clamp in
                // rotateCamera would throw the view to its upper limit.
                lookAngle.y = signedPitch(playerPivot->localEulerAngles().x);
            }
            if (cameraPoint) cameraPoint->setLocalPosition({0, 0, -originalCameraDistance});

            if (currentState->firstPersonCamera) {
                // In such a view the pivot carries the yaw, so the pitch just copied onto it moves
                // to the camera point. Seeding currentCameraUpRotation with that pitch lets the
                // smoothing start where the view already is.
                if (!currentState->rotateMainCameraOnFirstPerson) {
                    if (pivot) pivot->setLocalEulerAngles(Vec3::zero);
                    lookAngle.x = 0;
                    if (cameraPoint) cameraPoint->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
                    currentCameraUpRotation = lookAngle.y;
                } else {
                    currentCameraUpRotation = lookAngle.x;
                }
            }

            // Take the player camera's yaw: first undo the rig's own, then add the player camera's.
            const float rigYaw = transform()->inverseTransformDirection(transform()->eulerAngles()).y;
            // Both cases bring the yaw to a full turn or to zero: 30 is turned on by 330, and -30
            // by 30.
            rotateRig(rigYaw > 0 ? 360 - rigYaw : Math::abs(rigYaw));
            if (playerCameraManager) {
                const Ref<Transform> playerCameraTransform = playerCameraManager->transform();
                rotateRig(playerCameraTransform->inverseTransformDirection(playerCameraTransform->eulerAngles()).y);
            }
        }

        // This becomes the field of view that setZoom returns to when a zoom ends, so it is set
        // even if no player camera is there to show it.
        if (currentState->useNewCameraFov)
            originalCameraFov = currentState->newCameraFov;
        else if (playerCameraManager)
            originalCameraFov = playerCameraManager->getOriginalCameraFov();

        if (playerCameraManager) {
            playerCameraManager->setMainCameraFov(originalCameraFov, currentState->zoomSpeed);
            if (playerCameraManager->usingZoomOn) playerCameraManager->setUsingZoomOnValue(false);
        }
    } else {
        pickCamera = false;
        boosting = false;
        releaseCamera = false;
        if (playerManager) playerManager->changeHeadScale(false);
        // The order matters: ending the zoom sets the vehicle's field of view, and the call below
        // then replaces it with the player's own.
        if (usingZoomOn) setZoom(false);
        if (currentState->useNewCameraFov && playerCameraManager)
            playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), currentState->zoomSpeed);
        cameraPaused = false;
    }

    if (!drivingVehicle) {
        if (resetCameraRotationOnGetOff) this->resetCameraRotation();
        // The pivots must be taken off the driver and the near clip plane restored before
        // forgetDriver, which drops the player camera this needs.
        checkPlaceCameraOnCharacterMountPoint(false);
        forgetDriver();
    }
}

void vehicleCameraController::forgetDriver()
{
    // The next driver introduces itself through getPlayer; until then a stop with nobody aboard must not reach the
    // camera of whoever drove last.
    player = nullptr;
    playerManager = nullptr;
    playerCameraManager = nullptr;
    mainCamera = nullptr;
    mainCameraTransform = nullptr;
    if (shakingManager) shakingManager->getCurrentCameraTransform(nullptr);
}

void vehicleCameraController::adjustCameraToCurrentCollisionDistance()
{
    if (currentState->firstPersonCamera || !currentState->cameraTransform) return;

    // Placed at once: the smoothing of the frame-by-frame check would start from wherever the camera last was, which
    // before the first drive is the pivot itself, and a passenger's view is taken from this placement.
    currentCameraDistance = Math::clamp(collisionFreeDistance(), 0.0f, Math::max(originalCameraDistance, 0.0f));
    // Clears the velocity left from earlier smoothing, which would otherwise carry the camera away
    // from this placement in the next frame.
    cameraSpeed = 0;
    currentState->cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
}

void vehicleCameraController::setCheckCameraShakeActiveState(bool state)
{
    checkCameraShakeActive = state;
    if (shakingManager) shakingManager->vehicleActive = state;
    if (state) return;

    releaseCamera = false;
    // Asks for the way back to the normal distance, but the distance moves only if a boost had set
    // boosting; otherwise updateBoostDistance returns at once.
    pickCamera = true;
    if (shakingManager) shakingManager->stopShake();
}

// Boosts and shakes

void vehicleCameraController::usingBoost(bool state, std::string_view shakeName, bool useBoostCameraShake,
                                         bool moveCameraAwayOnBoost)
{
    if (!checkCameraShakeActive) return;

    // Set when a boost ends as well, because the camera's return is also done by
    // updateBoostDistance, which clears the flag on arrival.
    boosting = true;
    if (moveCameraAwayOnBoost) {
        releaseCamera = state;
        pickCamera = !state;
    }
    if (!shakingManager || !useBoostCameraShake) return;

    if (state)
        shakingManager->startShake(std::string(shakeName));
    else
        shakingManager->stopShake();
}

void vehicleCameraController::setDamageCameraShake()
{
    if (!shakingManager) return;

    // The flag and the values both belong to the current view; a view whose flag is off gets no
    // shake, not the other view's.
    if (isFirstPerson) {
        if (shakeSettings.useDamageShakeInFirstPerson)
            shakingManager->setExternalShakeState(shakeSettings.firstPersonDamageShake);
    } else if (shakeSettings.useDamageShakeInThirdPerson) {
        shakingManager->setExternalShakeState(shakeSettings.thirdPersonDamageShake);
    }
}

void vehicleCameraController::setCameraExternalShake(const externalShakeInfo& shake)
{
    if (shakingManager) shakingManager->setExternalShakeState(shake);
}

// Asked by the vehicle

Vec3 vehicleCameraController::getLookDirection() const
{
    const Ref<Transform> pivot = currentState->pivotTransform;
    // In first person the pivot may turn while the rig stands still, so the pivot tells where the
    // driver looks; in third person the rig's heading does, without the pitch.
    Vec3 direction = currentState->firstPersonCamera && pivot ? pivot->forward() : transform()->forward();
    if (currentState->useDeadZoneForCameraSteer && Vec3::angle(direction, Vec3::forward) < currentState->deadZoneAngle)
        direction = Vec3::forward;
    return direction;
}

void vehicleCameraController::setVehicleAndCameraParent(Ref<Transform> newParent)
{
    // Vehicle and rig become siblings under the same parent, so it is followVehicle that keeps
    // them together.
    if (vehicle) vehicle->transform()->setParent(newParent);
    transform()->setParent(newParent);
}

bool vehicleCameraController::gameIsPaused() const
{
    // A missing action manager or input counts as not paused.
    return actionManager && actionManager->input && actionManager->input->gameCurrentlyPaused;
}

// Input

void vehicleCameraController::inputChangeCamera()
{
    // Asks for the pause afresh, since isGamePaused is refreshed only by onUpdate.
    if (drivingVehicle && !gameIsPaused() && !cameraPaused) changeCameraPosition();
}

void vehicleCameraController::inputZoom()
{
    if (drivingVehicle && !gameIsPaused() && !cameraPaused) setZoom(!usingZoomOn);
}

void vehicleCameraController::inputTakeCapture()
{
    if (drivingVehicle && !gameIsPaused() && !cameraPaused && playerCameraManager) playerCameraManager->takeCapture();
}

// Views

void vehicleCameraController::setCameraState(std::string stateName)
{
    // An unknown name keeps the current view, yet the steps after the loop still run and announce
    // that view again.
    for (int i = 0; i < vehicleCameraStates.size(); i++) {
        if (vehicleCameraStates[i]->name != stateName) continue;
        currentState = vehicleCameraStateInfo::copyOf(*vehicleCameraStates[i]);
        currentStateName = stateName;
        cameraStateIndex = i;
        break;
    }

    if (hudManager) hudManager->disableUnlockedCursor();
    if (usingZoomOn) {
        usingZoomOn = false;
        // currentState is already the new view here, so the speeds of both kinds of view are
        // restored, whichever one the zoom had changed.
        setOriginalRotationSpeed();
    }
    if (IKDrivingManager) IKDrivingManager->setPassengerFirstPersonState(currentState->firstPersonCamera, player);
    if (sendCurrentCameraTransformOnChangeState)
        eventToSendCurrentCameraTransformOnChangeState(currentState->cameraTransform);
    if (hudManager) {
        hudManager->setUseRightDirectionForCameraDirectionState(currentState->firstPersonCamera);
        hudManager->setUseForwardDirectionForCameraDirectionState(currentState->firstPersonCamera);
        hudManager->setAddExtraRotationPausedState(currentState->firstPersonCamera);
    }
}

void vehicleCameraController::changeCameraPosition()
{
    if (playerCameraManager && !playerCameraManager->isCameraTypeFree()) {
        Log::info("camera is locked");
        return;
    }
    if (!cameraChangeEnabled) return;

    if (vehicleCameraStates.empty()) {
        Log::info("error");
        return;
    }

    // Wraps around the list and skips disabled views: of three views with the last disabled, index
    // 1 goes to 2, then to 0. If only the current view is enabled the search returns to it, and if
    // none is, the limit ends it.
    for (int advances = 0; advances <= stateSearchLimit; advances++) {
        cameraStateIndex = cameraStateIndex + 1 < vehicleCameraStates.size() ? cameraStateIndex + 1 : 0;
        if (vehicleCameraStates[cameraStateIndex]->enabled) return updateCameraPositionOnCameraStateChange(false);
    }
    Log::info("error");
}

// Obeys the camera lock and cameraChangeEnabled like cycling does, but can also reach a view that
// cycling skips as disabled. A name not in the list changes nothing.
void vehicleCameraController::setCameraStateByName(std::string stateName)
{
    if (playerCameraManager && !playerCameraManager->isCameraTypeFree()) {
        Log::info("camera is locked");
        return;
    }
    if (!cameraChangeEnabled) return;

    for (int i = 0; i < vehicleCameraStates.size(); i++) {
        if (vehicleCameraStates[i]->name != stateName) continue;
        cameraStateIndex = i;
        return updateCameraPositionOnCameraStateChange(false);
    }
}

void vehicleCameraController::setFirstPersonCameraState()
{
    const auto state =
        vehicleCameraStates.find([](const auto& entry) { return entry->enabled && entry->firstPersonCamera; });
    // Going by name applies the lock and change checks there. Without an enabled first-person view
    // nothing happens.
    if (state) setCameraStateByName(state->name);
}

// Takes the first view of the wanted kind, enabled or not, and skips the lock checks. It selects
// the view through setCameraState alone, so moving the main camera and setting the distance are
// left to the caller.
void vehicleCameraController::setFirstOrThirdPerson(bool firstPerson)
{
    for (int i = 0; i < vehicleCameraStates.size(); i++) {
        if (vehicleCameraStates[i]->firstPersonCamera != firstPerson) continue;
        setCameraState(vehicleCameraStates[i]->name);
        cameraStateIndex = i;
        return;
    }
}

void vehicleCameraController::updateCameraPositionOnCameraStateChange(bool smoothTransition)
{
    if (!vehicleCameraStates.hasIndex(cameraStateIndex)) {
        Log::warning("The vehicle camera has no view at index {}", cameraStateIndex);
        return;
    }

    // Must be read before setCameraState replaces currentState: it is the old view's pivot
    // position, where moveCameraToNewState starts its move.
    if (currentState->pivotTransform) nextPivotPositon = currentState->pivotTransform->position();
    setCameraState(vehicleCameraStates[cameraStateIndex]->name);
    // The angles belong to the view just left; kept, they would turn the new one at the next
    // physics step.
    lookAngle = Vec2::zero;

    const Ref<Transform> pivot = currentState->pivotTransform;
    const Ref<Transform> cameraPoint = currentState->cameraTransform;
    if (!smoothTransition) {
        if (currentState->xLimits != Vec2::zero || currentState->cameraFixed) {
            if (pivot) pivot->setLocalRotation(Quat::identity);
            if (cameraPoint) cameraPoint->setLocalRotation(Quat::identity);
        }

        if (mainCameraTransform && cameraPoint) {
            // Hanging the main camera on the new camera point with a zero local pose makes it
            // follow whatever placeCamera and rotateCamera do to that point.
            mainCameraTransform->setParent(cameraPoint);
            mainCameraTransform->setLocalPose(Vec3::zero, Quat::identity);
        }

        // For a smooth view this is only the goal, and the routine leads originalCameraDistance
        // towards it; otherwise the distance jumps there.
        currentOriginalDistValue = currentState->originalDist;
        if (currentState->smoothTransition)
            checkCameraTranslation();
        else
            originalCameraDistance = currentState->originalDist;
    }

    if (gravityControl) gravityControl->pivot = pivot;
    // The systems below keep references of their own, so they are told once the new view is in
    // place and the main camera has its new parent.
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
    if (weaponManager) weaponManager->getCameraInfo(cameraPoint, currentState->useRotationInput);
    if (playerManager) playerManager->changeHeadScale(currentState->firstPersonCamera);

    if (currentState->useNewCameraFov) {
        // Stored even without a player camera, because setZoom returns to this value when a zoom
        // ends.
        originalCameraFov = currentState->newCameraFov;
        if (playerCameraManager) {
            if (smoothTransitionsInNewCameraFov)
                playerCameraManager->setMainCameraFov(originalCameraFov, currentState->zoomSpeed);
            else
                playerCameraManager->quickChangeFovValue(originalCameraFov);
        }
    }

    checkPlaceCameraOnCharacterMountPoint(true);
}

void vehicleCameraController::checkCameraTranslation()
{
    restart(moveCamera, moveCameraToNewState());
}

Routine vehicleCameraController::moveCameraToNewState()
{
    const Ref<Transform> pivot = currentState->pivotTransform;
    if (pivot) pivot->setPosition(nextPivotPositon);

    // A speed of zero would never arrive: the view then changes at once.
    float progress = 0;
    while (progress < 1) {
        progress = smoothBetweenState > 0 ? progress + Time::delta() * smoothBetweenState : 1;
        const float blend = Math::clamp01(progress);
        // Each frame blends from the value already reached, so the move speeds up. With progress
        // growing by 0.25 a frame, a distance of 8 bound for 4 goes to 7, 5.5, 4.375 and then 4.
        // The last blend is exactly 1, so the goal is met without a remainder.
        originalCameraDistance = Math::lerp(originalCameraDistance, currentOriginalDistValue, blend);
        if (pivot)
            pivot->setLocalPosition(Vec3::lerp(pivot->localPosition(), currentState->originalPivotPosition, blend));
        co_await Wait::nextFrame();
    }

    Log::info("moveCameraToNewState {} {} {}", nextPivotPositon.x, nextPivotPositon.y, nextPivotPositon.z);
}

void vehicleCameraController::setZoom(bool state)
{
    // The gate applies to both directions: where the view or the vehicle allows no zoom, a call to
    // end it returns here too.
    if (!zoomEnabled || !currentState->canUseZoom) return;

    usingZoomOn = state;
    const bool firstPerson = currentState->firstPersonCamera;
    float targetFov = originalCameraFov;
    // Starts with the values for an ended zoom, which the branch below replaces when zooming in.
    // In both, x is the vertical speed and y the horizontal.
    Vec2 speeds = firstPerson
                      ? Vec2{originalFirstPersonVerticalRotationSpeed, originalFirstPersonHorizontalRotationSpeed}
                      : Vec2{originalThirdPersonVerticalRotationSpeed, originalThirdPersonHorizontalRotationSpeed};
    if (state) {
        targetFov = currentState->zoomFovValue;
        speeds = {currentState->verticalRotationSpeedZoomIn, currentState->horizontalRotationSpeedZoomIn};
    }

    if (playerCameraManager) playerCameraManager->setMainCameraFov(targetFov, currentState->zoomSpeed);
    if (firstPerson) {
        firstPersonVerticalRotationSpeed = speeds.x;
        firstPersonHorizontalRotationSpeed = speeds.y;
    } else {
        thirdPersonVerticalRotationSpeed = speeds.x;
        thirdPersonHorizontalRotationSpeed = speeds.y;
    }
}

// Restores the turning speeds but, unlike setZoom(false), leaves the field of view as it is.
void vehicleCameraController::disableZoom()
{
    if (!usingZoomOn) return;
    usingZoomOn = false;
    setOriginalRotationSpeed();
}

void vehicleCameraController::checkPlaceCameraOnCharacterMountPoint(bool place)
{
    if (!place) {
        // Goes through the whole list, not just the current view, because views used earlier in
        // the drive may also have left their pivots on the driver. Left there, those pivots would
        // stay with the character after it gets off.
        for (const Shared<vehicleCameraStateInfo>& state : vehicleCameraStates)
            if (state->setCameraOnCharacterMountPoint && state->pivotTransform)
                state->pivotTransform->setParent(transform());
        if (playerCameraManager) playerCameraManager->setDefaultNearClipPlaneValue();
        return;
    }

    if (!currentState->setCameraOnCharacterMountPoint) return;
    if (!playerCameraManager || !playerCameraManager->isFullBodyAwarenessEnabled()) return;

    const Ref<Transform> mountPoint =
        player ? TVN_Utils::getMountPointTransformByName(currentState->mountPointNameToUse, player->transform())
               : nullptr;
    const Ref<Transform> pivot = currentState->pivotTransform;
    if (mountPoint && pivot) {
        // The parent is set first, since the position and angles that follow are meant relative to
        // the mount point. When no mount point is found the pivot stays where it is, though the
        // near clip plane may still change.
        pivot->setParent(mountPoint);
        pivot->setLocalPosition(currentState->mountPointPositionOffset);
        pivot->setLocalEulerAngles(Vec3::zero);
    }
    if (currentState->setNearClipPlaneValue)
        playerCameraManager->setNewNearClipPlaneValue(currentState->nearClipPlaneValue);
}

// Designer events

void vehicleCameraController::changeRotationSpeedValue(float verticalRotationValue, float horizontalRotationValue)
{
    // Only the current kind of view changes, and the new speeds last until a zoom ends in it or
    // setOriginalRotationSpeed runs.
    if (currentState->firstPersonCamera) {
        firstPersonVerticalRotationSpeed = verticalRotationValue;
        firstPersonHorizontalRotationSpeed = horizontalRotationValue;
    } else {
        thirdPersonVerticalRotationSpeed = verticalRotationValue;
        thirdPersonHorizontalRotationSpeed = horizontalRotationValue;
    }
}

void vehicleCameraController::setOriginalRotationSpeed()
{
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

// Turns the rig by the angle between the two headings. That angle has no sign, so the y part of
// the cross product, in the rig's axes, tells the side. A rig 30 degrees off to its positive side
// is turned by -30.
void vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection()
{
    if (!vehicle) return;

    const Vec3 vehicleForward = vehicle->transform()->forward();
    const Vec3 rigForward = transform()->forward();
    const float angle = Vec3::angle(vehicleForward, rigForward);
    // A cross product of zero counts as positive. Headings that agree have an angle of 0 and need
    // no turn, and opposite ones need 180, where either side will do.
    const float side =
        transform()->inverseTransformDirection(Vec3::cross(vehicleForward, rigForward)).y >= 0 ? 1.0f : -1.0f;
    rotateRig(-angle * side);
}

// Levels the current view's pivot and camera point within the rig; the rig's own heading and
// lookAngle are left alone.
void vehicleCameraController::resetCameraRotation()
{
    if (currentState->pivotTransform) currentState->pivotTransform->setLocalRotation(Quat::identity);
    if (currentState->cameraTransform) currentState->cameraTransform->setLocalRotation(Quat::identity);
}

void vehicleCameraController::resetCameraTransformRotation()
{
    // Aligns the rig with the world's axes, not with the vehicle;
    // resetAxisCameraRotationToVehicleForwardDirection is the one that follows the vehicle's
    // heading.
    transform()->setRotation(Quat::identity);
    resetCameraRotation();
}

}
