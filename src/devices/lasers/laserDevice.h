#pragma once
#include "devices/lasers/laser.h"

namespace Torvane {

class playerAbilitiesSystem;
class playerShieldSystem;

/// A fixed emitter of the laser puzzles: it shoots its beam forward, may hurt what the beam rests on, and lets a
/// shield catch and reflect it. Once a reflected beam reaches a target, its connector carries the beam on.
class laserDevice : public laser {
public:
    enum class laserType { simple = 0, refraction = 1 };

    LayerMask layer;
    bool enablePlayerShield = true;
    Ref<SceneObject> laserConnector;  ///< Carries the beam on once a link is made; inactive until then.
    laserType lasertype = laserType::simple;

    // Damage, in each frame the beam rests on what is to be damaged
    float damageAmount = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canDamagePlayer = false;
    bool canDamageCharacters = false;
    bool canDamageVehicles = false;
    bool canDamageEverything = false;
    bool canKillWithOneHit = false;

    bool sendMessageOnContact = false;
    Event<> contantFunctions;  ///< When the beam reaches something new.
    std::string shieldAbilityName = "Shield";
    bool laserEnabled = true;

    // State
    bool assigned = false;  ///< A connector carries the beam on.
    float rayDistance = 0;
    RaycastHit hit;
    Vec3 hitPointPosition;
    float hitDistance = 0;  ///< Where the beam last met the shield.
    bool hittingSurface = false;
    bool playerDetected = false;
    bool forceFieldEnabled = false;
    bool damageCurrentSurface = false;
    Ref<SceneObject> lastObjectDetected;
    Ref<SceneObject> currentPlayer;
    Ref<playerAbilitiesSystem> currentPlayerAbilitiesSystem;
    Ref<playerShieldSystem> currentPlayerShieldSystem;

    void assignLaser();
    void setAssignLaserState(bool state) { assigned = state; }
    /// Switches the emitter off for good.
    void disableLaser();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void endForceField();
    void breakLink();
    void damageSurface();
};

}
