#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A light firearm: the bow's and the throwing abilities' way of firing a projectile.
class simpleWeaponSystem : public Component {
public:
    bool externalProjectileToFireAssigned = false;
    Ref<SceneObject> externalProjectileToFire;  ///< Fired once, instead of the next new projectile.

    void addExternalProjectileToFire(Ref<SceneObject> projectile)
    {
        externalProjectileToFire = projectile;
        externalProjectileToFireAssigned = projectile != nullptr;
    }

    void removeExternalProjectileToFire(Ref<SceneObject> projectile)
    {
        if (externalProjectileToFire && externalProjectileToFire == projectile) addExternalProjectileToFire(nullptr);
    }
};

}
