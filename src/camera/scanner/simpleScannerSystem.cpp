/*
 * Switches a camera's culling mask with the scanner state, raising optional events first.
 */
#include "camera/scanner/simpleScannerSystem.h"

namespace Torvane {

void simpleScannerSystem::enableOrDisableCamera(bool state)
{
    // A repeated request stops here, so the events fire once per change.
    if (!simpleScannerCameraEnabled || state == cameraActive) return;
    cameraActive = state;
    if (useEventsOnCameraStateChange) {
        if (state)
            eventOnCameraActive();
        else
            eventOnCameraDeactivate();
    }
    if (mainCamera) mainCamera->cullingMask = state ? scannerLayerMask : regularLayerMask;
}

}
