/*
 * Swaps a character's animated model for a flat sprite that turns to the camera, and drives the
 * sprite's animator from the player's controller. setSpriteAnimatorActiveState makes the swap, and
 * the frame update does nothing while the sprite is off. While it is on, each frame copies the
 * controller's values into fields, works out the jump, the facing, the view angle and the
 * mirroring from them, and hands the results to the animator. The copying has to come first
 * because the later steps rely on those fields.
 */
#include "character/body/spriteAnimatorSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr float movingAfterInputDuration = 0.4f;
constexpr float shortestJumpDuration = 0.5f;
constexpr float airSpeedDampTime = 0.1f;

float viewClassOf(float angle)
{
    if (angle < 30) return 0;
    if (angle > 30 && angle < 60) return 1;
    if (angle > 60 && angle < 150 && angle != 120) return 2;
    return 3;
}

}

void spriteAnimatorSystem::onStart()
{
    // Kept before any mirroring, which writes the sprite's scale and always starts again from this
    // one.
    originalSpriteScale = playerSpriteTransform->localScale();
    // The animator is fed each frame, so the parameter names are turned into ids once, here.
    groundStateID = Animator::stringToHash(groundState);
    movingStateID = Animator::stringToHash(movingState);
    airSpeedStateID = Animator::stringToHash(airSpeedState);
    jumpStateID = Animator::stringToHash(jumpState);
    runStateID = Animator::stringToHash(runState);
    cameraAngleStateID = Animator::stringToHash(cameraAngleState);
}

void spriteAnimatorSystem::setSpriteAnimatorActiveState(bool state)
{
    // Repeating the current state does nothing, so the events at the end fire only on a real
    // change. With spriteAnimatorEnabled off, an active sprite cannot be switched off here either.
    if (!spriteAnimatorEnabled || state == spriteAnimatorActive) return;

    spriteAnimatorActive = state;
    mainAnimator->setEnabled(!state);
    mainSpriteAnimator->setEnabled(state);

    // The model's meshes, root motion and weapon meshes go the opposite way to the sprite, so that
    // only one of the two looks is seen.
    mainPlayerController->useFirstPersonPhysicsInThirdPersonActive = state;
    mainPlayerController->setCharacterMeshGameObjectState(!state);
    mainPlayerController->setCharacterMeshesListToDisableOnEventState(!state);
    mainPlayerController->useRootMotionActive = !state;
    if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->enableOrDisableEnabledWeaponsMesh(!state);

    playerSpriteGameObject->setActive(state);
    (state ? eventOnSpriteEnabled : eventOnSpriteDisabled)();
}

void spriteAnimatorSystem::onUpdate()
{
    if (!spriteAnimatorActive) return;

    readController();
    updateJumpFlag();
    faceCamera();
    if (adjustSpriteToRotationToCameraDirection) updateCameraAngle();
    mirrorToMovement();
    feedAnimator();
}

void spriteAnimatorSystem::readController()
{
    const playerController& controller = *mainPlayerController;
    playerOnGround = controller.playerOnGround;
    if (controller.isPlayerUsingInput()) lastTimeMoving = Time::now();
    // Movement outlasts the input a little: with the last input at 10 seconds it holds until 10.4,
    // which bridges short gaps between key presses.
    playerIsMoving = Time::now() < lastTimeMoving + movingAfterInputDuration;
    playerHasJumped = controller.jumpInput;
    runActive = controller.running;
    airSpeed = controller.currentVelocity.y;
    axisValues = controller.rawAxisValues;
}

void spriteAnimatorSystem::updateJumpFlag()
{
    // While a jump is running, input that is still held does not restart its clock.
    if (playerHasJumped && !jumpPreviouslyActive) {
        jumpPreviouslyActive = true;
        jumpActive = true;
        // This is the moment when the jump began, and the durations below count from it.
        lastTimeOnAir = Time::now();
    }
    if (!jumpPreviouslyActive) return;

    const float elapsed = Time::now() - lastTimeOnAir;
    // The shortest duration keeps the jump visible while the character has not yet left the
    // ground. On the ground at 0.3 seconds it goes on; falling at 0.7 it ends. One that is still
    // rising ends after jumpAnimationDuration.
    const bool pastItsTop = (playerOnGround || airSpeed < 0) && elapsed > shortestJumpDuration;
    if (pastItsTop || (!playerOnGround && elapsed > jumpAnimationDuration)) {
        jumpPreviouslyActive = false;
        jumpActive = false;
    }
}

void spriteAnimatorSystem::faceCamera()
{
    const Vec3 fromCamera = playerSpriteTransform->position() - mainCameraTransform->position();
    const float yaw = Quat::lookRotation(fromCamera).eulerAngles().y;
    // For an upright sprite, up is (0, 1, 0), so only the yaw is left and the sprite does not tilt
    // towards a camera above it.
    playerSpriteTransform->setEulerAngles(playerSpriteTransform->up() * yaw);
}

void spriteAnimatorSystem::updateCameraAngle()
{
    // Without input the last heading stays, so a standing character can still be seen from another
    // side as the camera moves round it.
    if (axisValues != Vec2::zero)
        movementLastDirection->setRotation(Quat::lookRotation(mainPlayerController->currentMoveInput.withY(0)));

    const Transform& rig = *mainPlayerCamera->transform();
    // The angle is 0 when the heading points the way the camera looks, and 180 when it points back
    // at it. The sign is dropped for the class, so -45 and 45 both give 1.
    currentCameraAngle = Vec3::signedAngle(rig.forward(), movementLastDirection->forward(), rig.up());
    currentCameraAngleValue = viewClassOf(Math::abs(currentCameraAngle));
}

void spriteAnimatorSystem::mirrorToMovement()
{
    const bool toRight = axisValues.x > 0;
    // A centred axis keeps the last side, and a side already shown is not set again. With an
    // original x scale of 1.5, an axis of -0.2 gives -1.5.
    if (axisValues.x == 0 || (toRight ? movingToRightActive : movingToLeftActive)) return;

    // Only the sign counts: a stick that has just left its middle would squash the sprite flat.
    playerSpriteTransform->setLocalScale(originalSpriteScale.withX(Math::sign(axisValues.x) * originalSpriteScale.x));
    movingToRightActive = toRight;
    movingToLeftActive = !toRight;
}

void spriteAnimatorSystem::feedAnimator()
{
    Animator& animator = *mainSpriteAnimator;
    animator.setBool(groundStateID, playerOnGround);
    animator.setBool(movingStateID, playerIsMoving);
    animator.setBool(jumpStateID, jumpActive);
    animator.setBool(runStateID, runActive);
    animator.setFloat(airSpeedStateID, airSpeed, airSpeedDampTime, Time::physicsStep());
    animator.setFloat(cameraAngleStateID, currentCameraAngleValue);
}

}
