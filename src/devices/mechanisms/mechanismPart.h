#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class electronicDevice;
class grabbedObjectState;

/// A rotor, turning on its own or driven by a gear. A grabbed gear turned into line with the mechanism engages it, and
/// the device on the mechanism's object is unlocked.
class mechanismPart : public Component {
public:
    // Settings
    bool enableRotation = false;
    int mechanimType = 0;  ///< 0: the rotor turns by itself; 1: an engaged gear drives it.
    Vec3 rotateDirection;  ///< The rotor's turning axis, as Euler angles.
    float rotationSpeed = 10;  ///< Degrees a second.
    Ref<SceneObject> rotor;
    Ref<SceneObject> gear;
    bool gearActivated = false;  ///< The gear may be engaged now.
    bool rotatoryGearEngaged = false;

    // State
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<electronicDevice> electronicDeviceManager;

    void setVelocity(float newValue) { rotationSpeed = newValue; }
    void setEnableRotationState(bool state) { enableRotation = state; }
    void setGearActivatedState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Degrees within which a turned gear lines up with the mechanism.
    static constexpr float engageAngle = 10;
    void turnRotor();
    void checkGearAligned();
};

}
