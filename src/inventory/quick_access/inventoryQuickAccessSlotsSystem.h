#pragma once
#include "inventory/quick_access/inventoryQuickAccessSlotElement.h"

namespace Torvane {

class inventoryManager;
class meleeWeaponsGrabbedManager;
class playerInputManager;
class playerWeaponSystem;
class playerWeaponsManager;

/// The row of numbered slots onto which the player puts objects, firearms, melee weapons and shields, so that one key
/// or one touch uses or draws them. The inventory builds it when it starts and drives it every frame; in the open
/// inventory menu objects are dragged onto it and between its slots.
///
/// A slot may hold two firearms at once, one for each hand, while the weapons hub allows dual weapons. While the
/// character-customization menu is open the bar works on that menu's own slots instead (the current list).
class inventoryQuickAccessSlotsSystem : public Component {
public:
    using quickAccessSlotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

    // Settings
    int numberQuickAccessSlots = 10;
    /// When set, the weapons hub's own number keys and next/previous switching are switched off.
    bool useInventoryQuickAccessSlots = true;
    float timeToDrag = 0.5f;  ///< Seconds a press is held before a drag starts.
    bool useDragDropInventorySlots = false;
    bool showQuickAccessSlotsAlways = true;  ///< The bar stays on the main screen while the menu is closed.
    bool keepQuickAccessSlotsHiddenOnMainScreen = false;
    float showQuickAccessSlotsParentDuration = 1;  ///< Seconds the bar stays shown after a selection.
    float quickAccessSlotsParentScale = 0.7f;  ///< Of the bar and the selection marker on the main screen.
    bool setQuickAccessSlotsAlphaValueOutOfInventory = false;
    /// 0 to 1: the slots' background opacity outside the inventory menu.
    float quickAccessSlotsAlphaValueOutOfInventory = 0.6f;
    bool showQuickAccessSlotsWhenChangingSlot = true;
    bool showQuickAccessSlotSelectedIcon = true;
    bool swapInventoryObjectSlotsOnGridEnabled = true;
    float minTimeToSelectQuickAccessSlot = 0.4f;  ///< Least seconds between two selections.
    bool showSlotAmountEnabled = true;
    bool showSlotAmmoAmountEnabled = true;
    bool assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled = false;
    bool disableQuickAccessSlotsWhenChangingFromFireWeaponsMode = false;
    bool disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode = false;
    bool holsterFireWeaponIfSlotAlreadySelected = true;
    bool sheatheMeleeWeaponsIfSlotAlreadySelected = true;
    bool quickAccessInputNumberKeysEnabled = true;
    bool quickAccessInputMouseWheelActive = false;
    bool changeWeaponsWithKeysActive = false;
    List<Ref<SceneObject>> characterCustomizationSlotGameObjectList;
    bool showDebugPrint = false;

    // Widgets
    Ref<SceneObject> slotPrefab;  ///< Cloned once for every slot.
    Ref<SceneObject> inventoryQuickAccessSlots;  ///< The bar's root.
    Ref<SceneObject> quickAccessSlotToMove;  ///< The drag icon that follows the pointer.
    Ref<SceneObject> quickAccessSlotSelectedIcon;  ///< The marker over the slot just selected.
    Ref<Transform> quickAccessSlotsParentOnInventory;
    Ref<Transform> quickAccessSlotsParentOutOfInventory;

    // Events
    Event<> eventToSetFireWeaponsMode;  ///< Fired before a firearm is drawn from melee mode.
    Event<> eventToSetMeleeWeaponsMode;  ///< Fired before a melee weapon is drawn from fire-weapons mode.

    // Neighbours
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerInputManager> playerInput;

