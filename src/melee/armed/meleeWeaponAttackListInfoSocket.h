#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabPhysicalObjectMeleeAttackSystem;
class meleeWeaponAttackInfo;

/// Exchanges a weapon's attacks with an attack template, as a bake call.
class meleeWeaponAttackListInfoSocket : public Component {
public:
    Ref<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfo;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;

    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
};

}
