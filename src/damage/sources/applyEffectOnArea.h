#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class playerStatsSystem;

/// Finds the characters, vehicles and loose objects in a volume, and does something to each: once as it enters, or
/// again and again at a rate. By itself it hands them to an event; see areaEffects.h for the other effects.
class applyEffectOnArea : public Component {
public:
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
    };

    // The effect
    bool effectEnabled = true;
    bool useEffectRate = false;
    float effectRate = 0;  ///< Seconds between applications.
    float effectAmount = 0;  ///< Health points given or taken at each application.
    bool applyValueAtOnce = false;  ///< Take or give all the health there is.
    bool applyEffectOnExit = false;
    List<Shared<statInfo>> statInfoList;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> removeEventNameList;
    bool sendObjectsDetectedOnEvent = false;
    eventParameters::eventToCallWithGameObject eventToSendObjectsDetected;

    // Switching on and off
    bool activateAreaEffectAtStart = false;
    float areaEffectDuration = 0;  ///< At 0 it stays on.
    bool disableEffectAreaTriggerOnDisableArea = true;
    Event<> eventOnEffectActive;
    Event<> eventOnEffectDeactivate;

    // Detection
    bool useColliderTriggerForDetection = true;
    Ref<Collider> mainCollider;
    bool useOverlapSphereForDetection = false;  ///< An overlap sees nothing leave.
    float overlapSphereRadius = 0;
    Ref<Transform> overlapCenterPosition;
    bool useOverlapOnUpdate = false;  ///< Otherwise once, on being switched on.
    bool checkIfObjectHasRigidbody = true;
    LayerMask layerToAffect;
    List<Tag> tagToAffectList;  ///< These count on any layer.
    bool useObjectsToIgnoreList = false;
    List<Ref<SceneObject>> objectsToIgnoreList;
    bool showDebugPrint = false;

    // State
    bool effectActive = false;
    List<Ref<SceneObject>> detectedObjectList;
    List<Ref<playerStatsSystem>> playerStatsSystemList;
    bool objectsInside = false;
    float lastTime = 0;
    float valueToAdd = 0;  ///< The amount of the application in progress.
    Ref<SceneObject> currentObject;  ///< The one being affected.

    /// Either way, it forgets what is inside.
    void setEffectActiveState(bool state);
    void toggleEffectActive() { setEffectActiveState(!effectActive); }
    void setEffectActiveStateWithDuration() { restart(durationRoutine, stayOnForDuration()); }

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void setObjectToCheckManually(Ref<SceneObject> objectToCheck);
    void checkObjectsWithOverlap();
    void removeDetectedObject(Ref<SceneObject> objectToRemove);
    void checkEffectToDetectedObjects();
    void applyEffectOnStats();

    virtual void applyEffect(Ref<SceneObject> objectToAffect);
    virtual void checkApplyEffectOnExit(Ref<SceneObject> objectToAffect) {}

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool accepts(Ref<SceneObject> candidate) const;
    void admit(Ref<SceneObject> candidate);
    Routine stayOnForDuration();

    RoutineHandle durationRoutine;
    List<Ref<Collider>> overlapping;
};

}
