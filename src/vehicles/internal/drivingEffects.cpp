/*
 * Holds effects and rules for vehicles: switching particles, skid volume, crash sounds, the jump
 * off a rail and engine pitch. The functions keep no state between calls and work on the lists,
 * contacts and vehicle handed to them, so a caller has to store results such as the skid volume
 * and pass them in again.
 */
#include "vehicles/internal/drivingEffects.h"

#include "vehicles/rails/hoverBoardWayPoints.h"

namespace Torvane::DrivingEffects {

void playOrStop(const List<Ref<ParticleSystem>>& systems, bool play)
{
    for (const auto& system : systems) {
        if (!system) continue;
        // Checking isPlaying allows a call in every step without restarting a running system.
        if (play && !system->isPlaying()) system->play();
        if (!play && system->isPlaying()) system->stop();
    }
}

List<Ref<ParticleSystem>> collectBoostParticles(Ref<SceneObject> holder)
{
    List<Ref<ParticleSystem>> systems;
    if (!holder) return systems;
    for (const auto& system : holder->getComponentsInChildren<ParticleSystem>()) {
        if (!system->object()->activeInHierarchy()) continue;
        systems.add(system);
    }
    // Hiding waits for a second pass: switching off a parent during the first would make systems
    // nested under it inactive, and they would be missing from the list.
    for (const auto& system : systems) system->object()->setActive(false);
    return systems;
}

void showBoost(const List<Ref<ParticleSystem>>& systems, bool boosting)
{
    for (const auto& system : systems) {
        if (!system) continue;
        if (boosting) {
            if (!system->isPlaying()) {
                system->object()->setActive(true);
                system->play();
                system->loop = true;
            }
        } else if (system->isPlaying()) {
            // Ending the loop instead of stopping lets the current cycle play out.
            system->loop = false;
        }
    }
}

// Slip sets the volume directly; otherwise it fades by 1 a second on the ground and 10 a second in
// the air. Slips of 0.4 front sideways, 0.2 front forward and 0.6 rear forward give 0.4 + 0.8 *
// 0.25 = 0.6.
float skidVolume(float volume, bool onGround, const WheelHit& front, const WheelHit& rear, float bodySpeed, float dt)
{
    if (!onGround) return volume - 10 * dt;

    const float frontSideways = Math::abs(front.sidewaysSlip);
    const float frontForward = Math::abs(front.forwardSlip);
    const float rearForward = Math::abs(rear.forwardSlip);
    if ((frontSideways > 0.25f || rearForward > 0.5f || frontForward > 0.5f) && bodySpeed > 1)
        return frontSideways + (frontForward + rearForward) * 0.25f;
    return volume - dt;
}

bool isCrash(const Collision& collision, float forceLimit)
{
    const auto other = collision.object();
    return other && !other->hasTag("Player") && collision.relativeVelocity.length() > forceLimit;
}

void playCrash(vehicleController& vehicle, List<AudioElement>& crashes, const Collision& collision, float forceLimit)
{
    // The empty check keeps the random index from being used on a list with no sounds.
    if (isCrash(collision, forceLimit) && !crashes.empty())
        playOnce(vehicle, crashes[Random::range(0, crashes.size())], 1);
}

void jumpOffRail(vehicleController& vehicle)
{
    if (vehicle.wayPointsManager) {
        const bool picked = false, automatic = false;
        vehicle.wayPointsManager->pickOrReleaseVehicle(picked, automatic);
    }
    // With an upward normal, a level bow and a jumpPower of 10, the craft gains 10 m/s up and 10
    // m/s forward, whatever its mass.
    if (const auto body = vehicle.mainRigidbody)
        body->addForce((vehicle.currentNormal + vehicle.transform()->forward()) *
                           (body->mass() * vehicle.vehicleControllerSettings.jumpPower),
                       ForceMode::impulse);
}

float enginePitch(float rpm, float minRPM, float maxRPM)
{
    const float range = maxRPM + minRPM;
    // A zero range would divide by zero, so the pitch then stays at 1.
    return 1 + (range != 0 ? Math::clamp01((rpm - minRPM / 1.5f) / range) : 0);
}

}
