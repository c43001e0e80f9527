#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// When a photo is taken, looks along the camera and tells the photographed objects, through their
/// `eventObjectFoundOnCaptureSystem`, that they were captured.
class remoteEventOnCameraCaptureSystem : public Component {
public:
    // Settings
    bool checkObjectFoundOnCaptureEnabled = true;
    LayerMask layermaskToUse;
    float maxRaycastDistance = 20;  ///< Metres.
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;
    bool useCapsuleRaycast = false;  ///< Every object around the line to the first hit, not only that one.
    float capsuleCastRadius = 0;  ///< Metres.
    Ref<Transform> cameraTransform;

    // State
    RaycastHit hit;
    List<RaycastHit> hits;

    void checkCapture();
    void checkObjectDetected(Ref<SceneObject> objectToCheck);
    void setNewCameraTransform(Ref<Transform> newCameraTransform) { cameraTransform = newCameraTransform; }
};

}
