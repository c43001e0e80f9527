#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

/// The health of a character or object: damage, healing, weak spots and death.
class health : public healthManagement {
public:
    struct weakSpot {
        std::string name;
        Ref<Transform> spotTransform;
        float damageMultiplier = 0;
        bool killedWithOneShoot = false;
    };

    int impactDecalIndex = 0;
    bool dead = false;

    bool isDead() const override { return dead; }

    // TODO(damage): restore health and shield, and fire the resurrection events
    void resurrect() {}
    // TODO(damage): damage the character from its own front
    void takeConstantDamage(float amount) {}
    // TODO(damage): store the flag and fire the sedation events
    void setSedateState(bool state) {}
    // TODO(damage): show or hide the health bar
    void setSliderVisibleState(bool state) {}
    // TODO(damage): switch the component unless it takes damage when dead
    void checkIfEnabledStateCanChange(bool state) {}
    // TODO(damage): pause the hit reactions
    void setDamageReactionPausedState(bool state) {}
    // TODO(damage): arm the invincibility events
    void setCheckEventsOnTemporalInvincibilityActiveState(bool state) {}
    // TODO(damage): be invincible for that long
    void setInvincibleStateDurationWithoutDisableDamageOverTime(float duration) {}
    // TODO(damage): set the name shown for an ally
    void setAllyNewNameIngame(std::string_view newName) {}
    // TODO(damage): set the name shown for an enemy
    void setEnemyNewNameIngame(std::string_view newName) {}
    // TODO(damage): show the ally's name and colour on the bar
    void updateNameWithAlly() {}
    // TODO(damage): show the enemy's name and colour on the bar
    void updateNameWithEnemy() {}
    // TODO(damage): make one weak spot for each main bone
    void setHumanoidWeaKSpots() {}
};

}
