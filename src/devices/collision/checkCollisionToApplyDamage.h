#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class healthManagement;

/// Turns contacts into damage, to what it hits ("on object detected") and to itself ("on collision").
class checkCollisionToApplyDamage : public Component {
public:
    // Settings
    bool damageEnabled = true;
    bool useMinimumCollisionSpeed = false;
    float minimumCollisionSpeed = 0;  ///< Metres a second.

    // Damage "on object detected": to what it hits
    bool killDetectedObject = false;
    bool applyDamageOnDetectedObject = false;
    bool pushCharacterDetected = false;
    float extraForceOnObjectDetected = 0;
    bool ignoreShieldOnObjectDetected = false;
    int damageTypeIDOnObjectDetected = -1;
    bool canActivateReactionSystemTemporallyOnObjectDetected = false;
    int damageReactionIDOnObjectDetected = -1;
    float damageMultiplierOnObjectDetected = 1;  ///< Damage for each metre a second of the contact.
    bool applyFixedDamageValueOnObjectDetected = false;
    float fixedDamageValueOnObjectDetected = 0;

    // Damage "on collision": to itself
    bool killObjectOnCollision = false;
    bool applyDamageOnObject = false;
    bool pushCharacterOnCollision = false;
    float extraForceOnCollision = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;  ///< Also for the damage to what it hits.
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    float damageMultiplier = 1;
    bool applyFixedDamageValue = false;
    float fixedDamageValue = 0;

    bool useRemoteEventOnCollision = false;
    List<std::string> remoteEventNameList;
    bool useEventOnCollision = false;
    Event<> eventOnCollision;
    Ref<healthManagement> mainHealthManagement;  ///< Its own object's when empty.

    // State
    bool mainHealthManagementLocated = false;
    ContactPoint currentContact;
    Ref<SceneObject> collisionObject;

    void setDamageEnabledState(bool state) { damageEnabled = state; }
    void enableDamage() { damageEnabled = true; }
    void disableDamage() { damageEnabled = false; }

protected:
    void onCollisionEnter(const Collision& collision) override;

private:
    void damageDetectedObject(float speed);
    void damageItself(float speed);
};

}
