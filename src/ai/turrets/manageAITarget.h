#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterFactionManager;
class characterStateIconSystem;
class checkCollisionType;
class playerController;
class vehicleHUDManager;

/// The senses of an autonomous turret. It keeps the characters in its view trigger, judged by faction, picks the
/// closest hostile one, decides when that target is noticed (view cone, line of sight, crouching and hidden
/// characters), watches suspects for a while, turns its sensor head, and tells the turret beside it by method name
/// ("setOnSpottedState", "cancelCheckSuspectTurret").
class manageAITarget : public Component {
public:
    // Settings
    float timeToCheckSuspect = 0;  ///< Seconds a suspect must stay on the aim ray, or off it to be dropped.
    LayerMask layerMask;  ///< Layers of the aim ray from the sensor head.
    LayerMask layerToCheckTargets;
    /// Metres beyond the target's distance to which the view reaches once it is spotted.
    float extraFieldOfViewRadiusOnSpot = 0;
    bool checkRaycastToViewTarget = true;
    LayerMask layerToCheckRaycastToViewTarget;
    float visionRange = 90;  ///< Full opening angle of the view cone, in degrees.
    float minDistanceToAdquireTarget = 2;  ///< Outside the cone, a target nearer than this is still noticed.
    bool allowDetectionWhenTooCloseEvenNotVisible = false;
    bool ignoreVisionRangeActive = false;
    float checkIfTargetIsPhysicallyVisibleRadius =
        0.2f;  ///< Share of the way to the target where the sight ray starts.
    std::string factionToChangeName = "Friend Turrets";
    std::string surprisedCharacterStateName = "Surprised";
    std::string wonderingCharacterStateName = "Wondering";
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10;
    bool useEventsOnSpotted = false;
    Event<> eventOnSpotted;
    Event<> eventOnNoTargetsToAttack;
    Ref<Transform> rayCastPosition;  ///< The sensor head.
    Ref<SphereCollider> fovTrigger;
    Ref<checkCollisionType> viewTrigger;  ///< Switched off while a target is spotted.
    Ref<SceneObject> hackDevice;
    Ref<characterFactionManager> factionManager;
    Ref<characterStateIconSystem> characterStateIconManager;
    bool showGizmo = false;
    Color gizmoColor = Color(1, 0, 0, 1);

    // State
    bool onSpotted = false;
    bool paused = false;
    bool hacking = false;
    bool hackFailed = false;  ///< Crouching no longer hides a character from this turret.
    bool checkingThreat = false;
    Ref<SceneObject> posibleThreat;
    bool threatInfoStored = false;
    float timeToCheck = 0;
    float timeWithoutThreatFound = 0;
    List<Ref<SceneObject>> enemies;
    List<Ref<SceneObject>> notEnemies;
    List<Ref<SceneObject>> fullEnemyList;  ///< Once listed, hostile for good.
    Ref<SceneObject> enemyToShoot;
    Ref<Transform> placeToShoot;
    Ref<SceneObject> previousEnemy;
    bool differentEnemy = false;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsDriving = false;
    bool seeingCurrentTarget = false;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    float originalFOVRadius = 0;
    Ref<SceneObject> currentObjectDetectedByRaycast;

    void enemyDetected(Ref<SceneObject> col);
    void enemyLost(Ref<SceneObject> col);
    void addEnemy(Ref<SceneObject> enemy);
    void removeEnemy(Ref<SceneObject> enemy);
    void addNotEnemey(Ref<SceneObject> notEnemy);
    void removeNotEnemy(Ref<SceneObject> notEnemy);
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);
    void checkShootOrigin(Ref<SceneObject> attacker);
    void enemyAlert(Ref<SceneObject> target);
    void checkCharactersAroundAI();
    void checkPossibleTarget(Ref<SceneObject> objectToCheck);
    void checkSuspect(Ref<SceneObject> currentSuspect);
    void cancelCheckSuspect(Ref<SceneObject> col);
    bool canCheckSuspect(int suspectLayer) const;
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect);
    void resetCheckThreatValues();
    void pauseAI(bool state) { paused = state; }
    void activateHack() { hacking = true; }
    void setCorrectlyHackedState() { setHackResult(true); }
    void setIncorrectlyHackedState() { setHackResult(false); }
    void setHackResult(bool state);
    void setAIStateToDead();
    void shootTarget() {}

    void closestTarget();
    void targetAdquired();
    void lootAtTarget(Ref<Transform> objective);

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    /// Targets at once that a fight is expected to bring: the lists have room for that many from the start.
    static constexpr int expectedTargets = 4;

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void setStateIcon(const std::string& stateName);
    void disableStateIcon();
    void updateSuspect();
    bool onTargetLayer(const Ref<SceneObject>& target) const;
};

}
