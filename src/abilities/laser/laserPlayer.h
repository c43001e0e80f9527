#pragma once
#include "devices/lasers/laser.h"
#include "devices/lasers/laserDevice.h"

namespace Torvane {

/// The player's redirected beam: a device's beam caught on the shield goes on from the player along the aim.
class laserPlayer : public laser {
public:
    int reflactionLimit = 10;  ///< Segments of a bouncing beam; one more is added before the first frame.

    // State
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    Vec3 laserHitPosition;
    Ref<SceneObject> currentLaser;

    // TODO(abilities): take over the device's beam: its colour, kind and where it meets the shield
    void setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laserObject, Vec3 position)
    {
        lasertype = type;
        currentLaser = laserObject;
        laserHitPosition = position;
    }
    // TODO(abilities): forget the device beam's renderer
    void removeLaserInfo() {}
};

}
