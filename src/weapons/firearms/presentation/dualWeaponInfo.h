#pragma once
#include "weapons/firearms/presentation/IKWeaponsPosition.h"

namespace Torvane {

/// How one hand holds a weapon that is one of a pair.
struct dualWeaponInfo {
    List<Shared<IKWeaponsPosition>> handsInfo;  ///< The first is that hand.
    bool deactivateIKIfNotAiming = false;
    bool handsInPosition = false;

    /// Empty when there is none.
    Shared<IKWeaponsPosition> holdingHand() const { return handsInfo.empty() ? nullptr : handsInfo.first(); }
};

}
