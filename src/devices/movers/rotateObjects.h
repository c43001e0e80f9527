#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Spins an object in every physics step, and can ease it back to its rest rotation.
class rotateObjects : public Component {
public:
    // Settings
    Vec3 direccion;  ///< The turning axis and, per axis, degrees a second before `speed`.
    float speed = 1;
    bool rotationEnabled = true;
    float resetRotationSpeed = 5;  ///< The reset's duration factor.
    Ref<Transform> mainTransform;  ///< Its own when empty.

    void enableRotation();
    void disableRotation();
    void setRotationEnabledState(bool state);
    void enableOrDisableRotation() { rotationEnabled = !rotationEnabled; }
    void stopRotation() { stopRoutine(resetRoutine); }
    void resetRotation();
    void increaseRotationSpeedTenPercentage() { speed += speed * 0.1f; }
    void setNewRotationSpeed(float value) { speed = value; }
    void setRandomDirectionToCurrent();
    void setEnabledState(bool state) { setEnabled(state); }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    Routine resetToRest();
    RoutineHandle resetRoutine;
};

}
