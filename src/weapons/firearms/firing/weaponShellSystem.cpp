/*
 * Sets up an ejected casing. onCreate links the audio source to the holder; setShellValues then
 * pushes and spins the casing, stops it colliding with the shooter and hands over the drop sound.
 * Further colliders are added one at a time through setExtraColliderToIgnore.
 */
#include "weapons/firearms/firing/weaponShellSystem.h"

#include "core/audio/AudioElementHolder.h"

namespace Torvane {

void weaponShellSystem::onCreate()
{
    InitializeAudioElements();
}

void weaponShellSystem::onEnable()
{
    // A pooled case is switched on once before play, and is then ready to ignore the shooters who eject it.
    constexpr int shootersToIgnore = 4;
    Physics::makeRoomToIgnore(mainCollider, shootersToIgnore);
}

void weaponShellSystem::InitializeAudioElements()
{
    if (InitializeAudioElementsAssigned) return;
    InitializeAudioElementsAssigned = true;
    if (!audioElementHolder) audioElementHolder = getComponent<AudioElementHolder>();
    if (mainAudioSource && audioElementHolder) audioElementHolder->audioElement.audioSource = mainAudioSource;
}

void weaponShellSystem::setShellValues(Vec3 forceDirection, Ref<Collider> playerCollider,
                                       Shared<AudioElement> clipToUse)
{
    // Without a rigidbody there is neither push nor spin, but the collision and sound steps below
    // still run.
    if (mainRigidbody) {
        mainRigidbody->addForce(forceDirection);
        if (addRandomRotationToShells) {
            const float x = Random::range(randomRotationXRange.x, randomRotationXRange.y);
            const float y = Random::range(randomRotationYRange.x, randomRotationYRange.y);
            const float z = Random::range(randomRotationZRange.x, randomRotationZRange.y);
            // A drawn x of 10 with a multiplier of 0.5 gives a torque of 5 about that axis.
            mainRigidbody->addTorque(Vec3{x, y, z} * randomRotationMultiplier);
        }
    }
    if (playerCollider && mainCollider) Physics::ignoreCollision(playerCollider, mainCollider);

    if (clipToUse && audioElementHolder) {
        audioElementHolder->audioElement = *clipToUse;
        // The assignment above replaced the whole element, its source included, so the casing's
        // own source is put back. This changes the holder's copy and not the shared element.
        if (mainAudioSource) audioElementHolder->audioElement.audioSource = mainAudioSource;
    }
}

void weaponShellSystem::setExtraColliderToIgnore(Ref<Collider> extraCollider)
{
    if (extraCollider && mainCollider) Physics::ignoreCollision(extraCollider, mainCollider);
}

}
