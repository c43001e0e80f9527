#pragma once
#include "character/actions/inputToPauseOnActionIfo.h"
#include "core/events/eventParameters.h"

namespace Torvane {

/// Describes something that a character does under script control, such as a vault, taking a seat or a hit reaction,
/// as a list of steps. It only offers itself: the character's `playerActionSystem` runs it. See docs/actions.md.
class actionSystem : public Component {
public:
    /// Something that happens a set time into a step.
    struct eventInfo {
        float delayToActivate = 0;  ///< Seconds after the animation starts.
        Event<> eventToUse;
        bool useRemoteEvent = false;
        std::string remoteEventName;  ///< Sent through the character's `remoteEventSystem`.
        bool eventTriggered = false;  ///< It has fired in this run.
        bool sendCurrentPlayerOnEvent = false;
        eventParameters::eventToCallWithGameObject eventToSendCurrentPlayer;
        bool callThisEventIfActionStopped = false;  ///< It fires on an early stop too, even if it has fired already.
    };

    /// One step: an animation, how the character gets into place for it, what is paused meanwhile and what follows.
    struct actionInfo {
        std::string Name;  ///< What interrupt lists compare.

        // ---- The animation ----

        bool useActionName = false;
        std::string actionName;  ///< The animator state. "Action ID" is cleared while it is current.
        bool useActionID = false;
        int actionID = 0;
        bool removeActionIDValueImmediately = false;  ///< "Action ID" is cleared after 0.1 s.
        bool useCrossFadeAnimation = true;
        bool ignoreAnimationTransitionCheck = false;  ///< Do not wait for the animator to finish a transition.
        bool disableAnyStateConfiguredWithExitTime = false;  ///< Pulse "Disable Has Exit Time State" at the start.
        float animationDuration = 0;  ///< Seconds, at speed 1.
        float animationSpeed = 1;  ///< Divides the duration; the state's own speed is set in the animator.
        float actionDurationOnFirstPerson = 1;  ///< Seconds of the step in first person, before its speed.
        float delayToPlayAnimation = 0;  ///< Seconds before the animation. The step is that much longer again.
        bool useMovementInput = false;  ///< The movement input drives the action's animator parameters.

        // ---- When it may start ----

        bool useInteractionButtonToActivateAnimation = true;  ///< Wait for a press instead of starting when offered.
        bool animationTriggeredByExternalEvent = false;  ///< Wait for `playCurrentAnimation`.
        bool checkIfPlayerOnGround = true;
        bool checkPlayerToNotCrouch = false;
        bool checkIfPlayerCanGetUpFromCrouch = false;
        bool checkUseMinAngleToActivateAction = false;  ///< An AI must pass the action's angle test too.
        bool checkConditionsToStartActionOnUpdate = false;  ///< The start is retried in every physics step...
        bool playerMovingToStartAction = false;  ///< ...until the character moves.

        // ---- What follows when its time is over ----

        bool resumePlayerAfterAction = false;
        bool resetActionIndexAfterComplete = false;  ///< After resuming, the first step is current again.
        bool increaseActionIndexAfterComplete = false;
        bool waitForNextPlayerInteractionButtonPress = false;
        bool stayInState = false;  ///< Nothing follows until the action is stopped.
        bool destroyActionOnEnd = false;
        bool removeActionOnEnd = false;  ///< The action is withdrawn from the character.

        // ---- Stopping early ----

        bool jumpCanResumePlayer = false;
        bool stopActionIfPlayerIsOnAir = false;
        float delayToStopActionIfPlayerIsOnAir = 0;  ///< Seconds off the ground.
        bool useEventIfActionStopped = false;
        Event<> eventIfActionStopped;

        // ---- Getting into place: walking there by navigation ----

        bool usePlayerWalkTarget = false;
        bool useWalkAtTheEndOfAction = false;  ///< Walk after the animation instead of before it.
        Ref<Transform> playerWalkTarget;
        bool pausePlayerInputDuringWalk = false;
        float maxWalkSpeed = 1;  ///< Times the path's velocity on the walk: 1 is the usual pace.
        bool activateDynamicObstacleDetection = false;  ///< Avoid obstacles, except near the target.

