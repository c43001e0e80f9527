#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// The beam of a vehicle's laser weapon, on a child of that weapon's mesh.
class vehicleLaser : public laser {
public:
    bool laserActive = false;

    // TODO(vehicles): show or hide the beam, and take the driver whose shots it damages
    void changeLaserState(bool state) { laserActive = state; }
};

}
