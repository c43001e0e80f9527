#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The character's wheel and bar of abilities.
class playerAbilitiesUISystem : public Component {
public:
    // TODO(abilities): select the ability slot of that name
    void selectAbilityByName(std::string abilityName) {}
};

}
