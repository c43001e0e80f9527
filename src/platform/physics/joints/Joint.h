#pragma once
#include "platform/physics/bodies/Rigidbody.h"

namespace Torvane {

namespace Simulation {
struct Link;
}

/// A spring with friction, in newtons for each metre or newton metres for each radian.
struct JointSpring {
    float spring = 0;
    float damper = 0;
};

/// Ties the body on its object to another body, or to the world. The pose that the two are in when the joint is
/// created, or when its body, anchor or axis is next set, is its rest pose: limits are measured from there.
/// The two bodies do not collide. The joint lets go while the connected body is inactive or destroyed.
class Joint : public Component {
public:
    bool enableCollision = false;  ///< Lets the two bodies collide after all.

    Joint();
    ~Joint() override;

    /// Missing for the world.
    Ref<Rigidbody> connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody> body);

    /// In the object's own space.
    Vec3 anchor() const { return anchor_; }
    void setAnchor(Vec3 anchor);
    Vec3 axis() const { return axis_; }
    void setAxis(Vec3 axis);

    /// In the connected body's space, or the world's. While it is automatic, it lies on the anchor in the rest pose.
    Vec3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec3 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool automatic);

    void afterFieldWritten() override;

protected:
    /// Frees the ways that this kind of joint can move; all six start locked. The link's x is `axis`.
    virtual void describe(Simulation::Link& link) const = 0;

    /// The link's y, in the object's own space.
    virtual Vec3 crossAxis() const { return Vec3::up; }

    Ref<Rigidbody> body() const { return body_; }

    /// The two frames as they stand now.
    void placeFrames(Simulation::Link& link) const;
    void captureRestPose();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;
    friend class JointRoster;
    friend class PhysicsWorld;

    Quat localFrame() const;
    void wakeBodies();

    /// Whether the joint ties a body that can move to another. One that does not has nothing to do in a step.
    bool tiesMovingBody() const;

    // A step readies the link of each joint that ties a body able to move in three turns: the first and the last in
    // the order of the joints, the second in any order, each joint on its own.

    /// Whether the joint holds in this step; one that has just let go wakes its bodies. Makes room for the link, and
    /// brings the world poses that `placeLink` reads up to date.
    bool readyStep();
    /// Works the link out anew as things stand: whether it must wake its bodies. Reads nothing but the joint, its
    /// bodies' settings and their transforms' world poses, and writes nothing but its link.
    bool placeLink();
    /// Marks its bodies for the step, and wakes them when `placeLink` said so.
    const Simulation::Link* finishStep(bool disturbs);

    /// Ask for what the turns above read, to be read soon: of its bodies what `tiesMovingBody` and `readyStep` read,
    /// the link that `placeLink` compares and writes over, and what `finishStep` reads and writes.
    void prefetchBodies() const;
    void prefetchLink() const;
    void prefetchFinish() const;

    STORED Ref<Rigidbody> connectedBody_;
    STORED Vec3 anchor_;
    STORED Vec3 axis_ = Vec3::right;
    STORED Vec3 connectedAnchor_;
    STORED bool autoConfigureConnectedAnchor_ = true;

    Ref<Rigidbody> body_;
    Quat connectedFrame_;  ///< In the connected body's space.
    bool tiedToWorld_ = true;
    std::unique_ptr<Simulation::Link> link_;
};

}
