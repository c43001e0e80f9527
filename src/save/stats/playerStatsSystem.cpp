/*
 * Looks stats up by name or index, writes them under shared limits and tells listeners about
 * changes. A writer typically asks findWritable, which gives nothing while the component is
 * inactive, then passes the amount through store, which caps it, and last fires the stat's event.
 * Writers that take an index go through the stat's name. At start, initializeStatsValues may first
 * copy template values in and then hands each stat to the component that mirrors it, so
 * isLoadingGame has to be set before that call.
 */
#include "save/stats/playerStatsSystem.h"

#include "save/stats/statType.h"

namespace Torvane {

namespace {

using Stat = playerStatsSystem::statInfo;

constexpr float absent = -1;

/// Goes to the stat's event list or to its stat type, never to both.
template <class... Args>
void notify(const Stat& stat, const Event<Args...>& event, void (statType::*operation)(Args...), Args... args)
{
    if (stat.useCustomStatTypeForEvents)
        (*stat.customStatType.*operation)(args...);
    else
        event(args...);
}

void handOutStartValue(const Stat& stat)
{
    if (stat.initializeStatWithThisValue && stat.statIsAmount)
        notify(stat, stat.eventToInitializeStat, &statType::eventToInitializeStat, stat.currentValue);
    else if (stat.initializeStatWithThisValue)
        notify(stat, stat.eventToInitializeBoolStat, &statType::eventToInitializeBoolStat, stat.currentBoolState);
    else if (stat.statIsAmount)
        notify(stat, stat.eventToInitializeStatOnComponent, &statType::eventToInitializeStatOnComponent);
    else
        notify(stat, stat.eventToInitializeBoolStatOnComponent, &statType::eventToInitializeBoolStatOnComponent);
}

}

float playerStatsSystem::getStatValue(std::string_view statName) const
{
    return getStatValueByIndex(getStatValueIndex(statName));
}

float playerStatsSystem::getStatValueByIndex(int statIndex) const
{
    return statInfoList.hasIndex(statIndex) ? statInfoList[statIndex]->currentValue : absent;
}

std::string playerStatsSystem::getStatName(int index) const
{
    return statInfoList.hasIndex(index) ? statInfoList[index]->Name : "";
}

List<std::string> playerStatsSystem::getStatsNames() const
{
    List<std::string> names;
    for (const auto& stat : statInfoList) names.add(stat->Name);
    return names;
}

bool playerStatsSystem::getBoolStatValue(std::string_view statName) const
{
    const Shared<Stat> stat = statInfoList.findByName(statName);
    return stat && stat->currentBoolState;
}

bool playerStatsSystem::checkIfStatValueAvailable(std::string_view statName, int statAmount) const
{
    const Shared<Stat> stat = statInfoList.findByName(statName);
    return stat && stat->currentValue >= static_cast<float>(statAmount);
}

float playerStatsSystem::getStatMaxAmountByName(std::string_view statName) const
{
    const Shared<Stat> stat = statInfoList.findByName(statName);
    return stat && stat->useMaxAmount ? maximumOf(*stat) : absent;
}

float playerStatsSystem::getStatMaxAmountByIndex(int statIndex) const
{
    return statInfoList.hasIndex(statIndex) ? maximumOf(*statInfoList[statIndex]) : absent;
}

bool playerStatsSystem::isStatOnMaxAmount(std::string_view statName) const
{
    const Shared<Stat> stat = statInfoList.findByName(statName);
    // The amount can lie above the maximum, because a maximum borrowed from another stat may drop
    // without this stat being clamped again; hence no test for equality.
    return stat && stat->useMaxAmount && maximumOf(*stat) <= stat->currentValue;
}

float playerStatsSystem::maximumOf(const statInfo& stat) const
{
    currentMaxAmount = stat.maxAmount;
    // The borrowed limit is the other stat's present amount, not its own maximum. A negative one,
    // which includes the -1 of a missing stat, is passed over in favour of this stat's own amount,
    // so the stat then counts as full.
    if (stat.useOtherStatAsMaxAmount) {
        const float other = getStatValue(stat.otherStatAsMaxAmountName);
        currentMaxAmount = other < 0 ? stat.currentValue : other;
    }
    return currentMaxAmount;
}

Shared<Stat> playerStatsSystem::findWritable(std::string_view statName) const
{
    return playerStatsActive ? statInfoList.findByName(statName) : nullptr;
}

void playerStatsSystem::store(statInfo& stat, float value) const
{
    // Written first: a maximum that names no usable stat is the new amount itself.
    stat.currentValue = value;
    // With a maximum of 100, 120 is stored as 100 and -5 as 0; without a maximum both stay as
    // given. If the limit falls back to the stat's own amount, raising 40 to 60 works only because
    // 60 is already stored: the clamp would otherwise hold it at 40.
    if (stat.useMaxAmount) stat.currentValue = Math::clamp(value, 0.0f, maximumOf(stat));
}

void playerStatsSystem::updateStatValue(std::string_view statName, float newValue)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    store(*stat, newValue);
    // Listeners get the amount after clamping, so a request for 120 against a maximum of 100
    // reports 100.
    if (stat->useEventToSendValueOnUpdateStat)
        stat->eventToSendValueOnUpdateStat(statInfoList.indexOf(stat), stat->currentValue);
}

