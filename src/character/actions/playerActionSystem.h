#pragma once
#include "character/actions/actionSystem.h"

namespace Torvane {

class AINavMesh;
class IKFootSystem;
class handsOnSurfaceIKSystem;
class headBob;
class headTrack;
class health;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class playerInputManager;
class playerNavMeshSystem;
class playerWeaponsManager;
class remoteEventSystem;
class usingDevicesSystem;

/// Runs scripted actions on its character: takes an offered `actionSystem`, pauses the character, brings it into place,
/// plays and times each step, and resumes it. It also holds the catalogue of actions that are started by name.
/// See docs/actions.md.
class playerActionSystem : public Component {
public:
    using inputToPauseOnActionIfo = Torvane::inputToPauseOnActionIfo;

    /// A named pair of events on the character, through which a step in the level can reach it.
    struct actionStateInfo {
        std::string Name;
        bool stateActive = false;
        Event<> eventToActivateState;
        Event<> eventToDeactivateState;
    };

    /// A custom action's variant for one movement mode.
    struct customActionCategoryIDInfo {
        int categoryID = 0;
        Ref<actionSystem> mainActionSystem;
        List<Ref<actionSystem>> randomActionSystemList;
    };

    /// A custom action: an entry of the catalogue.
    struct customActionStateInfo {
        std::string Name;
        std::string categoryName;
        bool stateEnabled = true;

        // What it plays
        Ref<actionSystem> mainActionSystem;
        bool useRandomActionSystemList = false;
        List<Ref<actionSystem>> randomActionSystemList;
        bool followActionsOrder = false;  ///< In turn instead of at random.
        int currentActionIndex = 0;
        bool useActionOnAir = false;
        Ref<actionSystem> mainActionSystemOnAir;

        // Interrupting. These are copied onto `mainActionSystem` at each start.
        bool canInterruptOtherActionActive = false;
        List<std::string> actionListToInterrupt;
        bool useCategoryToCheckInterrupt = false;
        List<std::string> actionCategoryListToInterrupt;
        Event<> eventOnInterrupOtherActionActive;
        bool canForceInterruptOtherActionActive = false;  ///< A forced start fires the interruption events too.
        bool useEventOnInterruptedAction = false;
        Event<> eventOnInterruptedAction;

        // Conditions
        bool useProbabilityToActivateAction = false;
        float probablityToActivateAction = 0;  ///< 0 to 1.
        bool checkLockedCameraState = false;
        bool lockedCameraState = false;
        bool checkAimingState = false;
        bool aimingState = false;

        // In a movement mode with a category ID, only an entry that provides for that ID can start.
        bool useCustomActionCategoryIDInfoList = false;
        bool canBeUsedOnAnyCustomActionCategoryID = false;
        List<Shared<customActionCategoryIDInfo>> customActionCategoryIDInfoList;
    };

    struct customActionStateCategoryInfo {
        std::string Name;
        List<Shared<customActionStateInfo>> actionStateInfoList;
    };

    /// Where a name lies in the catalogue.
    struct customActionStateInfoDictionary {
        std::string Name;
        int categoryIndex = 0;
        int actionIndex = 0;
    };

    /// The one in the character's registry. Missing for anything else.
    static Ref<playerActionSystem> of(Ref<SceneObject> character);

    // ---- The character's components. The first six are required. ----

    Ref<Transform> playerTransform;
    Ref<Animator> mainAnimator;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<headBob> mainHeadbob;
    Ref<headTrack> mainHeadTrack;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<IKFootSystem> mainIKFootSystem;
    Ref<handsOnSurfaceIKSystem> mainHandsOnSurfaceIKSystem;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<menuPause> pauseManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    Ref<AINavMesh> mainAINavmesh;  ///< Only on an AI.
    Ref<health> mainHealth;

    // ---- Taking, playing and ending actions (playerActionSystem.cpp, playing.cpp) ----

    bool changeCameraViewToThirdPersonOnActionOnAnyAction = false;
    List<Shared<actionStateInfo>> actionStateInfoList;

    bool setInitialActionSystem = false;  ///< Start an action in the first physics step.
    Ref<actionSystem> initialActionSystemToSet;
    bool useInitialCustomActionName = false;
    std::string initialCustomActionName;

