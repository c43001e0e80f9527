#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class menuPause;
class moveCameraToDevice;
class playerController;
class usingDevicesSystem;

/// Something to read: a note, a sign, a plaque. Using it shows its message in the reader's message panel for a
/// while, perhaps freezing the reader and moving the camera to it.
class interactionObjectMessage : public Component {
public:
    std::string message;
    List<Tag> tagToDetect;
    bool pausePlayerWhileReading = false;
    bool pressSecondTimeToStopReading = false;
    float showMessageTime = 0;  ///< Seconds; 0 without a second press keeps it until the panel closes.
    bool moveCameraToPosition = false;
    bool callEventOnInteraction = false;
    bool callEventOnEveryInteraction = false;
    Event<> eventOnInteraction;
    Event<> eventOnEndInteraction;
    Ref<Collider> mainCollider;
    Ref<moveCameraToDevice> cameraMovementManager;

    // State
    bool usingDevice = false;
    bool messageRemoved = false;
    bool interactionUsed = false;
    float lastTimeUsed = 0;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> currentPlayerControllerManager;
    Ref<usingDevicesSystem> currentUsingDevicesSystem;
    Ref<menuPause> currentPauseManager;
    bool cameraMovementLocated = false;

    void activateDevice();
    void removeMessage();

protected:
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
