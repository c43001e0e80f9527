#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns named powers on and off through designer-wired events, as when the player picks one up.
class powersAndAbilitiesSystem : public Component {
public:
    struct powerInfo {
        std::string Name;
        Event<> eventToEnable;
        Event<> eventToDisable;
    };

    List<Shared<powerInfo>> powerInfoList;

    /// The enable event of the first power of that name.
    void enableGeneralPower(std::string powerName);
    /// The disable event of the first power of that name.
    void disableGeneralPower(std::string powerName);
    void updateComponent() {}
};

}
