#pragma once
#include "weapons/firearms/presentation/weaponTransformData.h"

namespace Torvane {

/// One stored pose of a melee weapon type, in the hand or on the body.
class meleeWeaponTransformData : public Asset {
public:
    std::string meleeWeaponName;  ///< A weapon type's name.
    Shared<objectTransformInfo> mainObjectTransformInfo = makeShared<objectTransformInfo>();
};

}
