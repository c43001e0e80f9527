#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Switches a camera between what it shows normally and what a scanner shows, by its culling mask.
class simpleScannerSystem : public Component {
public:
    // Settings
    bool simpleScannerCameraEnabled = true;
    Ref<Camera> mainCamera;
    LayerMask regularLayerMask;
    LayerMask scannerLayerMask;
    bool useEventsOnCameraStateChange = false;
    Event<> eventOnCameraActive;
    Event<> eventOnCameraDeactivate;

    // State
    bool cameraActive = false;

    void enableOrDisableCamera(bool state);
    void toggleCameraEnabledState() { enableOrDisableCamera(!cameraActive); }
};

}
