#pragma once
#include "camera/shake/externalShakeInfo.h"
#include "platform/gameplay.h"

namespace Torvane {

/// Turns the main camera about its own axes while it sits in a vehicle camera: a looping shake for named states such
/// as a boost, and timed shakes for damage and shots. It never moves the camera.
class vehicleCameraShake : public Component {
public:
    /// One named shake.
    struct bobStates {
        std::string Name;
        Vec3 eulAmount;  ///< Amplitude per axis, in degrees (pitch, yaw, roll).
        Vec3 eulSpeed;  ///< Radians a second of game time, per axis.
        float eulSmooth = 0;  ///< Blend rate a second toward the shaken rotation.
        bool stateEnabled = false;
        bool isCurrentState = false;
    };

    // Settings
    List<Shared<bobStates>> bobStatesList;
    bool headBobEnabled = false;  ///< Nothing shakes while false.
    float ResetSpeed = 0;  ///< Rate a second at which the camera returns to rest.
    std::string externalForceStateName;  ///< The state whose values every timed shake overwrites.

    // State
    Shared<bobStates> playerBobState;  ///< The list entry itself: timed shakes write into it.
    std::string currentBobStateName;
    bool shakingActive = false;
    Ref<Transform> mainCamera;
    bool mainCameraAssigned = false;
    bool vehicleActive = false;
    bool externalShake = false;
    float externalShakeDuration = 0;
    float eulTargetX = 0;
    float eulTargetY = 0;
    float eulTargetZ = 0;
    Vec3 eulTarget;
    float currentTimeTime = 0;

    void getCurrentCameraTransform(Ref<Transform> camera);
    void startShake(std::string shakeName);
    void stopShake();
    void setExternalShakeState(externalShakeInfo shake);
    void setExternalShakeDuration();
    void setVehicleActiveState(bool state);
    /// Stops only the looping update, if it runs.
    void stopShakeUpdateCoroutine();

private:
    void shakeCamera();
    Routine shakeUpdate();
    Routine resetCameraTransform();
    Routine waitToEndShake();

    RoutineHandle shakeUpdateRoutine;
    RoutineHandle resetRoutine;
    RoutineHandle externalShakeRoutine;
};

}
