#pragma once
#include "abilities/powers/otherPowers.h"

namespace Torvane {

class RawImage;
class Scrollbar;
class Text;
class menuPause;
class playerController;
class timeBullet;

/// The player's power wheel: a ring of numbered slots that shows the powers on number keys, opened by an action or by
/// holding a finger on the HUD's power panel, where pointing picks the current power; and a slot editor, opened by an
/// action or by a double tap on the panel, where powers are dragged from a list onto slots, between slots or off the
/// wheel. A slot's number is the number key of the power in it.
class powersListManager : public Component {
public:
    /// One wheel slot or one list entry.
    struct powerSlotInfo {
        std::string Name;
        bool slotWithPowerAssigned = false;
        bool slotActive = false;
        Ref<SceneObject> slot;
        Ref<SceneObject> powerIconSlot;  ///< What the pointer grabs.
        Shared<otherPowers::Powers> powerInfo;
        Ref<Transform> powerNumberKeyIcon;
        int numberKey = 0;
        Ref<Text> powerNumberKeyText;
        Ref<RawImage> powerIcon;
        Ref<Texture> powerTexture;
        Ref<SceneObject> currentPowerSelectedIcon;
        Ref<Transform> slotCenter;  ///< Scaled while pointed.
        RoutineHandle sizeCoroutine;
    };

    // Settings
    bool powerListManagerEnabled = false;
    Vec2 range{5, 3};  ///< Degrees the wheel tilts towards the pointer: about the vertical (x), the horizontal (y).
    float rotationHUDSpeed = 20;
    float doubleTapTime = 0.5f;  ///< Seconds between the two taps that open the editor.
    float holdTapTime = 0.7f;  ///< Seconds of holding the panel that open the wheel.
    int numberOfPowerSlots = 8;  ///< Slots made on the wheel.
    int numberOfEnabledPowers = 0;  ///< List entries shown.
    bool adjustSlotNumberToAmountOfPowers = false;
    bool useBlurUIPanel = true;
    bool slowDownTimeWhenMenuActive = false;
    /// Time scale while the wheel is open, with `slowDownTimeWhenMenuActive`: 1 is normal speed.
    float timeScaleWhenMenuActive = 0;
    bool selectPowerOnMenuClose = false;
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Shared<AudioElement> soundEffectAudioElement = makeShared<AudioElement>();
    bool changeCurrentSlotSize = false;
    float changeCurrentSlotSpeed = 0;
    float changeCurrentSlotMultiplier = 0;  ///< Size of the pointed slot, and the speed it changes size at.
    float distanceFromCenterToSelectPower = 10;  ///< Screen pixels from where the pointer started.
    bool showDebugPrint = false;
    bool editingPowers = false;
    bool selectingPower = false;
    bool touching = false;
    List<Shared<powerSlotInfo>> powerSlotInfoList;  ///< The wheel slots in ring order.
    bool usedByAI = false;
    Ref<SceneObject> powersSlotsMenu;
    Ref<SceneObject> powersListContent;
    Ref<SceneObject> powersListElement;  ///< Template of a list entry.
    Ref<Transform> powersSlotsWheel;
    Ref<SceneObject> completePowersWheel;
    Ref<SceneObject> completePowersList;
    Ref<Text> currentPowerNameText;
    Ref<SceneObject> slotArrow;
    Ref<Transform> slotArrowIcon;  ///< Tip of the arrow: the nearest slot to it is pointed.
    Ref<Scrollbar> powerListScrollBar;
    Ref<SceneObject> powerListWheelElement;  ///< Template of a wheel slot.
    Ref<AudioSource> mainAudioSource;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<timeBullet> timeBulletManager;

    // State
    Shared<powerSlotInfo> closestSlot;
    Shared<powerSlotInfo> previousClosestSlot;
    Shared<powerSlotInfo> currentPowerSlotSelected;
    Shared<powerSlotInfo> currentPowerSlotFound;
    List<Ref<SceneObject>> powersListElements;
    List<WidgetHit> captureRaycastResults;
    Ref<SceneObject> buttonToMove;  ///< The dragged copy.
    Ref<RectTransform> buttonToMoveRectTransform;
    Ref<SceneObject> slotSelected;
    Ref<SceneObject> slotFound;
    Shared<otherPowers::Powers> previousPower;  ///< Displaced by a drop.
    float lastButtonTime = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touchingScreenCenter = false;
    Vec2 mRot{0, 0};
    Quat mStart;
    int tapCount = 0;
    int numberOfCurrentPowers = 0;
    Touch currentTouch;
    float anglePerSlot = 0;
    float currentAngle = 0;
    float lastTimeTouching = 0;
    bool isFirstPowerSelected = false;
    Vec3 initialTouchPosition;
    float currentArrowAngle = 0;  ///< Radians.
    Vec2 currentTouchPosition;
    bool slotDraggedFromWheel = false;
    bool slotDroppedOnWheel = false;
    float currentDistance = 0;
    bool fingerPressingTouchPanel = false;
    bool initializingPowerSlots = true;
    bool wheelSlowedTime = false;  ///< The wheel slowed time itself, and so brings it back.

    void inputOpenOrClosePowersWheel(bool openPowersWheel);
    void inputEditPowerSlots();
    void selectPowersSlots();
    void editPowersSlots();
    void closePowerListManagerMenus();
    bool canBeOpened() const;
    bool isEditingPowers() const { return editingPowers; }
    void selectPower(const Shared<powerSlotInfo>& slot);
    void updateCurrentSelectedPowerSlotIcon(const Shared<otherPowers::Powers>& power);
    void assignPowerToSlot(const Shared<otherPowers::Powers>& power, const Shared<powerSlotInfo>& slot, bool assigned);
    bool checkDuplicatedSlot(std::string_view powerName) const;
    void enableOrDisablePowerSlot(std::string_view powerName, bool state);
    void updateSlotsInfo(bool isEditingPowers);
    void changeSlotSize(const Shared<powerSlotInfo>& slot, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void playSound(const Shared<AudioElement>& sound);
    void setTouchingMenuPanelState(bool state);
    int getPowerByNumberKeyIndex(int numberKey) const;
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setPowerListManagerEnabledState(bool state) { powerListManagerEnabled = state; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Starts dragging the power icon under the touch; true when it came off the wheel, which ends the frame.
    bool pickSlot();
    void dropDraggedSlot();
    void pointSlot();
    Routine resizeSlot(Ref<Transform> slotCenter, Vec3 targetScale);
};

}
