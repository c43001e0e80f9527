#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class Image;
class RawImage;
class Slider;
class Text;
class menuPause;
class playerAbilitiesSystem;
class playerController;
class playerInputManager;
class timeBullet;

/// The character's ability selector: a wheel (or a grid) with one slot per ability, opened by an action or by holding
/// a finger on a touch panel, on which the arrow picks the ability to use; a d-pad of quick slots that press their
/// ability at once; and an icon that always shows the current ability. Time may slow while the wheel is open.
class playerAbilitiesUISystem : public Component {
public:
    enum class dpadDirection { up = 0, down = 1, left = 2, right = 3 };

    /// One slot of the wheel, for one ability; configured on the slot template and copied with it.
    struct abilitySlotInfo {
        std::string Name;  ///< The ability's.
        std::string abilityDescription;
        bool slotActive = false;  ///< Shown on the wheel now.
        Ref<SceneObject> slot;
        Ref<RectTransform> slotRectTransform;  ///< Turned to its place round the wheel; the grid picks by its position.
        int abilityIndex = 0;  ///< The ability's place in the manager's list.
        bool slotVisible = true;  ///< Shown in the wheel editor's list.
        Ref<RawImage> abilityIcon;  ///< The wheel picks the slot whose icon is nearest the arrow's tip.
        Ref<SceneObject> currentAbilitySelectedIcon;
        Ref<RectTransform> slotCenter;  ///< Shrunk and pushed out when many slots are shown.
        Ref<RectTransform> innerSlot;  ///< Grows while the slot is under the arrow.
        RoutineHandle slotSizeRoutine;
        dpadDirection currentDpadDirection = dpadDirection::up;
        Ref<SceneObject> dpadIcon;  ///< Tells on which direction of the d-pad the ability sits.
        Ref<SceneObject> upDpadIcon;
        Ref<SceneObject> downDpadIcon;
        Ref<SceneObject> leftDpadIcon;
        Ref<SceneObject> rightDpadIcon;
    };

    /// One quick slot of the d-pad, or the current-ability icon.
    struct dpadIconInfo {
        std::string Name;
        std::string abilityName;  ///< Empty when it holds none.
        Ref<Image> icon;  ///< The ability's sprite; it fills up during a cool-down.
        Ref<RawImage> backgroundIcon;
        Ref<SceneObject> iconActiveGameObject;
        bool iconActive = false;
        int dpadAbilityIndex = -1;  ///< The ability's place in the manager's list, or -1.
        Ref<SceneObject> limitTextGameObject;
        Ref<Text> limitText;  ///< Seconds left of a time limit.
        Ref<SceneObject> dpadIconGameObject;  ///< Hidden while it holds nothing.
        dpadDirection currentDpadDirection = dpadDirection::up;
        int abilitySlotIndex = -1;  ///< The wheel slot that shows the same ability.
        bool dpadIconAssigned = false;
        RoutineHandle coolDownRoutine;
        RoutineHandle limitRoutine;
    };

