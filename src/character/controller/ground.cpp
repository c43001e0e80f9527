// Whether the character stands on the ground, and on what.
#include "character/controller/playerController.h"

namespace Torvane {

// Works out whether the character stands on ground, and on what, by casting along its own down
// direction and judging the surface that was hit. checkOnGround deals with the states in which no
// ground is sought, and otherwise, unless the body is rising fast, has senseGround put the verdict
// in playerOnGround and the details in the other members. Position and up are stored before that,
// because the search for edges reads them. The friction methods choose the capsule's material by
// whether there is move input.
void playerController::checkOnGround()
{
    // While paused, playerOnGround keeps its last value and only the surface is forgotten.
    if (checkOnGroungPaused) {
        currentSurfaceBelowPlayer = nullptr;
        return;
    }
    // Here the surface is kept as well, and lastTimeAir is not renewed.
    if (pauseAllPlayerDownForces) return;
    if (gravityPowerActive || usingJetpack || isFlyingOrSwimming()) {
        playerOnGround = false;
        return;
    }

    currentPlayerPosition = playerTransform->position();
    currentPlayerUp = playerTransform->up();

    // Just after a jump the ground is still within reach, and must not catch the character again.
    downSpeedValue = halfJumpPower != 0 ? halfJumpPower : Math::abs(gravityForce) * 0.5f;
    // With a jumpPower of 12 the limit is 6, so ground is sought only once the upward speed has
    // dropped below 6. Above the limit playerOnGround stays as takeOff left it, which is false.
    if (getVerticalSpeed() < downSpeedValue) {
        if ((jump || slowingFall) && gravityApplies())
            mainRigidbody->addForce(currentNormal * gravityForce, ForceMode::acceleration);

        senseGround();
        stickToGround();
        if (playerOnGround && useAutoCrouch && !crouching) checkAutoCrouch();
    }

    if (!playerOnGround) lastTimeAir = Time::now();
}

void playerController::senseGround()
{
    // Saved before the reset, because findGroundNearby and canLandOnSurface ask whether the
    // character stood on ground at the previous check.
    previouslyOnGround = playerOnGround;
    playerOnGround = false;
    currentSurfaceBelowPlayer = nullptr;
    hitPoint = Vec3::zero;
    hitAngle = 0;
    mainHitPoint = currentPlayerPosition;
    rayPos = groundRayOrigin();

    // The wider search runs only when the ray misses and its option is on; it then fills hit
    // itself.
    groundDetected =
        castDown(rayPos, rayDistance, hit) || (useSphereRaycastForGroundDetection && findGroundNearby(hit));
    if (!groundDetected) return;

    hitAngle = angleOfSurface(hit);
    // canLandOnSurface compares hitAngle, so the angle has to be set first.
    canSetGroundState = canLandOnSurface();
    if (canSetGroundState) setOnGroundState(true);

    // Ground that was found ends the jump and gives the dashes back, even where canLandOnSurface
    // refused it.
    jump = false;
    slowingFall = false;
    slowFallExternallyActive = false;
    currentNumberOfDash = 0;

    const bool measuredFromCast = useSphereRaycastForGroundDetection || useCaspsuleCastForGroundDetection;
    // A plain ray that hits at 1.2 gives a distance of 0.2; with either cast option on, the
    // distance is taken as it is.
    distanceToGround = measuredFromCast ? hit.distance : hit.distance - 1;
    currentSurfaceBelowPlayer = hit.collider->transform();
    hitPoint = hit.point;
    mainHitPoint = hitPoint;
    mainHitAngle = hitAngle;

    // Comes last because it needs distanceToGround. It takes back only the verdict; the surface
    // and the hit data stay recorded.
    if (isSurfaceTooSteep()) playerOnGround = false;
}

/// For when the main ray misses: ground a little further down, an edge under the body, or a small drop.
bool playerController::findGroundNearby(RaycastHit& hit)
{
    // One long ray answers both distance questions. With a rayDistance of 1.1 it reaches 2.6, and
    // a hit nearer than 1.3 counts as just below.
    const bool groundBelow = castDown(rayPos, rayDistance + 1.5f, temporalHit);
    const bool justBelow = groundBelow && temporalHit.distance < rayDistance + 0.2f;
    if (!justBelow && findEdgeUnderBody(hit)) return true;

    const float longestDrop = rayDistance + maxExtraRaycastDistanceToGroundDetection;
    // Only a character that stood on ground at the previous check may follow a longer drop. One
    // that is already falling would otherwise be caught too early.
    const bool steppingDown = groundBelow && previouslyOnGround && temporalHit.distance < longestDrop;
    // This runs even when the answer is false, but senseGround then returns before it reads hit.
    hit = temporalHit;
    return justBelow || steppingDown;
}

bool playerController::findEdgeUnderBody(RaycastHit& hit)
{
    const Vec3 sphereOrigin = currentPlayerPosition - currentPlayerUp * sphereCastOffset;
    sphereRaycastRay = Ray{sphereOrigin, -currentPlayerUp};
    if (!Physics::sphereCast(sphereOrigin, sphereCastRadius, -currentPlayerUp, sphereRaycastHit, maxDistanceSphereCast,
                             layer, Triggers::ignore))
        return false;

    // The sphere also touches walls and edges already left, so short rays must find ground along the body's way.
    constexpr int probeCount = 5;
    const Vec3 direction = (mainRigidbody->velocity() * 5).normalized();
    for (int probe = 0; probe < probeCount; ++probe) {
        // The rays start 0.05, 0.08, 0.11, 0.14 and 0.17 ahead. Each begins 0.1 above the position
        // and is 0.17 long, so it finds ground down to 0.07 below.
        const float ahead = 0.05f + 0.03f * probe;
        if (castDown(currentPlayerPosition + direction * ahead + currentPlayerUp * 0.1f, 0.17f, hit)) return true;
    }
    return false;
}

/// A floating character only lands on what nearly faces its own up.
bool playerController::canLandOnSurface() const
{
    if (!isPlayerOnFFOrZeroGravityModeOn() || !useMaxAngleToCheckOnGroundStateZGFF) return true;
    if (zeroGravityModeOn && ignoreSetCheckOnGrundStatePausedFFOrZGStateActive) return true;
    // A pause lets the surface pass here, but setOnGroundState still turns it down.
    return checkOnGroundStatePausedFFOrZG || previouslyOnGround || hitAngle < maxAngleToChekOnGroundStateZGFF;
}

bool playerController::isSurfaceTooSteep() const
{
    // An angle equal to the limit can still be walked on, and on a detected stair step the angle
    // does not count.
    if (!useMaxWalkSurfaceAngle || stairStepDetected || hitAngle <= maxWalkSurfaceAngle) return false;
    // With the distance option on, a steep surface is accepted as long as it is close enough.
    return !useMaxDistanceToCheckSurfaceAngle || distanceToGround > maxDistanceToCheckSurfaceAngle;
}

bool playerController::castDown(Vec3 origin, float distance, RaycastHit& hit) const
{
    return Physics::raycast(origin, -playerTransform->up(), hit, distance, layer, Triggers::ignore);
}

float playerController::angleOfSurface(const RaycastHit& hit) const
{
    // Level ground has to give exactly 0, whatever rounding did to its normal.
    constexpr float levelTolerance = 0.05f;
    const float angle = Vec3::angle(currentNormal, hit.normal);
    return angle < levelTolerance ? 0 : angle;
}

float playerController::heightAboveFeet(Vec3 point) const
{
    // Measured in the character's local space, so it also holds when its up is not the world's; a
    // point below gives a negative height.
    return playerTransform->inverseTransformPoint(point).y;
}

bool playerController::checkIfPlayerOnGroundWithRaycast() const
{
    RaycastHit hit;
    // Starts 1 above the position and reaches 1.3, so ground up to 0.3 below counts. It changes no
    // member, and without a transform the answer is false.
    return playerTransform && castDown(playerTransform->position() + playerTransform->up(), 1.3f, hit);
}

void playerController::setOnGroundState(bool state)
{
    // Either pause turns a true into false, while a false goes through unchanged.
    playerOnGround = state && !checkOnGroundStatePaused && !checkOnGroundStatePausedFFOrZG;
}

// Friction

void playerController::chooseGroundFriction()
{
    if (hasMoveInput())
        setZeroFrictionMaterial();
    else
        setHighFrictionMaterial();
}

void playerController::setHighFrictionMaterial()
{
    if (capsule->material() != highFrictionMaterial) capsule->setMaterial(highFrictionMaterial);
    highFrictionMaterialActive = true;
}

void playerController::setZeroFrictionMaterial()
{
    if (capsule->material() != zeroFrictionMaterial) capsule->setMaterial(zeroFrictionMaterial);
    highFrictionMaterialActive = false;
}

}
