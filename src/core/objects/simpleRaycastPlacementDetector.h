#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts an object against the surface that a ray meets, facing away from it.
class simpleRaycastPlacementDetector : public Component {
public:
    bool placementEnabled = true;
    LayerMask raycastLayermask;
    float raycastDistance = 2;
    Ref<Transform> raycastDirection;  ///< The ray runs along this one's forward axis.
    Ref<Transform> mainTransform;  ///< What is placed.

    void activePlacement();
};

}
