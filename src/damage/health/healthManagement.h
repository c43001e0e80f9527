#pragma once
#include "platform/gameplay.h"

namespace Torvane {

struct damageInfo {
    float damageAmount = 0;
    Vec3 fromDirection;
    Vec3 damagePos;
    Ref<SceneObject> attacker;
    Ref<SceneObject> projectile;
    bool damageConstant = false;
    bool searchClosestWeakSpot = false;
    bool ignoreShield = false;
    bool ignoreDamageInScreen = false;
    bool damageCanBeBlocked = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
};

/// The base through which damage, healing and questions reach the health of a character, vehicle or object.
class healthManagement : public Component {
public:
    virtual void setDamageWithHealthManagement(const damageInfo& damage) {}
    virtual float getCurrentHealthAmount() const { return 0; }
    virtual bool isUseShieldActive() const { return false; }
    virtual float getCurrentShieldAmount() const { return 0; }
    virtual bool isDead() const { return false; }
    virtual void changePlaceToShootPosition(bool lowered) {}
    virtual void setPlaceToShootPositionOffset(float offset) {}
    virtual void setPlaceToShootLocalPosition(Vec3 position) {}
    virtual void setPlayerMenuActiveState(bool state) {}
};

}
