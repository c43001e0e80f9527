/*
 * Takes a platform through three stages: waiting under a player, fallen, and returning. Collisions
 * only record contact; the frame update decides when to fall, and after enough time at low speed
 * starts the routine that brings the platform back. While that routine runs, the update does
 * nothing.
 */
#include "devices/platforms/fallingPlatform.h"

namespace Torvane {

namespace {

/// Metres a second under which a fallen platform counts as lying still.
constexpr float restingSpeed = 1;
/// Metres from its place at which a returning platform is back.
constexpr float arrivalDistance = 0.01f;

bool isPlayer(const Collision& collision)
{
    const auto other = collision.object();
    return other && other->tag() == "Player";
}

}

void fallingPlatform::onStart()
{
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    originalPosition = transform()->position();
    originalRotation = transform()->rotation();
}

void fallingPlatform::onCollisionEnter(const Collision& collision)
{
    if (!isPlayer(collision) || inside || platformFallen) return;
    inside = true;
    // Time adds up over visits unless resetDelayInExit clears it: with a fallDelay of 2, stays of
    // 1.5 and 0.6 seconds bring the platform down.
    if (!checkingToFallPlatform) timeOnPlatform = 0;
    checkingToFallPlatform = true;
}

void fallingPlatform::onCollisionExit(const Collision& collision)
{
    if (!isPlayer(collision) || !inside) return;
    inside = false;
    if (resetDelayInExit) timeOnPlatform = 0;
}

void fallingPlatform::onUpdate()
{
    if (movePlatformToPosition) return;

    if (platformFallen && mainRigidbody && mainRigidbody->velocity().length() < restingSpeed) {
        // Counts only time spent below the resting speed; moving faster pauses the count without
        // clearing it.
        fallenTime += Time::delta();
        if (fallenTime > timeToBackInPosition) restart(returnRoutine, moveToOriginalPosition());
        return;
    }

    // With keepFallCheckOnFirstContact, one touch is enough: the count goes on after the player
    // has left.
    if (inside || (keepFallCheckOnFirstContact && checkingToFallPlatform)) {
        if (fallInTouch) fall();
        if (fallInTime) {
            timeOnPlatform += Time::delta();
            if (timeOnPlatform > fallDelay) fall();
        }
    }
}

void fallingPlatform::fall()
{
    if (mainRigidbody) {
        // A kinematic body ignores forces, so it is freed before the push.
        mainRigidbody->setKinematic(false);
        mainRigidbody->addForce(-transform()->up() * extraForceInFall, ForceMode::force);
    }
    fallenTime = 0;
    // Contact is forgotten, so the player's later exit is ignored and a returned platform waits
    // for a new landing.
    inside = false;
    platformFallen = true;
    checkingToFallPlatform = false;
}

Routine fallingPlatform::moveToOriginalPosition()
{
    platformFallen = false;
    // Keeps gravity and collisions from working against the poses set below.
    if (mainRigidbody) mainRigidbody->setKinematic(true);
    movePlatformToPosition = true;

    // A platform of no return speed would lie where it fell for good: it is put back at once.
    if (movementSpeed <= 0) transform()->setPose(originalPosition, originalRotation);
    while (Vec3::distance(transform()->position(), originalPosition) > arrivalDistance) {
        // Used in two ways: at a speed of 2 and a frame of 0.02 seconds it is 0.04 metres of
        // travel and 4 percent of the turn still left.
        const float step = Time::delta() * movementSpeed;
        transform()->setPose(Vec3::moveTowards(transform()->position(), originalPosition, step),
                             Quat::slerp(transform()->rotation(), originalRotation, step));
        co_await Wait::nextFrame();
    }
    movePlatformToPosition = false;
}

}
