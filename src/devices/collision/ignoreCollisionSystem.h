#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Keeps colliders from touching one another on request: a dropped magazine and its shooter, or a set of parts.
class ignoreCollisionSystem : public Component {
public:
    // Settings
    bool ignoreCollisionEnabled = true;
    bool useColliderList = false;
    List<Ref<Collider>> colliderList;
    bool activateCheckOnStart = false;
    Ref<Collider> colliderToIgnore;  ///< What `activateCheckOnStart` ignores.
    bool forceIgnoreCollisionInBetweenObjectsOnColliderList = false;
    Ref<Collider> mainCollider;

    void activateIgnoreCollision(Ref<Collider> objectToIgnore);
    void ignoreCollisionOnCollider(Ref<Collider> collider);

protected:
    void onStart() override;
};

}
