// Leaving the ground and coming back to it, and what a long fall does.
#include "character/controller/playerController.h"

#include "damage/health/healthManagement.h"
#include "grab_gravity/gravity/gravityObjectManager.h"
#include "movement/bodies/customCharacterControllerBase.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

// Reacts to the character leaving the ground and coming back to it, and shows where a fall will
// end. leaveGround and land tell the other components and set or clear the jump state, and
// onGroundChecked records which of them ran last. The time in the air is counted from
// lastTimeFalling. checkFallDamage uses it with the speed of the impact, whereas
// checkRagdollOnFall uses it to judge a fall still under way. The land mark is placed by a ray of
// its own.
void playerController::leaveGround()
{
    gravityManager->onGroundOrOnAir(false);
    onGroundChecked = false;
    setLastTimeFalling();
    if (weaponsManagerLocated) weaponsManager->setWeaponsJumpStartPositionState(true);
    currentJumpLeg = 0;

    if (isPlayerOnFFOrZeroGravityModeOn() && !ignoreSetCheckOnGrundStatePausedFFOrZGStateActive) {
        setCheckOnGrundStatePausedFFOrZGState(true);
        // True switches the footsteps off for a floating character; land switches them on again
        // with false.
        setFootStepManagerState(true);
    }
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateOnGroundValue(false);
    // The exception holds for one departure only, so the next one pauses the ground check again.
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
}

void playerController::land()
{
    gravityManager->onGroundOrOnAir(true);
    onGroundChecked = true;
    if (drivesHeadBob()) enterHeadBobState(headbobState::Jump_End);
    if (updateFootStepStateActive) enterFootStepState(footStepState::Air_Landing);
    // Gives back the air jumps that canJumpInAir counts.
    jumpsAmount = 0;
    if (weaponsManagerLocated) weaponsManager->setWeaponsJumpEndPositionState(true);

    checkFallDamage();

    if (isPlayerOnFFOrZeroGravityModeOn()) setFootStepManagerState(false);
    lastTimeGround = Time::now();
    if (wallRunningActive) setWallRunningActiveState(false);
    settleCrouchOnLanding();
    if (disableRootMotionTemporalyOnLandThirdPerson && !firstPersonActive) checkingDisableRootMotionTemporaly = true;
    // A button still held at touchdown must not go on pushing the character up.
    jumpButtonHoldActive = false;
    if (customCharacterControllerActive) currentCustomCharacterControllerBase->updateOnGroundValue(true);

    // setJumpActive sets this flag, so walking off a ledge raises only the general landing event.
    // It is cleared below even when no event is wanted, or a later fall would pass for a jump.
    if (jumpActivatedByInput && useEventOnLandFromJumpInput) eventOnLandFromJumpInput();
    jumpActivatedByInput = false;
    if (useEventOnLand) eventOnLand();
    if (keepLastMovementInputOnJump) forgetMoveInputOnJump();
}

// Hard falls

void playerController::checkFallDamage()
{
    if (!fallDamageEnabled || isDead || !canRagdollMove || gravityPowerActive || fallDamageCheckPaused) return;

    // A fast body can hit the ground, and stop, before any ray has found it.
    currentFallSpeed = Math::max(mainRigidbody->velocity().length(), lastFrameAirVelocity);
    const float safeSpeed =
        firstPersonActive ? minPlayerVelocityToApplyDamageFirstPerson : minPlayerVelocityToApplyDamageThirdPerson;
    checkFallState = currentFallSpeed > safeSpeed && !checkFallStatePaused;
    if (!checkFallState) return;

    currentLastTimeFalling = lastTimeFalling;
    const float timeInAir = Time::now() - currentLastTimeFalling;
    // Damage grows with both speed and time: 15 for 2 s with a multiplier of 0.5 gives 15. A short
    // drop does no damage at any speed.
    if (applyFallDamageEnabled && !fallDamageCheckOnHealthPaused && timeInAir > maxTimeInAirBeforeGettingDamage)
        applyFallDamage(currentFallSpeed * timeInAir * fallingDamageMultiplier);

    // Tested after the damage, so a death already recorded in isDead by then can hold the event
    // back.
    const bool eventWanted = callEventOnFallDamage && !(isDead && callEventOnlyIfPlayerAlive);
    if (eventWanted && timeInAir > minTimeOnAirToUseEvent) eventOnFallDamage();
}

