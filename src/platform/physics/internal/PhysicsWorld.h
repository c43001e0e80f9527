#pragma once
#include "platform/physics/internal/BodySettler.h"
#include "platform/physics/internal/JointRoster.h"
#include "platform/physics/internal/TouchReporter.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/simulation/Dynamics.h"

namespace Torvane {

class Joint;
class WheelCollider;

/// Ties the scene to the simulation. Transforms are the truth: colliders note when theirs move, and the simulation's
/// copies catch up only when a query or a step needs them.
class PhysicsWorld : public System {
public:
    PhysicsWorld();

    static PhysicsWorld& current() { return World::current().system<PhysicsWorld>(); }

    Simulation::Broadphase& broadphase() { return broadphase_; }
    static Simulation::Proxy& proxyOf(Collider& collider) { return collider.proxy(); }

    Vec3 gravity() const { return toVec3(dynamics_.gravity); }
    void setGravity(Vec3 gravity);

    void add(Rigidbody& body);
    void add(Joint& joint) { joints_.add(joint); }
    /// A stepped body's interpolation may have changed: the next frame looks at every body again for those to smooth.
    void reviewSmoothedBodies() { smoothedBodiesStale_ = true; }
    void add(WheelCollider& wheel) { wheels_.push_back(&wheel); }
    void remove(Rigidbody& body)
    {
        std::erase(bodies_, &body);
        std::erase(smoothedBodies_, &body);
    }
    void remove(Joint& joint) { joints_.remove(joint); }
    void remove(WheelCollider& wheel) { std::erase(wheels_, &wheel); }

    /// A joint changed its bodies: the next step looks at every joint again.
    void reviewJoints() { joints_.reviewAll(); }
    /// A body may have started to move: the next step looks at its joints again.
    void reviewJointsOf(const Rigidbody& body) { joints_.review(body); }

    void synchronizeLater(Collider& collider, int layer);
    /// Catches up with the changed colliders of some layers, as queries take them (see `Broadphase::queriedLayerOf`).
    void synchronize(LayerMask layers = LayerMask::all());

    /// The last ray sent through the world and the nearest thing that it found. A brain asks along the same line of
    /// sight several times in one update, each time as far as the question needs; while nothing has moved since, the
    /// one walk answers them all (`Search::nearest`).
    struct LastRay {
        std::uint64_t edits = 0;  ///< The broadphase's `edits` when it was cast: none matches 0.
        btVector3 origin{0, 0, 0};
        btVector3 direction{0, 0, 1};
        std::uint32_t layers = 0;
        bool withTriggers = true;
        double length = 0;  ///< How far it looked.
        const Simulation::Proxy* found = nullptr;  ///< The nearest within `length`, if any.
        Geometry::Gap gap;
    };
    LastRay& lastRay() { return lastRay_; }

    void beginFrame() override;
    void beforePhysicsStep() override;
    void simulate(float step) override;
    void beforeUpdate() override;

private:
    struct MovedBody {
        int depth = 0;
        Rigidbody* body = nullptr;
        const Transform* transform = nullptr;  ///< Its own, which its write reads and writes.
    };

    /// Whether a body smooths the pose that it shows, or is to from the next frame on.
    static bool isSmoothed(const Rigidbody& body);
    void forgetAttachments();
    void gatherBodies(float step);
    void gatherJoints();
    void gatherWheels();
    void writeTransforms();
    /// Asks for what a changed collider's catching up reads, ahead of its turn.
    static void prefetchCaughtUp(const Collider* collider);

    Simulation::Broadphase broadphase_;
    Simulation::Dynamics dynamics_{broadphase_};
    Simulation::Movers movers_;
    TouchReporter reporter_;
    BodySettler settler_;

    std::vector<Rigidbody*> bodies_;  ///< Only those that need stepping.
    /// Those of `bodies_` that show their pose smoothed, or are about to, in the same order: the walks of the frame
    /// that smooth poses read no others, such as the thousand bones of the fallen, which have nothing to smooth.
    std::vector<Rigidbody*> smoothedBodies_;
    bool smoothedBodiesStale_ = false;  ///< Whether `smoothedBodies_` is to be found again among `bodies_`.
    JointRoster joints_;
    /// The scene load after whose first step the broadphase last made room for play.
    int loadWithRoomMade_ = 0;
    std::vector<WheelCollider*> wheels_;
    std::vector<MovedBody> movedBodies_;

    LastRay lastRay_;

    std::array<std::vector<Ref<Collider>>, Layers::count> changedColliders_;
    LayerMask changedLayers_;
};

}
