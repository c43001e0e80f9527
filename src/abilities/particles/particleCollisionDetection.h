#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Turns the collisions of the particle system beside it (a spray, a flame, a spell) into events: one with the point
/// hit, one with the object hit, filtered by layer and limited in number if wished.
class particleCollisionDetection : public Component {
public:
    // Settings
    bool detectionEnabled = true;
    bool useLayermaskOnObjectsDetected = false;
    LayerMask layermaskToCheck;
    bool useCollisionMaxAmount = false;
    int collisionMaxAmount = 0;  ///< Over the component's whole life.
    Ref<ParticleSystem> mainParticleSystem;  ///< This object's when empty.
    bool debugCollisionPrintActive = false;
    bool useEventOnCollision = true;
    eventParameters::eventToCallWithVector3 eventOnCollision;  ///< With the point of the first collision.
    bool useEventOnCollisionObject = false;
    eventParameters::eventToCallWithGameObject eventOnCollisionObject;  ///< With the object hit.

    // State
    int currentCollisionCounter = 0;

    void setDetectionEnabledState(bool state) { detectionEnabled = state; }

protected:
    void onParticleCollision(Ref<SceneObject> other) override;

private:
    List<ParticleCollision> collisionEvents;
};

}
