#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class playerCamera;
class playerComponentsManager;
class playerController;
class setGravity;

/// Reconfigures the player in one step, when a trigger or a mission says so. Each change has a switch, which is
/// followed here by the values that it applies.
class changePlayerStateOnTriggerSystem : public Component {
public:
    bool changePlayerStatesEnabled = true;
    bool disableTriggerAfterEnter = false;  ///< Switch this object off afterwards.

    // Mode and jumping
    bool changePlayerMode = false;
    std::string playerModeName;
    bool setJumpEnabledState = false;
    bool jumpEnabledState = false;
    bool setDoubleJumpState = false;
    bool doubleJumpState = false;

    // The view
    bool setCameraViewState = false;
    bool setCameraToFirstPerson = false;
    bool setNewDefaultThirdPersonCameraState = false;
    std::string newDefaultThirdPersonCameraStateName;
    bool setActionToChangeBetweenViewsState = false;
    bool actionToChangeBetweenViewsState = false;
    bool setCameraStateName = false;  ///< Not in first person.
    std::string cameraStateName;
    bool resetCameraRotationState = false;

    // Input: one action of a group, or whole groups
    bool setPlayerInputActionState = false;
    bool playerInputActionState = false;
    std::string multiAxesInputName;
    std::string axesInputName;
    bool setIgnoreCheckInputActiveState = false;
    bool ignoreCheckInputActiveState = false;
    List<std::string> multiAxesInputNameList;

    // Firearms
    bool drawWeapon = false;
    bool drawCurrentWeapon = false;
    bool drawCertainWeapon = false;
    std::string weaponNameToDraw;
    bool keepWeapon = false;
    bool setCarryWeaponOnLowerPositionState = false;
    bool carryWeaponOnLowerPositionState = false;
    bool setCanFireWeaponsState = false;
    bool canFireWeaponsState = false;

    // Gravity
    bool setGravityPowerState = false;
    bool gravityPowerState = false;
    bool setZeroGravityModeState = false;
    bool zeroGravityModeState = false;
    bool setGravityDirection = false;  ///< As if the player had entered that zone.
    Ref<setGravity> setGravityManager;
    bool setFreeFloatingModeState = false;
    bool freeFloatingModeState = false;

    // Looking at a point
    bool setLookAtPointState = false;
    bool lookAtPointState = false;
    Ref<Transform> pointToLook;
    bool useDurationToLookAtPoint = false;
    float durationToLookAtPoint = 0;
    bool enableLookAtPointStateAfterDuration = false;
    bool setLookAtPointSpeed = false;
    float lookAtPointSpeed = 0;
    bool setMaxDistanceToFindTarget = false;  ///< For this look only.
    float maxDistanceToFindTarget = 0;
    bool setUseLookTargetIconState = false;
    bool useLookTargetIconState = false;
    bool setOriginalUseLookTargetIconState = false;  ///< Once the look has begun.

    // Zoom and see-through surfaces
    bool setCameraZoomState = false;
    bool cameraZoomState = false;
    bool useCameraZoomDuration = false;
    float cameraZoomDuration = 0;
    bool enableCameraZoonInputAfterDuration = false;
    bool setTransparentSurfaceDetectionState = false;
    bool transparentSurfaceDetectionState = false;

    // Movement. A `setOriginal...` flag restores the character's own value in place of the one given here.
    bool setWalkSpeedValue = false;
    float walkSpeedValue = 0;  ///< 0 to 1.
    bool setOriginalWalkSpeedValue = false;
    bool setIncreaseWalkSpeedValue = false;
    float increaseWalkSpeedValue = 0;
    bool setIncreaseWalkSpeedEnabled = false;
    bool increaseWalkSpeedEnabled = false;
    bool setOriginalIncreaseWalkSpeedEnabledValue = false;
    bool setPlayerStatusID = false;
    int playerStatusID = 0;
    bool setOriginalPlayerStatusID = false;
    bool setCrouchState = false;
    bool crouchStateToActivate = false;
    bool setSprintEnabledState = false;
    bool sprintEnabledState = false;
    bool setOriginalSprintEnabledState = false;
    bool setStairsAdherenceValue = false;
    float stairsMaxValue = 0.25f;
    float stairsMinValue = 0.2f;
    float stairsGroundAdherence = 8;
    bool changeRootMotionActive = false;
    bool useRootMotionActive = true;

    // Knocking the player over
    bool activateRagdollState = false;
    Ref<Transform> ragdollPushDirection;  ///< Along its forward axis; this object's when empty.
    float ragdollPushForceAmount = 0;

    // Abilities, powers and the compass
    bool setAbility = false;
    std::string abilityNameToSet;
    bool useAbilitiesListToEnable = false;  ///< Also unlocks the skills of the same names.
    List<std::string> abilitiesListToEnable;
    bool useAbilitiesListToDisable = false;
    List<std::string> abilitiesListToDisable;
    bool setCurrentPower = false;
    std::string currentPowerName;
    bool setCompassEnableValue = false;
    bool compassEnabledValue = false;

    // Events, after the changes
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> removeEventNameList;  ///< Sent to the player.
    bool useEventOnTrigger = false;
    Event<> eventOnTrigger;
    bool sendPlayerOnEvent = false;
    eventParameters::eventToCallWithGameObject playerSendEvent;

    // Which player, unless a trigger passes one
    bool setPlayerManually = false;
    Ref<SceneObject> playerToConfigure;
    bool searchPlayerOnSceneIfNotAssigned = true;

    // State
    Ref<SceneObject> currentPlayer;

    void changePlayerState();
    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void findPlayerOnScene();

protected:
    void onStart() override;

private:
    void changeModeAndJumping(const playerComponentsManager& parts) const;
    void changeView(playerCamera& camera) const;
    void changeWeapons(const playerComponentsManager& parts) const;
    void changeGravity(const playerComponentsManager& parts) const;
    void changeInput(const playerComponentsManager& parts) const;
    void changeLookAndZoom(playerCamera& camera) const;
    void lookAtPoint(playerCamera& camera) const;
    void changeSpeeds(playerController& controller) const;
    void changeStance(playerController& controller) const;
    void pushRagdoll(const playerComponentsManager& parts) const;
    void changeAbilities(const playerComponentsManager& parts) const;
    void sendEvents(const playerComponentsManager& parts) const;
};

}
