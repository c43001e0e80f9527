#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class deviceStringAction;
class hologramDoor;
class mapObjectInformation;

/// A door: it moves its leaves between a closed and an open pose, opens by trigger, by a device, by a hologram panel
/// or by being shot, locks and unlocks, closes itself after a time, and keeps its prompt and map icon in step.
class doorSystem : public Component {
public:
    enum class doorMovementType { translate = 0, rotate = 1, animation = 2 };
    enum class doorType { trigger = 0, button = 1, hologram = 2, shoot = 3 };
    enum class doorCurrentState { closed = 0, opened = 1 };

    /// One moving leaf.
    struct singleDoorInfo {
        Ref<SceneObject> doorMesh;
        Ref<SceneObject> openedPosition;  ///< Its local position is the leaf's open position.
        bool openedPositionFound = false;
        Ref<SceneObject> rotatedPosition;  ///< Its local rotation is the leaf's open rotation.
        bool rotatedPositionFound = false;
        Vec3 originalPosition;  ///< The closed pose, local.
        Quat originalRotation;
        Vec3 currentTargetPosition;
        Quat currentTargetRotation;
    };

    // Settings
    List<Shared<singleDoorInfo>> doorsInfo;
    List<Tag> tagListToOpen;
    doorMovementType movementType = doorMovementType::translate;
    doorType doorTypeInfo = doorType::trigger;
    doorCurrentState doorState = doorCurrentState::closed;  ///< At the start, and now; it changes when a move ends.
    bool locked = false;
    bool openDoorWhenUnlocked = true;
    float openSpeed = 0;  ///< Units a second; a rotating leaf turns ten times this in degrees a second.
    bool closeAfterTime = false;
    float timeToClose = 0;  ///< Seconds after it finished opening.
    bool closeDoorOnTriggerExit = true;
    bool rotateInBothDirections = false;  ///< Opens away from whoever came in last.
    std::string animationName;
    int animationSpeed = 1;
    Ref<SceneObject> hologram;

    // Sounds
    Ref<AudioClip> openSound;
    AudioElement openSoundAudioElement;
    Ref<AudioClip> closeSound;
    AudioElement closeSoundAudioElement;
    Ref<AudioClip> unlockSound;
    AudioElement unlockSoundAudioElement;
    Ref<AudioSource> soundSource;
    Ref<AudioSource> unlockAudioSource;
    bool useSoundOnUnlock = false;

    // Events
    bool useEventOnOpenAndClose = false;
    Event<> openEvent;
    Event<> closeEvent;
    bool useEventOnUnlockDoor = false;
    Event<> evenOnUnlockDoor;
    bool useEventOnLockDoor = false;
    Event<> eventOnLockDoor;
    bool useEventOnDoorFound = false;
    Event<> eventOnLockedDoorFound;
    Event<> eventOnUnlockedDoorFound;

    bool setMapIconsOnDoor = true;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<deviceStringAction> deviceStringActionManager;

    // Design-time drawing
    bool showGizmo = false;
    float gizmoArrowLength = 1;
    float gizmoArrowLineLength = 2.5f;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white;

    // State
    bool moving = false;
    bool enter = false;  ///< An opening is under way.
    bool exit = false;  ///< A closing is under way.
    int doorsNumber = 0;
    int doorsInPosition = 0;
    float lastTimeOpened = 0;
    bool doorFound = false;
    Ref<Transform> currentPlayerTransform;
    List<Ref<SceneObject>> characterList;
    bool charactersInside = false;
    bool disableDoorOpenCloseAction = false;
    float originalOpenSpeed = 0;
    Ref<ClipPlayer> mainAnimation;
    Ref<hologramDoor> hologramDoorManager;

    // Opening and closing
    void changeDoorsStateByButton();
    void openDoorsIfClosed();
    void closeDoorsIfOpened();
    void openDoors();
    void closeDoors();
    void lockDoor();
    void unlockDoor();
    void openOrCloseElevatorDoor();
    void doorsShooted(Ref<SceneObject> projectile);

    void setReducedVelocity(float newValue) { openSpeed = newValue; }
    void setNormalVelocity() { openSpeed = originalOpenSpeed; }
    void setEnableDisableDoorOpenCloseActionValue(bool state) { disableDoorOpenCloseAction = state; }
    bool isDisableDoorOpenCloseActionActive() const { return disableDoorOpenCloseAction; }

    // Queries
    bool doorIsMoving() const { return moving; }
    bool isDoorOpened() const { return doorState == doorCurrentState::opened && !moving; }
    bool isDoorClosed() const { return doorState == doorCurrentState::closed && !moving; }
    bool isDoorOpening() const { return doorState == doorCurrentState::opened && moving; }
    bool isDoorClosing() const { return doorState == doorCurrentState::closed && moving; }

    void playSound(AudioElement& element);
    void setDeviceStringActionState(bool state);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void playAnimation(bool forward);
    void updateLeaves();
    void endMovement();
    void trackCharacter(Ref<SceneObject> character, bool entering);
    Routine lockAfterDelay();
    Routine unlockAfterDelay();

    RoutineHandle lockCoroutine;
};

}
