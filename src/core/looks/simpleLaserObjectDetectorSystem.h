#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// A beam that points at, and stops on, the first obstacle ahead.
class simpleLaserObjectDetectorSystem : public laser {
public:
    LayerMask obstacleLayermask;
    Ref<Transform> laserTransform;  ///< Obstacles are sought along this one's forward axis.

protected:
    void onStart() override;
    void onUpdate() override;
};

}
