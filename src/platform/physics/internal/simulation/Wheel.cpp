#include "platform/physics/internal/simulation/Wheel.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Simulation {
namespace {

constexpr int iterations = 12;

/// Slip is a ratio of speeds, which means nothing at a standstill. Below this speed, in metres a second, it is taken
/// against this speed instead, and the tyre grips like a resting block.
constexpr double crawlingSpeed = 3;

/// How a bottomed-out suspension is pushed back: the share mended in a step, and the fastest it may go.
constexpr double bumpStopReduction = 0.2;
constexpr double fastestBumpStop = 1;

/// One direction in which a wheel pushes its body. It remembers the impulse given so far.
class Push {
public:
    Push(Wheel& wheel, const btVector3& direction, double& impulse)
        : body_(wheel.body->solverBody()), direction_(direction), impulse_(impulse),
          arm_(wheel.forcePoint - wheel.body->centerOfMass()),
          mobility(body_.computeImpulseDenominator(wheel.forcePoint, direction)),
          freeSpeed(direction.dot(body_.getVelocityInLocalPoint(arm_) - wheel.groundVelocity) - impulse * mobility)
    {}

    void setImpulse(double impulse)
    {
        body_.applyImpulse(direction_ * (impulse - impulse_), arm_);
        impulse_ = impulse;
    }

private:
    btRigidBody& body_;
    const btVector3& direction_;
    double& impulse_;
    btVector3 arm_;

public:
    const double mobility;  ///< Speed gained per unit of impulse.
    const double freeSpeed;  ///< The speed over the ground without this push.
};

btVector3 velocityOverGround(const Wheel& wheel)
{
    return wheel.body->velocityAt(wheel.forcePoint) - wheel.groundVelocity;
}

void measureSlips(Wheel& wheel)
{
    const btVector3 velocity = velocityOverGround(wheel);
    const double speed = velocity.dot(wheel.forward);
    const double treadSpeed = wheel.spin * wheel.radius;
    wheel.forwardSlip = (treadSpeed - speed) / std::max({std::abs(speed), std::abs(treadSpeed), crawlingSpeed});
    wheel.sidewaysSlip = std::atan(velocity.dot(wheel.sideways) / std::max(std::abs(speed), crawlingSpeed));
}

double peakOf(const WheelFrictionCurve& curve)
{
    return curve.extremumValue * curve.stiffness;
}

/// Forward, the tyre rolls true until its peak grip is overcome. Sideways, grip builds with the slip angle.
void chooseGrip(Wheel& wheel)
{
    const auto forwardSlip = static_cast<float>(std::abs(wheel.forwardSlip));
    wheel.forwardGrip = wheel.forwardFriction.evaluate(std::max(forwardSlip, wheel.forwardFriction.extremumSlip));

    const double crawl = std::clamp(2 - 2 * velocityOverGround(wheel).length() / crawlingSpeed, 0.0, 1.0);
    const double rollingGrip = wheel.sidewaysFriction.evaluate(static_cast<float>(wheel.sidewaysSlip));
    wheel.sidewaysGrip = std::lerp(rollingGrip, peakOf(wheel.sidewaysFriction), crawl);
}

void beginStep(Wheel& wheel, double step)
{
    wheel.supportImpulse = 0;
    wheel.forwardImpulse = 0;
    wheel.sidewaysImpulse = 0;
    wheel.freeSpin =
        (wheel.spin * wheel.inertia + wheel.motorTorque * step) / (wheel.inertia + wheel.dampingRate * step);

    if (wheel.grounded) {
        measureSlips(wheel);
        chooseGrip(wheel);
    } else {
        const double braking = wheel.brakeTorque * step / wheel.inertia;
        wheel.spin = wheel.freeSpin - std::clamp(wheel.freeSpin, -braking, braking);
    }
}

void solveSuspension(Wheel& wheel, double step)
{
    Push push(wheel, wheel.normal, wheel.supportImpulse);
    const double resistance = (wheel.damper + wheel.spring * step) * step;
    const double sprung = (wheel.springForce * step - resistance * push.freeSpeed) / (1 + resistance * push.mobility);

    const double slowestRise = wheel.extension > 0
                                   ? -wheel.extension / step
                                   : std::min(-wheel.extension * bumpStopReduction / step, fastestBumpStop);
    const double bumpStop = (slowestRise - push.freeSpeed) / push.mobility;
    push.setImpulse(std::max({0.0, sprung, bumpStop}));
}

void solveSideways(Wheel& wheel)
{
    Push push(wheel, wheel.sideways, wheel.sidewaysImpulse);
    const double grip = wheel.sidewaysGrip * wheel.supportImpulse;
    push.setImpulse(std::clamp(-push.freeSpeed / push.mobility, -grip, grip));
}

/// Brake and tyre are solved together: the wheel is so much lighter than the car that taking turns would not settle.
void solveForward(Wheel& wheel, double step)
{
    Push push(wheel, wheel.forward, wheel.forwardImpulse);
    const double grip = wheel.forwardGrip * wheel.supportImpulse;
    const double spinPerImpulse = wheel.radius / wheel.inertia;
    const double braking = wheel.brakeTorque * step / wheel.inertia;

    const double lockedImpulse = std::clamp(-push.freeSpeed / push.mobility, -grip, grip);
    const double spinToHold = wheel.freeSpin - lockedImpulse * spinPerImpulse;
    if (std::abs(spinToHold) <= braking) {
        push.setImpulse(lockedImpulse);
        wheel.spin = 0;
        return;
    }

    const double brakedSpin = wheel.freeSpin - std::copysign(braking, spinToHold);
    const double rollingImpulse =
        (brakedSpin * wheel.radius - push.freeSpeed) / (push.mobility + wheel.radius * spinPerImpulse);
    push.setImpulse(std::clamp(rollingImpulse, -grip, grip));
    wheel.spin = brakedSpin - wheel.forwardImpulse * spinPerImpulse;
}

}

void solveWheels(std::span<Wheel* const> wheels, double step)
{
    for (Wheel* wheel : wheels) beginStep(*wheel, step);

    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (Wheel* wheel : wheels) {
            if (!wheel->grounded) continue;
            solveSuspension(*wheel, step);
            solveSideways(*wheel);
            solveForward(*wheel, step);
        }
    }

    for (Wheel* wheel : wheels) {
        wheel->load = wheel->supportImpulse / step;
        if (wheel->grounded) measureSlips(*wheel);
    }
}

}
