#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class playerController;

/// Shows what a character is thinking, such as "Wondering" or "Surprised": one icon at a time, over its head or, in
/// first person and at a device, on the screen.
class characterStateIconSystem : public Component {
public:
    struct characterStateInfo {
        std::string Name;
        Ref<SceneObject> iconThirdPerson;  ///< In the world; it is turned to the camera.
        Ref<SceneObject> iconFirstPerson;  ///< On the screen; may be left empty.
        bool hideAfterTime = false;
        float hideAfterTimeAmount = 0;  ///< Seconds.
        bool useSound = false;
        Ref<AudioClip> stateClip;
        AudioElement stateClipAudioElement;

        // State
        float lastTimeHidden = 0;  ///< When it was shown.
        bool iconThirdPersonActiveState = false;
        bool iconFirstPersonActiveState = false;
    };

    // Settings
    bool statesEnabled = true;
    bool useIconsOnlyOnScreen = false;
    List<Shared<characterStateInfo>> characterStateInfoList;
    Ref<AudioSource> mainAudioSource;
    Ref<playerController> playerControllerManager;  ///< Without one, both icons of a state are shown.
    Ref<Transform> mainCameraTransform;  ///< Otherwise the main player's.

    // State
    std::string currentCharacterStateName;
    Shared<characterStateInfo> currentCharacterState;
    bool hideAfterTime = false;
    Vec3 directionToCamera;  ///< From the camera to the world icon, as it was last turned.
    bool mainCameraTransformLocated = false;
    bool playerControllerManagerLocated = false;

    /// Shows that state and hides the others. The one already shown is not shown anew.
    void setCharacterStateIcon(std::string stateName);
    void disableCharacterStateIcon();

    /// Swaps between the world's icon and the screen's after a change of view.
    void checkCharacterStateIconForViewChange();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void beginState(const Shared<characterStateInfo>& state);
    void showIcons(characterStateInfo& state, bool visible);
    void hideExpiredState();
    void faceCamera();

    Ref<Transform> currentIconTransform;
};

}
