#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

class vehicleCameraController;
class vehicleHUDManager;

/// The beam of a vehicle's laser weapon, on a child of that weapon's mesh. While on, it runs along the vehicle
/// camera's view to whatever the view rests on, and hurts that at its own rate, credited to the driver; the weapon
/// system switches it on and off and spends the clip.
class vehicleLaser : public laser {
public:
    float laserDamage = 0.3f;  ///< Per hit.
    float laserDamageRate = 0.5f;  ///< Seconds at least between two hits.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    LayerMask layer;
    Ref<SceneObject> hitParticles;  ///< Set where the beam burns.
    Ref<SceneObject> hitSparks;  ///< Turned along the surface's normal there.
    Ref<SceneObject> vehicle;
    Ref<SceneObject> vehicleCamera;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> vehicleHUD;

    // State
    RaycastHit hit;
    bool laserActive = false;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> currentDriver;
    Vec3 laserPosition;  ///< The beam's far end.
    float lastTimeDamageActive = 0;

    /// Shows or hides the beam; switched on, it takes the vehicle's driver as the one whose hits it deals.
    void changeLaserState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setEffectsActive(bool state);
};

}
