#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class bowSystem;
class inventoryQuickAccessSlotsSystem;
class meleeWeaponsGrabbedManager;
class otherPowers;
class playerController;
class playerStatesManager;
class playerWeaponsManager;

/// One button for each way of fighting (a sword, a bow, a rifle, a power): a single press switches to it and attacks.
/// Each button's press, hold and release call the three input operations with the mode's name.
class quickPlayerModeChangeSystem : public Component {
public:
    struct quickModeInfo {
        std::string quickModeName;

        bool useWeaponOnMode = false;
        std::string weaponNameToUse;
        bool weaponIsMelee = false;
        bool weaponIsBow = false;  ///< Bows count as melee weapons.
        bool useFirstWeaponTypeEquippedFound = false;  ///< Instead of the named one.
        bool useCurrentWeaponIfAlreadyCarriedOnSameMode = false;

        bool modeIsPower = false;
        bool setNewPower = false;
        std::string powerNameToUse;
        bool setModeToSelect = false;
        std::string playerModeToSelect;  ///< One of `playerStatesManager`'s.

        bool modeUsesPressDownAndUpInput = false;  ///< The attack is held from press to release.
        bool modeUsesPressHoldInput = false;  ///< A held power keeps firing.
        bool useEventsOnModeChange = false;
        Event<> eventOnSelectMode;
        Event<> eventOnUnSelectMode;
        bool useEventOnUseMode = false;
        Event<> eventOnUseMode;

        bool isCurrentMode = false;
        bool pressDownActive = false;
    };

    // Settings
    bool quickChangeEnabled = true;
    float minWaitTimeToChangeMode = 0.3f;  ///< Seconds from choosing a weapon until its attack; at most 1.
    List<Shared<quickModeInfo>> quickModeInfoList;
    bool showDebugPrint = false;
    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<bowSystem> mainBowSystem;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<otherPowers> mainOtherPowers;

    // State
    std::string currentModeName;
    Shared<quickModeInfo> currentQuickModeInfo;
    int currentModeIndex = 0;
    bool changeOfModeInProcess = false;  ///< Every button is ignored meanwhile.

    // What the character had in hand at the last selection of a weapon
    bool changingModeToUseMeleeWeapons = false;
    bool changingModeToUseFireWeapons = false;
    bool currentlyCarryingFireWeapon = false;
    bool currentlyCarringMeleeWeapon = false;
    bool playerIsCarryingWeapons = false;
    bool playerIsOnWeaponModeToUse = false;

    void inputActivateMode(const std::string& modeName);
    void inputActiveModePressHold(const std::string& modeName);
    void inputActiveModePressUp(const std::string& modeName);
    bool canUseInput() const;

    /// Attacks with the current mode, after switching to its weapon or power when it is newly selected.
    void useMode(bool isSelectingNewMode);
    void selectMeleeWeaponOnQuickAccessSlosts();
    void selectFireWeaponOnQuickAccessSlots();
    /// Brings the draw and holster animations back.
    void reactivateRegularDrawActionsOnWeapons();
    void stopUpdateCheckChangeOfModeCoroutine();

private:
    bool isCurrentMode(const std::string& modeName) const;
    bool isWrongMeleeWeaponInHand() const;
    void selectMode(int index);
    void releaseHeldAttack(const quickModeInfo& mode);
    void useModeWithoutWeapon(bool isSelectingNewMode);
    void switchToMeleeWeapon();
    void switchToFireWeapon();
    void noteWeaponsInHand(bool wantsMelee);
    void attack(bool melee);
    void useQuickDraw();
    void skipMeleeDrawAnimations();
    void startChangeOfMode();
    Routine attackOnceChanged();
    void debugPrint(std::string_view text, std::string_view detail = {}) const;

    RoutineHandle changeOfModeRoutine;
};

}
