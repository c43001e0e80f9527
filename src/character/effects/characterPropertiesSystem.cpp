/*
 * Switches a character's status effects on and off by name. A request goes through the whole list,
 * so several enabled effects sharing a name all respond, and an unknown name does nothing. Lookups
 * differ: they stop at the first match and ignore whether it is enabled.
 */
#include "character/effects/characterPropertiesSystem.h"

#include "character/effects/characterStateAffectedInfo.h"

namespace Torvane {

namespace {

// Empty entries are passed over, and the name has to match exactly, including case.
bool answersTo(Ref<characterStateAffectedInfo> effect, const std::string& stateName)
{
    return effect && effect->stateEnabled && effect->stateAffectedName == stateName;
}

}

void characterPropertiesSystem::activateStateAffected(const std::string& stateName, float stateDuration,
                                                      float stateAmount)
{
    if (!characeterStatesAffectedEnabled) return;

    for (const Ref<characterStateAffectedInfo>& effect : characterStateAffectedInfoList)
        if (answersTo(effect, stateName)) effect->activateStateAffected(stateDuration, stateAmount);
}

void characterPropertiesSystem::activateOrDeactivateStateAffected(const std::string& stateName, bool state)
{
    // Holds for switching off too, so while the system is disabled a running effect is not told to
    // stop.
    if (!characeterStatesAffectedEnabled) return;

    for (const Ref<characterStateAffectedInfo>& effect : characterStateAffectedInfoList)
        if (answersTo(effect, stateName)) effect->activateStateAffected(state);
}

Ref<characterStateAffectedInfo>
characterPropertiesSystem::getCharacterStateAffectedInfoByName(const std::string& stateName) const
{
    return characterStateAffectedInfoList.find(
        [&](const auto& effect) { return effect && effect->stateAffectedName == stateName; });
}

Ref<SceneObject>
characterPropertiesSystem::getCharacterStateAffectedInfoGameObjectByName(const std::string& stateName) const
{
    const Ref<characterStateAffectedInfo> effect = getCharacterStateAffectedInfoByName(stateName);
    return effect ? effect->object() : nullptr;
}

}
