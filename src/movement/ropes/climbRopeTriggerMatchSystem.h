#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class climbRopeTriggerSystem;

/// A volume that, while the player is inside it, offers its rope as the target of a jump from another rope.
class climbRopeTriggerMatchSystem : public Component {
public:
    // Settings
    bool movementZoneActive = true;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    Tag tagToCheck;
    Ref<climbRopeTriggerSystem> mainClimbRopeTriggerSystem;  ///< The rope offered.

    // State
    Ref<SceneObject> currentPlayer;

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
