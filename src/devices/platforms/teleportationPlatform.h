#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectState;
class setGravity;

/// Sends whatever enters its trigger to its paired platform, at once or when the player uses it, and may turn it,
/// the player's camera and its gravity on arrival. The settings of sending are read on the platform sent from, those
/// of arriving on the platform arrived at.
class teleportationPlatform : public Component {
public:
    // Sending
    bool teleportEnabled = true;
    Ref<Transform> platformToMove;  ///< The paired platform.
    bool useButtonToActivate = false;
    bool checkObjectLayerToTeleport = false;
    LayerMask objectLayerToTeleport;
    bool ignoreVehiclesToTeleport = false;
    bool callEventOnTeleport = false;
    Event<> eventOnTeleport;
    bool callEventOnEveryTeleport = false;

    // Arriving
    LayerMask layermask;  ///< What the landing ray hits.
    float vehicleRadiusMultiplier = 0.5f;
    bool setObjectRotation = false;
    bool setFullObjectRotation = false;
    Ref<Transform> objectRotationTransform;
    bool adjustPlayerCameraRotationIfPlayerTeleported = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;

    // State
    Ref<SceneObject> objectInside;
    Ref<teleportationPlatform> platformToMoveManager;
    bool platformToMoveManagerLocated = false;
    bool eventCalled = false;
    RaycastHit hit;
    Ref<grabbedObjectState> currentGrabbedObject;

    void activateDevice();
    void activateTeleport();
    void sendObject(Ref<SceneObject> objectToTeleport);
    void removeObjectInside();
    void setTeleportEnabledState(bool state) { teleportEnabled = state; }

protected:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Vec3 landingPoint(Ref<SceneObject> objectToTeleport);
    void turnOnArrival(Ref<SceneObject> objectToTeleport);
};

}
