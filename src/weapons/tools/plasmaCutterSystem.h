#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The plasma cutter's turning rotor: its cutting shots are projectiles of its own; this turns the blade of light
/// between its horizontal and vertical cuts. The weapon's events reach it from the scene.
class plasmaCutterSystem : public Component {
public:
    Ref<Transform> mainRotor;
    float initialRotorRotation = 0;  ///< Degrees about the rotor's local z.
    bool useFixedVerticalHorizontalRotations = false;  ///< Turns between 90 and 0 degrees.
    float angleRotationAmount = 0;  ///< Degrees otherwise.
    float rotationSpeed = 0;  ///< Each second, the share of the way left that the rotor turns in a frame grows by this.
    float manualRotationAmount = 0;  ///< Degrees per manual step.
    Event<> eventOnFireWeapon;
    Event<> eventOnRotateWeapon;

    // State
    bool rotating = false;
    bool rotationToggleState = false;

    void firePlasmaCutter();
    void rotateRotorToRight();
    void rotateRotorToLeft();
    void changeRotorRotation();
    void stopChangeRotorRotation();

protected:
    void onStart() override;

private:
    Routine rotateRotor(float angle);
    RoutineHandle rotationRoutine;
};

}
