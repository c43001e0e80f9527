/*
 * Drives the named body states of the IK, in which hands, feet and hints follow targets that trail
 * the player's input while the body tilts with it. setIKBodyState picks a state and sets the
 * weight each limb should reach; updateBodyState then eases the weights, moves the targets and
 * writes the goals to the animator on each call. Turning a state off only starts a fade: updates
 * must go on until the weights are down, while a separate routine brings the body upright.
 */
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "character/ik/limbGoals.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

/// In 2.5D, metres by which the limbs trail behind a full climb.
constexpr float sideViewClimbLag = 0.125f;

// Acts only on the change to busy. The limb doesn't drop at once, as updateBodyState eases its
// weight down to the 0 set here.
void release(IKSystem::IKBodyInfo& limb)
{
    if (limb.bodyPartBusy) return;
    limb.bodyPartBusy = true;
    limb.IKBodyWeigthTarget = 0;
}

void chooseTilt(IKSystem::IKBodyInfoState& state, bool atHigherSpeed)
{
    const bool increased = state.increaseRotationAmountWhenHigherSpeed && atHigherSpeed;
    state.currentIKBodyCOMRotationAmountX =
        increased ? state.increasedIKBodyCOMRotationAmountX : state.IKBodyCOMRotationAmountX;
    state.currentIKBodyCOMRotationAmountY =
        increased ? state.increasedIKBodyComRotationAmountY : state.IKBodyComRotationAmountY;
    state.currentIKBodyCOMRotationSpeed =
        increased ? state.increasedIKBodyCOMRotationSpeed : state.IKBodyCOMRotationSpeed;
}

}

void IKSystem::setIKBodyInfoListOriginalPosition()
{
    // The rest positions must be read once, before any target is moved; a later reading would take
    // a displaced target for the rest pose and the offsets would add up.
    if (std::exchange(IKBodyInfoStateListOriginalPositionAssigned, true)) return;

    for (const auto& state : IKBodyInfoStateList) {
        for (const auto& limb : state->IKBodyInfoList) limb->originalPosition = limb->targetToFollow->localPosition();
    }
}

void IKSystem::setIKBodyState(bool state, std::string_view IKBodyStateName)
{
    setIKBodyInfoListOriginalPosition();

    for (const auto& candidate : IKBodyInfoStateList) {
        if (candidate->Name != IKBodyStateName) continue;
        currentIKBodyInfoState = candidate;
        currentIKBodyInfoList = candidate->IKBodyInfoList;
        candidate->currentlyActive = state;
    }
    if (!currentIKBodyInfoState) return;

    const IKBodyInfoState& current = *currentIKBodyInfoState;
    for (const auto& limb : currentIKBodyInfoList) {
        if (state) {
            limb->targetToFollow->setLocalPosition(limb->originalPosition +
                                                   Vec3::up * current.extraVerticalPositionAtStartMultiplier);
            // Seeds the vertical offset that moveLimbTarget eases back to 0 until
            // delayForVerticalMovement has passed, counted from the time stored at the end of this
            // call.
            limb->posTargetY = current.extraVerticalPositionAtStart;
        }
        limb->IKBodyWeigthTarget = state ? 1 : 0;
        // Has to follow the assignment above, which would otherwise overwrite the 0 that release
        // sets.
        if (limb->isHand && usingHands) release(*limb);
    }

    disablingIKBodyInfoActive = !state;
    if (state)
        IKBodyInfoActive = true;
    else
        resetBodyRotation();
    lastTimeIkBodyStateActive = Time::now();
}

// Needs a current state. Returns false only in the pass that ends a fade-out, and true otherwise.
// On the ground, unless fading, it just rights the body and leaves the limbs unwritten.
bool IKSystem::updateBodyState()
{
    const IKBodyInfoState& state = *currentIKBodyInfoState;

    if (playerControllerManager->playerOnGround && !disablingIKBodyInfoActive) {
        turnBodyTowards(Quat::identity, Time::delta() * state.currentIKBodyCOMRotationSpeed);
        return true;
    }

    resetIKCOMRotationChecked = true;
    playerInputAxis = playerControllerManager->axisValues;
    int limbsAtRest = 0;

    for (const auto& limb : currentIKBodyInfoList) {
        if (!limb->IKBodyPartEnabled) continue;
        updateLimbBusy(*limb);

        // Exact comparison works because moveTowards lands on its target instead of approaching it
        // forever. At a speed of 2, a weight goes from 0 to 1 in half a second.
        if (limb->currentIKWeight != limb->IKBodyWeigthTarget) {
            const float currentWeightLerpSpeed =
                limb->bodyPartBusy ? state.busyBodyPartWeightLerpSpeed : limb->weightLerpSpeed;
            limb->currentIKWeight = Math::moveTowards(limb->currentIKWeight, limb->IKBodyWeigthTarget,
                                                      Time::delta() * currentWeightLerpSpeed);
        } else if (limb->currentIKWeight == 0) {
            ++limbsAtRest;
        }

        if (disablingIKBodyInfoActive && limbsAtRest == currentIKBodyInfoList.size()) {
            IKBodyInfoActive = false;
            disablingIKBodyInfoActive = false;
            return false;
        }

        if (limb->bodyPartBusy && limb->currentIKWeight == limb->IKBodyWeigthTarget) continue;
        // A busy limb keeps its last goal, so it fades out from where it was instead of chasing
        // the input.
        if (!limb->bodyPartBusy) moveLimbTarget(*limb);
        writeLimb(*limb);
    }

    // During a fade-out resetBodyRotationCoroutine turns the body, and a tilt here would pull
    // against it.
    if (!disablingIKBodyInfoActive) tiltBody();
    return true;
}

