#pragma once
#include "platform/physics/internal/simulation/Body.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

namespace Torvane::Simulation {

/// One way that a joint lets its body move: along an axis (metres) or about it (radians). Locked by default.
struct Freedom {
    double low = 0;
    double high = 0;
    double spring = 0;  ///< Pulls toward `target`.
    double damper = 0;
    double target = 0;
    double motorSpeed = 0;
    double motorForce = 0;

    bool operator==(const Freedom&) const = default;
    bool isLocked() const { return low >= high; }
    void release()
    {
        low = -BT_LARGE_FLOAT;
        high = BT_LARGE_FLOAT;
    }
};

/// What any joint comes to in one step: two frames in the world, and how the first may move in the second.
/// The turn between them is taken apart as y, then z, then x, so z must stay well short of a quarter turn.
struct Link {
    static constexpr float widestZDegrees = 80;

    Body* body = nullptr;
    Body* connected = nullptr;  ///< Null for the world.
    btTransform frame = btTransform::getIdentity();
    btTransform connectedFrame = btTransform::getIdentity();
    std::array<Freedom, 3> linear;
    std::array<Freedom, 3> angular;
    Freedom tether;  ///< Its spring acts on the distance between the frames, while that is outside low..high.
    bool limp = false;  ///< Joins the parts of a ragdoll.
    double projectionDistance = BT_LARGE_FLOAT;  ///< Frames further apart than this are put back by hand.

    /// The turn of the frame about each axis of the connected frame.
    btVector3 angles() const;

    /// Tells its dynamic bodies that they are jointed in this step, and to whom.
    void markBodies(bool mayCollide) const;
    /// Whether it must wake its bodies: it drives them, or pulls otherwise than in the step before.
    bool disturbs(const Link& before) const;
};

/// A link as rows for Bullet's solver.
class LinkConstraint : public btTypedConstraint {
public:
    LinkConstraint(const Link& link, btRigidBody& body, btRigidBody& connected, double step);

    const Link& link() const { return link_; }

    /// Pushes the bodies by the link's springs. They are solved implicitly, so any stiffness is stable.
    void applySprings();
    /// Mends a joint that the step tore apart.
    void project();

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    /// One of the six freedoms as it stands: its value, and how the bodies' velocities change that.
    struct Measure {
        double value = 0;
        btVector3 linear{0, 0, 0};
        btVector3 angular{0, 0, 0};
        btVector3 connectedAngular{0, 0, 0};
    };

    Measure measureAlong(const btVector3& direction) const;
    const Freedom& freedom(int index) const { return index < 3 ? link_.linear[index] : link_.angular[index - 3]; }
    void applySpring(const Measure& measure, const Freedom& freedom, double stretch);
    /// Calls `add(measure, wanted speed, least impulse, greatest impulse)` for each row.
    template <class Add> void forEachRow(Add add) const;

    const Link& link_;
    double step_;
    std::array<Measure, 6> measures_;
    btVector3 localAnchor_;
    btVector3 connectedLocalAnchor_;
};

}
