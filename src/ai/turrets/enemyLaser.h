#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

/// A turret's beam: hurts whatever its ray rests on, in every frame.
class enemyLaser : public laser {
public:
    LayerMask layer;
    Ref<SceneObject> hitParticles;
    Ref<SceneObject> hitSparks;
    float laserDamage = 0.2f;  ///< Per frame.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    Ref<SceneObject> owner;  ///< Credited with the damage.

    void setOwner(Ref<SceneObject> laserOwner) { owner = laserOwner; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}
