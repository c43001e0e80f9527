#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mainRiderSystem;

/// Leads from a part of a mount to a rider system that is not among its children.
class TVNRiderSocketSystem : public Component {
public:
    Ref<mainRiderSystem> riderSystem;

    Ref<mainRiderSystem> getMainRiderSystem() const { return riderSystem; }
};

}