    // Settings
    bool abilityListManagerEnabled = false;
    int numberOfAbilitySlots = 8;  ///< Abilities at places 0 to this one, inclusive, may get a slot.
    bool selectAbilityOnMenuClose = false;  ///< The ability under the arrow is taken when the wheel closes.
    bool useDpadPanel = true;
    float timeToShowAbilitySlotsWheel = 1;  ///< Seconds a finger holds the touch panel before the wheel opens.
    bool useBlurUIPanel = true;
    bool slowDownTimeWhenMenuActive = false;
    /// Time scale while the wheel is open, with `slowDownTimeWhenMenuActive`: 1 is normal speed.
    float timeScaleWhenMenuActive = 0;
    Vec2 abilityWheelMenuRotationrange{5, 3};  ///< Largest tilt, degrees: x about the vertical axis, y the horizontal.
    float rotationHUDSpeed = 20;
    bool showOnlyEnabledAbilitySlots = false;  ///< The angle between slots counts enabled abilities.
    bool changeCurrentSlotSize = false;
    float changeCurrentSlotMultiplier = 0;  ///< The scale under the arrow, and the scaling speed per second.
    float distanceFromCenterToSelectAbility = 10;  ///< Screen units from the touch's start before a slot is chosen.
    bool useSlotsChangeScale = false;
    int numberOfSlotsToChangeScale = 0;  ///< From this many shown slots on, they shrink and move out.
    float slotScale = 0;  ///< Slots shown per unit of shrinking.
    float minSlotScale = 0.3f;
    float slotHeightOffset = 0;
    float wheelRadius = 880;  ///< Screen units; the farthest a slot moves out.
    bool useWheelMenu = true;  ///< A wheel; otherwise a grid.
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Shared<AudioElement> soundEffectAudioElement = makeShared<AudioElement>();
    Ref<AudioSource> mainAudioSource;
    List<Shared<dpadIconInfo>> dpadIconInfoList;
    bool useCurrentAbilityIcon = false;
    Shared<dpadIconInfo> currentAbilityIcon = makeShared<dpadIconInfo>();
    Ref<Text> currentAbilityInputText;
    std::string abilityInputName = "Ability";  ///< The action whose key the current-ability icon shows.
    bool pauseCheckUsingDeviceOnAbilityInput = false;
    bool inputPaused = false;
    bool usedByAI = false;
    bool showDebugPrint = false;
    Event<> eventOnAbilitiesAssignedOnDpad;
    Event<> eventOnAbilitiesNotAssignedOnDpad;
    Event<> eventOnOpenAbilitiesWheel;
    Event<> eventOnCloseAbilitiesWheel;

    // Widgets
    Ref<SceneObject> abilitySlotsMenu;
    Ref<SceneObject> wheelAbilityListElement;  ///< The wheel's slot template.
    Ref<SceneObject> dpadPanel;
    Ref<Slider> mainEnerySlider;
    Ref<Slider> abilitiesEnergySlider;  ///< The d-pad's copy of the energy bar.
    Ref<Transform> abilitySlotsWheel;  ///< Where the wheel's slots go.
    Ref<Text> currentAbilityNameText;
    Ref<SceneObject> completeAbilityWheel;
    Ref<RectTransform> completeAbilityWheelRectTransform;
    Ref<SceneObject> slotArrow;
    Ref<Transform> slotArrowIcon;  ///< The point at the arrow's tip.
    Ref<RectTransform> slotArrowRectTransform;
    Ref<SceneObject> wheelBackground;
    Ref<Transform> slotsGridTransformParent;  ///< Where the grid's slots go.
    Ref<SceneObject> slotsGridPanel;
    Ref<SceneObject> gridAbilityListElement;  ///< The grid's slot template.
    Ref<SceneObject> slotsGridBackground;
    Ref<Text> abilityDescriptionText;

    // The character
    Ref<menuPause> pauseManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;
    Ref<playerInputManager> playerInput;

    // State
    bool selectingAbility = false;  ///< The wheel is open.
    int currentAbilityPressedIndex = -1;  ///< The quick slot held down, or -1.
    List<Shared<abilitySlotInfo>> abilitySlotInfoList;  ///< In the order of the abilities.
    Shared<abilitySlotInfo> closestSlot;
    Shared<abilitySlotInfo> previousClosestSlot;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touching = false;
    bool fingerPressingTouchPanel = false;
    bool touchPressHoldActive = false;  ///< A touch quick slot is held: its press hold runs each frame.
    Vec3 initialTouchPosition;
    Vec2 currentTouchPosition;
    float lastTimeTouching = 0;
    Vec2 mRot;
    Quat mStart;
    float anglePerSlot = 0;
    float currentAngle = 0;
    bool isFirstAbilitySelected = false;
    bool dpadDirectionsAssigned = false;
    bool dpadInitialized = false;
    bool currentAbilityIconChecked = false;
    bool dpadEventChecked = false;  ///< The d-pad events fired once.
    bool lastDpadEventState = false;

