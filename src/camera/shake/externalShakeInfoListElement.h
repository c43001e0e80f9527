#pragma once
#include "camera/shake/externalShakeInfo.h"

namespace Torvane {

/// A named shake, with a variant for each view. Copies share the variants.
struct externalShakeInfoListElement {
    std::string name;
    bool sameValueBothViews = false;  ///< Both use the third-person variant and its switch.
    bool useDamageShakeInThirdPerson = false;
    Shared<externalShakeInfo> thirdPersonDamageShake = makeShared<externalShakeInfo>();
    bool useDamageShakeInFirstPerson = false;
    Shared<externalShakeInfo> firstPersonDamageShake = makeShared<externalShakeInfo>();

    Shared<externalShakeInfo> variant(bool firstPerson) const
    {
        return firstPerson ? firstPersonDamageShake : thirdPersonDamageShake;
    }
};

}
