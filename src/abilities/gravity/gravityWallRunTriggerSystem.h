#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A zone that switches the gravity wall run on or off for the characters that enter or leave it.
class gravityWallRunTriggerSystem : public Component {
public:
    Tag tagToCheck;
    bool wallRunningZoneActive = true;
    bool activateRunAction = false;  ///< Entering starts the run and the wall walk at once.
    bool stopWallRunningOnEnter = false;
    bool stopWallRunningOnExit = false;
    bool setNewAnimSpeedMultiplierOnWallRun = false;
    float animSpeedMultiplierOnWallRun = 2;
    bool setForceWalkWallActiveExternally = false;  ///< Inside, moving on the ground is enough to start.

    Ref<SceneObject> currentPlayer;  ///< The last to enter or leave.

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkTrigger(Ref<Collider> other, bool isEnter);
};

}
