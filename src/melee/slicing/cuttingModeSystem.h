#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;
class playerInputManager;
class staminaSystem;
class timeBullet;

/// An aimed cut. While the mode is on, the cutting panel shows a line that the look input turns, and the upper body
/// follows the line; each cut sweeps a point from one end of the line to the other, spends stamina, and fires
/// `eventOnCutting`, which the scene wires to the cut itself (a weapon's cutting volume, for one). The mode can hold
/// the character in place, change the camera's state, stop the camera turning and slow time after a delay.
class cuttingModeSystem : public Component {
public:
    // Settings
    bool cuttingModeActive = false;
    float cuttingPanelRotationSpeed = 5;  ///< Degrees of the panel's turn per unit of look input, each frame.
    float cuttingSpeed = 10;  ///< Local units a second of the sweep: 0.26 s for the whole line.
    bool playerCanMoveOnCuttingModeActive = true;
    bool useCameraStateOnCuttingMode = false;
    std::string cameraStateNameOnCuttingMode;
    bool setBulletTime = false;
    float bulletTimeScale = 0;  ///< Time scale in cutting mode, with `setBulletTime`: 1 is normal speed.
    float delayToSetBulletTime = 0;  ///< Seconds of game time before time slows.
    bool canToggleCameraRotation = false;
    bool pauseCameraRotationAtStartOnCutModeActive = true;  ///< The camera stops turning while the mode is on.

    // Animator
    int cuttingModeStateID = 50000;  ///< The action number while the mode is on.
    std::string cuttingModeActionActiveName = "Action Active Upper Body";
    std::string cuttingModeActionIDName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";

    // Stamina
    bool useStaminaOnSliceEnabled = true;
    std::string sliceStaminaState = "Slice Object";
    float staminaToUseOnSlice = 10;  ///< Each cut.
    float customRefillStaminaDelayAfterSlice = 0;  ///< Seconds.
    float generalStaminaUseMultiplier = 1;

    Event<> eventOnCuttingModeStart;
    Event<> eventOnCuttingModeEnd;
    Event<> eventOnCutting;

    // The panel
    Ref<Transform> cutParticlesParent;  ///< Turned half a turn about its forward axis at each cut.
    Ref<SceneObject> cuttingPanelGameObject;
    Ref<Transform> cuttingPanelTransform;  ///< The part that turns.
    Ref<Transform> cuttingPanelTransformReference;  ///< Copies the panel's turn.
    Ref<Transform> cuttingPanelFirstReferenceTransform;  ///< The sweeping point, 1.3 from the middle at rest.
    Ref<Transform> cuttingPanelSecondReferenceTransform;  ///< Follows the point; its local position feeds the body.
    Ref<Transform> cuttingDirectionTransform;  ///< Turned half a turn about its up axis at each cut.

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<timeBullet> timeBulletManager;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Animator> mainAnimator;

    float horizontalOffset = 0.3f;
    float verticalOffset = 0.18f;

    // State
    std::string previousCameraStateName;
    Vec2 axisValues;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    float horizontalRotationValue = 0;
    float verticalRotationValue = 0;
    Vec2 rotationValues;
    int cutDirection = 1;  ///< +1 or -1: the end of the line the next sweep leaves from.
    bool cutPanelRotationActive = true;
    bool sliceInputPausedForStamina = false;
    bool cuttingInProcess = false;

    void setCuttingModeActiveState(bool state);
    void inputActivateCut();
    void inputToggleCameraRotation();
    void setSliceInputPausedForStaminaState(bool state) { sliceInputPausedForStamina = state; }
    void setGeneralStaminaUseMultiplierValue(float newValue) { generalStaminaUseMultiplier = newValue; }
    void setUseStaminaOnSliceEnabledState(bool state) { useStaminaOnSliceEnabled = state; }
    void checkSetBulletTime();
    void stopActivateCutCoroutine();
    void stopSetBulletTimeCoroutine();

protected:
    void onUpdate() override;

private:
    Routine activateCut();
    Routine setBulletTimeAfterDelay();
    RoutineHandle cutCoroutine;
    RoutineHandle bulletTimeCoroutine;
};

}