    bool useEventOnActionDetected = false;
    Event<> eventOnActionDetected;  ///< An offered action has become current.
    Event<> eventBeforeStartAction;
    Event<> eventOnStartAction;  ///< The character is being paused for a step.
    Event<> eventOnEndAction;  ///< It is being resumed.
    Event<> eventAfterEndAction;

    bool showDebugPrint = false;
    bool showDebugPrintCustomActionActivated = false;  ///< Prints each animator state that is started.
    bool showGizmo = false;

    Ref<actionSystem> currentActionSystem;
    Ref<SceneObject> currentActionSystemGameObject;
    Ref<Transform> currentActionSystemTransform;
    Shared<actionSystem::actionInfo> currentActionInfo;  ///< The current step.
    std::string currentActionName;
    int currentActionInfoIndex = 0;  ///< The character's own: several may run one action.

    bool actionFound = false;  ///< An action is current.
    bool actionActive = false;  ///< The character is paused for it.
    bool playingAnimation = false;
    bool startAction = false;  ///< The step's clock runs.
    bool currentAnimationChecked = false;  ///< The step's end has been dealt with.
    bool waitingForNextPlayerInput = false;
    bool checkConditionsActive = false;  ///< The start is retried in every physics step.
    bool actionActivatedOnFirstPerson = false;
    bool initialStateChecked = false;
    bool usingAINavmesh = false;

    bool actionFoundWaitingToPlayerResume = false;
    Ref<actionSystem> actionFoundWaitingResume;  ///< Offered while another ran; it is taken when that one ends.
    List<Ref<actionSystem>> actionSystemListStoredToPlay;

    float lastTimeAnimationPlayed = 0;
    bool playerOnGround = false;
    float lastTimePlayerOnGround = 0;
    float currentDistanceToTarget = 0;
    float currentAngleWithTarget = 0;

    /// Makes the action current, and plays it if its step starts by itself. One that may not interrupt has to wait.
    void setPlayerActionActive(Ref<actionSystem> action);
    void setPlayerActionDeactivate(Ref<actionSystem> action);
    void setPlayerActionDeactivate();
    void setActionFoundState(bool state) { actionFound = state; }
    void removeActionFoundWaitingToPlayerResume();

    /// Plays the current step if it is waiting for a press or a call, and its conditions hold.
    void playCurrentAnimation();
    void forcePlayCurrentAnimation(int stepIndex);
    /// The interaction button. The action's object must be the device that the character would use.
    void inputPlayCurrentAnimation();
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();

    void stopAllActions();
    void inputCheckIfResumePlayerOnJump();
    /// Forgets the action without resuming the character.
    void resetAllActionStates();
    void checkChangeOfView(bool firstPerson);

    /// The controller calls this in its animation pass while an action is active.
    void OnAnimatorMove();

    bool isActionActive() const { return actionActive; }
    const std::string& getCurrentActionName() const { return currentActionName; }
    Ref<actionSystem> getCurrentActionSystem() const { return currentActionSystem; }

    // ---- Animator parameters, and the movement input that feeds them (animatorParameters.cpp) ----

    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string actionActiveUpperBodyAnimatorName = "Action Active Upper Body";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    std::string rawHorizontalAnimatorName = "Raw Horizontal Action";
    std::string rawVerticalAnimatorName = "Raw Vertical Action";
    std::string lastHorizontalDirectionAnimatorName = "Last Horizontal Direction";
    std::string lastVerticalDirectionAnimatorName = "Last Vertical Direction";
    std::string disableHasExitTimeAnimatorName = "Disable Has Exit Time State";
    float inputLerpSpeed = 0.1f;  ///< Damping time of the two float parameters.
    int actionsLayerIndex = 0;  ///< The layer whose states and transitions are watched.

    /// Design time: points `actionsLayerIndex` at the animator's layer of that name, so that no index is typed.
    void setActionsLayerByName(std::string layerName);

    bool actionMovementInputActive = false;
    bool readInputValuesForActionSystemActiveState = false;  ///< Read the input outside actions too.
    Vec2 axisValues;
    Vec2 rawAxisValues;
    float horizontalInput = 0;
    float verticalInput = 0;
    int rawHorizontalInput = 0;
    int rawVerticalInput = 0;
    int lastHorizontalDirection = 0;  ///< -1 or 1 once there has been input.
    int lastVerticalDirection = 0;

