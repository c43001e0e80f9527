#pragma once
#include "movement/externalControllerBehavior.h"

namespace Torvane {

/// Running along a wall. The controller drives it through a reference of its own: it never becomes the current mode.
class wallRunningSystem : public externalControllerBehavior {
public:
    // Settings
    bool wallRunningEnabled = true;
    bool autoUseDownMovementOnWallRunningActive = false;  ///< Slide down the wall as the run goes on.
    bool autoUseStopWallRunningAfterDelay = false;  ///< End the run by itself after a while.

    // State
    bool wallRunningActive = false;
    bool originalWallRunningEnabled = true;

    /// Allows or forbids wall running; forbidding it ends a run.
    void setWallRunningEnabledState(bool state);
    /// Back to whether it was allowed before the first frame.
    void setOriginalWallRunningEnabledState() { setWallRunningEnabledState(originalWallRunningEnabled); }
    void setExternalForceEnabledState(bool state) override { setWallRunningEnabledState(state); }

    // TODO(movement): end the run with its stop push and forget the wall's sides
    void stopWallRunning() {}

protected:
    void onStart() override { originalWallRunningEnabled = wallRunningEnabled; }
};

}
