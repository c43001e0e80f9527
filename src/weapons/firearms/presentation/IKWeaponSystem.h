#pragma once
#include "platform/gameplay.h"

namespace Torvane {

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
};

}
