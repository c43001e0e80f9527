#pragma once
#include "abilities/abilityInfo.h"

namespace Torvane {

/// The starting point of a new ability: a press down fires its use event, and nothing else happens.
class templateAbilitySystem : public abilityInfo {
public:
    void useAbilityPressDown() override { checkUseEventOnUseAbility(); }
};

}
