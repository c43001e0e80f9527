/*
 * A contact starts a routine that pushes once per physics step until time runs out, the character
 * is on the ground, or the two bodies are close. `lastTransformDetected` and
 * `lastTimeObjectDetected` carry the contact to the routine, so they are set before it starts.
 */
#include "devices/collision/preventCharacterCollisionOnTop.h"

#include "character/controller/playerController.h"

namespace Torvane {

void preventCharacterCollisionOnTop::onCollisionEnter(const Collision& collision)
{
    if (!collisionCheckEnabled || !mainRigidbody) return;
    const Ref<Transform> other = collision.transform();
    // Further contacts with the same body must not renew the time limit during a push; a different
    // body takes the push over.
    if (!other || (pushInProcess && other == lastTransformDetected)) return;
    if (!layerToIgnore.contains(other->object()->layer())) return;

    const float distance = Vec3::distance(mainRigidbody->position(), other->position());
    if (showDebugPrint) Log::info("distance to target {}", distance);
    if (distance < minDistanceToPushCharacter) return;

    lastTimeObjectDetected = Time::now();
    lastTransformDetected = other;
    pushInProcess = true;
    restart(pushRoutine, pushCharacter());
    if (showDebugPrint) Log::info("push activated");
}

void preventCharacterCollisionOnTop::stopPushCharacter()
{
    stopRoutine(pushRoutine);
    pushInProcess = false;
}

Routine preventCharacterCollisionOnTop::pushCharacter()
{
    while (true) {
        const char* reason = nullptr;
        if (Time::now() > lastTimeObjectDetected + minTimeToPushCharacter)
            reason = "stop push for time";
        else if (mainPlayerController && mainPlayerController->isPlayerOnGround())
            reason = "stop push for character on ground";
        else if (!lastTransformDetected ||
                 Vec3::distance(mainRigidbody->position(), lastTransformDetected->position()) < closeEnough)
            reason = "stop push for distance";
        if (reason) {
            if (showDebugPrint) Log::info("{}", reason);
            pushInProcess = false;
            co_return;
        }

        const Vec3 up = transform()->up();
        // With up as (0, 1, 0), an offset of (3, 2, 4) flattens to (3, 0, 4) and becomes (0.6, 0,
        // 0.8). Straight above the other body nothing sideways is left, and only the downward part
        // pushes.
        Vec3 direction = Vec3::projectOnPlane(mainRigidbody->position() - lastTransformDetected->position(), up);
        direction = direction.length() < 0.00001f ? Vec3::zero : direction.normalized();
        if (pushDownExtraForce > 0) direction -= up * pushDownExtraForce;
        mainRigidbody->addForce(direction * pushForce, pushForceMode);
        co_await Wait::physicsStep();
    }
}

}
