#pragma once
#include "platform/core.h"
#include "platform/physics/bodies/ForceMode.h"
#include "platform/physics/bodies/RigidbodyConstraints.h"
#include "platform/physics/internal/PoseSmoother.h"

namespace Torvane {

namespace Simulation {
class Body;
}

enum class RigidbodyInterpolation {
    none,
    interpolate,  ///< From the update to the picture, the transform shows a pose between the last two steps.
};

/// Whether a body looks along its path, so as not to pass through thin things. The two continuous modes act alike.
enum class CollisionDetectionMode { discrete, continuous, continuousSpeculative };

/// Hands its object, with the colliders at and under it, to the simulation. The transform may still be written at any
/// time, which teleports the body and keeps its velocity. Values that are not finite are refused with a logged fault.
class Rigidbody : public Component, public BlocksOf<Rigidbody> {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Settings

    /// Kilograms.
    float mass() const { return mass_; }
    void setMass(float mass);

    /// The share of the velocity lost in a second.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);

    /// A kinematic body is moved only by its transform and `movePosition`. It pushes others and fires triggers, has no
    /// velocity of its own, and ignores forces.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);

    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    /// All three rotation constraints at once.
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);

    /// Radians a second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float limit);

    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation interpolation);

    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode) { collisionDetectionMode_ = mode; }

    /// In the body's own axes, unscaled. It follows the solid colliders until it is set.
    Vec3 centerOfMass();
    void setCenterOfMass(Vec3 localCenter);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass();

    // Pose

    /// The simulated pose, even while the transform shows an interpolated one.
    Vec3 position() const;
    Quat rotation() const;

    /// These teleport, at once.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    /// A kinematic body travels there during the next step, pushing and carrying what it touches. A dynamic body is
    /// there at once.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    // Velocity, in world space. Becoming kinematic or inactive clears it.

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);

    /// Radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    Vec3 pointVelocity(Vec3 worldPoint);

    // Pushes. They wait for the next step, so they do not show in the velocity before it, and setting the velocity
    // does not erase them. "Relative" ones are given in the body's own axes.

    void addForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::force);

    /// Pushes the body's nearest point away from a centre, fading to nothing at the radius; a radius of 0 never fades.
    /// The push seems to come from `upwardsModifier` metres lower down, which throws things into the air.
    void addExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::force);

    // A body that has come to rest is not simulated until something touches, pushes or moves it.

    bool isSleeping() const;
    void wakeUp();

    void afterFieldWritten() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;
    friend class BodySettler;
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;
    friend class WheelCollider;

    static constexpr float smallestMass = 1e-7f;

    template <class T> void change(T& setting, T value);
    bool accepts(bool finite, std::string_view what) const;
    bool takesPush(Vec3 push);
    Vec3 closestPoint(Vec3 position);

    Simulation::Body& body();
    void applySettings();
    void applyKinematic();
    void readTransform();
    /// Brings the pose, the colliders and the centre of mass up to date, outside a step.
    Simulation::Body& measuredBody();

    /// Whether the world has anything to do for it. Animated bones, of which there are thousands, have nothing.
    bool needsStepping() const;
    void enlistIfNeeded();
    void driveToTarget(float step);
    void writeTransform();
    void rememberTransform();

    STORED float mass_ = 1;
    STORED float drag_ = 0;
    STORED float angularDrag_ = 0.05f;
    STORED float maxAngularVelocity_ = 7;
    STORED bool useGravity_ = true;
    STORED bool isKinematic_ = false;
    STORED bool automaticCenterOfMass_ = true;
    STORED Vec3 centerOfMass_;
    STORED RigidbodyConstraints constraints_ = RigidbodyConstraints::none;
    STORED RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::none;
    STORED CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::continuous;

    std::unique_ptr<Simulation::Body> body_;
    /// Only while interpolating. Held in place, so that a body that starts to interpolate allocates nothing.
    std::optional<PoseSmoother> smoother_;
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;
    Vec3 knownPosition_;  ///< The transform's pose when it last agreed with the simulation.
    Quat knownRotation_;
    bool enlisted_ = false;
};

}