    // State
    bool currentObjectCanBeEquipped = false;
    bool currentObjectCanBeUsed = false;
    int currentSlotIndex = 0;
    bool pressedObjecWithoutEquipOrUseProperty = false;  ///< The pressed grid object may only swap places.
    bool draggedFromInventoryList = false;
    bool draggedFromQuickAccessSlots = false;
    bool inventoryOpened = false;
    bool customizingCharacterActive = false;
    bool checkObjectCategoriesToUseActive = false;
    Shared<List<std::string>> currentCategoryListToUseActive = makeShared<List<std::string>>();
    bool checkSlotsCategoryNameToDrop = false;
    bool quickAccessInputNumberKeysPaused = false;
    bool changeOfWeaponsInProccess = false;
    List<Shared<quickAccessSlotInfo>> characterCustomizationSlotList;
    List<Shared<quickAccessSlotInfo>> quickAccessSlotInfoList;
    bool touchPlatform = false;
    bool touching = false;
    float lastTimeTouched = 0;
    bool slotToMoveFound = false;
    Ref<SceneObject> slotFoundOnDrop;
    Shared<inventoryInfo> currentSlotToMoveInventoryObject;
    Shared<quickAccessSlotInfo> quickSlotFoundOnPress;
    float currentTimeTime = 0;
    bool inventorySlotReadyToDrag = false;
    bool activatingDualWeaponSlot = false;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    bool showQuickAccessSlotsPaused = false;
    List<Shared<inventoryInfo>> inventoryList;
    float lastTimeQuickAccessSlotSelected = 0;
    int quickAccessSlotInfoListCount = 0;
    List<Shared<quickAccessSlotInfo>> currentQuickAccessList;
    bool objectDetectedIsBroken = false;
    bool selectingSlotByInputActive = false;

    // Building the bar and putting objects on it
    void initializeQuickAccessSlots();
    void updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                   Shared<quickAccessSlotInfo> slotToUnEquip,
                                   Ref<playerWeaponSystem> secondaryWeaponToEquip);
    void setOnQuickSlotsCurrentObjectDirectly(Shared<inventoryInfo> currentInventoryInfo, int quickAccessSlotIndex);

    // Drag and drop in the open menu
    void updateInventoryOpenedState();
    void checkDroppedSlot();
    void checkSlotInfoToRemove();
    void swapInventoryObjectsPositionOnGrid();
    void resetDragAndDropSlotState();

    // Amounts
    void updateQuickAccesSlotAmount(int slotIndex);
    void updateQuickAccessSlotAmountByName(std::string_view objectName);
    void updateAllQuickAccessSlotsAmount();

    // Where the bar is shown
    void setInventoryQuickAccessSlotsActiveState(bool state);
    void moveQuickAccessSlotsOutOfInventory();
    void moveQuickAccessSlotsToInventory();
    void setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void setQuickAccessSlotsParentOutOfInventoryActiveState(bool state);
    void enableOrDisableHUD(bool state);
    void enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    void setShowQuickAccessSlotsPausedState(bool state) { showQuickAccessSlotsPaused = state; }
    void setShowQuickAccessSlotsAlwaysState(bool state) { showQuickAccessSlotsAlways = state; }
    bool isShowQuickAccessSlotsAlwaysActive() const { return showQuickAccessSlotsAlways; }
    void setOpenOrCloseInventoryMenuState(bool state);

    // The current list, and what may go on it
    void setCustomizingCharacterActiveState(bool state);
    bool isCustomizingCharacterActive() const { return customizingCharacterActive; }
    const List<Shared<quickAccessSlotInfo>>& getCurrentQuickAccessList() const { return currentQuickAccessList; }
    void setCheckObjectCategoriesToUseActiveState(bool state) { checkObjectCategoriesToUseActive = state; }
    void setCheckSlotsCategoryNameToDropActive(bool state) { checkSlotsCategoryNameToDrop = state; }
    /// Keeps the list itself, not a copy: the customization menu edits it while it is open.
    void setCurrentCategoryListToUseActive(Shared<List<std::string>> newList);

