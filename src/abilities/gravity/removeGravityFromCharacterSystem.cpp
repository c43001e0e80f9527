/*
 * Drops a character into its ragdoll, takes gravity off the body parts, throws them upward and
 * spins the hips. One routine then counts frames until the float is over and gives gravity back.
 * The setters go through the ragdoll's own list of bodies, so the ragdoll must be assigned before
 * the start.
 */
#include "abilities/gravity/removeGravityFromCharacterSystem.h"

#include "character/ragdoll/ragdollActivator.h"

namespace Torvane {

namespace {

constexpr float restingSpeed = 0.05f;  ///< m/s under which the fading float counts as stopped.

}

void removeGravityFromCharacterSystem::activateRemoveGravity()
{
    if (!mainRagdollActivator || !characterTransform) {
        Log::warning("WARNING: assign the ragdoll and the character's transform to the gravity removal on {}",
                     object()->name());
        return;
    }
    restart(floatRoutine, floatWithoutGravity());
}

Routine removeGravityFromCharacterSystem::floatWithoutGravity()
{
    mainRagdollActivator->pushCharacterWithoutForceXAmountOfTime(removeGravityDuration);
    setBodyPartsGravity(false);

    Vec3 velocity = characterTransform->up() * extraGravityForce;
    setBodyPartsVelocity(velocity);
    if (const auto hips = mainRagdollActivator->getHipsRigidbody()) {
        hips->addRelativeTorque(characterTransform->forward() * extraTorqueForce, torqueForceMode);
        hips->addRelativeTorque(characterTransform->right() * extraTorqueForce, torqueForceMode);
    }

    float timer = 0;
    bool fading = false;
    for (bool over = false; !over;) {
        timer += Time::delta();
        if (pauseExtraForceAfterDelay) {
            // With the default speed of 3, a frame 2 s into the float may take 3 * 2 = 6 m/s away,
            // so the default 5 m/s is gone in that single frame.
            if (fading && velocity.length() > restingSpeed) {
                // The step grows with the time since the float began, not since the last frame.
                velocity = Vec3::moveTowards(velocity, Vec3::zero, timer * pauseExtraForceSpeed);
                setBodyPartsVelocity(velocity);
            } else if (!fading && timer >= pauseExtraForceDelay) {
                fading = true;
            }
        }
        // Decided before the wait, so gravity comes back one frame after the time is reached, and
        // a duration of 0 still floats for one frame.
        over = timer >= removeGravityDuration;
        co_await Wait::nextFrame();
    }
    setBodyPartsGravity(true);
}

void removeGravityFromCharacterSystem::setBodyPartsGravity(bool state)
{
    for (const Ref<Rigidbody>& part : mainRagdollActivator->getBodyRigidbodyList())
        if (part) part->setUseGravity(state);
}

void removeGravityFromCharacterSystem::setBodyPartsVelocity(Vec3 velocity)
{
    for (const Ref<Rigidbody>& part : mainRagdollActivator->getBodyRigidbodyList())
        if (part) part->setVelocity(velocity);
}

}
