#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A volume inside which the player's wall running is allowed or forbidden, and may run down the wall or stop by
/// itself after a while.
class wallRunningZoneSystem : public Component {
public:
    // Settings
    Tag tagToCheck;
    bool wallRunningZoneActive = true;
    bool wallRunningEnabled = true;  ///< Whether wall running is allowed inside.
    bool autoUseDownMovementOnWallRunningActive = false;
    bool autoUseStopWallRunnigAfterDelay = false;

    // State
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkZone(Ref<Collider> other, bool entering);
};

}
