/*
 * Computes a hover vehicle's turning torque and forward push, and sets its engine sound. The two
 * force functions only return values and leave applying them to the caller. `soundLevel` makes the
 * level that `setEngineSound` takes, and `jumpWindow` holds a flag of the caller's by reference,
 * so that flag must outlive the routine.
 */
#include "vehicles/internal/hoverEngines.h"

namespace Torvane::HoverEngines {

Vec3 steeringTorque(Ref<Rigidbody> body, Ref<Transform> self, float h, const SteerTorque& torque)
{
    if (approximatelyZero(h)) {
        const float spin = Vec3::dot(body->angularVelocity(), self->up());
        return {0, -spin * torque.spinBraking, 0};
    }
    const float yaw = h * torque.yawTorque;
    const float bank = Math::asin(Math::clamp(self->right().y, -1.0f, 1.0f)) * Math::radToDeg;
    // A bank larger than the target gets no roll torque. With `rollOnTurns` 10 and `h` 0.5 the
    // target is -5: a bank of -2 leaves an error of -3 degrees, a bank of -6 gives roll 0.
    const float target = -torque.rollOnTurns * h;
    const float roll =
        Math::abs(bank) > Math::abs(target) ? 0 : Math::deltaAngle(bank, target) * torque.rollOnTurnsTorque;
    return {0, yaw, roll};
}

float driveAcceleration(const Drive& drive, float s, float a, float slopeDot, float bodyDrag)
{
    const bool autoBrake = approximatelyZero(a) && drive.autoBrakingDeceleration > 0;
    const float ratio =
        drive.maxBrakingDeceleration != 0 ? drive.autoBrakingDeceleration / drive.maxBrakingDeceleration : 0;
    const float b = autoBrake ? (s >= 0 ? -ratio : ratio) : a;

    // Throttle against the motion passes even above the top speed, so a vehicle that is too fast
    // can still brake.
    if (!(s * a < 0 || Math::abs(s) < drive.maxSpeed)) return 0;

    const float speedRatio = drive.maxSpeed != 0 ? s * (a < 0 ? -1.0f : 1.0f) / drive.maxSpeed : 0;
    const float k = drive.accelerationCurve ? drive.accelerationCurve->evaluate(speedRatio) : 1;
    const float limit = s * a < 0 ? drive.maxBrakingDeceleration
                        : b > 0   ? drive.maxForwardAcceleration
                                  : drive.maxReverseAcceleration;
    float push = b * k * limit + s * drive.forwardDrag + s * bodyDrag;

    // The test against 90 also keeps the divisor below from being 0. A limit of 45, a slope of 60
    // and a reduction of 2 divide the push by 15 / 45 * 2 + 1, about 1.67.
    if (drive.maxSlopeAngle < 90 && !autoBrake && b * slopeDot > 0) {
        const float slope = Math::asin(Math::clamp(Math::abs(slopeDot), 0.0f, 1.0f)) * Math::radToDeg;
        if (slope > drive.maxSlopeAngle)
            push /= (slope - drive.maxSlopeAngle) / (90 - drive.maxSlopeAngle) * drive.slopeReduction + 1;
    }
    return push;
}

float soundLevel(float enginePower, float throttle, float blend)
{
    return enginePower + (throttle - enginePower) * Math::clamp01(blend);
}

void setEngineSound(Ref<AudioSource> engine, float level, const EngineSound& sound)
{
    if (!engine) return;
    const float p = Math::clamp01(level);
    engine->setVolume(sound.minVolume + p * (sound.maxVolume - sound.minVolume));
    engine->setPitch(sound.minPitch + p * (sound.maxPitch - sound.minPitch));
}

Routine jumpWindow(bool& jumpInputPressed)
{
    jumpInputPressed = true;
    co_await Wait::seconds(0.5f);
    jumpInputPressed = false;
}

}