    void setNewActionIDExternally(int actionID);
    void setActionMovementInputActiveState(bool state) { actionMovementInputActive = state; }
    void setReadInputValuesForActionSystemActiveState(bool state) { readInputValuesForActionSystemActiveState = state; }
    void setLastHorizontalDirectionValue(int value) { lastHorizontalDirection = value; }
    void setLastVerticalDirectionValue(int value) { lastVerticalDirection = value; }
    void updateLastDirectionValues();
    /// Pulses the parameter that lets states with an exit time be left early.
    void checkDisableHasExitTimeAnimator();

    // ---- Pausing and resuming the character (pausing.cpp, resuming.cpp) ----

    bool pauseInputListDuringActionActiveAlways = true;
    List<Shared<inputToPauseOnActionIfo>> inputToPauseOnActionIfoList;

    // What the pause found or changed, for resuming.
    bool pausePlayerActivated = false;  ///< All this has been recorded; chained steps do not record it again.
    bool pausePlayerInputDuringWalk = false;
    bool pauseInputListChecked = false;  ///< A forced start has restored the input list already.
    bool playerCrouchingPreviously = false;
    bool strafeModeActivePreviously = false;
    bool hudDisabledDuringAction = false;
    bool carryingWeaponsPreviously = false;
    bool aimingWeaponsPrevously = false;
    float lastTimeWeaponsKept = 0;
    bool usingPowersPreviosly = false;
    bool dropGrabbedObjectsOnActionActivatedPreviously = false;
    std::string previousCameraStateName;
    bool isFirstPersonActive = false;
    bool firstPersonViewPreviouslyActive = false;
    bool fullBodyAwarenessPreviusolyActive = false;
    bool setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    bool useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = false;
    bool ignorePlayerRotationToCameraOnFBA = false;
    bool ignoreHorizontalCameraRotationOnFBA = false;
    bool ignoreVerticalCameraRotationOnFBA = false;
    bool navmeshUsedOnAction = false;
    bool navmeshPreviouslyActive = false;

    // ---- Bringing the character into place (approach.cpp, walking.cpp) and timed events (stepEvents.cpp) ----

    bool walkingToDirectionActive = false;
    bool rotatingTowardFacingDirection = false;
    bool movePlayerOnDirectionActive = false;
    bool movingPlayerToPositionTargetActive = false;
    bool eventInfoListActivatedOnFirstPerson = false;
    Vec3 currentWalkDirection;

    bool isPlayerWalkingToDirectionActive() const { return walkingToDirectionActive; }
    bool isRotatingTowardFacingDirection() const { return rotatingTowardFacingDirection; }

    /// Carries the character there at the current step's speed. No root motion is applied meanwhile.
    void movePlayerToPositionTarget(Ref<Transform> target);
    void stopMovePlayerToPositionTarget();
    void stopMovePlayerOnDirectionCorotuine();
    void stopSetPlayerWalkState();
    void stopCheckSetObjectParent() { stopRoutine(objectParentRoutine); }
    void stopCheckActionEventInfoList() { stopRoutine(eventScheduleRoutine); }

    // ---- Custom actions (customActions.cpp) ----

    bool customActionStatesEnabled = true;
    std::string explanation = "After adding, removing or modifying the info of the custom actions, press the button to "
                              "UPDATE ACTION LIST on the bottom of this component.";
    List<Shared<customActionStateCategoryInfo>> customActionStateCategoryInfoList;

    List<Shared<customActionStateInfoDictionary>> customActionStateInfoDictionaryList;
    int currentCustomActionCategoryID = 0;  ///< Of the movement mode. Unless 0, that mode owns the input parameters.
    bool activateCustomActionsPaused = false;
    bool customActionActive = false;
    std::string currentCustomActionName;
    std::string currentActionCategoryActive;

    // These take a name in any case.
    void activateCustomAction(std::string actionName);
    void forceActivateCustomAction(std::string actionName);
    void stopCustomAction(std::string actionName);
    /// Starts one of the category's entries at random, favouring the later ones.
    void activateCustomActionByCategoryName(std::string category);

