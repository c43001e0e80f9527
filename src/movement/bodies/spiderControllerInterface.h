#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What the spider body needs of a walker that moves many legs over any surface. Derive the walker from this, and
/// put it on the spider's object.
class spiderControllerInterface : public Component {
public:
    /// Whether the body sticks to the ground; not while the rider holds jump.
    virtual void setGroundcheck(bool state) {}

    // Directions have a length of at most 1.
    virtual void walk(Vec3 direction) {}
    virtual void run(Vec3 direction) {}
    virtual void turn(Vec3 goalForward) {}

    virtual Vec3 getGroundNormal() const { return Vec3::zero; }

    // The point that the camera follows. The body puts it back after each turn.
    virtual Vec3 getCamTargetPosition() const { return Vec3::zero; }
    virtual Quat getCamTargetRotation() const { return Quat::identity; }
    virtual void setTargetPosition(Vec3 position) {}
    virtual void setTargetRotation(Quat rotation) {}

    /// Its forward and right axes are those of the rider's input.
    virtual Ref<Transform> getCameraTarget() const { return nullptr; }
};

}
