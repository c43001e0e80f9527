#pragma once
#include "damage/applying/applyDamage.h"

namespace Torvane::contactDamage {

/// How a contact's damage is dealt, apart from its amount.
struct flags {
    bool ignoreShield = false;
    bool damageCanBeBlocked = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
};

/// A hit by `source` on `target` at the contact point, travelling along the source's forward axis.
inline damageRequest request(Ref<SceneObject> source, Ref<SceneObject> target, float amount, Vec3 point,
                             const flags& how)
{
    return {.projectile = source,
            .objectToDamage = target,
            .damageAmount = amount,
            .direction = source->transform()->forward(),
            .position = point,
            .projectileOwner = source,
            .damageConstant = false,
            .searchClosestWeakSpot = true,
            .ignoreShield = how.ignoreShield,
            .ignoreDamageInScreen = false,
            .damageCanBeBlocked = how.damageCanBeBlocked,
            .canActivateReactionSystemTemporally = how.canActivateReactionSystemTemporally,
            .damageReactionID = how.damageReactionID,
            .damageTypeID = how.damageTypeID};
}

/// Pushes the character away from the source, through the contact point; harder by `extraForce` when it is positive.
inline void push(Ref<SceneObject> source, Ref<SceneObject> character, Vec3 point, float extraForce)
{
    Vec3 direction = (point - source->transform()->position()).normalized();
    if (extraForce > 0) direction *= extraForce;
    applyDamage::pushCharacter(character, direction);
}

}
