#pragma once
#include "core/events/eventParameters.h"
#include "platform/gameplay.h"

namespace Torvane {

/// The base of a body other than the humanoid, such as an animal's. The character keeps its controller, camera rig,
/// health, brain and inventory: the controller goes on moving the rigid body and the capsule, and in each physics step
/// calls the body's operations below instead of driving its own animator.
///
/// The settings tell `customCharacterControllerManager` how to change the character while this body is on: its
/// animator set, capsule, aim point, speeds, camera states, combat, ragdoll, AI values and stealth.
class customCharacterControllerBase : public Component {
public:
    // ---- Settings ----

    bool characterControllerEnabled = true;  ///< The body can be switched on.

    // What the controller passes on, and how it is smoothed
    float animatorForwardInputLerpSpeed = 0.1f;  ///< Damping time of the forward value, seconds.
    float animatorTurnInputLerpSpeed = 0.1f;  ///< Damping time of the turn value, seconds.
    float forwardAmountMultiplier = 1;
    bool updateForwardAmountInputValueFromPlayerController = false;
    bool updateTurnAmountInputValueFromPlayerController = false;
    bool updateUsingInputValueFromPlayerController = false;

    // Where attackers aim at this body: a height offset, or a point of the character's own
    /// Metres that the point attackers aim at is lowered by while this body is used; 0 or less keeps it.
    float placeToShootOffset = 0;
    bool usePlaceToShootLocalPosition = false;
    Vec3 placeToShootLocalPosition;

    // The character's capsule while in this body
    bool setCapsuleColliderValues = false;
    Vec3 capsuleColliderCenter;  ///< Metres, in the character's own space.
    float capsuleColliderRadius = 0;  ///< Metres.
    float capsuleColliderHeight = 0;  ///< Metres.
    int capsuleColliderDirection = 0;  ///< 0 is x, 1 is y and 2 is z.

    // Hit colliders of the body's own
    bool useExtraColliders = false;
    List<Ref<Collider>> extraCollidersList;
    bool setLayerOnExtraCollider = true;  ///< They take the character's layer.

    // The animation set, which the character's animator takes while the body is on
    Ref<Animator> mainAnimator;  ///< The character's; the manager sets it when it makes the body.
    Ref<AnimatorController> originalAnimatorController;
    Ref<Avatar> originalAvatar;

    // Where the body object sits on the controller
    Vec3 charactetPositionOffset;
    Vec3 characterRotationOffset;  ///< Euler degrees.

    // Root motion, or these speeds instead
    bool useRootMotion = true;
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootCrouchRunMovementSpeed = 4;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;

    // Camera states while the body is on
    bool setNewCameraStates = false;
    std::string newCameraStateThirdPerson;
    std::string newCameraStateFirstPerson;

    int customActionCategoryID = 0;  ///< Scripted-action category.
    float characterRadius = 0;  ///< The controller's radius.
    int combatTypeID = 0;  ///< Close-combat set.
    Ref<Transform> parentForCombatDamageTriggers;  ///< Where the close-combat damage triggers go.
    std::string customRagdollInfoName;  ///< Ragdoll set; empty is the default one.
    std::string playerModeName = "Combat";  ///< Player mode set on the way in.

    // AI: values for the character's brain while the body is on
    float healthBarOffset = 0;  ///< Only with `setAIValues`; 0 leaves the bar where it is.
    bool hiddenFromAIAttacks = false;  ///< Enemies do not attack the character.
    bool setAIValues = false;
    float maxRandomTimeBetweenAttacks = 0;
    float minRandomTimeBetweenAttacks = 0;
    float newMinDistanceToEnemyUsingCloseCombat = 0;
    float newMinDistanceToCloseCombat = 0;
    float raycastPositionOffset = 1;

    List<Ref<SceneObject>> characterMeshesList;  ///< Shown while the body is on.
    Ref<SceneObject> characterGameObject;  ///< The body object.

    bool useEventsOnStateChange = false;
    Event<> eventOnCharacterControllerActivated;
    Event<> eventOnCharacterControllerDeactivated;
    bool useEventToSendCharacterObjectOnStart = false;
    eventParameters::eventToCallWithGameObject eventToSendCharacterObjectOnStart;  ///< With `characterGameObject`.
    eventParameters::eventToCallWithGameObject eventToSendCharacterObjectOnEnd;
    Event<> eventOnInstantiateCustomCharacterObject;  ///< When the manager makes the body from its template.

    // ---- State ----

    bool characterControllerActive = false;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool playerUsingInput = false;
    Vec3 movementInput;
    float forwardAmount = 0;
    float turnAmount = 0;
    bool onGround = false;
    Ref<Transform> characterTransform;  ///< The controller's, while the body is on.
    bool extraCollidersInfoInitialized = false;
    Vec3 originalCharacterPivotTransformPosition;  ///< The body object's local position when it was switched on.
    Ref<Transform> playerControllerTransform;
    bool canMove = false;
    bool ragdollCurrentlyActive = false;

    // ---- What the character controller calls, in this order of slots ----

