#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class skillSettingsTemplate;

/// A character's skill tree. A skill is locked, then unlocked, then active from its first purchase, then goes through
/// its levels if it has any, and is complete. Events hand its values to the components that use them.
class playerSkillsSystem : public Component {
public:
    /// Bought one by one after the skill itself; its values never change.
    struct skillLevelInfo {
        std::string skillLevelDescription;
        int neededSkillPoints = 1;

        bool useFloatValue = false;
        float currentValue = 0;
        eventParameters::eventToCallWithAmount eventToInitializeSkill;
        eventParameters::eventToCallWithAmount eventToIncreaseSkill;

        bool useBoolValue = false;
        bool currentBoolState = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolSkill;
        eventParameters::eventToCallWithBool eventToActivateBoolSkill;
    };

    struct skillInfo {
        std::string Name;
        bool skillEnabled = true;
        std::string skillDescription;
        int neededSkillPoints = 1;  ///< For the first purchase.
        bool skillUnlocked = false;
        bool skillActive = false;
        bool skillComplete = false;

        bool useFloatValue = false;
        /// The value the skill sends now, with `useFloatValue`; a purchase sets it to `valueToConfigure`.
        float currentValue = 0;
        float valueToConfigure = 0;  ///< What a purchase sets.
        eventParameters::eventToCallWithAmount eventToInitializeSkill;
        eventParameters::eventToCallWithAmount eventToIncreaseSkill;

        bool useBoolValue = false;
        bool currentBoolState = false;
        bool boolStateToConfigure = false;  ///< What a purchase sets.
        eventParameters::eventToCallWithBool eventToInitializeBoolSkill;
        eventParameters::eventToCallWithBool eventToActivateBoolSkill;
        bool useTwoEventsForActiveAndNotActive = false;  ///< The next two, in place of `eventToInitializeBoolSkill`.
        Event<> eventToInitializeSkillActive;
        Event<> eventToInitializeSkillNotActive;

        bool useSkillLevel = false;
        int currentSkillLevel = 0;  ///< The index of the next level to buy; it stops at the last.
        List<Shared<skillLevelInfo>> skillLevelInfoList;

        bool skillCompleteFromTemplate = false;

        /// Empty when the skill has no such level.
        Shared<skillLevelInfo> levelAt(int index) const;
    };

    struct skillCategoryInfo {
        std::string Name;
        List<Shared<skillInfo>> skillInfoList;
    };

    struct skillTemplateInfo {
        std::string Name;
        bool skillEnabled = true;
        bool skillComplete = false;
    };

    struct skillTemplateCategoryInfo {
        std::string Name;
        List<Shared<skillTemplateInfo>> skillTemplateInfoList;
    };

    /// What `useSkillPoints` answers when nothing was bought.
    static constexpr int refused = -1;

    // Settings
    bool playerSkillsActive = true;
    bool initializeSkillsValuesAtStartActive = true;
    bool initializeSkillsOnlyWhenLoadingGame = false;
    bool saveCurrentPlayerSkillsToSaveFile = false;
    List<Shared<skillCategoryInfo>> skillCategoryInfoList;
    bool initializeValuesWhenNotLoadingFromTemplate = false;
    Ref<skillSettingsTemplate> mainSkillSettingsTemplate;

    // State
    Shared<skillInfo> currentSkillInfo;  ///< The skill that a purchase or a change by name last reached.
    Shared<skillLevelInfo> currentSkillLevelInfo;  ///< The level that a purchase last handed out.
    bool isLoadingGame = false;

    // Values. A name means the first skill that has it; an absent skill answers -1 or false.
    float getSkillValue(std::string_view skillName) const;
    bool getBoolSkillValue(std::string_view skillName) const;
    void updateSkillValue(std::string_view skillName, float newValue);
    void updateBoolSkillValue(std::string_view skillName, bool boolSkillValue);
    void enableOrDisableBoolPlayerSkill(std::string_view skillName, bool boolSkillValue);

    /// Raises every skill of that name.
    void increasePlayerSkill(std::string_view skillName, float skillExtraValue);

    // Finding
    Shared<skillInfo> getSkillInfoByIndex(int categoryIndex, int skillIndex) const;
    int getCategoryIndex(std::string_view categoryName) const
    {
        return skillCategoryInfoList.indexOfName(categoryName);
    }
    int getSkillIndex(std::string_view skillName) const;
    int getSkillIndex(std::string_view skillCategoryName, std::string_view skillName) const;

    // Obtaining

    /// Buys the skill or its next level, locked or not, and answers the price for the caller to deduct.
    int useSkillPoints(int categoryIndex, int skillIndex, int totalSkillPoints, bool ignoreSkillPoints);

    /// The same for free.
    void getSkillByName(std::string_view skillName);
    void unlockSkillSlotByName(std::string_view skillName);

    // Start-up, driven by the skills' save component
    void initializeSkillsValues();
    void loadSettingsFromTemplate(bool loadingFromEditor);
    void setPlayerSkillsActiveState(bool state) { playerSkillsActive = state; }
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
    bool isLoadingGameActive() const { return isLoadingGame; }

    // Design time
    void saveSettingsToTemplate();
    void setAllSkillsCompleteStateOnTemplate(bool state);
    void enableAllSkillsOnEditor() { enableOrDisableAllSkills(true); }
    void disableAllSkillsOnEditor() { enableOrDisableAllSkills(false); }
    void enableSkillsOnEditor(int categoryIndex) { enableOrDisableSkillsOnEditor(true, categoryIndex); }
    void disableSkillsOnEditor(int categoryIndex) { enableOrDisableSkillsOnEditor(false, categoryIndex); }
    void enableOrDisableSkillsOnEditor(bool state, int categoryIndex);
    void activateSkillsOnEditor(int categoryIndex) { activateOrDeactivateSkillsOnEditor(true, categoryIndex); }
    void deactivateSkillsOnEditor(int categoryIndex) { activateOrDeactivateSkillsOnEditor(false, categoryIndex); }
    void activateOrDeactivateSkillsOnEditor(bool state, int categoryIndex);

private:
    Shared<skillInfo> findSkill(std::string_view skillName) const;
    Shared<skillInfo> findWritable(std::string_view skillName);
    int buy(const Shared<skillInfo>& skill, int totalSkillPoints, bool ignoreSkillPoints);
    bool hasCategory(int categoryIndex) const;
    void enableOrDisableAllSkills(bool state);
};

/// Which skills a character starts with, matched by category and name.
class skillSettingsTemplate : public Asset {
public:
    int characterTemplateID = 0;
    List<Shared<playerSkillsSystem::skillTemplateCategoryInfo>> skillTemplateCategoryInfoList;
};

}
