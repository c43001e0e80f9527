#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of whatever seats characters on a vehicle or a mount.
class mainRiderSystem : public Component {
public:
    bool isBeingDriven = false;

    virtual Ref<SceneObject> getCurrentDriver() const { return nullptr; }
};

}