    // The wheel
    void inputOpenOrCloseAbilityWheel(bool openAbilityWheel);
    void inputStartToPressAbilityWheelPanel();
    void inputStopToPressAbilityWheelPanel();
    void setTouchingMenuPanelState(bool state);
    void selectAbilitySlots(bool state);
    bool canBeOpened() const;
    void updateSlotsInfo();
    void udpateSlotsInfo() { updateSlotsInfo(); }
    void selectAbility(const Shared<abilitySlotInfo>& slotInfo);
    void selectAbilityByName(std::string abilityName);
    void changeSlotSize(const Shared<abilitySlotInfo>& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void enableOrDisableExtraElementsOnAbilitiesUI(bool state);
    bool isSelectingAbilityActive() const { return selectingAbility; }
    bool isUseWheelMenuActive() const { return useWheelMenu; }
    const List<Shared<abilitySlotInfo>>& getAbilitySlotInfoList() const { return abilitySlotInfoList; }
    int getAbilityIndexByName(std::string_view abilityName) const;

    // The d-pad
    void inputUseDpadDirectionPressDown(int dpadIndex);
    void inputUseDpadDirectionPressHold();
    void inputUseDpadDirectionPressUp();
    void inputTouchPressDown(int dpadIndex);
    void inputTouchPressUp();
    void resetCurrentAbilityPressedIndexByName(std::string abilityName);
    void setDpadIconsInfo();
    void setDpadIconInfo(const Shared<dpadIconInfo>& dpadIcon, int abilityIndex);
    void updateDpadIconsOnWheelMenu();
    void checkIfAssignActivatedAbilitiesToFreeDpadSlots(std::string abilityName, int abilityIndex, bool adding);
    void checkEventsOnAbilitiesAssignedOnDpad(bool state);
    int getDpadIconInfoListIndexByAbilityIndex(int abilityIndex) const;
    int getDpadIconInfoListIndexByAbilityName(std::string_view abilityName) const;
    void enableOrDisableDpadPanel(bool state);
    void updateCurrentAbilityInputText();

    // Displays, called by the abilities' and the energy stat's events
    void activateAbilityCoolDown(std::string abilityName);
    void activateAbilityLimit(std::string abilityName);
    void stopActivateAbilityLimit(const Shared<dpadIconInfo>& dpadIcon);
    void updateEnergySlider();

    // Setters and queries
    void setPauseCheckUsingDeviceOnAbilityInputState(bool state) { pauseCheckUsingDeviceOnAbilityInput = state; }
    void togglePauseCheckUsingDeviceOnAbilityInputState()
    {
        pauseCheckUsingDeviceOnAbilityInput = !pauseCheckUsingDeviceOnAbilityInput;
    }
    void setInputPausedState(bool state) { inputPaused = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setUseDpadPanelState(bool state) { useDpadPanel = state; }
    void setNumberOfAbilitySlotsValue(int value) { numberOfAbilitySlots = value; }
    void updateNumberOfAbilitySlotsWithAbilitiesAmount();
    bool canUseInput() const;
    bool playerIsBusy() const;

    // Editor tools, which asset files run as their objects are made.
    void setUseDpadPanelStateFromEditor(bool state) { useDpadPanel = state; }
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool isGamePaused() const;
    bool passesWheelInputGates(bool withPrints) const;
    void showAbilityOnIcon(const Shared<dpadIconInfo>& dpadIcon, int abilityIndex);
    void showCurrentAbilityOnIcon(int abilityIndex);
    bool anyDpadSlotAssigned() const;
    void followPointer(Vec2 touchPosition);
    void highlightSlot(const Shared<abilitySlotInfo>& slot);
    void debugPrint(std::string_view message) const;
    Routine changeSlotSizeRoutine(Shared<abilitySlotInfo> slotInfo, Vec3 targetScale);
    Routine coolDownDisplay(Shared<dpadIconInfo> dpadIcon, float duration);
    Routine limitDisplay(Shared<dpadIconInfo> dpadIcon, float duration);
};

/// On each slot of the ability wheel: its record.
class abilitySlotElement : public Component {
public:
    Shared<playerAbilitiesUISystem::abilitySlotInfo> slotInfo = makeShared<playerAbilitiesUISystem::abilitySlotInfo>();
};

}
