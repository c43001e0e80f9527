#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class abilityInfo;

/// A character's abilities, with their energy and cool-downs.
class playerAbilitiesSystem : public Component {
public:
    // TODO(abilities): ask that ability
    bool checkIfAbilitiesOnUseOrCooldown(std::string_view abilityName) const { return false; }
    // TODO(abilities): select that ability
    void setCurrentAbilityByName(std::string_view abilityName) {}
    // TODO(abilities): select and press that ability
    void inputSelectAndPressDownNewAbilityTemporally(std::string_view abilityName, bool temporally) {}
    // TODO(abilities): switch each named ability
    void enableOrDisableAbilityGroupByName(const List<std::string>& abilityNames, bool state) {}
    // TODO(abilities): end every active ability
    void deactivateAllAbilites() {}
    // TODO(abilities): find the ability of that name
    Ref<abilityInfo> getAbilityByName(std::string_view abilityName) const { return nullptr; }
    // TODO(abilities): mark the current press as cancelled
    void cancelPressAbility() {}

    // TODO(abilities): enable that ability
    void enableAbilityByName(std::string_view abilityName) {}
    // TODO(abilities): enable each named ability
    void enableAbilityGroupByName(const List<std::string>& abilityNames) {}
};

}
