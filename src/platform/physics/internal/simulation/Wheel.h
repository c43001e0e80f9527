#pragma once
#include "platform/physics/internal/simulation/Body.h"
#include "platform/physics/wheels/WheelFrictionCurve.h"

#include <span>

namespace Torvane::Simulation {

/// The suspension and tyre of one wheel, for one step. Lengths are metres, vectors in world space.
struct Wheel {
    Body* body = nullptr;
    double radius = 0;
    double inertia = 1;
    double motorTorque = 0;
    double brakeTorque = 0;
    double dampingRate = 0;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    // The suspension
    double spring = 0;
    double damper = 0;
    double springForce = 0;  ///< At its present length.
    double extension = 0;  ///< How far the wheel hangs below the top of its travel; negative when bottomed out.

    // The ground under it
    bool grounded = false;
    btVector3 forcePoint{0, 0, 0};
    btVector3 normal{0, 1, 0};
    btVector3 forward{0, 0, 1};
    btVector3 sideways{1, 0, 0};
    btVector3 groundVelocity{0, 0, 0};

    // Results, which the next step starts from
    double spin = 0;  ///< Radians a second; positive rolls forward.
    double load = 0;  ///< Newtons.
    double forwardSlip = 0;
    double sidewaysSlip = 0;

    // Working values of the solver
    double freeSpin = 0;  ///< The spin it would have with no brake and no ground.
    double forwardGrip = 0;
    double sidewaysGrip = 0;
    double supportImpulse = 0;
    double forwardImpulse = 0;
    double sidewaysImpulse = 0;
};

/// Pushes the wheels' bodies and spins the wheels. Tyre forces are solved as bounded constraints on velocities that
/// already hold this step's gravity, so they never overshoot and a braked car does not creep.
void solveWheels(std::span<Wheel* const> wheels, double step);

}
