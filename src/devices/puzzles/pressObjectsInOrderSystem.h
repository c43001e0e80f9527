#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

/// Named positions that must be pressed in one order; a wrong one starts again. A held finger or mouse button can
/// slide across the pressable objects, pressing each new one it reaches.
class pressObjectsInOrderSystem : public Component {
public:
    struct positionInfo {
        std::string positionName;
        bool usePositionEvent = false;
        Event<> positionEvent;
        bool positionActive = false;
    };

    // Settings
    List<Shared<positionInfo>> positionInfoList;  ///< In the order they must be pressed.
    bool useIncorrectOrderSound = false;
    Ref<AudioClip> incorrectOrderSound;
    AudioElement incorrectOrderAudioElement;
    LayerMask pressObjectsLayer;
    bool pressObjectsWhileMousePressed = false;
    Event<> allPositionsPressedEvent;
    Ref<AudioSource> mainAudioSource;

    // State
    bool allPositionsPressed = false;
    int correctPressedIndex = 0;  ///< The next position expected.
    bool usingPressedObjectSystem = false;
    Ref<Camera> mainCamera;
    bool mainCameraLocated = false;
    bool touchPlatform = false;
    bool touching = false;
    Ref<SceneObject> currentObjectPressed;
    Ref<SceneObject> previousObjectPressed;
    RaycastHit hit;
    Ray ray;

    void checkPressedPosition(std::string positionName);
    void resetPressedObjects();
    void startOrStopPressedObjectSystem() { setUsingPressedObjectSystemState(!usingPressedObjectSystem); }
    void setUsingPressedObjectSystemState(bool state);
    /// Stops the sliding presses; the system stays in use.
    void stopCheckPressedObjects();

protected:
    void onStart() override;

private:
    Touch currentTouch;
    Routine checkPressedObjects();
    RoutineHandle slideRoutine;
};

}
