#pragma once
#include "vehicles/seats/mainRiderSystem.h"

namespace Torvane {

/// A vehicle's seats, and the getting on and off them.
class IKDrivingSystem : public mainRiderSystem {
public:
    struct seatInfo {
        Ref<Transform> seatTransform;
        bool useGrabbingHandID = false;
        int rightGrabbingHandID = 1;
        int leftGrabbingHandID = 1;
    };

    struct IKDrivingPositions {
        LimbGoal limb = LimbGoal::leftFoot;
        Ref<Transform> position;
    };

    struct IKDrivingKneePositions {
        LimbHint knee = LimbHint::leftKnee;
        Ref<Transform> position;
    };

    /// How a passenger sits in one seat.
    struct IKDrivingInformation {
        Shared<seatInfo> vehicleSeatInfo = makeShared<seatInfo>();
        bool adjustPassengerPositionActive = true;  ///< Keeps the passenger on the seat's transform.

        // Limbs
        bool useIKOnVehicle = true;
        List<Shared<IKDrivingPositions>> IKDrivingPos;
        List<Shared<IKDrivingKneePositions>> IKDrivingKneePos;
        bool disableIKOnPassengerSmoothly = false;
        float currentDriveIkWeightValue = 1;

        // Head
        bool useSteerDirection = false;
        Ref<Transform> steerDirecion;
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;

        // Leaning into turns, and shaking after a collision
        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        float stabilitySpeed = 0;
        float shakeSpeed = 0;
        float shakeFadeSpeed = 0;
        Vec3 shakeForceDirectionMinClamp{-6, -6, -6};
        Vec3 shakeForceDirectionMaxClamp{6, 6, 6};
        Vec3 forceDirection = Vec3::one;
        Vec3 currentSeatUpRotation;
        Vec3 currentSeatShake;
        Vec3 currentAngularDirection;

        // Steering
        bool setSteeringWheelAnimationFromInput = false;
        std::string horizontalAnimatorName = "Horizontal Action";
        int horizontalAnimatorID = -1;  ///< Until it is first needed.
        float currentSteeringWheelInputValue = 0;
    };

    // TODO(vehicles): seat the player as the game starts
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player) {}

    // TODO(vehicles): say whether the driver is thrown clear of the wreck
    void setEjectPlayerWhenDestroyedState(bool state) {}
};

}
