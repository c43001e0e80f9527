#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class otherPowers;
class playerWeaponSystem;

/// A power that pushes, hurts and signals everything inside a sphere: away from a centre, along the character's
/// forward or along the camera's.
class pushObjectsPower : public Component {
public:
    bool powerEnabled = true;
    bool pushObjectsFromCenterPosition = false;
    bool pushObjectsFromPlayerForwardDirection = false;
    LayerMask layer;
    List<std::string> ignoreTagList;
    bool useMessageToPushCharactersFound = true;
    std::string messageNameToSend = "pushCharacter";  ///< Called by name on each object found.
    bool applyDamageOnFoundObjects = false;
    float damageToApply = 0;  ///< Health points taken from each object found, with `applyDamageOnFoundObjects`.
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    float forceToApply = 4000;  ///< Push for each kilogram.
    ForceMode forceMode = ForceMode::force;
    bool canApplyForceToVehicles = true;
    float applyForceToVehiclesMultiplier = 0.2f;
    bool applyForceToFoundObjectsOnlyOnce = false;
    bool checkRagdollsDetected = false;
    float ragdollMultiplierForce = 1;
    bool useCustomPushCenterDistance = false;
    float pushCenterDistance = 0;  ///< Radius of the sphere.
    bool searchForObjectsOnUpdate = false;  ///< Pushes every frame.
    bool checkIfObjectInFrontOfPlayer = false;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool callRemoteEventsBeforeApplyingForce = false;
    bool useOfPowerPaused = false;

    // State
    List<Ref<Rigidbody>> vehiclesRigidbodyFoundList;  ///< Vehicles pushed in this use.
    List<Ref<SceneObject>> gameObjectsFoundList;  ///< Objects already pushed, in only-once mode.
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;  ///< Set when the push belongs to a firearm.
    Ref<SceneObject> playerGameObject;
    Ref<Transform> centerPosition;
    Ref<otherPowers> powersManager;
    Ref<Transform> pushObjectsCenter;  ///< Centre of the sphere.
    Ref<Transform> mainCameraTransform;
    Ref<Rigidbody> objectToDamageMainRigidbody;
    Ref<SceneObject> objectToPush;
    List<Ref<Collider>> colliders;  ///< Of the last overlap.
    Vec3 currentForceToApply;
    float finalExplosionForce = 0;
    bool isVehicle = false;
    bool componentsInitialized = false;

    void activatePower();
    void checkObjectToApplyForce(Ref<SceneObject> objectToCheck);
    void checkRemoteEvent(Ref<SceneObject> objectToCheck);
    void setPowerEnabledState(bool state);
    void cleanGameObjectFoundList() { gameObjectsFoundList.clear(); }
    void setUseRemoteEventOnObjectsFoundState(bool state) { useRemoteEventOnObjectsFound = state; }
    void setUseMessageToPushCharactersFoundState(bool state) { useMessageToPushCharactersFound = state; }
    void setUseOfPowerPausedState(bool state) { useOfPowerPaused = state; }
    void setNewPushCenterDistance(float value) { pushCenterDistance = value; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void initializeComponents();
    Vec3 pushDirection(Vec3 targetPosition) const;
};

}
