#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class sliceSystem;

/// A cutting beam from the eyes. While it is on, the beam shows, a ray finds where it meets a surface, and at most
/// every `sliceObjectsActiveRate` seconds, once the hit point has moved far enough, the slicing volume cuts along a
/// plane that lies in the direction of that sweep.
class laserVisionSystem : public Component {
public:
    // Settings
    bool laserVisionEnabled = true;
    bool sliceWithLaserEnabled = true;  ///< Off: the beam shows, but casts and cuts nothing.
    float sliceObjectsActiveRate = 0.5f;  ///< Seconds between cuts at least.
    LayerMask mainLayermask;  ///< What the beam hits.
    float laserRaycastDistance = 0;  ///< Metres of the beam.
    float minLaserMovementToActivateSlice = 0;  ///< Metres the hit point must move between cuts.
    Event<> eventOnLaserVisionEnabled;
    Event<> eventOnLaserVisionDisabled;
    Ref<Transform> cutParentRefence;  ///< The cut frame: behind the hit point, rolled along the sweep.
    Ref<sliceSystem> mainSliceSystem;
    Ref<Transform> laserPositionTransform;
    Ref<Transform> laserDirectionTransform;
    Ref<SceneObject> laserObject;  ///< The visible beam.
    /// Metres: half the size, on each axis, of the box that finds what the beam cuts.
    Vec3 cutOverlapBoxSize = {1, 1, 1};
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // State
    bool laserVisionActive = false;
    float lastTimeSliceActive = 0;
    Vec3 currentLaserPosition;
    Vec3 previousLaserPosition;
    RaycastHit hit;

    void setLaserVisionActiveState(bool state);
    void toggleLaserVisionActiveState() { setLaserVisionActiveState(!laserVisionActive); }

protected:
    void onUpdate() override;

private:
    void cutAlongSweep();
    void castBeam();
};

}
