#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class statsSettingsTemplate;
class statType;

/// A character's named numbers and switches. Components that own a value mirror it here and get it back at start, so
/// the stats are what a save file carries. Names compare exactly, and the first stat of a name is the one meant.
class playerStatsSystem : public Component {
public:
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;  ///< Otherwise a switch.

        // An amount
        float currentValue = 0;  ///< The amount now, extra included; a save keeps it without the extra.
        float extraCurrentValue = 0;  ///< The part of the amount that is a temporary extra.
        eventParameters::eventToCallWithAmount eventToInitializeStat;
        eventParameters::eventToCallWithAmount eventToIncreaseStat;
        eventParameters::eventToCallWithAmount eventToUseStat;
        eventParameters::eventToCallWithAmount eventToAddAmount;
        bool useEventToSendValueOnUpdateStat = false;
        eventParameters::eventToCallWithIntAndFloat eventToSendValueOnUpdateStat;  ///< The stat's index and value.

        // A switch
        bool currentBoolState = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolStat;
        eventParameters::eventToCallWithBool eventToActivateBoolStat;

        bool initializeStatWithThisValue = true;  ///< Otherwise the start only fires one of the next two.
        Event<> eventToInitializeStatOnComponent;
        Event<> eventToInitializeBoolStatOnComponent;

        bool useCustomStatTypeForEvents = false;  ///< Notify `customStatType` in place of the event lists.
        Ref<statType> customStatType;

        bool useMaxAmount = false;
        float maxAmount = 0;
        bool useOtherStatAsMaxAmount = false;
        std::string otherStatAsMaxAmountName;

        bool useEventToSendValueOnUpdateStatExternally = false;
        eventParameters::eventToCallWithIntAndFloat eventToSendValueOnUpdateStatExternally;
    };

    struct statTemplateInfo {
        std::string Name;
        float currentValue = 0;
        bool currentBoolState = false;
    };

    // Settings
    bool playerStatsActive = true;  ///< While off, reads still answer but nothing is written.
    bool initializeStatsValuesAtStartActive = true;
    bool initializeStatsOnlyWhenLoadingGame = false;
    bool saveCurrentPlayerStatsToSaveFile = false;
    List<Shared<statInfo>> statInfoList;
    bool initializeValuesWhenNotLoadingFromTemplate = false;
    Ref<statsSettingsTemplate> mainStatsSettingsTemplate;

    // State
    mutable float currentMaxAmount = 0;  ///< The maximum that the last query or clamp worked out.
    bool isLoadingGame = false;
    std::string temporalStatName;

    // Reading. An absent stat answers -1, false or an empty text.
    float getStatValue(std::string_view statName) const;
    float getStatValueByIndex(int statIndex) const;
    int getStatValueIndex(std::string_view statName) const { return statInfoList.indexOfName(statName); }
    std::string getStatName(int index) const;
    List<std::string> getStatsNames() const;
    bool getBoolStatValue(std::string_view statName) const;
    bool checkIfStatValueAvailable(std::string_view statName, int statAmount) const;
    float getStatMaxAmountByName(std::string_view statName) const;

    /// Whether or not the stat uses its maximum.
    float getStatMaxAmountByIndex(int statIndex) const;
    bool isStatOnMaxAmount(std::string_view statName) const;

    // Writing. These four keep an amount between 0 and its maximum only if it has a maximum.
    void updateStatValue(std::string_view statName, float newValue);
    void updateStatValueExternally(std::string_view statName, float newValue);
    void increasePlayerStat(std::string_view statName, float statExtraValue);
    void increaseExtraPlayerStat(std::string_view statName, float statExtraValue);

    // These two never go below 0.
    void usePlayerStat(std::string_view statName, float statValueToUse);
    void addOrRemovePlayerStatAmount(std::string_view statName, float amountToUse);

    void updateStatValue(int statIndex, float newValue) { updateStatValue(getStatName(statIndex), newValue); }
    void updateStatValueExternally(int statIndex, float newValue);
    void usePlayerStatByIndex(int statIndex, float statValueToUse);

    void enableOrDisableBoolPlayerStat(std::string_view statName, bool boolStateValue);

    /// Sets every stat of that name, and tells nobody.
    void updateBoolStatValue(std::string_view statName, bool boolStateValue);

    // For events with one argument: name the stat with one listener, and give the amount with the next.
    void setTemporalStatName(std::string statName) { temporalStatName = std::move(statName); }
    void increasePlayerStateOfTemporalStat(float statExtraValue);

    // Start-up, driven by the stats' save component
    void initializeStatsValues();
    void loadSettingsFromTemplate(bool loadingFromEditor);
    void saveSettingsToTemplate();
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
    void setPlayerStatsActiveState(bool state) { playerStatsActive = state; }

private:
    Shared<statInfo> findWritable(std::string_view statName) const;
    float maximumOf(const statInfo& stat) const;
    void store(statInfo& stat, float value) const;
};

/// Start values for a character's stats, matched by name.
class statsSettingsTemplate : public Asset {
public:
    int characterTemplateID = 0;
    List<Shared<playerStatsSystem::statTemplateInfo>> statTemplateInfoList;
};

}