void IKSystem::updateLimbBusy(IKBodyInfo& limb)
{
    if (IKBodyPaused || playerControllerManager->actionActive || (limb.isHand && usingHands)) {
        release(limb);
    } else if (limb.bodyPartBusy) {
        // A limb that came back to a state which is fading out would keep that state alive.
        limb.bodyPartBusy = false;
        limb.IKBodyWeigthTarget = disablingIKBodyInfoActive ? 0 : 1;
    }
}

void IKSystem::moveLimbTarget(IKBodyInfo& limb)
{
    const IKBodyInfoState& state = *currentIKBodyInfoState;
    limb.currentLimbVerticalMovementSpeed =
        playerInputAxis == Vec2::zero ? limb.limbVerticalMovementSpeed : limb.slowLimbVerticalMovementSpeed;

    if (Time::now() > lastTimeIkBodyStateActive + state.delayForVerticalMovement) {
        const float phase = Time::now() * limb.currentLimbVerticalMovementSpeed;
        limb.posTargetY = (limb.useSin ? Math::sin(phase) : Math::cos(phase)) * limb.limbMovementAmount;
    } else {
        // A duration-like divisor: at 0.5, a frame of 0.02 s closes 0.04 of the gap. Zero or less
        // drops the offset at once and avoids the division.
        const float slowness = state.verticalMovementTransitionSpeed;
        limb.posTargetY = Math::lerp(limb.posTargetY, 0, slowness > 0 ? Time::delta() / slowness : 1);
    }

    // Limbs lag opposite to the movement: in 3D, input (1, 0.5) gives (-1, 0, -0.5) before
    // clamping. In 2.5D, input (1, 1) gives (0, -0.125, -1), with no sideways part.
    Vec3 newPosition = playerControllerManager->isPlayerMovingOn3dWorld()
                           ? Vec3(-playerInputAxis.x, 0, -playerInputAxis.y)
                           : Vec3(0, -sideViewClimbLag * playerInputAxis.y, -Math::abs(playerInputAxis.x));
    newPosition.x = Math::clamp(newPosition.x, limb.minClampPosition.x, limb.maxClampPosition.x);
    newPosition.y += limb.posTargetY;
    // The clamp vectors describe the horizontal plane, so their y bounds z here. The height is
    // left unclamped.
    newPosition.z = Math::clamp(newPosition.z, limb.minClampPosition.y, limb.maxClampPosition.y);

    Transform& target = *limb.targetToFollow;
    target.setLocalPosition(Vec3::slerp(target.localPosition(), limb.originalPosition + newPosition,
                                        Time::delta() * limb.limbsMovementSpeed));
    // Read after the move, since the goals are the target's world pose while the offsets above are
    // local.
    limb.IKGoalPosition = target.position();
    limb.IKGoalRotation = target.rotation();
}

void IKSystem::writeLimb(const IKBodyInfo& limb)
{
    if (limb.useIKHint)
        setLimbHint(*animator, limb.IKHint, limb.currentIKWeight, limb.IKGoalPosition);
    else
        setLimbGoal(*animator, limb.IKGoal, limb.currentIKWeight, limb.IKGoalPosition, limb.IKGoalRotation);
}

void IKSystem::tiltBody()
{
    IKBodyInfoState& state = *currentIKBodyInfoState;
    targetRotation = Vec3::zero;

    // With a weapon in use the target stays zero, so the body eases upright at the speed last
    // chosen.
    if (!weaponsManager || !weaponsManager->isUsingWeapons()) {
        chooseTilt(state, playerControllerManager->movementSpeedIncreased);
        const float amountX = state.currentIKBodyCOMRotationAmountX;
        const float amountY = state.currentIKBodyCOMRotationAmountY;

        // In 3D, forward input pitches the body and sideways input rolls it. In 2.5D only pitch is
        // used: with amountX 20, input (1, 0) gives -20, (0, 1) gives 20, and (1, 1) cancels to 0.
        if (playerControllerManager->isPlayerMovingOn3dWorld())
            targetRotation = {playerInputAxis.y * amountY, 0, playerInputAxis.x * amountX};
        else
            targetRotation.x = -amountX * (Math::abs(playerInputAxis.x) - playerInputAxis.y);
    }
    turnBodyTowards(Quat::euler(targetRotation), Time::delta() * state.currentIKBodyCOMRotationSpeed);
}

void IKSystem::turnBodyTowards(Quat rotation, float fraction)
{
    IKBodyCOM->setLocalRotation(Quat::lerp(IKBodyCOM->localRotation(), rotation, fraction));
}

void IKSystem::resetBodyRotation()
{
    // Stops the earlier run first, so that two resets never turn the body together.
    stopRoutine(bodyRotationCoroutine);
    if (currentIKBodyInfoState) bodyRotationCoroutine = startRoutine(resetBodyRotationCoroutine());
}

Routine IKSystem::resetBodyRotationCoroutine()
{
    targetRotation = Vec3::zero;
    for (float progress = 0; progress < 1;) {
        const float speed = currentIKBodyInfoState->IKBodyCOMRotationSpeed;
        // The growing fraction applies to what is left of the turn, so it closes faster than
        // linearly: steps of 0.25 leave 0.75, 0.375, about 0.09, then nothing. A speed of zero
        // finishes in one pass instead of looping forever.
        progress += speed > 0 ? Time::delta() * speed : 1;
        turnBodyTowards(Quat::identity, progress);
        co_await Wait::nextFrame();
    }
}

}
