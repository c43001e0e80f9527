#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class damageOnScreenInfoSystem;

/// Has the damage and healing of this object shown as floating numbers.
class damageInScreen : public Component {
public:
    // Settings
    bool showScreenInfoEnabled = false;
    bool removeDamageInScreenOnDeath = true;  ///< Turn off for whatever can come back to life.
    Vec3 iconOffset;  ///< Metres from the target, in world axes, at which its numbers appear.
    std::string mainManagerName = "Damage On Screen Info Manager";
    Ref<Transform> targetTransform;

    // State
    bool pauseDamageInScreen = false;
    int damageOnScreenId = 0;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;
    bool damageOnScreenInfoManagerLocated = false;

    /// `healthAmount` is what is left; a `criticalDamageProbability` of exactly 1 marks a critical hit.
    void showScreenInfo(float amount, bool damage, Vec3 direction, float healthAmount, float criticalDamageProbability);
    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }
    void setShowScreenInfoEnabledState(bool state) { showScreenInfoEnabled = state; }
    void setShowScreenInfoEnabledStateFromEditor(bool state) { setShowScreenInfoEnabledState(state); }

protected:
    void onStart() override;
};

}