void playerController::applyFallDamage(float amount)
{
    float available = healthManager->getCurrentHealthAmount();
    if (!ignoreShieldOnFallDamage && healthManager->isUseShieldActive())
        available += healthManager->getCurrentShieldAmount();

    // Caps the damage at what is left to lose. With 60 health and 25 shield the cap is 85, or 60
    // when the shield is ignored; with nothing left, no damage is sent.
    amount = Math::min(amount, available);
    if (amount <= 0) return;

    constexpr int noReaction = -2;
    // The character's own object stands as attacker and projectile, as a fall has no other source.
    // The direction is opposite to the motion, so it points upwards for a straight fall.
    healthManager->setDamageWithHealthManagement({
        .damageAmount = amount,
        .fromDirection = -mainRigidbody->velocity().normalized(),
        .damagePos = playerTransform->position() + playerTransformUp,
        .attacker = object(),
        .projectile = object(),
        .ignoreShield = ignoreShieldOnFallDamage,
        .damageReactionID = noReaction,
        .damageTypeID = damageTypeIDOnFallDamage,
    });
}

void playerController::checkRagdollOnFall()
{
    if (!activateRagdollOnFallState || isDead || !canRagdollMove) return;

    currentFallSpeed = getVerticalSpeed();
    // Falling speeds are negative. With a limit of 20, -25 qualifies, while a rise at 25 does not.
    checkFallState = currentFallSpeed < 0 && -currentFallSpeed > minSpeedToActivateRagdollOnFall;
    if (checkFallStatePaused) checkFallState = false;
    // The wait keeps a brief, fast drop from setting off the event, which receives the scaled
    // velocity so that the fall can carry on in the ragdoll.
    if (checkFallState && hasPassed(minWaitTimeToActivateRagdollOnFall, lastTimeFalling))
        eventToActivateRagdollOnFall(mainRigidbody->velocity() * pushRagdollMultiplierOnFall);
}

// The land mark

void playerController::detachLandMark()
{
    landMark->setActive(false);
    // Without a parent the mark stays at the world pose that updateLandMark gives it, instead of
    // moving along with one.
    landMark->transform()->setParent(nullptr);
}

void playerController::updateLandMark()
{
    RaycastHit spot;
    const bool falling = !playerOnGround && canMove && !flyModeActive && !swimModeActive;
    // The order matters: spot holds a distance only after the ray has hit. Spots closer than the
    // minimum show no mark.
    const bool shown = falling && findLandingSpot(spot) && spot.distance >= minDistanceShowLandMark;
    landMark->setActive(shown);
    if (!shown) return;

    constexpr float clearance = 0.08f;
    const Ref<Transform> mark = landMark->transform();
    // The cross product lies in the surface, so the mark can lie flat on a slope. Starting from
    // its own right keeps its heading from one update to the next.
    landMarkForwardDirection = Vec3::cross(mark->right(), spot.normal);
    landMarkTargetRotation = Quat::lookRotation(landMarkForwardDirection, spot.normal);
    // Lifted a little along the normal so that it does not sink into the surface.
    mark->setPose(spot.point + spot.normal * clearance, landMarkTargetRotation);

    constexpr float spinSpeed = 100;
    // The two parts turn in opposite directions, and the time step keeps their speed independent
    // of the frame rate.
    if (landMark1) landMark1->rotate(Vec3::up, spinSpeed * currentDeltaTime);
    if (landMark2) landMark2->rotate(Vec3::up, -spinSpeed * currentDeltaTime);
}

bool playerController::findLandingSpot(RaycastHit& spot)
{
    landMarkRayPosition = playerTransform->position();
    landMarkRayDirection = -playerTransform->up();
    currentMaxLandDistance = maxLandDistance;

    const auto lookAlong = [&](Ref<Transform> eye) {
        landMarkRayPosition = eye->position();
        landMarkRayDirection = eye->forward();
    };
    if (gravityManager->isPlayerSearchingGravitySurface()) lookAlong(mainCameraTransform);
    if (zeroGravityModeOn && useGravityDirectionLandMark) {
        // Comes after the gravity search, so in zero gravity this direction and reach replace the
        // ones chosen above.
        lookAlong(firstPersonActive ? mainCameraTransform : forwardSurfaceRayPosition);
        currentMaxLandDistance = maxDistanceToAdjust;
    }
    return Physics::raycast(landMarkRayPosition, landMarkRayDirection, spot, currentMaxLandDistance, layer,
                            Triggers::ignore);
}

}
