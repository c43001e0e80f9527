#pragma once
#include "core/objects/objectFollower.h"

namespace Torvane {

/// Copies another transform's pose each frame.
class followObjectPositionUpdateSystem : public objectFollower {
protected:
    void onUpdate() override
    {
        if (isFollowing()) updatePositionOnce();
    }
};

}
