#pragma once
#include "damage/sources/applyEffectOnArea.h"

namespace Torvane {

/// An area that hurts, and may leave those who escape it burning.
class applyDamageOnArea : public applyEffectOnArea {
public:
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    Ref<SceneObject> attackerObject;  ///< By default the area itself.
    bool attackerAssigned = false;

    bool damageObjectOverTimeOnExit = false;
    float damageOverTimeOnExitAmount = 0;  ///< Health points of each dose after leaving the area.
    float damageOverTimeOnExitDuration = 0;  ///< Seconds that the doses go on.
    float damageOverTimeOnExitRate = 0;  ///< Seconds between two doses.
    bool damageOverTimeOnExitUntilDeath = false;

    void applyEffect(Ref<SceneObject> objectToAffect) override;
    void checkApplyEffectOnExit(Ref<SceneObject> objectToAffect) override;
};

/// An area that heals. It lets go of whoever is whole again, until they next enter.
class applyHealOnArea : public applyEffectOnArea {
public:
    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

/// An area that makes things dissolve and vanish.
class applyDissolveOnArea : public applyEffectOnArea {
public:
    Ref<Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;  ///< Strength of the glowing edge, 0 to 1: the shader's `_DissolveColorAlpha`.
    float timeToDestroyObject = 0;  ///< Seconds from entering the area until the object is removed.
    float dissolveSpeed = 0.2f;  ///< Amount a second; at 1 nothing is left.

    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

/// An area that makes characters play an action or react as if hit.
class activateReactionSystem : public applyEffectOnArea {
public:
    bool activateCustomAction = false;
    std::string customActionName;
    bool activateReaction = false;
    float damageToSendOnReaction = 0;  ///< Health points of the hit that picks the reaction; no health is taken.
    bool checkToActivateReactionSystemTemporally = false;  ///< Also characters whose reactions are off.
    bool useCustomDamageReactionID = false;
    int damageReactionID = 0;
    Ref<Transform> mainReactionTransform;  ///< Where the hit comes from; by default here.
    Ref<SceneObject> objectBlocked;  ///< The attacker; by default the area itself.

    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

}
