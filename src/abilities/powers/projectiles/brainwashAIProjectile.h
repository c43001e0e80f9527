#pragma once
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

/// A shot that turns the AI character it hits to another faction.
class brainwashAIProjectile : public projectileSystem {
public:
    std::string factionToConfigure = "Friend Soldiers";
    bool setNewName = false;
    std::string newName;
    bool AIIsFriend = false;
    std::string newTag = "friend";
    bool followPartnerOnTriggerEnabled = true;
    bool setPlayerAsPartner = true;
    bool useRemoteEvents = false;

    void checkObjectDetected(Ref<Collider> col);
    void resetProjectile() override;
};

}