        // ---- Getting into place: turning ----

        bool setPlayerFacingDirection = false;
        Ref<Transform> playerFacingDirectionTransform;
        float maxRotationAmount = 1;  ///< Bounds of the controller's turn amount, which is the angle left in radians.
        float minRotationAmount = 0.3f;
        float minRotationAngle = 5;  ///< Degrees within which the facing counts as reached.
        bool adjustFacingDirectionBasedOnPlayerPosition = false;  ///< Face the point below instead of a direction.
        Ref<Transform> facingDirectionPositionTransform;
        bool adjustRotationAtOnce = false;

        // ---- Getting into place: gliding onto a mark ----

        bool usePositionToAdjustPlayer = false;
        Ref<Transform> positionToAdjustPlayer;
        float adjustPlayerPositionSpeed = 0;  ///< Metres a second.

        // ---- Moving along a direction while it plays ----

        bool movePlayerOnDirection = false;
        float movePlayerOnDirectionRaycastDistance = 0;  ///< How far, unless something is in the way.
        float movePlayerOnDirectionSpeed = 0;
        Vec3 movePlayerDirection;  ///< In the character's own space.
        LayerMask movePlayerOnDirectionLayermask;
        bool usePhysicsForceOnMovePlayer = false;  ///< Move the rigid body instead of the transform.
        float physicsForceOnMovePlayer = 0;  ///< Metres a second.
        float physicsForceOnMovePlayerDuration = 0;  ///< As a share of the planned duration.
        bool checkIfPositionReachedOnPhysicsForceOnMovePlayer = false;

        // ---- Being carried to `matchTargetTransform`, in place of root motion ----

        bool useMovingPlayerToPositionTarget = false;
        float movingPlayerToPositionTargetSpeed = 5;
        float movingPlayerToPositionTargetDelay = 0;

        // ---- Root motion and target matching ----

        bool forceRootMotionDuringAction = true;
        bool actionUsesMovement = false;  ///< The controller moves the character, not the animation's root.
        bool adjustRotationDuringMovement = false;  ///< With that: turn towards `playerTargetTransform`.
        bool adjustPlayerPositionRotationDuring = false;  ///< Switches on the rest of this group.
        AvatarTarget mainAvatarTarget = AvatarTarget::root;
        Ref<Transform> matchTargetTransform;  ///< Where that body part must arrive.
        /// How much of the match target's position the body is pulled to, 0 to 1 along each of the character's axes.
        Vec3 matchTargetPositionWeightMask;
        float matchTargetRotationWeightMask = 0;  ///< At 0, the next three settings decide the rotation.
        bool matchPlayerRotation = false;  ///< Turn towards `playerTargetTransform` instead of with the animation.
        float matchPlayerRotationSpeed = 0;
        Ref<Transform> playerTargetTransform;
        float matchStartValue = 0;  ///< Normalized times of the animation.
        float matchEndValue = 0;  ///< Share of the state's time, 0 to 1, at which the match to the target ends.

        // ---- Dropping the marks onto the ground first ----

        bool useRaycastToAdjustMatchTransform = false;
        bool useRaycastToAdjustTargetTransform = false;  ///< The walk target.
        bool useRaycastToAdjustPositionToAdjustPlayer = false;
        LayerMask layerForRaycast;

        // ---- Input ----

        bool pausePlayerActionsInput = false;
        bool pausePlayerMovementInput = true;
        bool resetPlayerMovementInput = false;  ///< Also clear the input, the jump and the locomotion blend.
        bool resetPlayerMovementInputSmoothly = false;
        bool removePlayerMovementInputValues = false;
        bool enablePlayerCanMoveAfterAction = false;  ///< Even if this step did not forbid movement.
        bool pauseInteractionButton = false;
        bool pauseInputListDuringActionActive = false;
        bool ignorePauseInputListDuringAction = false;
        bool pauseCustomInputListDuringActionActive = false;  ///< Pause the list below instead of the character's.
        List<Shared<inputToPauseOnActionIfo>> customInputToPauseOnActionInfoList;
        bool ignoreCameraDirectionOnMovement = false;  ///< Steer by the camera as it was at the start.
        bool ignoreCameraDirectionOnStrafeMovement = false;
        bool pauseStrafeState = false;
        bool pauseActivationOfOtherCustomActions = false;

