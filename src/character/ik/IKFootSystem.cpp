/*
 * Fits the feet to the ground in two steps a frame. The animation pass casts rays from knee
 * height, works out how far the hips must drop and sets a goal for each foot; the late update then
 * moves the hips. The late update also decides whether the next pass may run at all, so a change
 * of movement mode reaches the feet one pass later. Between the two steps the hips' place is kept
 * in the root's space.
 */
#include "character/ik/IKFootSystem.h"

#include "character/controller/playerController.h"
#include "character/ik/limbGoals.h"
#include "platform/base/Prefetch.h"

namespace Torvane {

namespace {

constexpr int legCount = 2;
constexpr float levelTolerance = 0.02f;  ///< Metres between the ground under two feet that still stand level.

void askFor(const Ref<Transform>& bone)
{
    prefetchObject(bone.get());
}

}

void IKFootSystem::onStart()
{
    // Later loops index the first two legs without a check, so a shorter list switches the
    // component off here.
    if (legInfoList.size() < legCount) {
        Log::warning("WARNING: the foot IK of {} needs two legs", path());
        IKFootSystemEnabled = false;
        return;
    }

    // Whatever pose the bones have now becomes the measure for ray lengths and foot goals.
    for (int index = 0; index < legCount; ++index) {
        legInfo& leg = *legInfoList[index];
        leg.offset = localHeight(leg.foot->position());
        leg.maxLegLength = localHeight(leg.lowerLeg->position());
    }
}

void IKFootSystem::onLateUpdate()
{
    if (!IKFootSystemEnabled) return;

    canUseIkFoot = feetCanBePlaced();
    const bool turnedUsable = canUseIkFoot && !usingIKFootPreviously;
    usingIKFootPreviously = canUseIkFoot;
    if (!canUseIkFoot) return;

    // After a break the stored place is out of date, so it is read anew and the first write leaves
    // the hips where they are.
    if (turnedUsable) hipsPosition = playerTransform->inverseTransformPoint(hips->position());
    // Stored in the root's space, the hips follow any move the root has made since the pass.
    hips->setPosition(playerTransform->transformPoint(hipsPosition));
    initialPositionAssigned = true;
}

bool IKFootSystem::feetCanBePlaced() const
{
    // With the animator off, as in a ragdoll, the hips are not ours to hold.
    if (!mainAnimator->enabled()) return false;

    const playerController& character = *playerControllerManager;
    // Zero gravity rules the feet out only in the air; a character standing on a surface in that
    // mode keeps them.
    const bool floating = character.isPlayerOnFFOrZeroGravityModeOn() && !character.playerOnGround;
    return !(character.isDead || character.driving || character.firstPersonActive || floating ||
             character.usingJetpack || character.flyModeActive || character.swimModeActive);
}

void IKFootSystem::updateOnAnimatorIKState()
{
    if (!IKFootSystemEnabled || !canUseIkFoot) return;

    // Nothing here moves the root, so its up holds for the whole pass.
    currentTransfrormUp = playerTransform->up();

    // Starting from 0 and taking the maximum drops negative requests: if one leg asks for -0.05
    // and the other for 0.12, the result is 0.12. Off the ground it stays 0, and the hips rise
    // back.
    newHipsOffset = 0;
    playerOnGround = playerControllerManager->playerOnGround;
    if (playerOnGround) {
        // Both legs' records and bones lie apart: asked for together, they come at once rather than as each
        // probe reaches them.
        for (int index = 0; index < legCount; ++index) {
            const legInfo& leg = *legInfoList[index];
            askFor(leg.lowerLeg);
            askFor(leg.foot);
            askFor(leg.toes);
        }
        for (int index = 0; index < legCount; ++index)
            newHipsOffset = Math::max(newHipsOffset, probeGround(*legInfoList[index]));
    }

    playerIsMoving = playerControllerManager->isPlayerMoving(0);
    // Must come before the feet are placed, since their goals use the hips' offset that is set
    // here.
    lowerHips();
    currentGravityNormal = playerControllerManager->getCurrentNormal();
    // Whether the feet stand level is asked of each leg, of the ground under both: it is worked out once, and only
    // where it can take a foot's weight away.
    if (!IKFootPaused && !playerIsMoving)
        feetHeightDifference = Math::abs(localHeight(leftFootHitPoint)) - Math::abs(localHeight(rightFootHitPoint));
    for (int index = 0; index < legCount; ++index) placeFoot(*legInfoList[index]);
}

// The result is how far the ground lies below the root. With the knee at 0.5, the foot at 0.1 and
// ground at -0.15, the foot's ray starts 0.4 above it and travels 0.65, which gives 0.65 - 0.4 -
// 0.1 = 0.15.
float IKFootSystem::probeGround(legInfo& leg)
{
    RaycastHit hit;
    // Reads the start height that castDown has just left in a member, so it must run before the
    // next cast.
    const auto acceptHit = [&] {
        leg.raycastDistance = currentRaycastDistance;
        leg.surfaceDistance = hit.distance;
        leg.surfacePoint = hit.point;
        leg.surfaceNormal = hit.normal;
    };

    // The rays see the ground under the pose just written; the knee's height is the same for both, and the foot's
    // own is the one its ray was raised from.
    const float kneeHeight = localHeight(leg.lowerLeg->position());
    const Vec3 localFoot = playerTransform->inverseTransformPoint(leg.foot->position());

    // Reset first, so that the toes' hit can still be accepted when the foot's ray finds nothing.
    // The surface point is not reset: after a miss it keeps its earlier value.
    leg.surfaceDistance = noSurface;
    if (castDown(leg, localFoot, kneeHeight, hit)) acceptHit();

    // The toes count only on a level step above the heel's ground.
    if (castDown(leg, playerTransform->inverseTransformPoint(leg.toes->position()), kneeHeight, hit) &&
        hit.distance < leg.surfaceDistance && hit.normal == currentTransfrormUp)
        acceptHit();

    (leg.IKGoal == LimbGoal::rightFoot ? rightFootHitPoint : leftFootHitPoint) = leg.surfacePoint;
    // Keeps the huge noSurface value out of the hips' offset.
    if (leg.surfaceDistance == noSurface) return 0;
    newOffset = leg.surfaceDistance - leg.raycastDistance - localFoot.y;
    return newOffset;
}

// Needs currentTransfrormUp from this pass. With a start 0.4 above the foot, an offset of 0.1, a
// leg length of 0.5 and a gap of 0.005, the ray is 0.99 long. A start that is not a number counts
// as a miss.
bool IKFootSystem::castDown(const legInfo& leg, Vec3 localBone, float kneeHeight, RaycastHit& hit)
{
    newRaycastPosition = raycastPosition(localBone, kneeHeight, currentRaycastDistance);
    newRaycastDistance = currentRaycastDistance + leg.offset + leg.maxLegLength - 2 * extraFootOffset;
    return !newRaycastPosition.hasNaN() && Physics::raycast(newRaycastPosition, -currentTransfrormUp, hit,
                                                            newRaycastDistance, layerMask, Triggers::ignore);
}

Vec3 IKFootSystem::getNewRaycastPosition(Vec3 targetTransformPosition, Vec3 lowerLegPosition, float& newDistance) const
{
    return raycastPosition(playerTransform->inverseTransformPoint(targetTransformPosition),
                           localHeight(lowerLegPosition), newDistance);
}

// Both rays of a leg start at the same height, so their distances can be compared: the shorter one
// met the higher ground.
Vec3 IKFootSystem::raycastPosition(Vec3 localTarget, float kneeHeight, float& newDistance) const
{
    newDistance = kneeHeight - localTarget.y;
    return playerTransform->transformPoint(localTarget.withY(kneeHeight));
}

void IKFootSystem::lowerHips()
{
    if (IKFootPaused)
        newHipsOffset = 0;
    else if (playerIsMoving)
        newHipsOffset = Math::clamp(newHipsOffset, hipsPositionDownMovingClampAmount, hipsPositionUpMovingClampAmount);
    else
        newHipsOffset = Math::clamp(newHipsOffset, hipsPositionDownClampAmount, hipsPositionUpClampAmount);

    // At a physics step of 0.02 and a speed of 1.2, a pass covers 0.024 of the remaining way.
    // Until the hips have been held once, the full offset is taken at once.
    const float fraction = initialPositionAssigned ? hipsMovementSpeed * Time::physicsStep() : 1;
    currentHipsOffset = Math::lerp(currentHipsOffset, newHipsOffset, fraction);
    // Measured from the pose that the animator has just written, so the offset does not add up
    // from pass to pass.
    hipsPosition = playerTransform->inverseTransformPoint(hips->position()) + Vec3::down * currentHipsOffset;
}

// The legs are solved before the hips come down, so the goal lies higher by the hips' offset.
void IKFootSystem::placeFoot(legInfo& leg)
{
    currentIKGoal = leg.IKGoal;
    newFootPosition = mainAnimator->ikPosition(currentIKGoal);
    newFootRotation = mainAnimator->ikRotation(currentIKGoal);
    // A target exactly 1 away makes the blend below a steady step: at speed 2 and a physics step
    // of 0.02, the weight falls by 0.04 a pass.
    targetWeight = leg.IKWeight - 1;
    float speed = IKWeightDisabledSpeed;

    const float heightAboveGround = playerTransform->inverseTransformDirection(newFootPosition - leg.surfacePoint).y;
    // An ankle 0.12 above the ground, with an offset of 0.1, a gap of 0.005 and hips lowered by
    // 0.05, gives -0.035: it would sink once the hips come down.
    const bool sinks = heightAboveGround - leg.offset - extraFootOffset - currentHipsOffset < 0;

    if (playerOnGround && leg.surfaceDistance != noSurface && sinks) {
        const Vec3 up = currentTransfrormUp;
        localFootPosition =
            playerTransform->inverseTransformPoint(newFootPosition).withY(localHeight(leg.surfacePoint));
        newFootPosition = playerTransform->transformPoint(localFootPosition) +
                          up * (leg.offset + currentHipsOffset - extraFootOffset);
        // The cross product gives a forward direction that lies in the ground's plane, square to
        // the foot's side axis. The foot keeps its heading and pitches with the slope.
        newFootRotation = Quat::lookRotation(Vec3::cross(leg.surfaceNormal, newFootRotation * Vec3::left), up);
        targetWeight = leg.IKWeight + 1;
        speed = IKWeightEnabledSpeed;
    }

    // The order of the tests matters: standsLevel is reached only when this pass has worked out
    // the height difference. The goal chosen above stays; only its weight fades to 0.
    removeIKValue = IKFootPaused || (!playerIsMoving && standsLevel(leg));
    if (removeIKValue) targetWeight = 0;

    const float fraction = initialPositionAssigned ? speed * Time::physicsStep() : 1;
    leg.IKWeight = Math::clamp01(Math::lerp(leg.IKWeight, targetWeight, fraction));
    if (leg.IKWeight >= minIKValue)
        setLimbGoal(*mainAnimator, currentIKGoal, leg.IKWeight, newFootPosition, newFootRotation);
}

bool IKFootSystem::standsLevel(const legInfo& leg) const
{
    return leg.surfaceNormal == currentGravityNormal && Math::abs(feetHeightDifference) < levelTolerance;
}

float IKFootSystem::localHeight(Vec3 position) const
{
    return playerTransform->inverseTransformPoint(position).y;
}

// Bones are matched by each leg's goal, not by its place in the list. The heights noted at the
// start are not measured again here.
void IKFootSystem::setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                               Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                               Ref<Transform> leftToes)
{
    hips = newHips;
    for (const auto& leg : legInfoList) {
        const bool isRight = leg->IKGoal == LimbGoal::rightFoot;
        leg->lowerLeg = isRight ? rightLowerLeg : leftLowerLeg;
        leg->foot = isRight ? rightFoot : leftFoot;
        leg->toes = isRight ? rightToes : leftToes;
    }
}

}
