#pragma once
#include "character/effects/characterStateAffectedInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// The status effect that slows an AI character down. The amount becomes its animation speed.
class characterSlowDownVelocity : public characterStateAffectedInfo {
public:
    bool animationSpeedCanBeChanged = true;
    Ref<playerController> mainPlayerController;

    using characterStateAffectedInfo::activateStateAffected;
    void activateStateAffected(float stateDuration, float stateAmount) override;
};

}
