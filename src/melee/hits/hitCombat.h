#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The damage trigger of a melee attack: on a carried weapon, on a hand or foot of an unarmed fighter, on each part of
/// a dual-wield pair. It does nothing until its owner opens an attack window with `setCurrentState`; while the window
/// is open, whatever enters the trigger is filtered, damaged through `applyDamage`, optionally pushed and knocked back,
/// and reported to the owner by a call by name that carries `triggerId`.
class hitCombat : public Component {
public:
    // The damage of one hit
    float hitDamage = 5;
    float damageMultiplier = 1;  ///< The damage dealt is `hitDamage` times this.
    bool configureDamageAsConstant = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;  ///< The hit may wake the target's hit reactions.
    int damageReactionID = -1;  ///< -1: none.
    int damageTypeID = -1;  ///< -1: none.
    bool damageCanBeBlocked = true;

    // What it takes
    LayerMask layerMask;
    bool checkTriggerSurfaces = false;  ///< Also colliders that are triggers themselves.
    bool useIgnoreTags = false;
    List<std::string> tagsToIgnoreList{"enemy"};

    // Reports to the owner
    bool sendMessageOnDamageDetected = true;
    std::string messageOnDamageDetectedName = "setDamageDetectedOnTriggerById";
    bool useCustomObjectToSendMessage = false;
    Ref<SceneObject> customObjectToSendMessage;  ///< Receives the reports in place of the owner.
    bool sendMessageOnSurfaceWithNoDamageDetected = false;
    std::string messageOnSurfaceWithNoDamageDetectedName = "setNoDamageDetectedOnTriggerById";

    /// Keep the window open after a damaging hit, and hit each character or vehicle once in it.
    bool storeDetectedObjectOnList = false;

    // Knock-back
    float addForceMultiplier = 0;  ///< 0: none.
    ForceMode forceMode = ForceMode::impulse;
    bool applyImpactForceToVehicles = true;  ///< Let the hub choose the body, which may be a vehicle's.
    float impactForceToVehiclesMultiplier = 0.2f;
    bool usePushCharacter = false;  ///< Throw each character that is hit into a ragdoll fall.
    std::string pushCharacterFunctionName = "pushCharacter";

    bool showDebugPrint = false;

    // The trigger's shape: one of the two
    Ref<BoxCollider> mainBoxCollider;
    Ref<SphereCollider> mainSphereCollider;

    // State
    bool currentlyEnabled = false;  ///< The attack window is open.
    int currentCombatTypeIndex = 0;
    int currentAttackIndex = 0;
    bool damageAppliedInLastAttack = false;
    int triggerId = 0;  ///< Sent with the damage report; the owner chooses it.
    bool detectSurfaceStateActive = false;  ///< The next object processed fires the event below.
    bool useCastAllDamageDetection = false;
    List<Ref<SceneObject>> detectedObjectList;
    bool ignoreDetectedObjectsOnList = false;  ///< Hit again whom the window already hit.
    Event<> eventOnDetectSurfaceStateActive;
    Ref<SceneObject> currentPlayer;  ///< The owner.
    Ref<Collider> mainCollider;
    Ref<Rigidbody> objectToDamageRigidbody;
    bool pushCharacterOnce = false;
    Ref<SceneObject> lastSurfaceDetected;
    Ref<SceneObject> currentObjectToSendMessage;
    Vec3 customForceDirection;  ///< For the next hit only; zero: none.
    float customForceAmount = 0;  ///< Replaces `addForceMultiplier` when not 0.
    float customForceToVehiclesMultiplier = 0;  ///< Replaces `impactForceToVehiclesMultiplier` when not 0.
    bool ignoreForcesToApplyOnAttackActive = false;

    // The owner's calls
    void getOwner(Ref<SceneObject> ownerObject);
    Ref<Collider> getMainCollider();
    void setMainColliderEnabledState(bool state);
    void setCurrentState(bool value);
    void setUseCastAllDamageDetectionState(bool state);
    void setCurrentExtraDamageValue(float extraDamageValue);
    void setCustomDamageCanBeBlockedState(bool state) { damageCanBeBlocked = state; }
    /// An empty list stops the filtering by tag.
    void setCustomTagsToIgnore(const List<std::string>& newTagList);
    void setNewSphereColliderTriggerRadius(float newValue);
    void setCurrentAttackInfoIndex(int combatTypeIndex, int attackIndex);
    float getLastDamageApplied() const { return hitDamage * damageMultiplier; }

    /// Processes one object as though it had entered the trigger.
    void checkObjectDetected(Ref<SceneObject> objectDetected, bool isTrigger);

    /// Whether the object would be processed.
    bool checkObjectDetection(Ref<SceneObject> objectDetected, bool isTrigger) const;

    /// The damage step alone; tells whether the object has health.
    bool activateDamage(Ref<SceneObject> objectToDamage);

    // For designer-wired and animation events
    void setNewHitDamage(float newValue) { hitDamage = newValue; }
    void setConfigureDamageAsConstant(bool state) { configureDamageAsConstant = state; }
    void setIgnoreDetectedObjectsOnListState(bool state) { ignoreDetectedObjectsOnList = state; }
    void activePushCharacterOnce() { pushCharacterOnce = true; }
    void deactivatePushCHaracterOnce() { pushCharacterOnce = false; }
    void setUsePushCharacterState(bool state) { usePushCharacter = state; }
    void setCustomForceDirection(Vec3 newValue) { customForceDirection = newValue; }
    void setCustomForceAmount(float newValue) { customForceAmount = newValue; }
    void setCustomForceToVehiclesMultiplier(float newValue) { customForceToVehiclesMultiplier = newValue; }
    void setAddForceMultiplierValue(float newValue) { addForceMultiplier = newValue; }
    void setIgnoreForcesToApplyOnAttackActiveState(bool state) { ignoreForcesToApplyOnAttackActive = state; }
    void setDetectSurfaceStateActive(bool state) { detectSurfaceStateActive = state; }
    bool isDetectSurfaceStateActive() const { return detectSurfaceStateActive; }
    bool getDamageAppliedInLastAttackState() const { return damageAppliedInLastAttack; }
    Ref<SceneObject> getLastSurfaceDetected() const { return lastSurfaceDetected; }
    void setLastSurfaceDetected(Ref<SceneObject> newSurface) { lastSurfaceDetected = newSurface; }
    void setTriggerId(int newValue) { triggerId = newValue; }
    void setCustomObjectToSendMessage(Ref<SceneObject> newObject) { customObjectToSendMessage = newObject; }
    void setCustomLayerMask(LayerMask newLayerMask) { layerMask = newLayerMask; }
    void setSendMessageOnDamageDetectedState(bool state) { sendMessageOnDamageDetected = state; }
    void setCanActivateReactionSystemTemporallyState(bool state) { canActivateReactionSystemTemporally = state; }
    void setNewDamageReactionID(int newValue) { damageReactionID = newValue; }
    void setNewDamageTypeID(int newValue) { damageTypeID = newValue; }
    void setNewBoxColliderTriggerSize(Vec3 newValue);

    // Design-time tools
    void setTriggerIdOnEditor(int newValue)
    {
        triggerId = newValue;
        updateComponent();
    }
    void updateComponent();

protected:
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void checkDamageToApplyOnObject(Ref<SceneObject> objectToDamage);
    void checkPushCharactersOnObject(Ref<SceneObject> objectToDamage);
    void checkForceToApplyOnObject(Ref<SceneObject> objectToDamage);

    /// The owner, or the custom receiver when one is asked for.
    Ref<SceneObject> chooseObjectToSendMessage();
};

}
