#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A balance beam that can be put anywhere: it finds a wall, stands out of it, measures the gap in front and
/// stretches its visible beam across, with its start and end points at the two ends.
class portableWalkOnBalanceTriggerSystem : public Component {
public:
    // Settings
    LayerMask raycastLayermask;
    float maxRaycastDistance = 0;  ///< Metres.
    bool adjustEndToAnyDistance = false;  ///< Measure the gap without a limit.
    bool activateOnStart = false;
    bool checkSurfaceLayer = false;  ///< Stand only on something within `raycastRadius`.
    float raycastRadius = 0;
    bool destroyObjectIfSurfaceNotFound = false;
    bool checkSurfaceInclination = false;
    float minSurfaceInclination = 0;  ///< Degrees from level that the wall must lean at least.
    bool showDebugPrint = false;
    Ref<Transform> pivotTransform;  ///< The visible beam, stretched along its local z.
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;

    /// Finds the wall, measures the gap and places the beam.
    void activateWalkOnBalanceTrigger();

protected:
    void onStart() override;

private:
    void checkSurface();
    void standOutOfWall();

    RaycastHit hit;
    List<Ref<Collider>> surfaceColliders;
};

}