void playerStatsSystem::updateStatValueExternally(std::string_view statName, float newValue)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    store(*stat, newValue);
    if (stat->useEventToSendValueOnUpdateStatExternally)
        stat->eventToSendValueOnUpdateStatExternally(statInfoList.indexOf(stat), stat->currentValue);
}

void playerStatsSystem::updateStatValueExternally(int statIndex, float newValue)
{
    // Since names lead to the first match, an index that points at a later duplicate writes the
    // first stat of that name.
    updateStatValueExternally(getStatName(statIndex), newValue);
}

void playerStatsSystem::increasePlayerStat(std::string_view statName, float statExtraValue)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    store(*stat, stat->currentValue + statExtraValue);
    // The event carries the requested increase, not the part that fitted: 95 plus 10 against a
    // maximum of 100 stores 100 and sends 10.
    notify(*stat, stat->eventToIncreaseStat, &statType::eventToIncreaseStat, statExtraValue);
}

void playerStatsSystem::increaseExtraPlayerStat(std::string_view statName, float statExtraValue)
{
    if (const Shared<Stat> stat = findWritable(statName)) stat->extraCurrentValue += statExtraValue;
    increasePlayerStat(statName, statExtraValue);
}

void playerStatsSystem::usePlayerStat(std::string_view statName, float statValueToUse)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    stat->currentValue = std::max(stat->currentValue - statValueToUse, 0.0f);
    notify(*stat, stat->eventToUseStat, &statType::eventToUseStat, statValueToUse);
}

void playerStatsSystem::usePlayerStatByIndex(int statIndex, float statValueToUse)
{
    if (statInfoList.hasIndex(statIndex)) usePlayerStat(statInfoList[statIndex]->Name, statValueToUse);
}

void playerStatsSystem::addOrRemovePlayerStatAmount(std::string_view statName, float amountToUse)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    // Below 0 it stops at 0, whatever the maximum; only what is left above 0 is capped.
    const float value = stat->currentValue + amountToUse;
    if (value < 0)
        stat->currentValue = 0;
    else
        store(*stat, value);
    // The sign picks the event, and listeners get a positive size: -50 on an amount of 30 stores 0
    // and sends 50 to eventToUseStat. An amount of 0 also takes that branch.
    if (amountToUse > 0)
        notify(*stat, stat->eventToAddAmount, &statType::eventToAddAmount, amountToUse);
    else
        notify(*stat, stat->eventToUseStat, &statType::eventToUseStat, -amountToUse);
}

void playerStatsSystem::enableOrDisableBoolPlayerStat(std::string_view statName, bool boolStateValue)
{
    const Shared<Stat> stat = findWritable(statName);
    if (!stat) return;

    stat->currentBoolState = boolStateValue;
    notify(*stat, stat->eventToActivateBoolStat, &statType::eventToActivateBoolStat, boolStateValue);
}

void playerStatsSystem::updateBoolStatValue(std::string_view statName, bool boolStateValue)
{
    if (!playerStatsActive) return;
    for (const auto& stat : statInfoList)
        if (stat->Name == statName) stat->currentBoolState = boolStateValue;
}

void playerStatsSystem::increasePlayerStateOfTemporalStat(float statExtraValue)
{
    if (temporalStatName.empty()) return;
    increasePlayerStat(temporalStatName, statExtraValue);
    // Cleared last because increasePlayerStat reads the name through a view of this very string;
    // afterwards an amount without a new name does nothing.
    temporalStatName.clear();
}

void playerStatsSystem::initializeStatsValues()
{
    if (!playerStatsActive || !initializeStatsValuesAtStartActive) return;

    // A new game with the template option loads and hands out template values even if
    // initializeStatsOnlyWhenLoadingGame is set. Without that option, the latter setting stops a
    // new game here. While loading, the template is left alone and the present values go out.
    if (initializeValuesWhenNotLoadingFromTemplate && !isLoadingGame)
        loadSettingsFromTemplate(false);
    else if (initializeStatsOnlyWhenLoadingGame && !isLoadingGame)
        return;

    for (const auto& stat : statInfoList) handOutStartValue(*stat);
}

void playerStatsSystem::loadSettingsFromTemplate(bool loadingFromEditor)
{
    if (!mainStatsSettingsTemplate) return;

    // Stats without an entry of their name keep their values, and amounts are copied without
    // applying a maximum.
    for (const auto& stat : statInfoList) {
        const auto entry = mainStatsSettingsTemplate->statTemplateInfoList.findByName(stat->Name);
        if (!entry) continue;
        stat->currentValue = entry->currentValue;
        stat->currentBoolState = entry->currentBoolState;
    }
    if (loadingFromEditor) Log::info("Stats values loaded from template");
}

void playerStatsSystem::saveSettingsToTemplate()
{
    if (!mainStatsSettingsTemplate) return;

    auto& entries = mainStatsSettingsTemplate->statTemplateInfoList;
    entries.clear();
    for (const auto& stat : statInfoList)
        entries.add(share(statTemplateInfo{stat->Name, stat->currentValue, stat->currentBoolState}));
    Log::info("States values saved to template");
}

}
