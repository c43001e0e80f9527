/*
 * Puts the character's hands, feet, body and head where a seat, a zipline or a carried object
 * wants them. A state setter stores the settings of the hold, and the update methods read them to
 * write goals and hints to the animator for the current pass. Seats ease a weight of their own,
 * ziplines use IKWeight, which the aiming arm uses as well, and carried objects take full weight
 * at once. The settings are shared objects, so weights and poses written here show to whoever else
 * holds them.
 */
#include "character/ik/IKSystem.h"
#include "character/ik/limbGoals.h"

namespace Torvane {

namespace {

using Seat = IKDrivingSystem::IKDrivingInformation;

constexpr float seatWeightSpeed = 2;
constexpr float steeringDampTime = 0.1f;
constexpr int unresolvedParameter = -1;

}

// ---- Seats ----

void IKSystem::setDrivingState(bool state, Shared<Seat> IKPositions)
{
    driving = state;

    if (state) {
        IKDrivingSettings = IKPositions;
        if (IKPositions && IKPositions->vehicleSeatInfo->useGrabbingHandID) {
            setGrabbingHandState(IKPositions->vehicleSeatInfo->rightGrabbingHandID, true);
            setGrabbingHandState(IKPositions->vehicleSeatInfo->leftGrabbingHandID, false);
        }
        return;
    }

    // Taking the settings out first makes updateSeat and turnSeatedHead do nothing from here on,
    // and a second call to leave ends at the check below.
    const Shared<Seat> seat = std::exchange(IKDrivingSettings, nullptr);
    if (!seat) return;

    if (seat->vehicleSeatInfo->useGrabbingHandID) releaseGrips();
    if (seat->setSteeringWheelAnimationFromInput && seat->horizontalAnimatorID != unresolvedParameter) {
        animator->setFloat(seat->horizontalAnimatorID, 0);
        // Back to unresolved, so the next ride looks the parameter up again before it writes.
        seat->horizontalAnimatorID = unresolvedParameter;
    }
}

void IKSystem::updateSeat()
{
    if (!IKDrivingSettings) return;
    Seat& seat = *IKDrivingSettings;

    const float targetWeight = seat.disableIKOnPassengerSmoothly ? 0 : 1;
    // A step of 0.02 seconds closes 4% of the gap: from 0 towards 1 the weight goes to 0.04, then
    // to 0.0784. The seat keeps the value, and the member copy is what writeSeatLimbs reads, so it
    // has to be set before that call.
    seat.currentDriveIkWeightValue =
        Math::lerp(seat.currentDriveIkWeightValue, targetWeight, seatWeightSpeed * Time::delta());
    currentDriveIkWeightValue = seat.currentDriveIkWeightValue;

    if (seat.useIKOnVehicle) writeSeatLimbs(seat);

    if (seat.adjustPassengerPositionActive) {
        const Ref<Transform> place = seat.vehicleSeatInfo->seatTransform;
        transform()->setPose(place->position(), place->rotation());
    }

    if (seat.useIKOnVehicle) {
        updateSeatLooks(seat);
        if (seat.shakePlayerBodyOnCollision) shakeSeatedBody(seat);
    }
    if (seat.setSteeringWheelAnimationFromInput) updateSteeringWheel(seat);
}

void IKSystem::writeSeatLimbs(const Seat& seat)
{
    for (const auto& goal : seat.IKDrivingPos) {
        setLimbGoal(*animator, goal->limb, currentDriveIkWeightValue, *goal->position);
        drivingGoalApplied = true;
    }
    for (const auto& hint : seat.IKDrivingKneePos)
        setLimbHint(*animator, hint->knee, currentDriveIkWeightValue, hint->position->position());
}

void IKSystem::updateSeatLooks(const Seat& seat)
{
    if (seat.useSteerDirection && seat.steerDirecion) {
        animator->setLookAtPosition(seat.steerDirecion->position() + seat.steerDirecion->forward());
        animator->setLookAtWeight(settings.weight, settings.bodyWeight, settings.headWeight, settings.eyesWeight,
                                  settings.clampWeight);
    }
    // This look comes second and replaces the steering look when both are on. Its weights turn the
    // head and leave the body alone.
    if (seat.useHeadLookPosition && seat.headLookPosition) {
        animator->setLookAtWeight(1, 0, 1);
        animator->setLookAtPosition(seat.headLookPosition->position());
    }
}

void IKSystem::shakeSeatedBody(Seat& seat)
{
    seat.currentSeatShake = Vec3::lerp(seat.currentSeatShake, Vec3::zero, Time::delta() * seat.shakeFadeSpeed);

    const float phase = Time::now() * seat.shakeSpeed;
    // At phase 0 the wave is (0.5, -1, 0), so a shake of (2, 1, 4) adds (1, -1, 0) to the lean.
    const Vec3 wave(0.5f * Math::cos(phase), -Math::cos(phase), -0.5f * Math::sin(phase));
    const Vec3 lean =
        Vec3::scale(seat.currentAngularDirection, seat.forceDirection) + Vec3::scale(seat.currentSeatShake, wave);

    // The bounds are given by direction of force: one along z pitches the body about x, and the other way round.
    const Vec3 least = seat.shakeForceDirectionMinClamp;
    const Vec3 most = seat.shakeForceDirectionMaxClamp;
    // With least.z at -5 and most.z at 5, a lean.x of 12 becomes 5.
    drivingBodyRotation = {Math::clamp(lean.x, least.z, most.z), Math::clamp(lean.y, least.y, most.y),
                           Math::clamp(lean.z, least.x, most.x)};
    seat.currentSeatUpRotation = drivingBodyRotation;

    Transform& body = *seat.playerBodyParent;
    body.setLocalRotation(
        Quat::lerp(body.localRotation(), Quat::euler(drivingBodyRotation), Time::delta() * seat.stabilitySpeed));
}

void IKSystem::updateSteeringWheel(Seat& seat)
{
    // The first call finds the parameter's id; writing begins with the next one.
    if (seat.horizontalAnimatorID == unresolvedParameter) {
        seat.horizontalAnimatorID = Animator::stringToHash(seat.horizontalAnimatorName);
        return;
    }
    animator->setFloat(seat.horizontalAnimatorID, seat.currentSteeringWheelInputValue, steeringDampTime,
                       Time::physicsStep());
}

void IKSystem::turnSeatedHead()
{
    const Shared<Seat>& seat = IKDrivingSettings;
    if (!seat || !seat->useIKOnVehicle || !seat->useHeadLookDirection || !seat->headLookDirection) return;

    if (!playerHead) {
        playerHead = animator->boneTransform(HumanBone::head);
        return;
    }

    // The direction is taken in the head's own space, and fromTo gives the turn that would bring
    // it back to forward; the minus reverses that. A direction 30 degrees from forward towards +x
    // gives -30 about y, and so a turn of 30.
    const Vec3 localDirection = playerHead->inverseTransformDirection(seat->headLookDirection->forward());
    playerHead->setLocalEulerAngles(-Quat::fromTo(localDirection, Vec3::forward).eulerAngles());
}

// ---- Ziplines ----

void IKSystem::ziplineState(bool state, Shared<zipline::IKZiplineInfo> IKPositions)
{
    usingZipline = state;
    // changeArmState keeps this target at 1 while usingZipline is up, so aiming cannot let go of
    // the line.
    IKWeightTargetValue = state ? 1 : 0;
    IKZiplineSettings = state ? IKPositions : nullptr;
}

void IKSystem::updateZipline()
{
    // Needs settings: ziplineState clears them on leaving, so this must not run after that.
    const zipline::IKZiplineInfo& hold = *IKZiplineSettings;
    for (const auto& goal : hold.IKGoals) setLimbGoal(*animator, goal->limb, IKWeight, *goal->position);
    for (const auto& hint : hold.IKHints) setLimbHint(*animator, hint->limb, IKWeight, hint->position->position());
    transform()->setPose(hold.bodyPosition->position(), hold.bodyPosition->rotation());
}

// ---- Carried objects ----

void IKSystem::setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                                    const List<Shared<grabObjects::handInfo>>& handInfo)
{
    objectGrabbed = state;
    IKSystemEnabledToGrab = IKSystemEnabledToGrabState;

    if (!state) {
        releaseGrips();
        return;
    }

    handInfoList = handInfo;
    for (const auto& hand : handInfoList) {
        if (hand->useAnimationGrabbingHand)
            setGrabbingHandState(hand->grabbingHandID, hand->IKGoal == LimbGoal::rightHand);
    }
}

void IKSystem::updateCarryingHands()
{
    for (const auto& hand : handInfoList) {
        if (!hand->useHand) continue;

        // Without a transform the hand stays at the pose last stored in its info.
        if (hand->handTransform) {
            hand->handPosition = hand->handTransform->position();
            hand->handRotation = hand->handTransform->rotation();
        }
        hand->currentHandWeight = 1;
        setLimbGoal(*animator, hand->IKGoal, 1, hand->handPosition, hand->handRotation);

        if (!hand->useElbow) continue;
        if (hand->elbowTransform) hand->elbowPosition = hand->elbowTransform->position();
        setLimbHint(*animator, hand->IKHint, 1, hand->elbowPosition);
    }
}

}
