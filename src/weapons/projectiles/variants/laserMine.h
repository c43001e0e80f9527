#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

/// A mine that sticks where it lands and stays armed until its beam has been crossed often enough.
class laserMine : public projectileSystem {
public:
    bool disableByTime = false;
    float timeToDisable = 0;  ///< Seconds.
    bool infiniteEnergy = false;
    int numberOfContactsToDisable = 0;

    // State
    int currentNumberOfContacts = 0;

    void checkObjectDetected(Ref<Collider> collider);
    void increaseNumberOfContacts();
    void resetProjectile() override;
};

}
