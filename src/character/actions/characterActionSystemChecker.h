#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerActionSystem;

/// Plays chosen actions without waiting for the interaction button. Wire it to `eventOnActionDetected`.
class characterActionSystemChecker : public Component {
public:
    bool actionSystemCheckerEnabled = true;
    List<std::string> actionsToPlayAutomaticallyList;  ///< Names of steps.
    bool showDebugPrint = false;
    Ref<playerActionSystem> mainPlayerActionSystem;

    void checkToPlayActionAutomatically();
};

}
