#pragma once
#include "core/audio/AudioElement.h"
#include "core/events/eventParameters.h"
#include "save/experience/statChange.h"

namespace Torvane {

class menuPause;
class playerCamera;
class playerController;
class playerSkillsSystem;

/// The player's experience, level and skill points, and their part of the HUD. Each counter is mirrored into a stat,
/// which is how it is saved; wire each such stat's initialise event to the matching operation below.
class playerExperienceSystem : public Component {
public:
    struct statInfo : statChange {
        bool unlockSkill = false;
        std::string skillNameToUnlock;
    };

    struct levelInfo {
        std::string Name;
        int levelNumber = 0;  ///< The level this record is for, from 1.
        int experienceRequiredToNextLevel = 0;  ///< To be gathered inside this level.
        int experiencePointsAmount = 0;  ///< Skill points for reaching it.
        bool levelUnlocked = false;
        List<Shared<statInfo>> statInfoList;
        Event<> eventsOnLevelReached;
        bool callEventOnLevelReachedOnLoad = false;
    };

    /// One line of the experience menu.
    struct statUIInfo {
        std::string Name;
        Ref<Text> statAmountText;
        std::string extraTextAtStart;
        std::string extraTextAtEnd;
        bool statIsAmount = true;
    };

    /// One floating text.
    struct experienceObtainedInfo {
        Ref<RectTransform> experienceObtainedRectTransform;
        Ref<Text> experienceAmountText;
        int experienceAmount = 0;
        RoutineHandle moveExperienceTextPanel;
    };

    // Levels
    bool experienceSystemEnabled = true;
    List<Shared<levelInfo>> levelInfoList;  ///< The first entry is level 1.
    int totalExperienceAmountLimit = 9999999;
    bool useMaxLevel = false;
    int maxLevel = 0;
    bool setLevelManually = false;  ///< The scene sets `currentLevel`; the levels below it are replayed at start.
    bool callEventOnLevelReachedOnLoadEnabled = true;

    // The stats that mirror the counters
    std::string totalExperiencePointsName = "Skill Points";
    std::string totalExperienceAmountName = "Experience";
    std::string currentLevelExperienceAmountName = "Current Level Experience Amount";
    std::string currentLevelExperienceToNextLevelName = "Current Level Experience To Next Level Amount";
    std::string currentLevelName = "Level";

    // The bar
    Ref<Slider> experienceSlider;
    Ref<SceneObject> experienceSliderPanel;
    Ref<Transform> experienceSliderParentInsideMenu;
    Ref<Transform> experienceSliderParentOutsideMenu;
    bool hideExperienceSliderAfterTime = false;  ///< Show it only for a while after each gain.
    float timeToHideExperienceSlider = 0;
    Ref<Text> levelText;
    std::string extraTextOnLevelNumber = "LV ";
    Ref<SceneObject> experienceMultiplierPanel;
    Ref<Text> experienceMultiplierText;

    // Levelling up
    Ref<SceneObject> levelUpPanel;
    Ref<Text> levelUpText;
    std::string extraTextOnNewLevelNumber = "LV ";
    float timeToShowLevelUpPanel = 0;
    Ref<AudioSource> levelUpAudioSource;
    Ref<AudioClip> levelUpAudioClip;
    AudioElement levelUpAudioElement;

    // Floating texts
    std::string XPExtraString = " XP";
    Ref<SceneObject> experienceTextPrefab;  ///< Has an `experienceObtainedInfoPanel`.
    Ref<Transform> experienceTextParent;
    Ref<Transform> experienceTextTargetPosition;
    float experienceTextMovementSpeed = 0;  ///< Pixels a second.
    float experienceTextMovementDelay = 0;  ///< Seconds that the floating text waits before it moves to the bar.
    float experienceAmountTextOffset = 0;  ///< How far towards the edge an off-screen source is shown, 0 to 1.

    // The menu
    bool experienceMenuActive = true;
    Ref<SceneObject> experienceMenuGameObject;
    Ref<SceneObject> statsMenuPanel;
    List<Shared<statUIInfo>> statUIInfoList;

    // Events
    Event<> eventOnExperienceMultiplerEnabled;
    Event<> eventOnExperienceMultiplerDisabled;
    Event<> eventOnExperienceMenuOpened;
    Event<> eventOnExperienceMenuClosed;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    eventParameters::eventToCallWithString eventOnExperienceWithoutTextPosition;

    // Neighbours
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerSkillsSystem> playerSkillManager;
    Ref<playerStatsSystem> playerStatsManager;
    Ref<menuPause> pauseManager;

    // State
    int currentLevel = 1;
    int currentLevelExperienceAmount = 0;
    int currentLevelExperienceToNextLevel = 0;
    int totalExperienceAmount = 0;
    int totalExperiencePoints = 0;  ///< Skill points.
    float currentExperienceMultiplier = 1;  ///< Only its whole part counts.
    bool experienceMultiplerEnabled = false;
    bool experienceMenuOpened = false;
    bool startInitialized = false;  ///< Until then, gains show nothing.
    bool isLoadingGame = false;

