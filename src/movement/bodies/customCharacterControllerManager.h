#pragma once
#include "core/events/eventParameters.h"
#include "platform/gameplay.h"

namespace Torvane {

class AICloseCombatSystemBrain;
class closeCombatSystem;
class customCharacterControllerBase;
class findObjectivesSystem;
class health;
class playerCamera;
class playerController;
class playerStatesManager;
class playerWeaponsManager;
class ragdollActivator;

/// Swaps a character's body for one of its named custom bodies (an animal, a creature) and back, keeping its
/// controller, camera, health, brain and inventory. A body may be made from a template the first time it is needed;
/// it then stays, hidden, for the next time.
class customCharacterControllerManager : public Component {
public:
    /// One named body.
    struct characterControllerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool isCurrentCharacterController = false;
        Ref<customCharacterControllerBase> customCharacterController;  ///< Filled when the body is made.

        bool spawnCustomCharacterPrefab = false;
        Ref<SceneObject> customCharacterPrefab;
        Ref<SceneObject> customCharacterInstantiatedObject;

        bool overrideHiddenFromAIAttacksValue = false;  ///< In place of the body's `hiddenFromAIAttacks`.
        bool hiddenFromAIAttacksValue = false;

        Event<> eventOnStateStart;
        Event<> eventOnStateEnd;
        bool useEventToSendCharacterObjectOnStateChange = false;
        eventParameters::eventToCallWithGameObject eventToSendCharacterObjectOnStart;  ///< With the body object.
        eventParameters::eventToCallWithGameObject eventToSendCharacterObjectOnEnd;
    };

    // ---- Settings ----

    bool startGameWithCustomCharacterController = false;
    std::string customCharacterControllerToStartName;
    bool ignoreSetAIValues = false;  ///< Bodies never change the brain's values.

    // The player mode to go back to with the regular body: the one before, or this one
    bool setCharacterModeOnRegularState = false;
    bool setNewCharacterModeOnRegularState = false;
    std::string newCharacterModeOnRegularState;

    List<Shared<characterControllerStateInfo>> characterControllerStateInfoList;
    bool showDebugPrint = false;

    bool useEventsOnStateChange = false;
    Event<> eventOnCustomCharacterEnter;
    Event<> eventOnCustomCharacterExit;

    Ref<Transform> customCharacterControllerParent;  ///< Under which body objects are placed.

    // The character's parts that a body changes
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Animator> mainAnimator;
    Ref<AnimatorController> originalAnimatorController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<CapsuleCollider> mainCapsuleCollider;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<health> mainHealth;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;

    // ---- State ----

    bool customCharacterControllerActive = false;
    std::string currentCharacterControllerName;
    bool toggleCustomCharacterControllerPaused = false;
    Ref<Avatar> originalAvatar;  ///< Taken from the animator before the first frame when left empty.
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    Shared<characterControllerStateInfo> currentCharacterControllerStateInfo;
    std::string originalCameraStateThirdPerson;
    std::string originalCameraStateFirstPerson;
    std::string previousCharacterModeName;

    // ---- Operations ----

    /// Switches to the named body, ending the current one first. Asking for the current body does nothing.
    void setCustomCharacterControllerState(std::string characterControllerStateName);
    /// Back to the regular body.
    void disableCustomCharacterControllerState();
    void toggleCustomCharacterController(std::string characterControllerName);
    /// The toggle, even while it is paused.
    void toggleCustomCharacterControllerExternally(std::string characterControllerName);
    void setToggleCustomCharacterControllerPausedState(bool state) { toggleCustomCharacterControllerPaused = state; }
    void setRandomCustomCharacterControllerState();
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }

    void addNewCustomCharacterController(Ref<customCharacterControllerBase> newCustomCharacterControllerBase,
                                         std::string newName);
    void addNewCustomCharacterControllerToSpawn(Ref<SceneObject> newCustomCharacterControllerBaseObject,
                                                std::string newName);
    /// The current body takes the character capsule's shape as its own.
    void setCapsuleValuesFromMainCharacter();

    // Design time; no effect in play
    void toggleCharacterModelMeshOnEditor() {}
    void setStartGameWithCustomCharacterControllerFromEditor() {}
    void setCustomCharacterControllerToStartNameFromEditor() {}
    void updateComponent() {}

protected:
    void onStart() override;

private:
    Routine startGameWithCustomCharacterControllerCoroutine();
    void spawnCustomCharacter(characterControllerStateInfo& record);
    void endCurrentRecord(characterControllerStateInfo& record);

    /// The switch itself, for the current record's body.
    void setCharacterState(bool state);
    void switchBodyOn(customCharacterControllerBase& body);
    void switchBodyOff(customCharacterControllerBase& body);
    void placeBodyObject(customCharacterControllerBase& body);
    void setExtraColliders(customCharacterControllerBase& body);
    void setBodyCameraStates(customCharacterControllerBase& body, bool state);
    void setBodyAIValues(customCharacterControllerBase& body, bool state);
    void setSharedBodyState(bool state);
    void restoreRegularCharacterMode();

    Ref<Transform> previousParentForCombatDamageTriggers;
};

}
