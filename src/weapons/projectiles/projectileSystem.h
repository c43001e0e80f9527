#pragma once
#include "core/audio/AudioElement.h"
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

/// A shot in flight, and its impact.
class projectileSystem : public Component {
public:
    Ref<Rigidbody> mainRigidbody;
    Vec3 projectileLocalRotation;  ///< Euler angles of the mesh, when the settings ask for it.
    Shared<projectileInfo> currentProjectileInfo;

    // TODO(weapons): play the sound where the projectile is
    void createImpactSound(AudioElement& impactSoundEffect) {}
    // TODO(weapons): reset a projectile that comes back from the pool
    void checkToResetProjectile() {}
    // TODO(weapons): switch the special action of this kind of projectile
    virtual void setProjectileSpecialActionActiveState(bool state) {}
    // TODO(weapons): keep custom values when the projectile has its own, and note the fire time
    void setProjectileInfo(Shared<projectileInfo> info) { currentProjectileInfo = info; }
    // TODO(weapons): start following the target
    void setEnemy(Ref<SceneObject> enemy) {}
    // TODO(weapons): launch the projectile by itself
    void initializeProjectile() {}
    // TODO(weapons): move to the hit and land there
    void rayCastShoot(Ref<Collider> surface, Vec3 position, Vec3 forwardDirection) {}
    // TODO(weapons): send the fake trail to the target
    void creatFakeProjectileTrail(Vec3 targetPosition) {}
    // TODO(weapons): set the fake trail's speed factor
    void setFakeProjectileTrailSpeedMultiplier(float value) {}
    // TODO(weapons): let the fake trail remove itself
    void setDestroyTrailAfterTimeState(bool state) {}
    // TODO(weapons): remove the projectile, or return it to the pool
    void destroyProjectile() {}
};

}
