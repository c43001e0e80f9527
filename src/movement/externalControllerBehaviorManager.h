#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Pauses inputs and puts weapons away for as long as a movement mode is current.
class externalControllerBehaviorManager : public Component {
public:
    // TODO(movement): apply that mode's entry
    void setExternalControllerActive(const std::string& nameToCheck) {}
    // TODO(movement): undo that mode's entry
    void setExternalControllerDeactive(const std::string& nameToCheck) {}
};

}
