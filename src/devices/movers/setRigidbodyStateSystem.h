#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Frees and pushes a set of bodies, or its own, when told: a blast, a shove, a collapse.
class setRigidbodyStateSystem : public Component {
public:
    // Settings
    ForceMode forceMode = ForceMode::force;
    float forceAmount = 0;
    float explosionRadius = 0;  ///< Metres.
    float explosioUpwardAmount = 0;
    bool checkToAddRigidbodyIfNotFound = false;
    bool unparentRigidbody = false;
    List<Ref<SceneObject>> rigidbodyList;

    void setKinematicState(bool state);
    void addForce(Ref<Transform> forceDirection);
    void addExplosiveForce(Ref<Transform> explosionCenter);
    void addForceToThis(Ref<Transform> forceDirection);
};

}
