#pragma once
#include "core/objects/objectFollower.h"

namespace Torvane {

/// Copies another transform's pose each physics step.
class followObjectPositionSystem : public objectFollower {
public:
    bool checkIfObjectToFollowNull = false;  ///< Switch following off once the target is gone.
    bool showDebugPrint = false;

protected:
    void onPhysicsStep() override;
};

}
