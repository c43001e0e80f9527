/*
 * Keeps a character's skills, sells them and their levels, and sends their values to listeners
 * through events. A purchase comes in by index or by name and ends in `buy`, which sets the price,
 * moves the skill on and fires the purchase events. At start-up `initializeSkillsValues` sends the
 * stored values through a separate set of events, after taking flags from a template if so
 * configured. Value reads and writes of a single skill by name share `findSkill`. No points are
 * deducted here: the price goes back to the caller.
 */
#include "save/skills/playerSkillsSystem.h"

namespace Torvane {

namespace {

using Skill = playerSkillsSystem::skillInfo;
using Level = playerSkillsSystem::skillLevelInfo;

// Answers -1 for a skill without levels, an index for which `levelAt` gives an empty result.
int lastLevelIndex(const Skill& skill)
{
    return skill.skillLevelInfoList.size() - 1;
}

// Stores the configured values in the skill before sending them. A level's values are sent as they
// stand, and after the skill's own, so on a level purchase listeners hear the level last. `level`
// is empty on the first purchase.
void handOutPurchase(Skill& skill, const Shared<Level>& level)
{
    if (skill.useFloatValue) {
        skill.currentValue = skill.valueToConfigure;
        skill.eventToIncreaseSkill(skill.currentValue);
    }
    if (skill.useBoolValue) {
        skill.currentBoolState = skill.boolStateToConfigure;
        skill.eventToActivateBoolSkill(skill.currentBoolState);
    }
    if (level && level->useFloatValue) level->eventToIncreaseSkill(level->currentValue);
    if (level && level->useBoolValue) level->eventToActivateBoolSkill(level->currentBoolState);
}

// Sets the state a skill would have after its last purchase, without firing events;
// `handOutStartValues` sends the values afterwards. `skillComplete` is not set here because the
// template load has already done so.
void completeOnTheSpot(Skill& skill)
{
    skill.currentValue = skill.valueToConfigure;
    skill.currentBoolState = skill.boolStateToConfigure;
    skill.skillUnlocked = true;
    skill.skillActive = true;
    skill.currentSkillLevel = lastLevelIndex(skill);
}

// Uses the initialize events, not the purchase ones. With three levels, index 0 means no level is
// owned yet, index 2 on an incomplete skill sends level 1, and index 2 on a complete skill sends
// level 2.
void handOutStartValues(const Skill& skill)
{
    if (skill.useFloatValue) skill.eventToInitializeSkill(skill.currentValue);
    if (skill.useBoolValue && !skill.useTwoEventsForActiveAndNotActive)
        skill.eventToInitializeBoolSkill(skill.currentBoolState);
    else if (skill.useBoolValue)
        (skill.currentBoolState ? skill.eventToInitializeSkillActive : skill.eventToInitializeSkillNotActive)();
    // The skill's own values have gone out by now even if it was never bought, so listeners also
    // learn the inactive state. Levels need a bought skill.
    if (!skill.skillActive) return;

    // The index points at the next level to buy, so the one owned lies before it until the skill is complete.
    const Shared<Level> owned =
        skill.levelAt(skill.skillComplete ? skill.currentSkillLevel : skill.currentSkillLevel - 1);
    if (owned && owned->useFloatValue) owned->eventToInitializeSkill(owned->currentValue);
    if (owned && owned->useBoolValue) owned->eventToInitializeBoolSkill(owned->currentBoolState);
}

}

Shared<Level> playerSkillsSystem::skillInfo::levelAt(int index) const
{
    return useSkillLevel && skillLevelInfoList.hasIndex(index) ? skillLevelInfoList[index] : nullptr;
}

Shared<Skill> playerSkillsSystem::findSkill(std::string_view skillName) const
{
    for (const auto& category : skillCategoryInfoList)
        if (Shared<Skill> skill = category->skillInfoList.findByName(skillName)) return skill;
    return nullptr;
}

// Gate for changes by name: while `playerSkillsActive` is off it answers empty and the callers do
// nothing. Reads use `findSkill` directly and work either way.
Shared<Skill> playerSkillsSystem::findWritable(std::string_view skillName)
{
    if (!playerSkillsActive) return nullptr;
    const Shared<Skill> skill = findSkill(skillName);
    if (skill) currentSkillInfo = skill;
    return skill;
}

float playerSkillsSystem::getSkillValue(std::string_view skillName) const
{
    const Shared<Skill> skill = findSkill(skillName);
    return skill ? skill->currentValue : -1;
}

bool playerSkillsSystem::getBoolSkillValue(std::string_view skillName) const
{
    const Shared<Skill> skill = findSkill(skillName);
    return skill && skill->currentBoolState;
}

// Stores the value silently. Listeners are not told, unlike in `enableOrDisableBoolPlayerSkill`,
// which stores and then fires the event.
void playerSkillsSystem::updateSkillValue(std::string_view skillName, float newValue)
{
    if (const Shared<Skill> skill = findWritable(skillName)) skill->currentValue = newValue;
}

void playerSkillsSystem::updateBoolSkillValue(std::string_view skillName, bool boolSkillValue)
{
    if (const Shared<Skill> skill = findWritable(skillName)) skill->currentBoolState = boolSkillValue;
}

void playerSkillsSystem::enableOrDisableBoolPlayerSkill(std::string_view skillName, bool boolSkillValue)
{
    const Shared<Skill> skill = findWritable(skillName);
    if (!skill) return;

    skill->currentBoolState = boolSkillValue;
    skill->eventToActivateBoolSkill(boolSkillValue);
}

// The event carries the amount added, not the new total: a skill at 10 raised by 5 stores 15 and
// sends 5. A purchase fires the same event with the whole value. `currentSkillInfo` stays as it
// was.
void playerSkillsSystem::increasePlayerSkill(std::string_view skillName, float skillExtraValue)
{
    if (!playerSkillsActive) return;
    for (const auto& category : skillCategoryInfoList) {
        for (const auto& skill : category->skillInfoList) {
            if (skill->Name != skillName) continue;
            skill->currentValue += skillExtraValue;
            skill->eventToIncreaseSkill(skillExtraValue);
        }
    }
}

Shared<Skill> playerSkillsSystem::getSkillInfoByIndex(int categoryIndex, int skillIndex) const
{
    if (!skillCategoryInfoList.hasIndex(categoryIndex)) return nullptr;
    const auto& skills = skillCategoryInfoList[categoryIndex]->skillInfoList;
    return skills.hasIndex(skillIndex) ? skills[skillIndex] : nullptr;
}

// The index counts within the skill's own category, so it identifies a skill only together with
// that category's index.
int playerSkillsSystem::getSkillIndex(std::string_view skillName) const
{
    for (const auto& category : skillCategoryInfoList)
        if (const int index = category->skillInfoList.indexOfName(skillName); index >= 0) return index;
    return -1;
}

int playerSkillsSystem::getSkillIndex(std::string_view skillCategoryName, std::string_view skillName) const
{
    for (const auto& category : skillCategoryInfoList) {
        // A category with another name counts as a miss, so the search goes on until both names
        // match.
        const int index = category->Name == skillCategoryName ? category->skillInfoList.indexOfName(skillName) : -1;
        if (index >= 0) return index;
    }
    return -1;
}

// The first purchase buys the skill itself, and later ones buy its levels in order. With three
// levels that makes four purchases: the first leaves the index at 0, the next two move it to 1 and
// 2, and the fourth sets `skillComplete` with the index still at 2. A skill without levels is
// complete after one.
int playerSkillsSystem::buy(const Shared<skillInfo>& bought, int totalSkillPoints, bool ignoreSkillPoints)
{
    currentSkillInfo = bought;
    Skill& skill = *bought;
    // Read before `skillActive` is set below; otherwise the first purchase would already count as
    // a level.
    const bool buyingLevel = skill.useSkillLevel && skill.skillActive;
    const Shared<Level> level = buyingLevel ? skill.levelAt(skill.currentSkillLevel) : nullptr;
    const int price = !buyingLevel ? skill.neededSkillPoints : level ? level->neededSkillPoints : 0;
    // Nothing in the skill has changed yet, so a refusal leaves its progress as it was. Having
    // exactly the price is enough.
    if (totalSkillPoints < price && !ignoreSkillPoints) return refused;

    if (!skill.useSkillLevel || (level && skill.currentSkillLevel == lastLevelIndex(skill)))
        skill.skillComplete = true;
    else if (level)
        ++skill.currentSkillLevel;

    if (level) currentSkillLevelInfo = level;
    handOutPurchase(skill, level);
    skill.skillActive = true;
    return price;
}

// A return of 0 or more is a purchase, possibly a free one. Indices that match no skill give a
// warning and the same `refused` as too few points, so callers must tell the two apart themselves.
int playerSkillsSystem::useSkillPoints(int categoryIndex, int skillIndex, int totalSkillPoints, bool ignoreSkillPoints)
{
    const Shared<Skill> skill = getSkillInfoByIndex(categoryIndex, skillIndex);
    if (skill) return buy(skill, totalSkillPoints, ignoreSkillPoints);

    Log::warning("WARNING: {} has no skill {} in category {}", name(), skillIndex, categoryIndex);
    return refused;
}

// Passes 0 points and skips the price check, then drops the returned price, so nobody is charged.
// An unknown name is ignored.
void playerSkillsSystem::getSkillByName(std::string_view skillName)
{
    if (const Shared<Skill> skill = findSkill(skillName)) buy(skill, 0, true);
}

void playerSkillsSystem::unlockSkillSlotByName(std::string_view skillName)
{
    if (const Shared<Skill> skill = findSkill(skillName)) skill->skillUnlocked = true;
}

// Set `isLoadingGame` before calling this, since it decides whether the template applies. Without
// the template, `initializeSkillsOnlyWhenLoadingGame` keeps a new game from sending any values.
void playerSkillsSystem::initializeSkillsValues()
{
    if (!playerSkillsActive || !initializeSkillsValuesAtStartActive) return;

    const bool fromTemplate = initializeValuesWhenNotLoadingFromTemplate && !isLoadingGame;
    if (fromTemplate)
        loadSettingsFromTemplate(false);
    else if (initializeSkillsOnlyWhenLoadingGame && !isLoadingGame)
        return;

    for (const auto& category : skillCategoryInfoList) {
        for (const auto& skill : category->skillInfoList) {
            // A disabled skill sends nothing, not even its inactive state.
            if (!skill->skillEnabled) continue;
            // Must come before the values are handed out, or listeners would get those from before
            // completion.
            if (fromTemplate && skill->skillCompleteFromTemplate) completeOnTheSpot(*skill);
            handOutStartValues(*skill);
        }
    }
}

// Copies flags only, matched by category name and then skill name; whatever has no match keeps its
// settings. Values, levels and `skillActive` are left to `completeOnTheSpot`.
void playerSkillsSystem::loadSettingsFromTemplate(bool loadingFromEditor)
{
    if (!mainSkillSettingsTemplate) return;

    for (const auto& category : skillCategoryInfoList) {
        const auto templateCategory =
            mainSkillSettingsTemplate->skillTemplateCategoryInfoList.findByName(category->Name);
        if (!templateCategory) continue;

        for (const auto& skill : category->skillInfoList) {
            const auto entry = templateCategory->skillTemplateInfoList.findByName(skill->Name);
            if (!entry) continue;
            skill->skillEnabled = entry->skillEnabled;
            skill->skillComplete = entry->skillComplete;
            skill->skillCompleteFromTemplate = entry->skillComplete;
        }
    }
    if (loadingFromEditor) Log::info("Skills values loaded from template");
}

void playerSkillsSystem::saveSettingsToTemplate()
{
    if (!mainSkillSettingsTemplate) return;

    auto& templateCategories = mainSkillSettingsTemplate->skillTemplateCategoryInfoList;
    // The template is rebuilt from nothing, so entries for skills that no longer exist disappear
    // from it.
    templateCategories.clear();
    for (const auto& category : skillCategoryInfoList) {
        templateCategories.add(share(skillTemplateCategoryInfo{category->Name}));
        for (const auto& skill : category->skillInfoList)
            templateCategories.last()->skillTemplateInfoList.add(
                share(skillTemplateInfo{skill->Name, skill->skillEnabled, skill->skillComplete}));
    }
    Log::info("Skills values saved to template");
}

// Changes the template alone. The skills themselves follow when `loadSettingsFromTemplate` next
// runs.
void playerSkillsSystem::setAllSkillsCompleteStateOnTemplate(bool state)
{
    if (!mainSkillSettingsTemplate) return;

    for (const auto& category : mainSkillSettingsTemplate->skillTemplateCategoryInfoList)
        for (const auto& entry : category->skillTemplateInfoList) entry->skillComplete = state;
    Log::info("All skills complete state configured as {}", toText(state));
}

bool playerSkillsSystem::hasCategory(int categoryIndex) const
{
    if (skillCategoryInfoList.hasIndex(categoryIndex)) return true;
    Log::warning("WARNING: {} has no skill category {}", name(), categoryIndex);
    return false;
}

void playerSkillsSystem::enableOrDisableAllSkills(bool state)
{
    for (int index = 0; index < skillCategoryInfoList.size(); ++index) enableOrDisableSkillsOnEditor(state, index);
}

void playerSkillsSystem::enableOrDisableSkillsOnEditor(bool state, int categoryIndex)
{
    if (!hasCategory(categoryIndex)) return;
    for (const auto& skill : skillCategoryInfoList[categoryIndex]->skillInfoList) skill->skillEnabled = state;
}

// Sets stored values without firing events or marking the skill active. A skill with
// `useBoolValue` has only its bool changed, even if it also uses a float.
void playerSkillsSystem::activateOrDeactivateSkillsOnEditor(bool state, int categoryIndex)
{
    if (!hasCategory(categoryIndex)) return;
    for (const auto& skill : skillCategoryInfoList[categoryIndex]->skillInfoList) {
        if (!skill->skillEnabled) continue;
        // Deactivating means the opposite of the configured state, which is not always false: a
        // skill configured to false becomes true.
        if (skill->useBoolValue)
            skill->currentBoolState = state ? skill->boolStateToConfigure : !skill->boolStateToConfigure;
        else
            skill->currentValue = state ? skill->valueToConfigure : 0;
    }
}

}