    // These find an entry only by its name in lower case.
    void setCustomActionTransform(std::string_view actionName, Ref<Transform> newTransform);
    void enableCustomActionByName(std::string_view actionName) { enableOrDisableCustomActionByName(actionName, true); }
    void disableCustomActionByName(std::string_view actionName)
    {
        enableOrDisableCustomActionByName(actionName, false);
    }
    void enableOrDisableCustomActionByName(std::string_view actionName, bool state);
    /// Both indices are -1 when there is none.
    customActionStateInfoDictionary getCustomActionByName(std::string_view actionName) const;

    void setActivateCustomActionsPausedState(bool state) { activateCustomActionsPaused = state; }
    void setCurrentCustomActionCategoryID(int categoryID) { currentCustomActionCategoryID = categoryID; }
    const std::string& getCurrentActionCategoryActive() const { return currentActionCategoryActive; }

    // ---- Editing the catalogue (catalogue.cpp) ----

    /// Rebuilds the look-up list. Entries added during play are not found until this has run.
    void updateActionList(bool inGame);
    /// Adds an entry to that category, or else to "Others". False when neither exists.
    bool addNewActionFromEditor(std::string actionName, Ref<actionSystem> action, std::string category);
    void setNewInfoOnAction(std::string category, std::string actionName, std::string newName, float duration,
                            float speed);
    /// Prints the names that several entries share.
    void checkActions() const;
    int checkDuplicated(std::string_view actionName) const;
    bool checkActionSystemAlreadyExists(std::string_view actionName) const { return checkDuplicated(actionName) > 0; }

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    using Step = actionSystem::actionInfo;
    enum class Ending { completed, stopped };

    template <class... Args> void debugPrint(fmt::format_string<const Args&...> format, const Args&... args) const
    {
        if (showDebugPrint && Log::shows(LogLevel::info)) Log::info(fmt::format(format, args...));
    }

    // playerActionSystem.cpp
    void startInitialAction();
    void stopIfAirborneTooLong();
    bool takesOverFromCurrentAction(actionSystem& action);
    bool interruptsByCategory(const actionSystem& action, const List<std::string>& categories, Event<> onInterrupt);
    bool interruptsByName(const List<std::string>& stepNames, Event<> onInterrupt);
    void makeCurrent(Ref<actionSystem> action);
    void makeWait(Ref<actionSystem> action);
    bool selectStep(int index);
    void clearCurrentAction();
    bool canPlayAnimation();
    std::string_view reasonNotToPlay();
    bool isCloseEnough();
    bool isFacingTheRightWay();
    bool checkConditionsToPlayAnimation() const;

    // playing.cpp
    void playAnimation();
    void activateAnimation();
    void updateOnAnimatorMove();
    void clearSpentActionID();
    void applyRootMotion();
    void matchTarget();
    void turnTowardsTarget();
    float stepLength() const;
    void updateStepClock();
    void endStep();
    void endAction(Ending ending);
    void stopStepRoutines();
    void returnToFirstStep();
    void checkDestroyAction();
    bool checkRemoveAction();
    void takeWaitingAction();
    void returnToStoredAction();

    // animatorParameters.cpp
    void getInputValuesForActionSystem();
    void clearMovementInput();
    void updateAnimatorParemeters();
    void setActionActiveOnAnimator(bool active);
    Routine pulseDisableHasExitTime();

    // pausing.cpp
    void pausePlayer();
    void releaseCarriedObjects(const Step& step);
    void pauseHeadTracking();
    void chooseViewForAction(const actionSystem& action);
    void undoFullBodyAwarenessView();
    void setUpFullBodyAwareness(const actionSystem& action, const Step& step);
    void attachCameraPivotToHead(const actionSystem& action);
    void detachCameraPivotFromHead();
    void pauseControls(const Step& step);
    void forbidMovement(const Step& step);
    void pauseGravity(const Step& step);
    void pauseCameraMotion(const Step& step);
    void pauseBody(const Step& step);
    void pauseForFirstStep(const actionSystem& action, const Step& step);
    void pauseWeapons(const Step& step);
    void setStartCameraState(const Step& step);
    void pauseDamage(const Step& step);
    void setLimbPlacementPaused(const Step& step, bool paused);
    void setHUDHidden(bool hidden);
    void checkIfPauseInputListDuringActionActive(bool state);
    void pauseInputList(const Step& step);
    void updateCurrentInputList();

