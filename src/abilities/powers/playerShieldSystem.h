#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

class armorSurfaceSystem;
class laserPlayer;
class otherPowers;

/// The shield ability: a force field before the character that turns with the camera, stores the enemy projectiles
/// that hit it and throws them back where the camera aims. Hit by a device's beam while current, it becomes a laser
/// force field, and the character's own beam carries the device's beam on while a power is aimed.
class playerShieldSystem : public abilityInfo {
public:
    // Settings
    bool shieldEnabled = false;  ///< Set when the ability is enabled.
    bool laserAbilityEnabled = true;
    LayerMask layerToDamage;  ///< Of the aim ray that throws projectiles back.
    bool returnProjectilesDetectedEnabled = true;  ///< A press throws stored projectiles back instead of ending.
    bool destroProjectilesStoredIfShieldDisabled = false;  ///< Every change of state destroys them.
    Ref<SceneObject> shield;
    Ref<armorSurfaceSystem> armorSurfaceManager;
    Ref<SceneObject> playerLaserGameObject;
    Ref<laserPlayer> laserPlayerManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<Transform> pivotCameraTransform;
    Ref<Transform> playerCameraTransform;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> playerCollider;

    // State
    bool shieldActive = false;
    bool laserActive = false;  ///< Acting as a laser force field.
    Ref<SceneObject> currentLaser;
    int lasertype = 0;  ///< The device's kind of beam: simple 0, refraction 1.
    Vec3 laserPosition;  ///< Where the beam meets the shield.

    void updateAbilityState() override;
    void enableAbility() override { shieldEnabled = true; }
    void disableAbility() override;
    void deactivateAbility() override;
    void activateSecondaryActionOnAbility() override { returnEnemyProjectiles(); }
    void useAbilityPressDown() override;

    void setActiveShieldState(bool state);
    void setShieldState(bool state);
    void setShieldEnabledState(bool state) { shieldEnabled = state; }
    void checkIfDestroyProjectiles();
    void returnEnemyProjectiles();

    // Laser devices
    void activateLaserForceField(Vec3 position);
    void deactivateLaserForceField();
    void setLaser(Ref<SceneObject> laserEmitter, int laserType);
    void setLaserRefractionLimit(int value);
    void setLaserAbilityEnabledState(bool state) { laserAbilityEnabled = state; }

protected:
    void onStart() override;

private:
    bool isShieldShown() const;
    bool isBusy() const;
};

}
