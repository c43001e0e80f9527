/*
 * Holds the settings and running state of one examinable object, with the calls that start, steer
 * and end an examination. Another component, `examineObjectSystemPlayerManagement`, passes a
 * character's zoom, reset and message inputs to the `input...` methods here. For a cancel it reads
 * `usingDevice` and `useSecundaryCancelExamineFunction` first, then calls `cancelExamine`. These
 * members are therefore shared between the two classes, and a change to their meaning affects
 * both.
 */
#pragma once
#include "core/audio/AudioElement.h"
#include "core/events/eventParameters.h"

namespace Torvane {

class electronicDevice;
class examineObjectSystemPlayerManagement;
class moveDeviceToCamera;
class playerComponentsManager;
class playerInputManager;
class usingDevicesSystem;

/// Makes an object something the player picks up for a close look: turned, zoomed, read and pressed on.
class examineObjectSystem : public Component {
public:
    /// A place on the object that reacts when pressed.
    struct examinePlaceInfo {
        std::string Name;
        // `checkExaminePlaceInfo` and `setExaminePlaceEnabledState` are given a Transform, not a
        // name or an index, so two places should not share one.
        Ref<Transform> examinePlaceTransform;
        bool showMessageOnPress = false;
        std::string messageOnPress;
        float messageDuration = 0;  ///< Seconds that the message shows, with `showMessageOnPress`.
        bool useEventOnPress = false;
        Event<> eventOnPress;
        bool sendPlayerOnEvent = false;
        // Unlike `eventOnPress`, which carries no argument, this has an event type of its own.
        eventParameters::eventToCallWithGameObject eventToSendPlayer;
        bool stopUseObjectOnPress = false;
        bool disableObjectInteractionOnPress = false;
        bool removeObjectFromDevicesList = false;
        bool resumePlayerInteractionButtonOnPress = false;
        bool pausePlayerInteractionButtonOnPress = false;
        bool disableElementPlaceAfterPress = false;
        bool elementPlaceDisabled = false;
        bool useSoundOnPress = false;
        Ref<AudioClip> soundOnPress;
        AudioElement soundOnPressAudioElement;
    };

    bool objectCanBeRotated = false;
    bool rotationEnabled = true;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    // By this formula a speed of 10 with a look input of 0.5 gives 10 · 0.5 · 0.1745, about 0.87
    // degrees in a frame. The default of 0 makes the product zero, so the object needs a speed
    // before it can turn.
    float rotationSpeed = 0;  ///< Times the look input and 10·pi/180, the degrees that the object turns each frame.
    bool zoomCanBeUsed = false;
    bool activateActionScreen = true;
    std::string actionScreenName = "Examine Object";
    bool useExamineMessage = false;
    std::string examineMessage;
    bool pressPlacesInOrder = false;
    bool useIncorrectPlacePressedMessage = false;
    std::string incorrectPlacePressedMessage;
    float incorrectPlacePressedMessageDuration = 0;
    bool objectUsesCanvas = false;
    Ref<Canvas> mainCanvas;
    bool useTriggerOnTopOfCanvas = false;
    Ref<SceneObject> triggerOnTopOfCanvas;
    // Entries are shared records: copying the list copies the handles, and both lists then refer
    // to the same places.
    List<Shared<examinePlaceInfo>> examinePlaceList;
    // While this is off, a cancel that comes through `examineObjectSystemPlayerManagement` is
    // dropped there and never reaches this object.
    bool useSecundaryCancelExamineFunction = false;
    Event<> secundaryCancelExamineFunction;
    Ref<Transform> objectTransform;
    Ref<moveDeviceToCamera> moveDeviceToCameraManager;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<Collider> mainCollider;
    Ref<AudioSource> mainAudioSource;

    // State
    bool usingDevice = false;
    bool rotationPaused = false;
    bool touching = false;
    bool showingMessage = false;
    int currentPlacePressedIndex = 0;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerInputManager> playerInput;
    Ref<examineObjectSystemPlayerManagement> examineObjectSystemPlayerManager;
    Ref<Camera> deviceCamera;
    bool touchPlatform = false;
    Touch currentTouch;

    /// Toggles the examination, looking up the character's parts at its start.
    void examineDevice();
    void setExamineDeviceState(bool state);
    // The argument is the opposite of the field: true clears the pause, false sets it.
    // `rotationEnabled` is left alone, so the designer's setting outlasts a pause.
    void setRotationState(bool state) { rotationPaused = !state; }
    void checkExaminePlaceInfo(Ref<Transform> examinePlaceToCheck);
    void setExaminePlaceEnabledState(Ref<Transform> examinePlaceToCheck);
    void showExamineMessage(bool state);
    void stopExamineDevice();
    void disableAndRemoveExamineDevice();
    void cancelExamine();
    void pauseOrResumePlayerInteractionButton(bool state);
    // The character's component calls this, the two resets and `inputCheckIfMessage` without
    // testing `usingDevice`; it tests that only for a cancel.
    void inputSetZoomValue(bool state);
    void inputResetRotation();
    void inputResetRotationAndPosition();
    void inputCancelExamine();
    void inputCheckIfMessage();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void getCurrentPlayerParts();
    bool canTurnOrZoom() const;
    void turnObject();
};

}
