#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The shots that a melee weapon also fires, each from its own muzzle points: a staff's bolt, a sword's wave. The
/// character's `meleeWeaponRangeAttacksManager` binds each to its firearm component of the same id.
class meleeWeaponRangeAttacksSystem : public Component {
public:
    struct rangeWeaponInfo {
        std::string Name;
        int rangeWeaponID = 0;  ///< The kind of shot: the id of the character's firearm component that fires it.
        List<Ref<Transform>> projectilePosition;  ///< Muzzle points on the weapon.
        bool useEventOnRangeWeapon = false;
        Event<> eventOnRangeWeapon;  ///< Fired on each shot and at each start of continuous fire.
    };

    List<Shared<rangeWeaponInfo>> rangeWeaponInfoList;
};

}