    virtual void updateCharacterControllerState() {}
    virtual void updateCanMoveState(bool state) { canMove = state; }
    virtual void setRagdollCurrentlyActiveState(bool state) { ragdollCurrentlyActive = state; }
    virtual void updateCharacterControllerAnimator() {}
    virtual void updateMovementInputValues(Vec3 newValues) { movementInput = newValues; }
    virtual void updateHorizontalVerticalInputValues(Vec2 newValues);
    virtual void activateJumpAnimatorState() {}
    virtual void updateForwardAmountInputValue(float newValue) { forwardAmount = forwardAmountMultiplier * newValue; }
    virtual void updateTurnAmountInputValue(float newValue) { turnAmount = newValue; }
    virtual void updateOnGroundValue(bool state) { onGround = state; }
    virtual void updatePlayerUsingInputValue(bool state) { playerUsingInput = state; }
    virtual void setForwardAmountMultiplierValue(float newValue) { forwardAmountMultiplier = newValue; }
    virtual void resetAnimatorState() {}
    /// Records the state, fires the body's events and shows or hides its meshes.
    virtual void setCharacterControllerActiveState(bool state);
    virtual void setOriginalCharacterGameObjectTransformPosition(Vec3 newValue);
    virtual void setPlayerControllerTransform(Ref<Transform> newTransform) { playerControllerTransform = newTransform; }
    virtual void setCharacterTransform(Ref<Transform> newTransform) { characterTransform = newTransform; }

    // ---- Other operations ----

    void checkEventsOnStateChange(bool state);

    // Animator helpers, by parameter identifier
    void updateAnimatorFloatValue(int animatorIDValue, float floatValue);
    void updateAnimatorFloatValueLerping(int animatorIDValue, float floatValue, float animatorLerpSpeed,
                                         float currentFixedUpdateDeltaTime);
    void updateAnimatorBoolValue(int animatorIDValue, bool boolValue);
    void updateAnimatorIntegerValue(int animatorIDValue, int intValue);

    // One setter per setting, for `customCharacterControllerBaseBuilder`'s lists. Integers come as floats and are
    // truncated toward zero.
    void setCapsuleColliderDirectionValue(float newValue) { capsuleColliderDirection = static_cast<int>(newValue); }
    void setCustomActionCategoryIDValue(float newValue) { customActionCategoryID = static_cast<int>(newValue); }
    void setCombatTypeIDValue(float newValue) { combatTypeID = static_cast<int>(newValue); }
    void setCapsuleColliderCenterValue(Vec3 newValue) { capsuleColliderCenter = newValue; }
    void setCapsuleColliderRadiusValue(float newValue) { capsuleColliderRadius = newValue; }
    void setCapsuleColliderHeightValue(float newValue) { capsuleColliderHeight = newValue; }
    void setPlaceToShootOffsetValue(float newValue) { placeToShootOffset = newValue; }
    void setCharactetPositionOffsetValue(Vec3 newValue) { charactetPositionOffset = newValue; }
    void setCharacterRotationOffsetValue(Vec3 newValue) { characterRotationOffset = newValue; }
    void setUseRootMotionValue(bool state) { useRootMotion = state; }
    void setNoRootWalkMovementSpeedValue(float newValue) { noRootWalkMovementSpeed = newValue; }
    void setNoRootRunMovementSpeedValue(float newValue) { noRootRunMovementSpeed = newValue; }
    void setNoRootSprintMovementSpeedValue(float newValue) { noRootSprintMovementSpeed = newValue; }
    void setNoRootCrouchMovementSpeedValue(float newValue) { noRootCrouchMovementSpeed = newValue; }
    void setNoRootWalkStrafeMovementSpeedValue(float newValue) { noRootWalkStrafeMovementSpeed = newValue; }
    void setNoRootRunStrafeMovementSpeedValue(float newValue) { noRootRunStrafeMovementSpeed = newValue; }
    void setSetNewCameraStatesValue(bool state) { setNewCameraStates = state; }
    void setNewCameraStateThirdPersonValue(std::string newValue) { newCameraStateThirdPerson = std::move(newValue); }
    void setNewCameraStateFirstPersonValue(std::string newValue) { newCameraStateFirstPerson = std::move(newValue); }
    void setCharacterRadiusValue(float newValue) { characterRadius = newValue; }
    void setCustomRagdollInfoNameValue(std::string newValue) { customRagdollInfoName = std::move(newValue); }
    void setPlayerModeNameValue(std::string newValue) { playerModeName = std::move(newValue); }
    void setHealthBarOffsetValue(float newValue) { healthBarOffset = newValue; }
    void setHiddenFromAIAttacksValue(bool state) { hiddenFromAIAttacks = state; }
    void setSetAIValuesValue(bool state) { setAIValues = state; }
    void setMaxRandomTimeBetweenAttacksValue(float newValue) { maxRandomTimeBetweenAttacks = newValue; }
    void setMinRandomTimeBetweenAttacksValue(float newValue) { minRandomTimeBetweenAttacks = newValue; }
    void setNewMinDistanceToEnemyUsingCloseCombatValue(float newValue)
    {
        newMinDistanceToEnemyUsingCloseCombat = newValue;
    }
    void setNewMinDistanceToCloseCombatValue(float newValue) { newMinDistanceToCloseCombat = newValue; }
    void setRaycastPositionOffsetValue(float newValue) { raycastPositionOffset = newValue; }
};

}
