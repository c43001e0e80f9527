#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class RawImage;
class Text;
class menuPause;
class playerController;
class playerWeaponSystem;
class playerWeaponsManager;
class timeBullet;

/// The weapons wheel: a ring of the character's guns, opened by an action or by holding a touch panel, on which the
/// player points an arrow from the centre at the gun to take. It can slow time while open and, with dual weapons, pick
/// one gun for each hand.
class weaponListManager : public Component {
public:
    /// One slot of the ring; configured on the slot template and copied with it.
    struct weaponSlotInfo {
        std::string Name;  ///< The gun's name.
        bool slotActive = false;  ///< Shows a gun.
        Ref<SceneObject> slot;
        Ref<playerWeaponSystem> weaponSystem;
        Ref<SceneObject> ammoAmountIcon;
        Ref<Text> weaponAmmoText;
        Ref<RawImage> weaponIcon;
        Ref<Texture> weaponTexture;
        Ref<SceneObject> currentWeaponSelectedIcon;
        Ref<Transform> slotCenter;  ///< Scaled while the slot is under the arrow.
        RoutineHandle sizeRoutine;
    };

    // Settings
    bool weaponListManagerEnabled = false;
    Vec2 range{5, 3};  ///< Largest tilt, degrees: x about the vertical axis, y about the horizontal.
    float rotationHUDSpeed = 20;
    float timeToShowWeaponSlotsWheel = 1;  ///< Seconds a finger holds the touch panel before the wheel opens.
    int numberOfWeaponSlots = 8;  ///< Slots made on the wheel.
    bool useBlurUIPanel = true;
    bool drawSelectedWeapon = false;
    bool slowDownTimeWhenMenuActive = false;
    /// Time scale while the wheel is open, with `slowDownTimeWhenMenuActive`: 1 is normal speed.
    float timeScaleWhenMenuActive = 0;
    bool selectWeaponOnMenuClose = false;  ///< Take the gun under the arrow on closing, not as the arrow reaches it.
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Shared<AudioElement> soundEffectAudioElement = makeShared<AudioElement>();
    Ref<AudioSource> mainAudioSource;
    bool changeCurrentSlotSize = false;
    float changeCurrentSlotMultiplier = 0;  ///< The scale under the arrow, and the scaling speed per second.
    float changeCurrentSlotSpeed = 0;
    float distanceFromCenterToSelectWeapon = 10;  ///< Screen units from the touch's start before a slot is chosen.
    bool showDebugPrint = false;

    // Widgets
    Ref<SceneObject> weaponSlotsMenu;
    Ref<SceneObject> weaponsListElement;  ///< The slot template.
    Ref<Transform> weaponsSlotsWheel;
    Ref<Text> currentWeaponNameText;
    Ref<SceneObject> completeWeaponsWheel;
    Ref<Transform> slotArrow;
    Ref<Transform> slotArrowIcon;  ///< The point at the arrow's tip.
    Ref<RectTransform> rightHandWheelPosition;
    Ref<RectTransform> leftHandWheelPosition;
    Ref<RectTransform> dualHandIcon;

    // The character
    Ref<Camera> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;

    // State
    bool selectingWeapon = false;  ///< The wheel is open.
    bool usingDualWepaon = false;
    bool selectingRightWeapon = false;
    bool usedByAI = false;
    List<Shared<weaponSlotInfo>> weaponSlotInfoList;
    int weaponSlotInfoListCount = 0;
    Shared<weaponSlotInfo> closestSlot;
    Shared<weaponSlotInfo> previousClosestSlot;
    Shared<weaponSlotInfo> closestRightSlot;
    Shared<weaponSlotInfo> closestLeftSlot;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touching = false;
    bool fingerPressingTouchPanel = false;
    Touch currentTouch;
    Vec2 currentTouchPosition;
    Vec3 initialTouchPosition;
    float lastTimeTouching = 0;
    Vec2 mRot;
    Quat mStart;
    int numberOfCurrentWeapons = 0;
    float anglePerSlot = 0;
    float currentAngle = 0;
    float currentArrowAngle = 0;  ///< Radians.
    float currentDistance = 0;
    bool isFirstWeaponSelected = false;

    void inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel) { selectWeaponsSlots(openWeaponsWheel); }
    void selectWeaponsSlots(bool state);
    void setTouchingMenuPanelState(bool state);
    void setRightOrLeftWeapon(bool state);
    void selectWeapon(const Shared<weaponSlotInfo>& slotInfo);
    void updateSlotsInfo();
    void udpateSlotsInfo() { updateSlotsInfo(); }
    bool canBeOpened() const;
    void changeSlotSize(const Shared<weaponSlotInfo>& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void playSound(const Shared<AudioElement>& sound);
    void setSelectingWeaponState(bool state) { usingDualWepaon = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setWeaponListManagerEnabledState(bool state) { weaponListManagerEnabled = state; }
    void InitializeAudioElements();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void followPointer(const Touch& touch);
    Routine changeSlotSizeRoutine(Shared<weaponSlotInfo> slotInfo, Vec3 targetScale);
};

/// On each slot of the wheel: its record.
class weaponSlotElement : public Component {
public:
    Shared<weaponListManager::weaponSlotInfo> slotInfo = makeShared<weaponListManager::weaponSlotInfo>();
};

}
