#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Moves objects to one pose before the first frame.
class setInitialPositionAtGameStart : public Component {
public:
    bool setInitialPositionEnabled = false;
    List<Ref<Transform>> objectsToMoveList;

    // The pose, in the world: these two, or a transform's
    Vec3 positionOffset;
    Vec3 rotationOffset;  ///< Euler degrees.
    bool useCustomTransform = false;
    Ref<Transform> customTransform;

    bool adjustObjectToSurface = false;  ///< Drop it onto the ground.
    LayerMask layerToPlaceElements;

protected:
    void onStart() override;
};

}
