#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A turret that finds and shoots its own targets, unless a player takes it over.
class AITurret : public Component {
public:
    Ref<SceneObject> turretAttacker;
    Ref<Transform> currentCameraTransformDirection;
    bool weaponsActive = false;
    bool controlOverriden = false;

    // TODO(ai): hand the turret to manual control, or back
    void overrideTurretControlState(bool state) {}
    // TODO(ai): go back to automatic control after the delay
    void disableOverrideAfterDelay(float delay) {}
    // TODO(ai): switch the weapons on or off
    void inputSetWeaponsState() {}
    // TODO(ai): start or stop shooting
    void inputSetShootState(bool state) {}
};

}
