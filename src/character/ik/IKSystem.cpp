/*
 * Runs the character's inverse kinematics pass: it steps the weights, writes the goals of the
 * active modes, and then gives the plugged-in components their turns. The mode flags choose the
 * steps, and a seat shuts out aiming, weapon goals and their head looks. The late update only
 * turns a seated character's head, after the pass is done.
 */
#include "character/ik/IKSystem.h"

#include "character/controller/playerController.h"
#include "character/ik/OnAnimatorIKComponent.h"

namespace Torvane {

namespace {

// The flag and the reference are both tested, as a component found at the start may be gone by
// now.
void updateIfEnabled(bool located, Ref<OnAnimatorIKComponent> component)
{
    if (located && component && component->updateIKEnabled) component->updateOnAnimatorIKState();
}

}

void IKSystem::onStart()
{
    setIKBodyInfoListOriginalPosition();
    handsOnSurfaceIKComponentLocated = static_cast<bool>(handsOnSurfaceIKComponent);
    IKFootSystemComponentLocated = static_cast<bool>(IKFootSystemComponent);
    headTrackIKComponentLocated = static_cast<bool>(headTrackIKComponent);
    bulletTimeIKComponentLocated = static_cast<bool>(bulletTimeIKComponent);
    isThirdPersonView = !playerControllerManager->firstPersonActive;
}

// Where two steps write the same goal, the later one wins.
void IKSystem::onInverseKinematics()
{
    // Worked out anew in each pass, so a value set elsewhere lasts only until the next one.
    usingHands = usingWeapons || usingArms || driving || usingZipline || objectGrabbed;

    if (usingArms && !driving) updateArmReach();
    if (usingWeapons) updateWeaponWeights();
    if (usingZipline) IKWeight = stepWeight(IKWeight, IKWeightTargetValue);

    // Leaving third person can strand the body in a tilt. It is set upright once, and the flag
    // then stops the reset from repeating every pass.
    if (IKBodyInfoActive && !isThirdPersonView && resetIKCOMRotationChecked) {
        IKBodyCOM->setLocalRotation(Quat::identity);
        resetIKCOMRotationChecked = false;
    }

    if (driving)
        updateSeat();
    else
        writeArmGoal();

    // With full body awareness the head tracker runs here, so the looks written below can override
    // it. Otherwise it runs in handOver, after them.
    if (fullBodyAwarenessActive) updateIfEnabled(headTrackIKComponentLocated, headTrackIKComponent);

    if (usingWeapons && !driving) {
        writeWeaponGoals();
        updateWeaponHeadLook();
    }
    if (headLookStateEnabled && !driving) updatePowerHeadLook();
    if (usingZipline) updateZipline();

    if (isThirdPersonView) {
        if (objectGrabbed && IKSystemEnabledToGrab) updateCarryingHands();
        // When the state has just ended, the return also skips handOver, so the feet and the other
        // followers get no turn in this pass.
        if (IKBodyInfoActive && !updateBodyState()) return;
    }

    handOver();
}

void IKSystem::handOver()
{
    // These two are called without a look at updateIKEnabled, unlike the ones below.
    if (handsOnSurfaceIKComponentLocated && handsOnSurfaceIKComponent)
        handsOnSurfaceIKComponent->updateOnAnimatorIKState();
    if (IKFootSystemComponentLocated && IKFootSystemComponent) IKFootSystemComponent->updateOnAnimatorIKState();
    if (!fullBodyAwarenessActive) updateIfEnabled(headTrackIKComponentLocated, headTrackIKComponent);
    updateIfEnabled(bulletTimeIKComponentLocated, bulletTimeIKComponent);
    updateIfEnabled(temporalOnAnimatorIKComponentAssigned, temporalOnAnimatorIKComponent);
}

void IKSystem::onLateUpdate()
{
    if (driving) turnSeatedHead();
}

// At an IKSpeed of 4 and a frame of 0.05 seconds the step is 0.2; from 0.9 towards 1 it stops at 1
// and does not overshoot.
float IKSystem::stepWeight(float weight, float target) const
{
    return Math::moveTowards(weight, target, Time::delta() * IKSpeed);
}

void IKSystem::setGrabbingHandState(int grabbingHandID, bool isRightHand)
{
    if (!componentEnabled) return;

    if (showDebugPrint)
        Log::info("setting grabbing hand id state {} {}", grabbingHandID, isRightHand ? "True" : "False");
    animator->setInteger(isRightHand ? rightHandGrabbingIDName : leftHandGrabbingIDName, grabbingHandID);
}

void IKSystem::releaseGrips()
{
    setGrabbingHandState(0, true);
    setGrabbingHandState(0, false);
}

// There is one slot: a new component replaces the last, which is not told, and null empties it.
// The flag is refreshed here, so this one may be plugged in at any time.
void IKSystem::setTemporalOnAnimatorIKComponent(Ref<OnAnimatorIKComponent> component, bool state)
{
    temporalOnAnimatorIKComponent = component;
    if (component) component->setActiveState(state);
    temporalOnAnimatorIKComponentAssigned = static_cast<bool>(component);
}

void IKSystem::setTemporalOnAnimatorIKComponentActive(Ref<OnAnimatorIKComponent> component)
{
    setTemporalOnAnimatorIKComponent(component, true);
}

void IKSystem::setTemporalOnAnimatorIKComponentDeactivate(Ref<OnAnimatorIKComponent> component)
{
    setTemporalOnAnimatorIKComponent(component, false);
}

void IKSystem::enableOrDisableIKSystemManagerState(bool state)
{
    // The states are cleared while componentEnabled still holds its old value, because
    // setGrabbingHandState ignores calls once it is false. Switching on again restores no mode.
    if (!state) disableAllIKStates();
    setEnabled(state);
    componentEnabled = state;
}

void IKSystem::disableAllIKStates()
{
    stopIKWeaponHandMovementCoroutine(currentIKWeaponsPosition);
    disableArmsState();
    usingHands = false;
    stopIKWeaponsActions();

    resetIKCOMRotationChecked = false;
    IKBodyInfoActive = false;
    disablingIKBodyInfoActive = false;
    headLookStateEnabled = false;
    headWeightTarget = 0;

    // A seat or zipline is left through its own setter, and only if its goal was applied or its
    // settings exist. Carrying needs just its flags cleared.
    if (driving && drivingGoalApplied) setDrivingState(false, IKDrivingSettings);
    if (usingZipline && IKZiplineSettings) ziplineState(false, nullptr);
    objectGrabbed = false;
    IKSystemEnabledToGrab = false;
}

void IKSystem::stopAllMovementCoroutines()
{
    stopRoutine(powerHandRecoil);
    stopRoutine(bodyRotationCoroutine);
    stopSingleWeaponHands();
}

}
