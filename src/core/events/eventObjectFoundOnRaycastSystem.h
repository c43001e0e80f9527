#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Casts a ray, and fires events once for each object that it newly meets.
class eventObjectFoundOnRaycastSystem : public Component {
public:
    // The ray
    bool checkObjectsEnabled = true;
    bool checkObjectsOnUpdate = false;  ///< Cast it every physics step from the start.
    Ref<Transform> raycastTransform;  ///< It runs along this one's forward axis.
    float rayDistanceToCheckObjectFound = 0;
    LayerMask layerToCheckObjectFound;

    // The found object's `eventObjectFoundOnCaptureSystem`
    bool checkEventsOnFoundCaptureSystem = true;
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;

    // Its remote events
    bool checkEventsOnRemoteEventSystem = false;
    std::string remoteEventToCall;
    bool useRemoteEventList = false;
    List<std::string> removeEventNameList;

    // This component's own event
    bool useEventToCallObjecObjectDetected = false;
    Event<> eventToCallOnObjectDetected;

    bool showDebugPrint = false;

    // State
    RaycastHit hit;  ///< The last ray's.
    Ref<SceneObject> currentObjectDetected;
    Ref<SceneObject> previousObjectDetected;
    bool raycastTransformLocated = false;  ///< A ray transform has been seen.

    /// Casts every physics step until the component is disabled. Each call adds one more cast.
    void activateRaycastDetectionOnUpdate() { startRoutine(checkEveryStep()); }
    void checkObjectWithRaycast();
    void setRaycastTransform(Ref<Transform> newTransform) { raycastTransform = newTransform; }
    void setCheckObjectsEnabledState(bool state) { checkObjectsEnabled = state; }

protected:
    void onStart() override;
    void onDisable() override;

private:
    Routine checkEveryStep();
    void reportCapture(Ref<SceneObject> found) const;
    void sendRemoteEvents(Ref<SceneObject> found) const;
};

}
