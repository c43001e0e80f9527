// Applies the look angles to the root and the pivot, and turns the rig by itself.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"

namespace Torvane {

using namespace RigMath;

namespace {

// Turns the look angles into rotation of the rig: the root takes the yaw and the pivot the pitch.
// lookAngle.x is a turn still to be made and is zeroed once taken, while lookAngle.y is a pitch
// that is kept. applyLookAngle either sets both directly or goes through turnSmoothly, where
// recentring behind the character comes before the look input. The quick turn and the
// straightening of the pivot are routines that run over several frames and hold back steering
// until they finish.
constexpr float arrivedAngle = 1;  ///< Degrees within which a turn is over.
constexpr float levelPitch = 0.05f;
constexpr float leastLookInput = 0.01f;
constexpr float leastSmoothYawStep = 0.001f;
constexpr float leastYawStep = 0.0001f;

}

void playerCamera::applyLookAngle()
{
    // Smoothing needs both the general switch and the one of the current view.
    const bool viewIsSmoothed =
        firstPersonActive ? useSmoothCameraRotationFirstPerson : useSmoothCameraRotationThirdPerson;
    if (useSmoothCameraRotation && viewIsSmoothed) {
        turnSmoothly();
    } else {
        pivotCameraTransform->setLocalRotation(pitchRotation(lookAngle.y));
        if (Math::abs(lookAngle.x) > leastYawStep) playerCameraTransform->rotate(Vec3::up, lookAngle.x);
    }
    // Taken: the next steps of the same frame must not turn by it again.
    lookAngle.x = 0;
}

void playerCamera::turnSmoothly()
{
    currentSmoothCameraRotationSpeedVertical =
        firstPersonActive ? smoothCameraRotationSpeedVerticalFirstPerson : smoothCameraRotationSpeedVerticalThirdPerson;
    currentSmoothCameraRotationSpeedHorizontal = firstPersonActive ? smoothCameraRotationSpeedHorizontalFirstPerson
                                                                   : smoothCameraRotationSpeedHorizontalThirdPerson;

    // The flag outlives the condition: once set, recentring goes on in each step until
    // lookInPlayerDirection ends it. Until then the return below keeps the look input from pulling
    // against it.
    if (isTimeToRecentre()) resetingCameraActive = true;
    if (resetingCameraActive) {
        lookInPlayerDirection(resetCameraRotationSpeed, true, true);
        return;
    }

    // Pitch is eased in all three cases that follow; they differ in how the root turns.
    // Weightlessness is tested first, so a state that follows the character does not do so while
    // the rig tumbles.
    pitchSmoothly();
    if (zeroGravityModeOn && !onGround)
        tumbleSmoothly();
    else if (followsPlayerDirection())
        lookInPlayerDirection(currentState->lookInPlayerDirectionSpeed, true, false);
    else
        yawSmoothly();
}

void playerCamera::pitchSmoothly()
{
    if (resetVerticalCameraRotationActive) {
        lookAngle.y = Math::lerp(lookAngle.y, 0, currentVerticalRotationSpeed);
        // Each step covers a fraction of what is left, so zero itself may never be reached. With a
        // fraction of 0.5, 8 degrees shrink to 0.0625 in seven steps and to 0.03125 in the eighth,
        // which ends the reset.
        if (Math::abs(lookAngle.y) < levelPitch) resetVerticalCameraRotationActive = false;
    }

    // The test for a free camera stands first because the locked camera's settings are read only
    // when one is in force.
    const bool aimsLevel = !isCameraTypeFree() && useTopDownView &&
                           !currentLockedCameraAxisInfo->useCustomPivotHeightOffset && !currentTargetToAim;
    if (aimsLevel) lookAngle.y = 0;

    currentPivotRotation = pitchRotation(lookAngle.y);
    // At a speed of 10 and a step of 0.02 seconds the fraction is 0.2: a gap of 30 degrees closes
    // by 6, then by 4.8.
    const float fraction = currentSmoothCameraRotationSpeedVertical * currentFixedUpdateDeltaTime;
    pivotCameraTransform->setLocalRotation(
        Quat::lerp(pivotCameraTransform->localRotation(), currentPivotRotation, fraction));
}

void playerCamera::yawSmoothly()
{
    const float fraction = currentSmoothCameraRotationSpeedHorizontal * currentFixedUpdateDeltaTime;
    // As lookAngle.x is zeroed after each step, the turn runs out gently once input stops. With a
    // fraction of 0.2, an input of 10 turns the rig by 2 degrees, and the next steps without input
    // by 1.6 and 1.28.
    currentCameraUpRotation = Math::lerp(currentCameraUpRotation, lookAngle.x, fraction);
    if (Math::abs(currentCameraUpRotation) > leastSmoothYawStep)
        playerCameraTransform->rotate(Vec3::up, currentCameraUpRotation);
}

/// Weightless, the root turns about all three of its axes.
void playerCamera::tumbleSmoothly()
{
    const float fraction = currentSmoothCameraRotationSpeedHorizontal * currentFixedUpdateDeltaTime;
    currentCameraRotation =
        Quat::lerp(currentCameraRotation, Quat::euler(-playerLookAngle.y, lookAngle.x, 0), fraction);

    if (canRotateForwardOnZeroGravityModeOn) {
        currentForwardRotation = Quat::lerp(currentForwardRotation, Quat::euler(0, 0, forwardRotationAngle),
                                            rotateForwardOnZeroGravitySpeed * currentFixedUpdateDeltaTime);
        // The roll is eased at a speed of its own and then joined to the smoothed turn, which the
        // next step starts from.
        currentCameraRotation *= currentForwardRotation;
    }
    playerCameraTransform->rotate(currentCameraRotation.eulerAngles());
}

void playerCamera::setPlayerCameraTransformRotation(Quat rotation)
{
    playerCameraTransform->setRotation(rotation);
}

void playerCamera::inputMoveSetRotateToLeftState(bool keyDown)
{
    // Both roll keys write this one field, 1 for left and -1 for right, so the latest press or
    // release decides.
    if (acceptsRollInput()) targetForwardRotationAngle = keyDown ? 1 : 0;
}

void playerCamera::inputMoveSetRotateToRightState(bool keyDown)
{
    if (acceptsRollInput()) targetForwardRotationAngle = keyDown ? -1 : 0;
}

bool playerCamera::acceptsRollInput() const
{
    return acceptsFreeCameraAction() && zeroGravityModeOn && canRotateForwardOnZeroGravityModeOn;
}

// Swinging behind the character

bool playerCamera::isTimeToRecentre() const
{
    return resetCameraRotationAfterTime && !isInSecondView() && isCameraTypeFree() &&
           Time::now() > lastTimeCameraRotated + timeToResetCameraRotation;
}

/// Whether the state's own turning holds in this step, rather than the look input.
bool playerCamera::followsPlayerDirection()
{
    if (!currentState->lookInPlayerDirection || !isCameraTypeFree()) return false;
    // A state that takes no input follows the character without a pause, and the time of the last
    // input is not touched.
    if (!currentState->allowRotationWithInput) return true;

    float& lastInput = lastTimeInputUsedWhenLookInPlayerDirectionActive;
    if (axisValues.length() > leastLookInput) lastInput = Time::now();
    // The comparison is strict, so even with a wait of zero the step that has input still belongs
    // to the player. With input last seen at 12 seconds and a wait of 3, following resumes after
    // 15.
    return Time::now() > lastInput + currentState->timeToResetRotationAfterInput;
}

// Eases the chosen parts towards the character's heading by one step. Recentring moves root and
// pivot, while a state that follows the character moves only the root and leaves pitch to
// pitchSmoothly.
void playerCamera::lookInPlayerDirection(float rotationSpeedToUse, bool rotatePlayerCameraTransform,
                                         bool rotatePivotCameraTransform)
{
    Transform& root = *playerCameraTransform;
    Transform& pivot = *pivotCameraTransform;
    const Transform& character = *playerControllerManager->transform();

    const float fraction = currentFixedUpdateDeltaTime * rotationSpeedToUse;
    if (rotatePivotCameraTransform)
        pivot.setLocalRotation(
            Quat::lerp(pivot.localRotation(), pitchRotation(currentState->pivotRotationOffset), fraction));
    if (rotatePlayerCameraTransform) root.setRotation(Quat::lerp(root.rotation(), character.rotation(), fraction));
    // The pitch is read back from the pivot, so that later look input goes on from where the pivot
    // stands instead of jumping to an old angle.
    lookAngle.y = signedPitch(pivot.localRotation());

    const bool arrived = Vec3::angle(pivot.forward(), root.forward()) < arrivedAngle &&
                         Vec3::angle(root.forward(), character.forward()) < arrivedAngle;
    // Input from the player ends recentring early, wherever the rig has got to.
    if (arrived || playerControllerManager->isPlayerUsingInput()) stopRecentring();
}

void playerCamera::stopRecentring()
{
    resetingCameraActive = false;
    // Starts the wait anew; with the old time isTimeToRecentre could hold again in the very next
    // step.
    setLastTimeCameraRotated();
}

void playerCamera::resetCameraRotation()
{
    // Only asks for the turn, which turnSmoothly then carries out step by step.
    if (isCameraTypeFree() && !firstPersonActive && cameraCanBeUsed) resetingCameraActive = true;
}

void playerCamera::inputResetCameraRotation()
{
    if (cameraActionsInputEnabled) resetCameraRotation();
}

// The quick turn

void playerCamera::inputSetExtraCameraRotation()
{
    if (setExtraCameraRotationEnabled && acceptsFreeCameraAction()) setExtraRotationToCamera();
}

void playerCamera::setExtraRotationToCamera()
{
    restart(extraRotationRoutine, turnByExtraRotation());
}

Routine playerCamera::turnByExtraRotation()
{
    constexpr float timeLimit = 4;

    setSteerable(false);
    const Ref<Transform> root = playerCameraTransform;
    const Ref<Transform> pivot = pivotCameraTransform;
    const Ref<Transform> reference = useCameraForwardDirection ? root : playerControllerManager->transform();
    // Both goals are worked out before the loop, because the reference can be the root itself:
    // taken anew in each frame, the goal would move ahead of the turning rig.
    const Vec3 targetDirection = Quat::angleAxis(extraCameraRotationAmount, root->up()) * reference->forward();
    const Quat targetRotation = Quat::angleAxis(extraCameraRotationAmount, reference->up()) * reference->rotation();
    // The pivot is about to be levelled, and a pitch kept from before would swing it back once
    // steering returns.
    lookAngle.y = 0;

    float progress = 0;
    float elapsed = 0;
    for (bool done = false; !done;) {
        const float deltaTime = getCurrentDeltaTime();
        progress += deltaTime * extraCameraRotationSpeed;
        pivot->setLocalRotation(Quat::slerp(pivot->localRotation(), Quat::identity, progress));
        // The growing fraction applies to what is left, so the turn speeds up and then lands. At a
        // speed of 2 and frames of 0.1 seconds, 90 degrees shrink to 72, 43.2, 17.28, 3.456 and 0.
        root->setRotation(Quat::slerp(root->rotation(), targetRotation, progress));

        // The time limit ends the turn even if something else keeps moving the rig, since steering
        // would otherwise stay off.
        done = elapsed > timeLimit || (Vec3::angle(pivot->forward(), root->forward()) < arrivedAngle &&
                                       Vec3::angle(root->forward(), targetDirection) < arrivedAngle);
        if (done) resetingCameraActive = false;
        // Stamped in every frame, so that the wait for automatic recentring counts from the end of
        // the turn.
        setLastTimeCameraRotated();
        elapsed += deltaTime;
        co_await Wait::nextFrame();
    }
    setSteerable(true);
}

// Straightening a pivot that has hung from a bone

void playerCamera::resetPivotCameraTransformLocalRotation()
{
    constexpr float straightEnough = 0.5f;

    const Vec3 angles = pivotCameraTransform->localEulerAngles();
    // Euler angles may run from 0 to 360, so each is measured as its shortest way to zero: 359.8
    // counts as 0.2. Pitch is left out, being a proper angle of the pivot.
    const float twist = Math::max(Math::abs(Math::deltaAngle(0, angles.y)), Math::abs(Math::deltaAngle(0, angles.z)));
    if (twist >= straightEnough) restart(pivotResetRoutine, straightenPivot());
}

Routine playerCamera::straightenPivot()
{
    constexpr float progressRate = 0.8f;
    constexpr float timeLimit = 1;

    setSteerable(false);
    const Ref<Transform> pivot = pivotCameraTransform;
    // Keeps the pitch the pivot has now and drops yaw and roll, so the view straightens without
    // looking up or down.
    const Quat target = pitchRotation(pivot->localEulerAngles().x);

    float elapsed = 0;
    for (bool done = false; !done;) {
        elapsed += getCurrentDeltaTime();
        pivot->setLocalRotation(Quat::slerp(pivot->localRotation(), target, elapsed * progressRate));
        done = Quat::angle(pivot->localRotation(), target) < arrivedAngle || elapsed > timeLimit;
        co_await Wait::nextFrame();
    }
    setSteerable(true);
}

}