    // resuming.cpp
    void resumePlayer();
    void takeBackCarriedObjects(const Step& step);
    void resumeControls(const Step& step, bool alive);
    void allowMovement(const Step& step);
    void faceCameraForward();
    void resumeBody(const Step& step);
    void resumeCameraMotion(const Step& step);
    void resumeWeaponsAndStrafing(const Step& step, bool alive);
    void resumeWeapons(const Step& step);
    void dropWeaponStates();
    void resumeInputList();
    void setEndCameraState(const Step& step);
    void restoreView(const Step& step, bool alive);
    void clearLeftovers();
    void undoFullBodyAwarenessSettings();
    void restoreStance(const Step& step);
    void resumeNavigation(const Step& step);
    void resumeAINavigation(const Step& step);
    Routine fireEventAfterResume(Ref<actionSystem> action);

    // approach.cpp
    Routine approachAndAnimate(Shared<Step> step);
    Routine turnToFacingDirection(Shared<Step> step);
    Routine glideOntoMark(const Step& step);
    Routine waitForAnimatorTransition();
    void startAnimation(Shared<Step> step);
    Routine carryToTarget(Shared<Step> step, Ref<Transform> target);
    Routine moveOnDirection(Shared<Step> step);
    Vec3 findMoveDirection(const Step& step) const;
    Vec3 findMoveTarget(const Step& step) const;
    static void dropOntoGround(Ref<Transform> mark, const Step& step, float height);

    // walking.cpp
    void setPlayerWalkState(bool playAnimationAtEnd);
    Routine walkToTarget(Shared<Step> step, bool playAnimationAtEnd);
    void prepareViewForWalk(const Step& step);
    void startNavigation(const Step& step);
    void startAINavigation(const Step& step);
    void startPlayerNavigation(const Step& step);
    bool updateWalk(const Step& step);
    void finishWalk(const Step& step);
    void stopNavigation();
    void releasePlayerNavigation();

    // stepEvents.cpp
    void checkSetActionState();
    void checkActionEventInfoList(const Step& step);
    Routine fireEventsInTurn(List<Shared<actionSystem::eventInfo>> events);
    Routine fireEventsOnSchedule(List<Shared<actionSystem::eventInfo>> events);
    void fireStepEvent(const actionSystem::eventInfo& event);
    void checkIfEventOnStopAction();
    Routine attachObjectToBody(Shared<Step> step);

    // customActions.cpp
    Shared<customActionStateInfo> findCustomAction(std::string_view actionName) const;
    Shared<customActionCategoryIDInfo> findVariantForMovementMode(const customActionStateInfo& entry) const;
    bool meetsConditions(const customActionStateInfo& entry) const;
    bool suitsMovementMode(const customActionStateInfo& entry) const;
    bool winsDraw(const customActionStateInfo& entry);
    bool isForced(const customActionStateInfo& entry);
    void makeWayForForcedAction();
    Ref<actionSystem> chooseAction(customActionStateInfo& entry);
    bool checkCustomActionToActivate(customActionStateInfo& entry);
    bool makeCurrentToStop(std::string_view actionName);

    List<Shared<inputToPauseOnActionIfo>> pausedInputList;
    bool endingAction = false;  ///< What is offered meanwhile waits, so that the clean-up cannot hit it.
    bool playWaitingAction = false;  ///< It was also asked to play.

    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int actionActiveUpperBodyAnimatorID = 0;
    int disableHasExitTimeAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    int rawHorizontalAnimatorID = 0;
    int rawVerticalAnimatorID = 0;
    int lastHorizontalDirectionAnimatorID = 0;
    int lastVerticalDirectionAnimatorID = 0;

    RoutineHandle approachRoutine;
    RoutineHandle walkRoutine;
    RoutineHandle carryRoutine;
    RoutineHandle moveOnDirectionRoutine;
    RoutineHandle objectParentRoutine;
    RoutineHandle eventScheduleRoutine;
    RoutineHandle exitTimePulseRoutine;
};

}
