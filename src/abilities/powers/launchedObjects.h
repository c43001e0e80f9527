#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Put on a thrown object: it hurts what it hits, on behalf of whoever threw it, by the speed it hits at. The thrower
/// lets the object pass through its own collider; the first contact gives those contacts back.
class launchedObjects : public Component {
public:
    bool checkCollisionsEnabled = true;  ///< Contacts are handled.
    bool removeComponentOnCollisionEnabled = true;  ///< Gone after its first handled contact.
    bool useCustomDamageAmount = false;
    float customDamageAmount = 0;  ///< Otherwise the damage is the speed in metres a second.
    bool searchPlayerAsDamageAttacker = false;  ///< Without a thrower, the main player counts as the attacker.
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;  ///< Sent to what it hits.
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;

    // State
    float timer = 0;  ///< Seconds left before the thrower's contacts come back, after hitting what cannot be hurt.
    Ref<SceneObject> currentPlayer;
    Ref<Collider> currentPlayerCollider;

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void setCurrentPlayerAndCollider(Ref<SceneObject> player, Ref<Collider> playerCollider)
    {
        currentPlayer = player;
        currentPlayerCollider = playerCollider;
    }
    void setIgnoreShieldState(bool state) { ignoreShield = state; }
    void setCanActivateReactionSystemTemporally(bool state) { canActivateReactionSystemTemporally = state; }
    void setCamageReactionID(int value) { damageReactionID = value; }
    void setCheckCollisionsEnabledState(bool state) { checkCollisionsEnabled = state; }

    /// Contacts with the thrower come back, and the component leaves when it removes itself.
    void activateCollision();

protected:
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
};

}
