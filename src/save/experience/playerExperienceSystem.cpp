/*
 * Keeps the player's experience, level and skill points, and copies them into stats as they
 * change. A gain raises the counters, is mirrored, and then climbs as many levels as it pays for;
 * each climb runs the level's event, gives its points and applies its stat changes. At start,
 * levels already reached may be replayed before the counters are mirrored. Gains made before
 * startInitialized is set count in full but show no panel or text.
 */
#include "save/experience/playerExperienceSystem.h"

#include "save/skills/playerSkillsSystem.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

void playerExperienceSystem::onStart()
{
    levelUpAudioElement.adopt(levelUpAudioClip, levelUpAudioSource);

    if (!experienceSystemEnabled) {
        checkEventOnSystemDisabled();
        showSliderPanel(false);
        // Nothing below runs for a disabled system, so startInitialized is not set here either.
        return;
    }

    // The replays come before the mirroring, so the stats receive the totals with the replayed
    // levels included.
    if (setLevelManually) replayLevelsBelowSetLevel();
    if (callEventOnLevelReachedOnLoadEnabled) replayLevelEventsAfterLoad();

    mirror(totalExperiencePointsName, totalExperiencePoints);
    mirror(currentLevelExperienceToNextLevelName, currentLevelExperienceToNextLevel);
    mirror(currentLevelExperienceAmountName, currentLevelExperienceAmount);
    mirror(totalExperienceAmountName, totalExperienceAmount);
    updateExperienceInfo();
    if (hideExperienceSliderAfterTime) showSliderPanel(false);

    callAfter(0.3f, [this] { startInitialized = true; });
}

void playerExperienceSystem::replayLevelsBelowSetLevel()
{
    // With currentLevel 3 and needs of 100, 200 and 300, the total grows by 100 and 200, levels 2
    // and 3 are marked reached and give their points, and the need becomes 300. Level 1 fires no
    // event, as nobody climbs to it.
    for (int number = 1; number < currentLevel && levelNumbered(number); ++number) {
        totalExperienceAmount += levelNumbered(number)->experienceRequiredToNextLevel;

        const Shared<levelInfo> reached = levelNumbered(number + 1);
        if (!reached) continue;
        reached->eventsOnLevelReached();
        reached->levelUnlocked = true;
        totalExperiencePoints += reached->experiencePointsAmount;
        currentLevelExperienceToNextLevel = reached->experienceRequiredToNextLevel;
    }
}

void playerExperienceSystem::replayLevelEventsAfterLoad()
{
    isLoadingGame = playerSkillManager && playerSkillManager->isLoadingGameActive();
    // Only a loaded game above level 1 has events to repeat. Points are left alone here, so they
    // are not given twice.
    if (!isLoadingGame || currentLevel <= 1) return;

    for (int number = 1; number <= currentLevel && levelNumbered(number); ++number) {
        const Shared<levelInfo> level = levelNumbered(number);
        if (level->levelNumber <= currentLevel && level->callEventOnLevelReachedOnLoad) level->eventsOnLevelReached();
    }
}

void playerExperienceSystem::checkEventOnSystemDisabled()
{
    if (useEventIfSystemDisabled) eventIfSystemDisabled();
}

void playerExperienceSystem::getExperienceAmount(int newExperienceAmount, Ref<Transform> objectTransform,
                                                 bool useTransformAsExpTextPosition,
                                                 std::string_view extraExperienceText)
{
    if (!experienceSystemEnabled) return;

    // The multiplier's fraction is cut off first: at 2.5 a gain of 10 counts as 20, and below 1 it
    // counts as 0.
    const int amount = multiplied(newExperienceAmount);
    totalExperienceAmount += amount;
    currentLevelExperienceAmount += amount;
    if (experienceSlider) experienceSlider->setValue(static_cast<float>(currentLevelExperienceAmount));
    // Mirrored before climbing, because a gain that reaches no new level would otherwise leave the
    // stats behind.
    mirrorExperience();
    climbLevels();
    if (!startInitialized) return;

    if (hideExperienceSliderAfterTime) {
        showSliderPanel(true);
        showExperienceSlider();
    }
    if (useTransformAsExpTextPosition)
        showFloatingText(amount, objectTransform->position());
    else
        eventOnExperienceWithoutTextPosition(fmt::format("{}{}{}", extraExperienceText, amount, XPExtraString));
}

void playerExperienceSystem::climbLevels()
{
    // With needs of 100, 200 and 300, a gain of 350 at level 1 first reaches level 2 with 250
    // left. The loop then lowers rest from 350 to 150 and tries again, reaching level 3 with 50
    // left. This count only tells when to stop trying; checkIncreasePlayerLevel makes the real
    // test.
    int rest = currentLevelExperienceAmount;
    if (!checkIncreasePlayerLevel()) return;

    for (const auto& level : levelInfoList) {
        if (level->levelUnlocked) continue;
        // The record exists, because a climb only goes to a level that has one.
        rest -= levelNumbered(currentLevel)->experienceRequiredToNextLevel;
        if (rest > 0) checkIncreasePlayerLevel();
    }
}