        // ---- Camera and HUD. FBA is full-body awareness. ----

        bool pausePlayerCameraRotationInput = false;
        bool pausePlayerCameraActionsInput = false;
        bool pausePlayerCameraViewChange = true;
        bool pausePlayerCameraMouseWheel = true;
        bool disableHeadBob = true;
        bool pauseHeadBob = true;  ///< Stop the bobs and shakes that are running.
        bool useNewCameraStateOnActionStart = false;
        std::string newCameraStateNameOnActionStart;
        bool setPreviousCameraStateOnActionEnd = false;
        bool useNewCameraStateOnActionEnd = false;  ///< Only together with a new state at the start.
        std::string newCameraStateNameOnActionEnd;
        bool ignorePivotCameraCollision = false;
        bool useExtraFollowTransformPositionOffsetActiveFBA = false;
        Vec3 currentExtraFollowTransformPositionOffsetFBA;
        bool ignorePlayerRotationToCameraOnFBA = false;
        bool ignoreHorizontalCameraRotationOnFBA = false;
        bool ignoreVerticalCameraRotationOnFBA = false;
        bool resetCameraRotationForwardOnFBA = false;  ///< At the end, and when a walk starts.
        bool disableHUDOnAction = false;

        // ---- The body ----

        bool disablePlayerGravity = false;  ///< The ground check too.
        bool disablePlayerOnGroundState = false;  ///< With that: the animator is told "airborne", not "grounded".
        bool allowDownVelocityDuringAction = false;
        bool actionCanHappenOnAir = false;
        bool ignoreSetLastTimeFallingOnActionEnd = false;
        bool setNoFrictionOnCollider = true;
        bool disablePlayerCollider = false;  ///< It becomes a trigger.
        bool disablePlayerColliderComponent = false;  ///< It is switched off.
        bool enablePlayerColliderComponentOnActionEnd = false;
        bool reloadMainColliderOnCharacterOnActionEnd = false;  ///< Makes the triggers around it notice it afresh.
        bool changePlayerColliderScale = false;  ///< Has no effect.
        bool disableIKOnHands = true;
        bool disableIKOnFeet = true;
        bool pauseHeadTrack = true;
        bool getUpIfPlayerCrouching = true;
        bool crouchOnActionEnd = false;
        bool setPreviousCrouchStateOnActionEnd = false;

        // ---- Weapons, carried objects and damage ----

        bool keepWeaponsDuringAction = false;  ///< A carried firearm is put away.
        bool drawWeaponsAfterAction = false;
        bool disableIKWeaponsDuringAction = false;
        bool stopAimOnFireWeapons = false;
        bool stopShootOnFireWeapons = false;
        bool hideMeleWeaponMeshOnAction = false;
        bool keepMeleeWeaponGrabbed = false;  ///< A carried melee weapon is sheathed.
        bool drawMeleeWeaponGrabbedOnActionEnd = false;
        bool dropGrabbedObjectsOnAction = true;
        bool dropOnlyIfNotGrabbedPhysically = true;
        bool dropIfGrabbedPhysicallyWithIK = true;
        bool keepGrabbedObjectOnActionIfNotDropped = false;  ///< It is put away, and taken back at the end.
        bool setInvincibilityStateActive = false;
        float invincibilityStateDuration = 0;
        bool checkEventsOnTemporalInvincibilityActive = false;
        bool disableDamageReactionDuringAction = false;

        // ---- Computer-controlled characters ----

        bool pauseAIOnActionStart = false;
        bool resumeAIOnActionEnd = false;
        bool assignPartnerOnActionEnd = false;

        // ---- Attaching an object to the body ----

        bool setObjectParent = false;
        HumanBone boneParent = HumanBone::hips;
        Ref<Transform> objectToSetParent;
        Ref<Transform> bonePositionReference;  ///< Its local pose is the one that the object glides to.
        float waitTimeToParentObject = 0;
        float setObjectParentSpeed = 0;  ///< Metres a second.
        bool useMountPoint = false;  ///< In place of the bone, if the character has that mount point.
        std::string mountPointName;