    // Gaining and spending
    void getExperienceAmount(int newExperienceAmount, Ref<Transform> objectTransform,
                             bool useTransformAsExpTextPosition, std::string_view extraExperienceText);
    void getExperienceAmount(int newExperienceAmount) { getExperienceAmount(newExperienceAmount, nullptr, false, ""); }
    void getSkillPoints(int amountToUse);
    void useSkillPoints(int amountToUse);
    int getCurrentLevel() const { return currentLevel; }
    int getSkillPointsAmount() const { return totalExperiencePoints; }
    void setExperienceMultiplier(float experienceMultiplierAmount, float experienceMultiplierDuration);

    /// The multiplier stays as it is.
    void stopSetExperienceMultiplier() { stopRoutine(multiplierRoutine); }

    /// Goes up one level if there is experience enough; tells whether it did.
    bool checkIncreasePlayerLevel();

    // Showing
    void showLevelUpPanel() { restart(levelUpPanelRoutine, showLevelUpPanelForAWhile()); }
    void stopShowLevelUpPanel() { stopRoutine(levelUpPanelRoutine); }
    void showExperienceSlider() { restart(sliderRoutine, hideSliderAfterAWhile()); }
    void stopShowExperienceSlider() { stopRoutine(sliderRoutine); }
    void updateExperienceInfo();
    void updateStatsInfo();
    void enableOrDisableHUD(bool state);
    void enableOrDisableStatsMenuPanel(bool state) { statsMenuPanel->setActive(state); }
    void openOrCloseExperienceMenu(bool state);
    void inputOpenOrCloseObjectiveMenu();
    void openOrCLoseObjectiveMenuFromTouch() { openOrCloseExperienceMenu(!experienceMenuOpened); }

    void setExperienceSystemEnabledState(bool state) { experienceSystemEnabled = state; }
    void setHideExperienceSliderAfterTimeState(bool state) { hideExperienceSliderAfterTime = state; }
    void checkEventOnSystemDisabled();

    // For the stats' events. None of these writes a stat.
    void initializeCurrentLevelExperienceAmount(float newValue)
    {
        currentLevelExperienceAmount = static_cast<int>(newValue);
    }
    void initializeTotalExperienceAmount(float newValue) { totalExperienceAmount = static_cast<int>(newValue); }
    void initializeTotalExperiencePointsAmount(float newValue) { totalExperiencePoints = static_cast<int>(newValue); }
    void initializeCurrentLevelAmount(float newValue) { currentLevel = static_cast<int>(newValue); }
    void initializeCurrentLevelExperienceToNextLevelAmount(float newValue)
    {
        currentLevelExperienceToNextLevel = static_cast<int>(newValue);
    }
    void updateCurrentLevelExperienceAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        initializeCurrentLevelExperienceAmount(amount);
    }
    void updateTotalExperienceAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        initializeTotalExperienceAmount(amount);
    }
    void updateTotalExperiencePointsAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        initializeTotalExperiencePointsAmount(amount);
    }
    void updateCurrentLevelAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        initializeCurrentLevelAmount(amount);
    }
    void updateCurrentLevelExperienceToNextLevelAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        initializeCurrentLevelExperienceToNextLevelAmount(amount);
    }
    void increaseTotalExperiencePointsAmount(float extraValue)
    {
        totalExperiencePoints += static_cast<int>(extraValue);
    }
    void increaseTotalExperienceAmount(float extraValue)
    {
        totalExperienceAmount += multiplied(static_cast<int>(extraValue));
    }

protected:
    void onStart() override;

private:
    int multiplied(int amount) const { return amount * static_cast<int>(currentExperienceMultiplier); }
    Shared<levelInfo> levelNumbered(int number) const;
    void mirror(std::string_view statName, int value);
    void mirrorExperience();
    void replayLevelsBelowSetLevel();
    void replayLevelEventsAfterLoad();
    void climbLevels();
    void reachNextLevel(const levelInfo& left, levelInfo& reached);
    Routine multiplyForAWhile(float amount, float duration);

    void showSliderPanel(bool state);
    void showFloatingText(int amount, Vec3 source);
    Routine moveFloatingText(Ref<RectTransform> text);
    Routine showLevelUpPanelForAWhile();
    Routine hideSliderAfterAWhile();

    RoutineHandle multiplierRoutine;
    RoutineHandle levelUpPanelRoutine;
    RoutineHandle sliderRoutine;
};

/// Marks the parts of the floating text's template.
class experienceObtainedInfoPanel : public Component {
public:
    playerExperienceSystem::experienceObtainedInfo experienceObtainedInfo;
};

}
