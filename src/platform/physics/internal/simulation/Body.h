#pragma once
#include "platform/base/BlockPool.h"
#include "platform/base/Prefetch.h"
#include "platform/physics/bodies/ForceMode.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Torvane::Simulation {

struct Proxy;

/// The pool for the room of a body's list of colliders, by its size in bytes; null for the heap.
BlockPool* colliderRoomBlocks(std::size_t bytes, std::size_t alignment);

/// The moving state behind a Rigidbody. Vectors are in world space unless named local.
class Body : public BlocksOf<Body> {
public:
    struct Settings {
        double mass = 1;
        double drag = 0;
        double angularDrag = 0;
        double maxAngularVelocity = 7;
        bool useGravity = true;
        bool sweeps = true;  ///< Looks along its path, so as not to pass through thin things.
        btVector3 linearFreedom{1, 1, 1};  ///< 0 for each frozen world axis.
        btVector3 angularFreedom{1, 1, 1};  ///< 0 for each frozen local axis.
        std::optional<btVector3> localCenterOfMass;  ///< Worked out from the colliders when absent.
    };

    Settings settings;
    std::vector<Proxy*, PooledRoom<Proxy*, colliderRoomBlocks>> proxies;
    std::vector<const Body*> jointPartners;  ///< Bodies it does not collide with in this step.
    bool jointed = false;  ///< A joint holds it in this step.
    bool limp = false;  ///< Part of a ragdoll in this step.
    int wheelCount = 0;  ///< In this step.
    bool dynamic = false;
    bool driven = false;  ///< Kinematic, and on its way to a target in this step.
    /// How many partners it had in the step before, as `lostJointPartner` last found them; past the size of
    /// `formerJointPartners` when there were too many to keep there. A ragdoll's chest has the most, four.
    std::uint8_t formerJointPartnerCount = 0;
    std::array<const Body*, 4> formerJointPartners{};

    // Sleep
    bool awake = true;
    double restTime = 0;
    Body* island = this;  ///< Leads, link by link, to the body that stands for all those it touches.
    double islandRestTime = 0;  ///< On that body: the least rest time among them.
    bool islandJointed = false;  ///< On that body: whether any of them is jointed.

private:
    /// Whether a push waits in `forces_` or `torques_`. It lies beside the flags that the step reads, so that a body
    /// that nothing pushes, as most are, spares the step a read of the sums at its end.
    bool pushed_ = false;

public:
    Body();

    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    btRigidBody& solverBody() { return solverBody_; }
    bool isMoving() const { return dynamic ? awake : driven; }
    void wake();
    /// Once this step's joints have marked it: whether a body that a joint kept apart from it in the step before is no
    /// longer kept apart, so that the two may now be paired. Remembers this step's partners for the next.
    bool lostJointPartner();
    /// Joints and wheels announce themselves anew in every step.
    void forgetAttachments();
    /// Asks for what `forgetAttachments` writes and a joint's marks read, to be read soon.
    void prefetchAttachments() const
    {
        prefetchLines(&jointPartners, sizeof(jointPartners));
        prefetchLines(&dynamic, sizeof(dynamic));
    }

    /// Asks for what the step's walks over the bodies read of each, from its settings to its island, to be read soon.
    void prefetchFlags() const
    {
        prefetchLines(this, reinterpret_cast<const char*>(&islandJointed + 1) - reinterpret_cast<const char*>(this));
    }

    /// The pose of the scene object, which need not be at the centre of mass.
    btTransform pose() const;
    void setPose(const btTransform& pose);
    const btVector3& centerOfMass() const { return solverBody_.getCenterOfMassPosition(); }
    const btVector3& localCenterOfMass() const { return localCenter_; }

    /// Works out the centre of mass and the inertia from the settings and the solid colliders.
    void updateMass();
    /// Lets the solver see it as immovable.
    void makeKinematic();
    void makeDynamic();
    /// Gives a kinematic body the velocities that take it to a pose in one step.
    void driveTo(const btTransform& pose, double step);

    const btVector3& velocity() const { return solverBody_.getLinearVelocity(); }
    const btVector3& angularVelocity() const { return solverBody_.getAngularVelocity(); }
    btVector3 velocityAt(const btVector3& point) const;
    void setVelocity(const btVector3& velocity) { solverBody_.setLinearVelocity(velocity); }
    void setAngularVelocity(const btVector3& velocity) { solverBody_.setAngularVelocity(velocity); }
    /// Drops its velocities and queued pushes.
    void halt();

    void queueForce(const btVector3& force, ForceMode mode)
    {
        forces_.add(force, mode);
        pushed_ = true;
    }
    void queueTorque(const btVector3& torque, ForceMode mode)
    {
        torques_.add(torque, mode);
        pushed_ = true;
    }

    /// Turns the queued pushes, gravity and drag into velocity.
    void accelerate(const btVector3& gravity, double step);
    void advance(double step);

private:
    /// Pushes that wait for the next step, summed by mode.
    struct Pushes {
        btVector3 sums[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

        void add(const btVector3& push, ForceMode mode) { sums[static_cast<int>(mode)] += push; }
        const btVector3& sum(ForceMode mode) const { return sums[static_cast<int>(mode)]; }
        btVector3 impulse(double step) const { return sum(ForceMode::force) * step + sum(ForceMode::impulse); }
        btVector3 velocityChange(double step) const
        {
            return sum(ForceMode::acceleration) * step + sum(ForceMode::velocityChange);
        }
    };

    void constrainVelocities();

    btRigidBody solverBody_;  ///< Placed at the centre of mass.
    btVector3 localCenter_{0, 0, 0};
    Pushes forces_;
    Pushes torques_;
};

/// The velocity of a point of a body; zero for no body.
inline btVector3 velocityAt(const Body* body, const btVector3& point)
{
    return body ? body->velocityAt(point) : btVector3(0, 0, 0);
}

}