        // ---- Events ----

        bool setActionState = false;  ///< Fire one of the character's action states, at the start and at the end.
        std::string actionStateName;
        bool actionStateToConfigure = false;  ///< Its activation event, or else its deactivation event.
        bool useEventInfoList = false;
        bool useAccumulativeDelay = false;  ///< Each delay counts from the event before.
        List<Shared<eventInfo>> eventInfoList;
        List<Shared<eventInfo>> firstPersonEventInfoList;

        bool showGizmo = false;
    };

    // ---- Steps ----

    List<Shared<actionInfo>> actionInfoList;
    int currentActionInfoIndex = 0;  ///< The step that an offer starts from.

    /// Empty when there is no such step.
    Shared<actionInfo> getCurrentactionInfo() const;
    /// Empty text when there are no steps.
    std::string firstStepName() const;
    int getCurrentActionInfoIndex() const { return currentActionInfoIndex; }
    void setCurrentActionInfoIndex(int index);
    void increaseCurrentActionInfoIndex() { setCurrentActionInfoIndex(currentActionInfoIndex + 1); }
    void decreaseCurrentActionInfoIndex() { setCurrentActionInfoIndex(currentActionInfoIndex - 1); }
    void resetCurrentActionInfoIndex() { currentActionInfoIndex = 0; }

    /// Sets up the first step's carry to its match target.
    void setUseMovingPlayerToPositionTargetValues(bool state, float speed, float delay);

    // ---- Where the character must stand ----

    Ref<Transform> actionTransform;  ///< Its own transform when empty.
    bool useMinDistanceToActivateAction = false;  ///< Never asked of an AI.
    float minDistanceToActivateAction = 0;  ///< Metres from the target within which the action starts.
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;  ///< Degrees between the character's forward and the transform's.
    bool checkOppositeAngle = false;  ///< Facing the other way will do too.

    void setCustomActionTransform(Ref<Transform> newTransform) { actionTransform = newTransform; }

    // ---- Offering ----

    List<Ref<SceneObject>> playerList;  ///< The characters to whom it is on offer.
    bool ignorePlayerList = false;  ///< Every offer and withdrawal goes straight to the character.
    bool disableIgnorePlayerListChange = false;  ///< `activateCustomAction` leaves the flag above alone.
    Ref<Collider> mainTrigger;  ///< What `disableAction` switches off; its own collider when empty.

    /// Wire these two to a trigger's enter and exit events.
    void setPlayerActionActive(Ref<SceneObject> player);
    void setPlayerActionDeactivate(Ref<SceneObject> player);

    /// Offers the action without noting the character as inside.
    void activateCustomAction(Ref<SceneObject> player);
    void setIgnorePlayerListValue(bool state) { ignorePlayerList = state; }
    void clearPlayerList() { playerList.clear(); }
    void removePlayerFromList(Ref<SceneObject> player) { playerList.remove(player); }

    /// Passes a press of the interaction button to the listed characters whose current action this is.
    void inputPlayCurrentAnimation() { inputPlayCurrentAnimation(true); }
    void inputPlayCurrentAnimation(bool checkIfObjectOnDeviceList);
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() { inputPlayCurrentAnimation(false); }

    /// Withdraws the action from everybody and switches its trigger off.
    void disableAction();
    /// Destroys its object, and the objects that its steps attach to the character.
    void destroyAction();

    // ---- Interrupting ----

    std::string categoryName;
    bool canStopPreviousAction = false;  ///< It replaces any running action, with no questions asked.
    bool canForceToPlayCustomAction = false;  ///< As a custom action, it is played even while another runs.
    bool canInterruptOtherActionActive = false;
    List<std::string> actionListToInterrupt;  ///< Names of steps.
    bool useCategoryToCheckInterrupt = false;
    List<std::string> actionCategoryListToInterrupt;
    Event<> eventOnInterrupOtherActionActive;
    bool useEventOnInterruptedAction = false;
    Event<> eventOnInterruptedAction;  ///< Only when interrupted by category.

