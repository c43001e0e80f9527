#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class deviceStringAction;
class usingDevicesSystem;

/// Furniture with doors or drawers whose contents show, and can be used, only while it is open. Each door is used
/// through its own usable object, whose events call `changeDoorOpenCloseState` with that door.
class closetSystem : public Component {
public:
    enum class doorOpenType { translate = 0, rotate = 1 };

    struct objectToSpawInfo {
        Ref<SceneObject> objectToSpawn;
        Ref<Transform> positionToSpawn;
    };

    struct closetDoorInfo {
        std::string Name;
        float openSpeed = 0;  ///< Units per second for a drawer; progress per second for a door that turns.
        Ref<Transform> doorTransform;
        Ref<Transform> openedPosition;
        Ref<Transform> rotatedPosition;
        bool canBeOpened = true;
        bool canBeClosed = true;
        bool opened = false;
        bool closed = false;
        List<Ref<SceneObject>> objectsInDoor;
        bool spawnObjectsInsideAtStart = false;
        List<Shared<objectToSpawInfo>> objectToSpawInfoList;
        bool objectsInsideSpawned = false;
        bool onlyOneDoor = false;  ///< Its own interior; otherwise shared with `othersDoors`.
        List<Ref<Transform>> othersDoors;
        Ref<AudioClip> openSound;
        AudioElement openAudioElement;
        Ref<AudioClip> closeSound;
        AudioElement closeAudioElement;
        bool useCloseRotationTransform = false;
        Ref<Transform> closeRotationTransform;

        // State
        Vec3 originalPosition;
        Quat originalRotation;
        RoutineHandle doorMovement;
        Ref<deviceStringAction> deviceStringActionManager;
    };

    List<Shared<closetDoorInfo>> closetDoorList;
    doorOpenType openType = doorOpenType::translate;
    bool useSounds = false;
    bool showGizmo = false;
    float gizmoRadius = 0.1f;
    float gizmoArrowLength = 1;
    float gizmoArrowLineLength = 2.5f;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white;
    Color gizmoLabelColor = Color::black;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> currentUsingDevicesSystem;
    Ref<SceneObject> objectToAddToCloset;
    Ref<SceneObject> objectToRemoveFromCloset;
    int numberOfDoors = 0;

    void changeDoorOpenCloseState(Ref<Transform> currentDoor);
    void setCurrentPlayer(Ref<SceneObject> player);
    void setObjectToAddToCloset(Ref<SceneObject> objectToAdd) { objectToAddToCloset = objectToAdd; }
    void setObjectToRemoveFromCloset(Ref<SceneObject> objectToRemove) { objectToRemoveFromCloset = objectToRemove; }
    void addObjectToCloset(Ref<Transform> doorToAdd);
    void removeObjectFromCloset(Ref<Transform> doorToAdd);
    void removeDeviceFromList(Ref<SceneObject> objecToRemove);
    void spawnObjectsOnPlace(Shared<closetDoorInfo> door);
    /// Appends a door named "New Door", as a bake call.
    void addNewDoor();
    void updateComponent() {}

protected:
    void onStart() override;

private:
    Routine openOrCloseDoor(Shared<closetDoorInfo> door);
    void showObjectsInDoor(const Shared<closetDoorInfo>& door);
    void hideObjectsInDoor(const Shared<closetDoorInfo>& door);
};

}
