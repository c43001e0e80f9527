#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class electronicDevice;
class IKSystem;
class menuPause;
class playerComponentsManager;
class playerController;
class playerInputManager;
class usingDevicesSystem;

/// A cable from a start point to an end point, with a carriage that a character hangs from. It is used like any
/// other device: the rider's controller is switched off, he is carried on the carriage with his hands and feet on it,
/// and forward and back on the stick speed the carriage up and slow it down. At the end, or when he lets go, he
/// drops off, and the carriage goes back to the start by itself. A zipline can start disconnected, with its cable
/// drawn in, and be connected later.
class zipline : public Component {
public:
    struct IKGoalsZiplinePositions {
        std::string Name;
        LimbGoal limb = LimbGoal::leftFoot;
        Ref<Transform> position;  ///< Where the limb goes, and how it is turned.
    };

    struct IKHintsZiplinePositions {
        std::string Name;
        LimbHint limb = LimbHint::leftKnee;
        Ref<Transform> position;
    };

    /// How the rider hangs. All the transforms travel with the carriage.
    struct IKZiplineInfo {
        List<Shared<IKGoalsZiplinePositions>> IKGoals;
        List<Shared<IKHintsZiplinePositions>> IKHints;
        Ref<Transform> bodyPosition;  ///< Where the rider's animated body is held.
    };

    // Settings
    float extraDistance = 0;  ///< Extra cable on connecting, as a share of its length.
    float speed = 0;  ///< m/s; as set in the scene, the speed that every ride starts at.
    float maxSpeed = 0;  ///< m/s: the fastest that pushing on brings a ride to.
    float minSpeed = 0;  ///< m/s: the slowest that holding back brings a ride to.
    bool ziplineConnected = true;  ///< Otherwise the cable starts drawn in, and the zipline cannot be used.
    float connectZiplineSpeed = 5;  ///< Growth of the cable's length scale a second, while connecting.
    Shared<IKZiplineInfo> IKZipline = makeShared<IKZiplineInfo>();
    bool showGizmo = false;
    Ref<electronicDevice> deviceManager;  ///< None: this object's.
    Ref<Collider> trigger;  ///< Where the zipline can be used. None: this object's.
    Ref<Transform> finalPosition;
    Ref<Transform> initialPosition;
    Ref<Transform> movingTransform;  ///< The carriage.
    Ref<Transform> middleLine;  ///< The visible cable's start...
    Ref<Transform> middleLinePivot;  ///< ...and what is stretched along its local z.

    // State
    bool usingZipline = false;
    Ref<SceneObject> currentPlayer;
    Ref<SceneObject> currentCamera;
    float originalSpeed = 0;
    bool stoppedByPlayer = false;  ///< The ride ends because the rider let go.
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<IKSystem> currentIKSystem;
    Ref<usingDevicesSystem> currentUsingDevicesSystem;
    Vec3 movingTransformTargetPosition;
    Vec2 axisValues;

    /// The character who will ride, handed over by the device.
    void setCurrentPlayer(Ref<SceneObject> player);
    /// The device's use: gets on, or lets go.
    void activateZipLine();
    void changeZiplineState(bool state);
    /// Sends the carriage to its target again.
    void checkZiplineMovement();
    void setZiplineConnectedState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine moveCarriage();
    Routine connectZipine();
    void stretchCable(float length);

    RoutineHandle movementCoroutine;
    RoutineHandle connectCoroutine;
};

}
