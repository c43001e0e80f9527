#pragma once
#include "save/skills/playerSkillsSystem.h"

namespace Torvane {

class playerExperienceSystem;

/// The widgets of one skill's slot.
struct skillSlotPanelInfo {
    Ref<SceneObject> skillSlot;  ///< The button.
    Ref<SceneObject> slotActive;
    Ref<SceneObject> slotLocked;
    Ref<SceneObject> slotUnlocked;
    Ref<Text> slotSkillAmountText;
    Ref<SceneObject> slotPressedIcon;
    Ref<Transform> confirmUseSkillPointsPanelPosition;
};

class skillSlotPanel : public Component {
public:
    skillSlotPanelInfo mainSkillSlotPanelInfo;
};

/// The skills menu: categories, a slot for each skill, what the selected one does and costs, and buying it.
class playerSkillsUISystem : public Component {
public:
    struct skillUIInfo {
        std::string Name;
        Ref<skillSlotPanel> mainSkillSlotPanel;
        int categorySkillIndex = 0;  ///< Baked by `assignSkillsToSlots`, like the next.
        int skillIndex = 0;

        // Slots of the same category that buying this one unlocks
        bool unlockOtherSkillSlots = false;
        bool unlockWhenCurrentSlotIsComplete = false;
        bool useMinSkillLevelToUnlock = false;
        int minSkillLevelToUnlock = 0;
        List<std::string> skillNameListToUnlock;

        const skillSlotPanelInfo& widgets() const { return mainSkillSlotPanel->mainSkillSlotPanelInfo; }
    };

    struct skillUICategoryInfo {
        std::string Name;
        Ref<SceneObject> categorySlot;  ///< The category's button.
        Ref<SceneObject> categorySkillPanel;
        List<Shared<skillUIInfo>> skillUIInfoList;
    };

    // Settings
    List<Shared<skillUICategoryInfo>> skillUICategoryInfoList;
    bool showLockedSkillName = true;
    std::string lockedSkillNameToShow = "???";
    bool showLockedSkillDescription = true;
    std::string lockedSkillDescriptionToShow = "???";
    bool useDoublePressToShowIncreaseSkillButtonEnabled = true;
    std::string skillSlotsName = "Skill Slot ";
    bool showDebugPrint = false;
    Ref<playerExperienceSystem> playerExperienceManager;
    Ref<playerSkillsSystem> playerSkillsManager;

    // Widgets
    Ref<SceneObject> skillsMenuPanel;
    Ref<Text> currentSkillCategoryNameText;
    Ref<Text> currentSkillNameText;
    Ref<Text> currentSkillDescriptionText;
    Ref<Text> currentSkillLevelDescriptionText;
    Ref<Text> currentSkillPointsText;
    Ref<Text> requiredSkillPointsText;
    Ref<RectTransform> confirmUseSkillPointsPanel;
    Ref<Scrollbar> categoryScrollBar;
    Ref<RectTransform> categoryListContent;
    Ref<ScrollView> categoryScrollRect;

    // Events
    Event<> eventOnSkillMenuOpened;
    Event<> eventOnSkillMenuClosed;
    Event<> eventOnSkillPointsUsed;
    Event<> eventOnNotEnoughSkillPoints;

    // State
    bool skillsMenuOpened = false;
    Shared<skillUICategoryInfo> currentSkillUICategoryInfo;
    Shared<skillUIInfo> currentSkillUIInfo;
    Shared<skillUIInfo> previousSkillUIInfo;  ///< The slot pressed last.
    skillSlotPanelInfo currentSkillSlotPanelInfo;  ///< The widgets of the slot handled last.
    Shared<playerSkillsSystem::skillInfo> currentSkillInfo;  ///< The skill behind the current slot.

    void openOrCloseSkillsMenu(bool state);

    // What the buttons call
    void checkSkillCategoryPressed(Ref<SceneObject> categorySlot);
    void checkSkillPressed(Ref<SceneObject> skillSlot);
    void confirmUseSkillPointsOnCurrentSkillSlot();
    void cancelUseSkillPointsOnCurrentSkillSlot() { showConfirmPanel(false); }

    /// By its index in the current category.
    void unlockSkillSlot(int skillSlotIndex);

    /// Buys one step of each skill of a category, locked or not, as far as the points go.
    void activateAllSkills(int listIndex);

    void updateSkillSlots();
    void updateCurrentSkillInfo();
    void resetScroll(Ref<Scrollbar> scrollBarToReset);
    void resetScrollRectTransfrom(Ref<RectTransform> listContent, Ref<ScrollView> scrollRectToReset);

    // Design time
    void assignSkillsToSlots();
    void assignSkillsNamesToSlots(int listIndex);

private:
    Shared<playerSkillsSystem::skillInfo> skillOf(const skillUIInfo& slot) const;
    Shared<skillUIInfo> findSlot(Ref<SceneObject> button) const;
    void showConfirmPanel(bool state);
    void hideSelectionMarker();
    void finishPurchase(const playerSkillsSystem::skillInfo& skill, int price);
    void unlockFollowUps(const skillUIInfo& slot, const playerSkillsSystem::skillInfo& skill);
    void showDescriptions(const playerSkillsSystem::skillInfo& skill);
    void showPrice(const playerSkillsSystem::skillInfo& skill);
};

}
