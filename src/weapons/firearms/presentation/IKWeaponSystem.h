#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponSystem;

/// How one firearm is held, moved and shown.
class IKWeaponSystem : public Component {
public:
    /// The camera's kick on a shot or a blow.
    struct weaponShotShakeInfo {
        float shotForce = 0;  ///< Radians a second of the shake's wave.
        float shakeSmooth = 0;
        float shakeDuration = 0;
        Vec3 shakePosition;
        Vec3 shakeRotation;
    };

    bool weaponEnabled = false;

    // TODO(weapons): give the weapon's name
    std::string getWeaponSystemName() const { return {}; }
    // TODO(weapons): give the firing component
    Ref<playerWeaponSystem> getWeaponSystemManager() const { return {}; }
};

}
