#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AITurret;

/// Shows and hides a turret that follows the player, who can take over its fire.
class flyingTurretSystem : public Component {
public:
    // Settings
    bool flyingTurretEnabled = true;
    Ref<SceneObject> flyingTurretObjectPrefab;
    Ref<Transform> objectToFollow;  ///< Its owner, whose side it takes.

    // Manual fire
    bool setManualFireOnTurretEnabled = false;  ///< It appears under manual control.
    bool manualFireInputEnabled = false;
    bool reactivateAutoShootAfterDelay = false;
    float delayToReactivateAutoShoot = 0;
    Ref<Transform> currentCameraTransformDirection;  ///< Where it aims under manual control.

    // State
    bool flyingTurretActive = false;
    bool manualControlActive = false;
    Ref<SceneObject> flyingTurretObject;  ///< Made on first use, and then kept.
    Ref<AITurret> currentAITurret;

    void enableOrDisableFlyingTurret() { setFlyingTurretActiveState(!flyingTurretActive); }
    void setFlyingTurretActiveState(bool state);
    void enableOrDisableManualStateOnTurret(bool state);
    void enableOrDisableManualFireOnTurret(bool state);
    void inputToggleManualFire();

private:
    void createTurret();
    void configureTurret(bool state);
    void switchWeaponsOn();
};

}
