#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

/// The gravity ability: a press down fires its use event, which the designer wires to the character's gravity.
class playerGravitySystem : public abilityInfo {
public:
    void useAbilityPressDown() override { checkUseEventOnUseAbility(); }
};

}
