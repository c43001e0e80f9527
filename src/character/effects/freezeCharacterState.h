#pragma once
#include "character/effects/characterStateAffectedInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// The status effect that holds a character still until it is switched off.
class freezeCharacterState : public characterStateAffectedInfo {
public:
    Ref<playerController> mainPlayerController;
    int pauseCharacterPriority = 2;  ///< A request with a lower number cannot lift the freeze.

    using characterStateAffectedInfo::activateStateAffected;
    void activateStateAffected(bool state) override;
};

}
