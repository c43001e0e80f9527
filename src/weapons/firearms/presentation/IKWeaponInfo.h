#pragma once
#include "weapons/firearms/presentation/dualWeaponInfo.h"

namespace Torvane {

/// How a firearm is held in one view.
struct IKWeaponInfo {
    List<Shared<IKWeaponsPosition>> handsInfo;
    bool deactivateIKIfNotAiming = false;
    bool useQuickDrawKeepWeapon = false;
    bool useDrawKeepWeaponAnimation = false;
    Shared<dualWeaponInfo> rightHandDualWeaopnInfo = makeShared<dualWeaponInfo>();
    Shared<dualWeaponInfo> leftHandDualWeaponInfo = makeShared<dualWeaponInfo>();

    // State
    bool handsInPosition = false;
    bool usingWeaponAsOneHandWield = false;
    bool dualWeaponActive = false;
    bool usedOnRightHand = false;

    dualWeaponInfo& dualInfo(bool rightHand) const
    {
        return rightHand ? *rightHandDualWeaopnInfo : *leftHandDualWeaponInfo;
    }
};

}
