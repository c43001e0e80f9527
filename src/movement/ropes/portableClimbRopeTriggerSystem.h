#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class climbRopeTriggerSystem;

/// A rope that can hang anywhere, such as one that the player drops: it measures the drop below it (or the room above,
/// when the ground is near), stretches its visible rope and sets its trigger's two ends.
class portableClimbRopeTriggerSystem : public Component {
public:
    // Settings
    bool useDownRaycastDirection = false;  ///< Measure straight down; otherwise along `customRaycastDirection`.
    LayerMask raycastLayermask;
    float maxRaycastDistance = 0;  ///< Metres.
    bool adjustRopeEndToAnyDistance = false;  ///< Measure without a limit.
    bool activateOnStart = false;
    bool checkSurfaceLayer = false;  ///< Hang only from something within `raycastRadius`.
    float raycastRadius = 0;
    bool destroyObjectIfSurfaceNotFound = false;
    bool checkSurfaceInclination = false;
    float maxSurfaceInclination = 0;  ///< Degrees from level that the surface may lean.
    bool showDebugPrint = false;
    Ref<climbRopeTriggerSystem> mainClimbRopeTriggerSystem;
    Ref<Transform> ropePivotTransform;  ///< The visible rope, stretched along its local z.
    Ref<Transform> customRaycastDirection;

    /// Measures and places the rope.
    void activateClimbRopeTrigger();

protected:
    void onStart() override;

private:
    /// Whether the rope found something to hang from; it destroys itself otherwise.
    bool checkSurface();

    RaycastHit hit;
    List<Ref<Collider>> surfaceColliders;
};

}
