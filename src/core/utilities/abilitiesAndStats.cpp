/*
 * Forwards requests about slow motion, abilities, skills and stats to the components that carry
 * them out, so callers need no more than a character. The slow motion component is searched for in
 * the scene, while the others come from the character's registry through characterPart. Where the
 * lookup finds nothing, commands do nothing and queries return a fallback value.
 */
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/time/timeBullet.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "save/skills/playerSkillsSystem.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

namespace {

Ref<playerAbilitiesSystem> abilitiesOf(Ref<Transform> character)
{
    return characterPart(character, &playerComponentsManager::mainPlayerAbilitiesSystem);
}

}

void TVN_Utils::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale)
{
    const auto slowMotion = findInScene<timeBullet>();
    if (!slowMotion) return;

    // A positive duration starts a timed effect. Zero or less sets the state with no time limit
    // passed on, and a scale of 1 means off: 0 seconds at scale 0.3 passes true and 0.3, while 0
    // seconds at scale 1 passes false and 1.
    if (timeBulletDuration > 0)
        slowMotion->activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    else
        slowMotion->setBulletTimeState(timeScale != 1, timeScale);
}

// Abilities

void TVN_Utils::enableOrDisableAbilityGroupByName(Ref<Transform> characterTransform, bool state,
                                                  const List<std::string>& abilityNameList)
{
    const auto abilities = abilitiesOf(characterTransform);
    if (!abilities) return;

    abilities->enableOrDisableAbilityGroupByName(abilityNameList, state);
    // Reached only when the character has an abilities system, because the guard above returns
    // before the skills are touched.
    setUnlockStateOnSkillList(characterTransform, abilityNameList, state);
}

void TVN_Utils::activateAbilityByName(Ref<Transform> characterTransform, std::string abilityName,
                                      bool abilityIsTemporallyActivated)
{
    if (const auto abilities = abilitiesOf(characterTransform))
        abilities->inputSelectAndPressDownNewAbilityTemporally(abilityName, abilityIsTemporallyActivated);
}

bool TVN_Utils::checkIfAbilitiesOnUseOrCooldown(Ref<Transform> characterTransform, std::string_view abilityName)
{
    const auto abilities = abilitiesOf(characterTransform);
    // False also stands for a character without an abilities system, so it doesn't prove that the
    // ability is ready.
    return abilities && abilities->checkIfAbilitiesOnUseOrCooldown(abilityName);
}

// Skills

void TVN_Utils::setUnlockStateOnSkillList(Ref<Transform> characterTransform, const List<std::string>& skillNameList,
                                          bool state)
{
    for (const std::string& skillName : skillNameList) setUnlockStateOnSkill(characterTransform, skillName, state);
}

void TVN_Utils::setUnlockStateOnSkill(Ref<Transform> characterTransform, std::string skillName, bool state)
{
    const auto skills = characterPart(characterTransform, &playerComponentsManager::mainPlayerSkillsSystem);
    if (skills && state) skills->getSkillByName(skillName);
}

// Stats

void TVN_Utils::increaseStat(Ref<Transform> character, std::string statName, float amount)
{
    if (const auto stats = characterPart(character, &playerComponentsManager::mainPlayerStatsSystem))
        stats->increasePlayerStat(statName, amount);
}

void TVN_Utils::setBoolStat(Ref<Transform> character, std::string statName, bool state)
{
    if (const auto stats = characterPart(character, &playerComponentsManager::mainPlayerStatsSystem))
        stats->enableOrDisableBoolPlayerStat(statName, state);
}

float TVN_Utils::getStateValueByName(std::string_view statNameToShow, Ref<SceneObject> playerGameobject)
{
    const auto playerStats = characterPart(playerGameobject, &playerComponentsManager::mainPlayerStatsSystem);
    // Here -1 means that no stats system was found; a caller can't tell it from a stat whose value
    // is -1.
    return playerStats ? playerStats->getStatValue(statNameToShow) : -1;
}

}