    // Copies of a custom action's own settings, which are the ones that count.
    bool useProbabilityToActivateAction = false;
    float probablityToActivateAction = 0;

    // ---- Chaining, after a step with `removeActionOnEnd` ----

    bool activateCustomActionAfterActionComplete = false;  ///< Weapons and powers stay paused in between.
    std::string customActionToActiveAfterActionComplete;
    bool addActionToListStoredToPlay = false;  ///< The character comes back to this action after others.
    bool playActionAutomaticallyIfStoredAtEnd =
        false;  ///< It comes back as the custom action of its first step's name.
    bool clearAddActionToListStoredToPlay = false;  ///< The character first forgets the actions that it has stored.

    // ---- The animator and the character's parent ----

    bool animationUsedOnUpperBody = false;  ///< It sets "Action Active Upper Body" instead of "Action Active".
    bool disableRegularActionActiveState = false;  ///< With that: "Action Active" is cleared at the start.
    bool disableRegularActionActiveStateOnEnd = false;
    bool enableAnimatorLayerOnAction = false;
    std::string animatorLayerToEnableName;

    // Replacing the clip of an animator state, from a bake call
    Ref<Animator> mainAnimator;  ///< Whose controller changes.
    Ref<AnimationClip> newAnimationClip;
    std::string actionNameToReplace;  ///< The state.
    std::string animationLayerName = "Base Layer";
    float newAnimationSpeed = 1;
    bool activateAnimationReplace = false;  ///< The replacement is made.
    bool newAnimationIsMirror = false;  ///< Not played mirrored: the animator has no mirroring.
    int numberOfLoops = 0;  ///< Above 0 the state loops; 0 keeps the clip's own wrap.

    /// Gives the state the new clip in the animator's controller, for every animator that starts after it. Does
    /// nothing while the game runs.
    void replaceAnimationAction();
    bool setPlayerParentDuringActionActive = false;
    Ref<Transform> playerParentDuringAction;

    void setPlayerParentDuringActionActiveValues(bool state, Ref<Transform> newParent);

    // ---- Views ----

    bool changeCameraViewToThirdPersonOnAction = false;
    bool changeCameraViewToThirdPersonOnActionOnFullBodyAwareness = false;
    bool keepCameraRotationToHeadOnFullBodyAwareness = false;
    bool actionsCanBeUsedOnFirstPerson = false;
    bool ignoreChangeToThirdPerson = false;  ///< With that: the view stays, and the physics step times the action.

    // ---- Events ----

    bool useEventsOnPlayerInsideOutside = false;
    Event<> eventOnPlayerInside;  ///< The first character has come.
    Event<> eventOnPlayerOutside;  ///< The last one has left.
    bool useEventsOnStartEndAction = false;
    Event<> eventOnStartAction;
    Event<> eventOnEndAction;
    bool useEventAfterResumePlayer = false;
    Event<> eventAfterResumePlayer;  ///< 0.1 s after the end.
    bool sendCurrentPlayerOnEvent = false;
    eventParameters::eventToCallWithGameObject eventToSendCurrentPlayer;  ///< At the start.
    bool useEventsToEnableDisableActionObject = false;
    Event<> eventToEnableActionObject;
    Event<> eventToDisableActionObject;

    // Each fires its event if that is switched on.
    void checkEventOnStartAction();
    void checkEventOnEndAction();
    void checkEventAfterResumePlayer();
    void checkEventOnInterruptedAction();
    void checkEventOnEnableActionObject();
    void checkEventOnDisableActionObject();
    void checkSendCurrentPlayerOnEvent(Ref<SceneObject> player);

    // ---- Design time ----

    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showAllGizmo = false;

    void addNewAction();
    void addNewEvent(int stepIndex);
    void addNewEventFirstPerson(int stepIndex);
    void duplicateThirdPersonEventsOnFirstPerson(int stepIndex);

    /// Fills in the first step. It plays by state name unless it plays by ID.
    void addNewActionFromEditor(std::string stepName, std::string stateName, float duration, float speed, int actionID,
                                bool useActionID);

private:
    Shared<actionInfo> stepAt(int index) const;
};

}