bool playerExperienceSystem::checkIncreasePlayerLevel()
{
    const Shared<levelInfo> level = levelNumbered(currentLevel);
    if ((useMaxLevel && currentLevel >= maxLevel) || !level) return false;
    // Meeting the need exactly is enough: 100 of 100 climbs and leaves 0.
    if (currentLevelExperienceAmount < level->experienceRequiredToNextLevel) return false;

    if (const Shared<levelInfo> next = levelNumbered(currentLevel + 1)) {
        reachNextLevel(*level, *next);
        return true;
    }

    // On the last level the count is held at its need, so 340 of 300 becomes 300 and the surplus
    // is not carried on.
    currentLevelExperienceAmount = level->experienceRequiredToNextLevel;
    totalExperienceAmount = std::min(totalExperienceAmount, totalExperienceAmountLimit);
    mirrorExperience();
    return false;
}

void playerExperienceSystem::reachNextLevel(const levelInfo& left, levelInfo& reached)
{
    // Raised before the event, so listeners already see the new level, though the old level's
    // experience has not been taken off yet.
    ++currentLevel;
    reached.eventsOnLevelReached();
    reached.levelUnlocked = true;
    currentLevelExperienceAmount -= left.experienceRequiredToNextLevel;
    totalExperiencePoints += reached.experiencePointsAmount;

    // Comes after the subtraction, so the bar shows the remainder against the new level's need.
    updateExperienceInfo();
    if (startInitialized) showLevelUpPanel();
    currentLevelExperienceToNextLevel = reached.experienceRequiredToNextLevel;

    for (const auto& change : reached.statInfoList) {
        change->applyTo(*playerStatsManager);
        if (change->unlockSkill) playerSkillManager->unlockSkillSlotByName(change->skillNameToUnlock);
    }

    // The total is not mirrored here, since climbing does not change it.
    mirror(totalExperiencePointsName, totalExperiencePoints);
    mirror(currentLevelExperienceToNextLevelName, currentLevelExperienceToNextLevel);
    mirror(currentLevelExperienceAmountName, currentLevelExperienceAmount);
    mirror(currentLevelName, currentLevel);
}

void playerExperienceSystem::getSkillPoints(int amountToUse)
{
    totalExperiencePoints += amountToUse;
    mirror(totalExperiencePointsName, totalExperiencePoints);
}

void playerExperienceSystem::useSkillPoints(int amountToUse)
{
    // Spending 5 of 3 points leaves 0 and reports nothing, so the caller has to check the price
    // first.
    totalExperiencePoints = std::max(totalExperiencePoints - amountToUse, 0);
    mirror(totalExperiencePointsName, totalExperiencePoints);
    updateStatsInfo();
}

void playerExperienceSystem::setExperienceMultiplier(float experienceMultiplierAmount,
                                                     float experienceMultiplierDuration)
{
    restart(multiplierRoutine, multiplyForAWhile(experienceMultiplierAmount, experienceMultiplierDuration));
}

Routine playerExperienceSystem::multiplyForAWhile(float amount, float duration)
{
    currentExperienceMultiplier = amount;
    experienceMultiplerEnabled = true;
    eventOnExperienceMultiplerEnabled();
    if (experienceMultiplierPanel) experienceMultiplierPanel->setActive(true);
    if (experienceMultiplierText) experienceMultiplierText->setText(toText(amount));

    // Stopping the routine during this wait skips everything below, so the multiplier, its panel
    // and the flag stay on.
    co_await Wait::seconds(duration);

    currentExperienceMultiplier = 1;
    experienceMultiplerEnabled = false;
    eventOnExperienceMultiplerDisabled();
    if (experienceMultiplierPanel) experienceMultiplierPanel->setActive(false);
}

Shared<playerExperienceSystem::levelInfo> playerExperienceSystem::levelNumbered(int number) const
{
    // Level 1 is at index 0. Numbers outside the list give null, which callers use to detect the
    // end.
    return levelInfoList.hasIndex(number - 1) ? levelInfoList[number - 1] : nullptr;
}

void playerExperienceSystem::mirror(std::string_view statName, int value)
{
    // A float holds whole numbers exactly up to 16,777,216, which leaves room for the default
    // experience limit of 9,999,999.
    if (playerStatsManager) playerStatsManager->updateStatValue(statName, static_cast<float>(value));
}

void playerExperienceSystem::mirrorExperience()
{
    mirror(totalExperienceAmountName, totalExperienceAmount);
    mirror(currentLevelExperienceAmountName, currentLevelExperienceAmount);
}

}
