#pragma once
#include "platform/gameplay.h"
#include "platform/math/AnimationCurve.h"

// What the models that ride on hover engines share: the hovercraft and the hoverboard. Their engines differ in
// their defaults only, so each step here takes the engine record of either.
namespace Torvane::HoverEngines {

/// Below this a value counts as 0, as the engine's float comparison against 0 does.
inline constexpr float nearZero = 8 * Math::epsilon;

inline bool approximatelyZero(float value)
{
    return Math::abs(value) < nearZero;
}

/// `v` made unit length, or zero when it is too short to have a direction.
inline Vec3 unitOrZero(Vec3 v)
{
    return v.length() < 0.00001f ? Vec3::zero : v.normalized();
}

/// A lifting engine's power at a ray's hit `distance` of `maxHeight`: 1 at no gap, 0 at the ray's end.
inline float liftPower(float distance, float maxHeight, float exponent)
{
    if (maxHeight <= 0) return 0;
    return std::pow(Math::clamp01((maxHeight - distance) / maxHeight), exponent);
}

/// The turn (yaw) and bank (roll) torque, in the body's axes, for steering `h`: without steering the spin about
/// the body's up is damped; with it, it yaws and banks toward `rollOnTurns` degrees, never past the target.
struct SteerTorque {
    float yawTorque = 0;  ///< Per unit of steering.
    float spinBraking = 0;  ///< Per radian a second of spin, without steering.
    float rollOnTurns = 0;  ///< Degrees of bank at full steering.
    float rollOnTurnsTorque = 0;  ///< Per degree of bank error.
};
Vec3 steeringTorque(Ref<Rigidbody> body, Ref<Transform> self, float h, const SteerTorque& torque);

/// The spring of a lifting engine: its direction leans from the mount's up toward `normal` by at most
/// `maxEngineAngle`; a ray along the opposite finds the ground, and the lift is damped against the mount's speed.
template <class Engine> void lift(Ref<Rigidbody> body, Engine& engine, Vec3 normal, LayerMask layer)
{
    if (!engine.engineTransform) return;
    const Vec3 mountUp = engine.engineTransform->up();
    const Vec3 d = Vec3::rotateTowards(mountUp, normal, engine.maxEngineAngle * Math::degToRad, 0).normalized();
    engine.maxEnginePower = 0;
    const Vec3 origin = engine.engineTransform->position();
    if (!Physics::raycast(origin, -d, engine.hit, engine.maxHeight, layer)) return;
    const float power = liftPower(engine.hit.distance, engine.maxHeight, engine.Exponent);
    engine.maxEnginePower = power;
    const float speed = Vec3::dot(body->pointVelocity(origin), d);
    body->addForceAtPosition(d * (power * engine.engineForce - speed * Math::abs(speed) * engine.damping), origin);
}

/// A main engine's drive, the same in both models.
struct Drive {
    float maxSpeed = 0;
    float maxForwardAcceleration = 0;
    float maxReverseAcceleration = 0;
    float maxBrakingDeceleration = 0;
    float autoBrakingDeceleration = 0;
    const AnimationCurve* accelerationCurve = nullptr;
    float slopeReduction = 0;  ///< Strength of the climb reduction.
    float maxSlopeAngle = 90;  ///< Degrees above which climbing reduces the push; 90 or more: never.
    float forwardDrag = 0;  ///< The drag along the forward axis that the push makes up for.
};

/// The acceleration along `forward` of one main engine at forward speed `s` with throttle `a`, before the boost and
/// the share out of ground contact: nothing with the motion at the top speed; the throttle released brakes toward
/// rest when an automatic brake is set.
float driveAcceleration(const Drive& drive, float s, float a, float slopeDot, float bodyDrag);

/// Each engine: its turbine spun by its power, and its dust at its ground contact, thicker as it lifts harder.
/// Returns the largest power, at least 0.
template <class Engines> float updateEffects(const Engines& engines, float dt)
{
    float largest = 0;
    for (const auto& engine : engines) {
        if (!engine) continue;
        largest = std::max(largest, engine->maxEnginePower);
        const float power = Math::clamp01(engine->maxEnginePower);
        if (engine->hasTurbine && engine->turbine)
            engine->turbine->rotate(Vec3::up, (engine->minRPM + power * (engine->maxRPM - engine->minRPM)) * 6 * dt,
                                    Space::self);
        if (engine->hasParticles && engine->ParticleSystem) {
            engine->ParticleSystem->emissionRate = engine->maxEmission * engine->maxEnginePower;
            const auto dust = engine->ParticleSystem->transform();
            dust->setPosition(engine->hit.point + engine->hit.normal * engine->dustHeight);
            dust->lookAt(engine->hit.point + engine->hit.normal * 10);
        }
    }
    return largest;
}

/// Every engine's ray along its mount's down: whether any of them finds the ground.
template <class Engines> bool checkGround(const Engines& engines, LayerMask layer)
{
    bool any = false;
    for (const auto& engine : engines) {
        if (!engine || !engine->engineTransform) continue;
        const auto mount = engine->engineTransform;
        if (Physics::raycast(mount->position(), -mount->up(), engine->hit, engine->maxHeight, layer)) any = true;
    }
    return any;
}

/// The engine sound's level from the engines' power blended toward the throttle.
struct EngineSound {
    float minVolume = 0, maxVolume = 1, minPitch = 0, maxPitch = 1;
};
float soundLevel(float enginePower, float throttle, float blend);
void setEngineSound(Ref<AudioSource> engine, float level, const EngineSound& sound);

/// Half a second of game time in which the physics step leaves damping, lift, braking and push alone.
Routine jumpWindow(bool& jumpInputPressed);

}
