#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;
class remoteEventSystem;

/// Remembers the player's mount, an animal with a controller and a brain of its own, and calls it: a near mount is
/// told to come, one farther off is first put down beside the player, and one farther still is left where it is.
class AIMountManager : public Component {
public:
    // Settings
    bool mountManagerEnabled = true;
    std::string remoteEventToCallAIMount = "Set Player As Target For Mount AI";  ///< Sent with the player.
    std::string remoteEventToAssignAIMount = "Assign Player To Mount AI";  ///< Sent with the player.
    float minDistanceToCallAIMount = 20;  ///< Metres within which the mount comes by itself.
    float minDistanceToTeleportAIMount = 100;  ///< Metres within which it is put down beside the player.
    LayerMask layerToTeleportRaycast;  ///< The ground under the spot.
    float raycastDistance = 0;  ///< Metres down from the spot within which the ground is sought.
    Ref<Transform> teleportAIMountTargetTransform;  ///< The spot, usually a child of the player.
    Ref<Transform> playerTransform;
    Event<> eventOnCallAIMount;
    Event<> eventOnTeleportAIMountBefore;
    Event<> eventOnTeleportAIMountAfter;
    bool showDebugPrint = false;

    // State
    bool currentMountAssigned = false;
    Ref<SceneObject> currentMountGameObject;
    Ref<playerController> mountPlayerController;
    Ref<Transform> currentMountTransform;
    float lastTimeAIMountAssigned = 0;
    Ref<remoteEventSystem> currentRemoteEventSystem;

    void assignCurrentMountGameObject(Ref<SceneObject> newObject);
    void removeCurrentMountGameObject();
    void callCurrentMount();

private:
    Routine assignMountCoroutine(Ref<SceneObject> newObject);
    void placeMountBesidePlayer();
    void sendToMount(const std::string& eventName);

    RoutineHandle assignRoutine;
};

}
