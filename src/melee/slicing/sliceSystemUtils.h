#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A cut asked for by a projectile or a blade.
struct sliceRequest {
    Ref<SceneObject> objectToSlice;
    Ref<Collider> objectCollider;
    Vec3 slicePosition;
    Quat sliceRotation;
    float minDelayToSliceSameObject = 0;  ///< Seconds between two cuts of one object.
    Vec3 sliceUpDirection;
    Vec3 sliceRightDirection;
    Vec3 sliceForwardDirection;
    float forceToApplyToCutPart = 0;
    LayerMask targetToDamageLayer;
    bool randomSliceDirection = false;
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = false;
};

/// What every cutting weapon shares: finding what can be sliced, and slicing it.
class sliceSystemUtils {
public:
    // TODO(melee): cut the object when it carries a sliceable surface whose delay allows it
    static void processObjectToSlice(const sliceRequest& request) {}
};

}
