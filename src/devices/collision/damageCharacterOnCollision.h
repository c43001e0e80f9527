#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Damages what it hits, by default with all of its health, and throws loose bodies away.
class damageCharacterOnCollision : public Component {
public:
    // Settings
    bool damageEnabled = true;
    bool addForceToRigidbodies = true;
    float forceAmountToRigidbodies = 1000;
    bool useMinimumCollisionSpeed = false;
    float minimumCollisionSpeed = 0;  ///< Metres a second.
    bool checkMinimumSpeedOnMainRigidbody = false;
    float minimumSpeedOnMainRigidbody = 0;
    bool killCharacterOnCollision = true;
    bool pushCharacterOnCollision = false;
    float extraForceOnCollision = 0;
    bool applyDamageWhenPushCharacter = false;  ///< Without a kill, damage is dealt only with this.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    float damageMultiplier = 1;  ///< Damage for each metre a second of the contact.
    bool applyFixedDamageValue = false;
    float fixedDamageValue = 0;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    Ref<Rigidbody> mainRigidbody;  ///< Its own object's when empty.

    // State
    ContactPoint currentContact;
    Ref<SceneObject> collisionObject;

    void setDamageEnabledState(bool state) { damageEnabled = state; }
    void enableDamage() { damageEnabled = true; }
    void disableDamage() { damageEnabled = false; }

protected:
    void onCollisionEnter(const Collision& collision) override;
};

}
