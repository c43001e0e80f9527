// What other components ask of the animator and the skeleton.
#include "character/controller/playerController.h"

#include "camera/rig/cameraControllerManager.h"
#include "character/footsteps/footStepManager.h"
#include "character/ik/IKSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Hashes the animator's parameter names into IDs, then writes the controller's values to the
// animator through those IDs. The hashing has to come first, because the writers pass the stored
// IDs and never look up a name. Writes that go through writeID or setOnGroundAnimatorIDValue are
// dropped while a custom character controller is active, whereas the plain setters for the jump
// value and the arm IDs write regardless. Resets bring the parameters back to a standstill, and
// the last methods switch the animator itself, fade between its states and hand out bones to other
// components.
void playerController::findAnimatorParameters()
{
    forwardAnimatorID = Animator::stringToHash(forwardAnimatorName);
    turnAnimatorID = Animator::stringToHash(turnAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    horizontalStrafeAnimatorID = Animator::stringToHash(horizontalStrafeAnimatorName);
    verticalStrafeAnimatorID = Animator::stringToHash(verticalStrafeAnimatorName);
    onGroundAnimatorID = Animator::stringToHash(onGroundAnimatorName);
    crouchAnimatorID = Animator::stringToHash(crouchAnimatorName);
    movingAnimatorID = Animator::stringToHash(movingAnimatorName);
    jumpAnimatorID = Animator::stringToHash(jumpAnimatorName);
    jumpLegAnimatorID = Animator::stringToHash(jumpLegAnimatorName);
    strafeModeActiveAnimatorID = Animator::stringToHash(strafeModeActiveAnimatorName);
    movementInputActiveAnimatorID = Animator::stringToHash(movementInputActiveAnimatorName);
    movementRelativeToCameraAnimatorID = Animator::stringToHash(movementRelativeToCameraAnimatorName);
    movementIDAnimatorID = Animator::stringToHash(movementIDAnimatorName);
    playerModeIDAnimatorID = Animator::stringToHash(playerModeIDAnimatorName);
    movementSpeedAnimatorID = Animator::stringToHash(movementSpeedAnimatorName);
    lastTimeInputPressedAnimatorID = Animator::stringToHash(lastTimeInputPressedAnimatorName);
    carryingWeaponAnimatorID = Animator::stringToHash(carryingWeaponAnimatorName);
    aimingModeActiveAnimatorID = Animator::stringToHash(aimingModeActiveAnimatorName);
    playerStatusIDAnimatorID = Animator::stringToHash(playerStatusIDAnimatorName);
    idleIDAnimatorID = Animator::stringToHash(idleIDAnimatorName);
    strafeIDAnimatorID = Animator::stringToHash(strafeIDAnimatorName);
    crouchIDAnimatorID = Animator::stringToHash(crouchIDAnimatorName);
    airIDAnimatorID = Animator::stringToHash(airIDAnimatorName);
    airSpeedAnimatorID = Animator::stringToHash(airSpeedAnimatorName);
    quickTurnRightDirectionID = Animator::stringToHash(quickTurnRightDirectionName);
    quickTurnLeftDirectionID = Animator::stringToHash(quickTurnLeftDirectionName);
    quickTurnDirectionIDSpeedID = Animator::stringToHash(quickTurnDirectionIDSpeedName);
    shieldActiveAnimatorID = Animator::stringToHash(shieldActiveAnimatorName);
    inputAmountID = Animator::stringToHash(inputAmountName);
    useStrafeLandingID = Animator::stringToHash(useStrafeLandingName);
    weaponIDAnimatorID = Animator::stringToHash(weaponIDAnimatorName);
    rightArmdIDAnimatorID = Animator::stringToHash(rightArmdIDAnimatorName);
    leftArmIDAnimatorID = Animator::stringToHash(leftArmIDAnimatorName);
}

// Single values

void playerController::writeID(int parameter, int value)
{
    // The whole number goes out through setFloat, so an ID of 3 arrives as 3.0. A parameter
    // written here has to be a float in the animator, unlike the arm IDs, which use setInteger.
    if (!customCharacterControllerActive) animator->setFloat(parameter, value);
}

void playerController::updatePlayerStatusIDOnAnimator()
{
    writeID(playerStatusIDAnimatorID, playerStatusID);
}

void playerController::updateIdleIDOnAnimator()
{
    writeID(idleIDAnimatorID, currentIdleID);
}

void playerController::updateStrafeIDOnAnimator()
{
    writeID(strafeIDAnimatorID, currentStrafeID);
}

void playerController::updateAirIDOnAnimator()
{
    writeID(airIDAnimatorID, currentAirID);
}

void playerController::updateWeaponID()
{
    writeID(weaponIDAnimatorID, currentWeaponID);
}

// Changes only the currentAirID field; updateAirIDOnAnimator has to run afterwards for the
// animator to see it. With regularAirboneID at 1 and regularAirID at 0, a call with true turns 1
// into 0, and the next call with false turns it back into 1.
void playerController::checkOtherStatesOnAirID(bool state)
{
    // The flag makes repeated calls with true harmless, and an air ID other than regularAirboneID
    // is left as it is.
    if (state && !regularAirboneIDActivePreviously && currentAirID == regularAirboneID) {
        regularAirboneIDActivePreviously = true;
        currentAirID = regularAirID;
    } else if (!state && regularAirboneIDActivePreviously) {
        regularAirboneIDActivePreviously = false;
        // During free floating or zero gravity the ID is not put back, yet the flag above is
        // already cleared, so a later call with false does nothing.
        if (!isPlayerOnFFOrZeroGravityModeOn()) currentAirID = regularAirboneID;
    }
}

void playerController::setJumpAnimatorIDValue(float value)
{
    animator->setFloat(jumpAnimatorID, value);
}

void playerController::setRightArmdIDAnimatorIDValue(int value)
{
    animator->setInteger(rightArmdIDAnimatorID, value);
}

void playerController::setLeftArmIDAnimatorIDValue(int value)
{
    animator->setInteger(leftArmIDAnimatorID, value);
}

// "OnGround"

void playerController::overrideOnGroundAnimatorValue(float duration)
{
    // A second call replaces the first instead of adding to it: 0.5 at time 10 followed by 0.3 at
    // time 10.2 leaves a duration of 0.3 stamped 10.2.
    overrideOnGroundDuration = duration;
    overrideOnGroundAnimatorValueActive = true;
    lastTimeOverrideOnGroundAnimator = Time::now();
}

void playerController::setPlayerOnGroundAnimatorStateOnOverrideOnGround(bool state)
{
    playerOnGroundAnimatorStateOnOverrideOnGround = state;
}

void playerController::setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(bool state)
{
    playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = state;
}

void playerController::setOnGroundAnimatorIDValue(bool state)
{
    if (!customCharacterControllerActive) setOnGroundAnimatorIDValueWithoutCheck(state);
}

// Writes even while a custom character controller is active, for callers that have made that
// decision themselves.
void playerController::setOnGroundAnimatorIDValueWithoutCheck(bool state)
{
    animator->setBool(onGroundAnimatorID, state);
}

// Resetting

void playerController::clearForwardAndTurn()
{
    animator->setFloat(forwardAnimatorID, 0);
    animator->setFloat(turnAnimatorID, 0);
}

void playerController::clearJumpParameters()
{
    animator->setFloat(jumpAnimatorID, 0);
    animator->setFloat(jumpLegAnimatorID, 0);
}

// Sets the movement and jump values to a standstill but leaves the ground and crouch parameters
// alone. It has no test for a custom character controller, so callers make that test first.
void playerController::clearLocomotionParameters()
{
    clearForwardAndTurn();
    clearJumpParameters();
    animator->setFloat(horizontalAnimatorID, 0);
    animator->setFloat(verticalAnimatorID, 0);
    animator->setBool(movingAnimatorID, false);
    // The moving parameter was written directly, so the remembered value has to follow it;
    // otherwise a later comparison would be made against a stale value.
    previousValueMovingAnimator = false;
}

void playerController::resetAnimator()
{
    // With full body awareness enabled the animator is left running as it is.
    if (playerCameraManager->isFullBodyAwarenessEnabled()) return;
    animator->rebind();
    // A step of zero seconds evaluates the animator right after the rebind without moving time on.
    animator->advance(0);
}

void playerController::resetAnimatorState()
{
    // Taken before crouch(), which can change the field. Since crouch() may also refuse, the old
    // value is the only sure sign that the character was crouching on entry.
    const bool wasCrouching = crouching;
    if (wasCrouching) crouch();

    if (!customCharacterControllerActive) {
        // By way of the remembered value, so that a crouch with no room to end is shown again.
        if (wasCrouching) writeOnChange(crouchAnimatorID, false, previousValueCrouching);
        clearJumpParameters();
        clearForwardAndTurn();
        // The pause flag holds back only this one write; the jump, forward and turn values are
        // cleared either way.
        if (!pauseResetAnimatorStateFOrGroundAnimator) animator->setBool(onGroundAnimatorID, true);
    }
    // The flag lasts for a single reset. It is cleared outside the branch, so a reset under a
    // custom character controller uses it up too.
    pauseResetAnimatorStateFOrGroundAnimator = false;
}

void playerController::setPauseResetAnimatorStateFOrGroundAnimatorState(bool state)
{
    pauseResetAnimatorStateFOrGroundAnimator = state;
}

// The component, its states and its layers

void playerController::setAnimatorState(bool state)
{
    animator->setEnabled(state);
}

// The animator runs in third person and is switched off in first person.
void playerController::checkAnimatorIsEnabled(bool firstPerson)
{
    setAnimatorState(!firstPerson);
    // Read back from the component, so the flag and the footstep type follow the animator's real
    // state and not the request.
    usingAnimator = animator->enabled();
    if (updateFootStepStateActive) stepManager->changeFootStespType(usingAnimator);
}

void playerController::setAnimatorUnscaledTimeState(bool state)
{
    animator->setUseUnscaledTime(state);
}

void playerController::playerCrossFadeInFixedTime(const std::string& stateName)
{
    // The second argument is the length of the fade in seconds, so updateSetFloatAnimatorSpeed
    // also decides how long this transition takes.
    animator->crossFadeInFixedTime(stateName, updateSetFloatAnimatorSpeed);
}

void playerController::setAnimatorLayerWeight(const std::string& layerName, float weight)
{
    // The layer is looked up by name on each call, so no index has to be kept in step with the
    // animator's layers.
    animator->setLayerWeight(animator->layerIndex(layerName), weight);
}

// Bones

Ref<Transform> playerController::getCharacterHumanBone(HumanBone bone) const
{
    return animator->boneTransform(bone);
}

Ref<Transform> playerController::getRightHandTransform() const
{
    const Ref<Transform> hand = animator->boneTransform(HumanBone::rightHand);
    // The skeleton's bone wins. The weapons manager's transform stands in only when there is no
    // such bone, and the result is null when there is no manager either.
    return hand || !weaponsManager ? hand : weaponsManager->rightHandTransform;
}

Ref<Transform> playerController::getLeftHandTransform() const
{
    const Ref<Transform> hand = animator->boneTransform(HumanBone::leftHand);
    // Same order as for the right hand: bone, then weapons manager, then null.
    return hand || !weaponsManager ? hand : weaponsManager->leftHandTransform;
}

void playerController::enableOrDisableIKSystemManagerState(bool state)
{
    // IKSystemManager is used without a null test, so it has to be assigned before this or
    // setIKBodyPausedState is called.
    IKSystemManager->enableOrDisableIKSystemManagerState(state);
}

void playerController::setIKBodyPausedState(bool state)
{
    IKSystemManager->IKBodyPaused = state;
}

}