    // Selection
    void updateQuickAccessInputKeysState(bool inventoryMenuOpened);
    void inputSetSlotByIndex(int currentNumberInput);
    bool canUseInput() const;
    bool canSelectSlot() const;
    void checkQuickAccessSlotToSelect(int quickAccessSlotIndex);
    void setQuickAccessInputNumberKeysPausedState(bool state) { quickAccessInputNumberKeysPaused = state; }
    void selectFirstMeleeWeaponAvailable();
    void selectFirstFireWeaponAvailable();
    void checkQuickAccessSlotToSelectByName(std::string_view objectOnSlotName);
    void selectQuickAccessSlotByPressingSlot(Ref<SceneObject> buttonToCheck);
    void inputSelectNextOrPreviousQuickAccessSlot(bool state);
    void inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state);

    // Changing between firearms and melee weapons
    void changeFromMeleeToFireWeapons(std::string weaponName, int quickAccessSlotIndex);
    void changeFromFireToMeleeWeapons(std::string weaponName, int quickAccessSlotIndex);
    void changeToMeleeWeapons(std::string meleeWeaponName);
    void stopChangeOfWeaponsCoroutine();

    // Showing the bar after a selection, and the selected slot's mark
    void showQuickAccessSlotsParentWhenSlotSelected(int slotIndex);
    void showQuickAccessSlotsParentWhenSlotSelectedByName(std::string_view objectName);
    void stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
    void updateCurrentlySelectedSlotIcon(int slotIndex, bool activeCurrentQuickAccessSlot);
    void checkModeToUpdateWeaponCurrentlySelectedIcon();
    void disableCurrentlySelectedIcon();

    // Dual weapons
    void updateDualWeaponSlotInfo(std::string currentRighWeaponName, std::string currentLeftWeaponName);
    void updateSingleWeaponSlotInfo(std::string currentRighWeaponName, std::string currentLeftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(std::string currentRighWeaponName);
    bool checkIfWeaponSharesPocketInWeaponSlots(std::string_view weaponName) const;
    std::string getFirstSingleWeaponSlot(std::string_view weaponNameToAvoid) const;

    /// Design time: `showQuickAccessSlotsAlways` as given; no effect while playing.
    void setShowQuickAccessSlotsAlwaysStateFromEditor(bool state);
    void updateComponent() {}

private:
    enum class weaponChangeDirection { meleeToFire, fireToMelee };

    Routine changeOfWeaponsCoroutine(weaponChangeDirection direction, std::string weaponName, int quickAccessSlotIndex);
    Routine changeToMeleeWeaponsCoroutine(std::string weaponName, int quickAccessSlotIndex);
    Routine showQuickAccessSlotsParentWhenSlotSelectedCoroutine(int slotIndex);

    /// Whether the object may go on the bar now; sets `objectDetectedIsBroken` for a broken one.
    bool canPlaceOnQuickAccessSlots(const inventoryInfo& object);
    int getQuickAccessSlotIndex(const Shared<quickAccessSlotInfo>& slot) const;
    int getFirstFreeSlotIndex() const;
    int countFreeSlots() const;
    Shared<quickAccessSlotInfo> getSlotByWidget(Ref<SceneObject> widget, bool activeOnly) const;
    Shared<inventoryInfo> getFireWeaponInventoryInfo(std::string_view weaponName) const;
    std::string getSlotWeaponName(const quickAccessSlotInfo& slot) const;
    void refreshCurrentListCount();
    void placeBarUnder(Ref<Transform> parent, float scale);
    void findDragOrigin();
    void setDragIconTexture(Ref<Texture> texture);
    void applyDragRelease();
    /// Whether a drop from the grid onto this slot is refused.
    bool refuseGridDrop(const quickAccessSlotInfo& target);
    void dropFromGrid(const Shared<quickAccessSlotInfo>& target, int targetIndex);
    void dropFromBar(const Shared<quickAccessSlotInfo>& target, int targetIndex);
    void selectMeleeObject(const inventoryInfo& object, int quickAccessSlotIndex);
    void selectFireWeapon(const inventoryInfo& object, int quickAccessSlotIndex);
    void formDualWeaponPair(const Shared<quickAccessSlotInfo>& targetSlot, int targetIndex);
    void splitDualWeaponPair();
    void setDualWeaponNames(std::string rightName, std::string leftName);
    void setActivatingDualWeaponSlot(bool state);
    void print(std::string_view message) const;

    Touch currentTouch;
    List<WidgetHit> captureRaycastResults;  ///< Made once, refilled by every raycast.
    RoutineHandle slotsParentCouroutine;
    RoutineHandle changeBetweenWeaponsCoroutine;
};

}
