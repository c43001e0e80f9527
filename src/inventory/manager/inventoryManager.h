/*
 * Joins the slots a character carries to the menu, the quick-access bar and the other parts that
 * act on objects. Callers reach a record by name, slot index, catalogue mesh, or the shared
 * selection in currentInventoryObject. That selection and numberOfObjectsToUse stay set between
 * calls, so an action that reads them depends on what was chosen before it. The save side works
 * through the overrides of inventoryManagerInfo and the list inventoryListManagerList. Start-up
 * and frame work enter through onStart and onUpdate, while effects that last several frames are
 * declared as routines with stored handles.
 */
#pragma once
#include "inventory/manager/inventoryManagerInfo.h"
#include "inventory/quick_access/inventoryQuickAccessSlotElement.h"

namespace Torvane {

// Names alone are enough for these types because the class holds and passes them through Ref; a
// source file that uses their members needs their own headers. inventoryQuickAccessSlotElement
// can't join this list: its nested quickAccessSlotInfo is named below, and C++ can't
// forward-declare a nested type without the full outer class.
class IKWeaponSystem;
class initialinventoryListData;
class inventoryBankUISystem;
class inventoryCharacterCustomizationSystem;
class inventoryListManager;
class inventoryMenuIconElement;
class inventoryMenuPanelsSystem;
class inventoryObject;
class inventoryQuickAccessSlotsSystem;
class inventorySlotOptionsButtons;
class inventoryWeightManager;
class meleeWeaponsGrabbedManager;
class menuPause;
class pickUpObject;
class playerController;
class playerInputManager;
class playerWeaponSystem;
class playerWeaponsManager;
class useInventoryObject;
class usingDevicesSystem;
class vendorUISystem;

/// What a character carries: a list of slots, each the inventory's own copy of a catalogue record, with the menu that
/// shows them, the use, equip, drop and combine actions, and the links to the quick-access bar.
///
/// Every change of the slots ends with the split pass (a stack above its maximum moves its excess on), filling with
/// empty slots and compaction (empty slots go last), so the next operation sees a compact list.
class inventoryManager : public inventoryManagerInfo {
public:
    /// An object that the rest of the game may use by name.
    struct usableInventoryObjectInfo {
        // Names serve as the key here, as in useInventoryObjectByName, so the text has to match
        // the catalogue record's name. An entry holds no reference to a slot, and so it stays
        // meaningful when the slots move.
        std::string Name;
        int amountToUse = 1;
    };

    /// The names of one catalogue category, for designers.
    struct inventoryManagerStringInfo {
        std::string Name;
        List<std::string> inventoryManagerListString;
    };

    // Storing
    bool inventoryEnabled = true;  ///< Off: nothing at start-up, and input is ignored.
    // Lifts the limit that getMaximumAmountPerSlot reports, so a stack then has no excess to split
    // off. With it off and a maximum of 3, for example, 7 units need three slots: 3, 3 and 1.
    bool infiniteAmountPerSlot = false;
    int amountPerSlot = 1;  ///< Most units a slot holds, for objects without their own maximum.
    bool checkWeightLimitToPickObjects = false;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    std::string weightLimitReachedMessage;
    std::string objectTooMuchHeavyToCarryMessage;
    // A text in spite of its name, which reads like a count: the type is std::string, as with the
    // two messages before it.
    std::string nonNeededAmountAvaliable;
    bool storePickedWeaponsOnInventory = false;
    bool equipWeaponsWhenPicked = false;
    bool equipPickedWeaponOnlyItNotPreviousWeaponEquipped = false;
    // Kept apart from equipWeaponsWhenPicked so that a pause doesn't overwrite the setting. Its
    // setter changes this flag alone, and the chosen value of the other is still there when the
    // pause ends.
    bool equipWeaponsWhenPickedPaused = false;
    Ref<inventoryListManager> mainInventoryListManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    Ref<SceneObject> mainInventoryManagerPrefab;
    bool mainInventoryManagerFound = false;
    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The initial inventory, or the saved one.
    bool useDataAssetForInitialInventoryList = false;
    Ref<initialinventoryListData> mainInitialInventoryListData;
    bool useMultipleDataAssetsForInitialInventoryList = false;
    List<Ref<initialinventoryListData>> mainMultipleInitialInventoryListData;
    Shared<inventoryInfo> currentPickUpObjectInfo;
    int inventoryAmountNotTaken = 0;
    // A Shared keeps its record alive for as long as the field points at it, even after the slot
    // list has let go of that record. Being non-null is therefore no proof that the record is
    // still a slot.
    Shared<inventoryInfo> duplicateObject;
    int loop = 0;
    std::string lastInventoryObjectPickedName;
    int customAmountToUse = 1;
    bool initializingInventory = false;
    bool usedByAI = false;  ///< No start-up and no frame update.
    int currentNumberOfWeaponsEquipped = 0;
    Event<> eventOnInventoryInitialized;
    Event<> eventOnClickInventoryChange;
    Event<> eventOnInventoryListChange;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    bool useAudioSounds = true;
    Ref<AudioSource> mainAudioSource;
    bool showDebugPrint = false;

    // The character's other parts
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    Ref<inventoryBankUISystem> mainInventoryBankUISystem;
    Ref<vendorUISystem> mainVendorUISystem;
    Ref<inventoryMenuPanelsSystem> mainInventoryMenuPanelsSystem;
    Ref<inventorySlotOptionsButtons> mainInventorySlotOptionsButtons;

    // Using
    Shared<inventoryInfo> currentInventoryObject;  ///< Normally a slot; at times a copy.
    // Belongs to the selection as a whole and not to one slot. The inline setters of
    // currentInventoryObject leave it alone, so a count of 5 chosen for one object still stands
    // after another is set, until resetNumberOfObjectsToUse or other code changes it.
    int numberOfObjectsToUse = 1;
    bool useOnlyWhenNeededAmountToUseObject = false;
    Ref<SceneObject> currentUseInventoryGameObject;
    // Held beside currentUseInventoryGameObject as a second, separate reference. Clearing one
    // doesn't clear the other, so code that changes the device has to keep the two in step.
    Ref<useInventoryObject> currentUseInventoryObject;
    bool usingCurrentObjectFromQuickAccessSlotsInventory = false;
    List<Shared<usableInventoryObjectInfo>> usableInventoryObjectInfoList;
    bool showMessageWhenObjectUsed = true;
    std::string unableToUseObjectMessage;
    std::string objectNotFoundMessage;
    std::string cantUseThisObjectHereMessage;
    std::string customObjectNotFoundMessage;
    // Says whether customObjectNotFoundMessage is meant to apply. The text alone can't tell,
    // because a string left from an earlier use looks the same as one that was just set.
    bool useCustomObjectNotFoundMessageActive = false;
    std::string customMessageOnConditionFailedOnUseObjectWithNewBehavior;
    bool useCustomMessageOnConditionFailedActive = false;
    bool brokenObjectsCantBeUsed = false;
    // Separate from brokenObjectsCantBeUsed, so a broken object may be barred from use and still
    // be equippable, or the reverse. Both are off by default.
    bool brokenObjectsCantBeEquipped = false;

    // Equipping
    bool useMaxNumberOfWeaponsToEquip = false;
    // The default is 0, so switching useMaxNumberOfWeaponsToEquip on calls for a number to be set
    // here as well.
    int maxNumberOfWeaponsToEquip = 0;
    std::string maxNumberOfWeaponsEquippedMessage;
    bool changeToMeleeWeaponsModeWhenPickingMeleeWeapon = false;
    bool changeToFireWeaponsModeWhenPickingFireWeapon = false;
    bool activatingDualWeaponSlot = false;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    Ref<IKWeaponSystem> currentIKWeaponSystem;
    List<Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo>>
        quickAccessSlotInfoList;  ///< Read before each assignment.
    Ref<SceneObject> inventoryObjectPrefabObtained;
    std::string currentObjectCategoryName;
    bool ignoreIfObjectEquippedActive = false;

    // The menu
    bool openInventoryMenuEnabled = true;
    Ref<SceneObject> inventoryPanel;
    Ref<SceneObject> inventoryListContent;
    Ref<ScrollView> inventoryListScrollRect;
    Ref<Scrollbar> inventorySlotsScrollbar;
    Ref<SceneObject> objectIcon;  ///< The slot icon template.
    List<Ref<inventoryMenuIconElement>> menuIconElementList;
    bool showInventoryObjectsName = true;
    bool showObjectAmountIfEqualOne = true;
    Ref<Text> currentObjectName;
    Ref<Text> currentObjectInfo;
    Ref<RawImage> objectImage;
    Ref<Scrollbar> inventoryObjectInforScrollbar;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unequipButton;
    Ref<Image> useButtonImage;
    Ref<Image> equipButtonImage;
    Ref<Image> unequipButtonImage;
    Ref<Image> dropButtonImage;
    Ref<Image> combineButtonImage;
    Ref<Image> examineButtonImage;
    Ref<Image> discardButtonImage;
    Ref<Image> dropAllUnitsObjectButtonImage;
    Color buttonUsable = Color::white;
    // White at an opacity of 0.3 against the full white of buttonUsable, so a button keeps its hue
    // and differs in transparency alone.
    Color buttonNotUsable = Color(1, 1, 1, 0.3f);
    Ref<Camera> inventoryCamera;
    Ref<Light> inventoryLight;
    Ref<Transform> lookObjectsPosition;
    bool inventoryOpened = false;
    float originalFov = 0;
    Ref<inventoryObject> currentInventoryObjectManager;
    Ref<SceneObject> objectInCamera;
    bool selectFirstInventoryObjectWhenOpeningMenu = true;
    bool useBlurUIPanel = true;
    bool useInventoryOptionsOnSlot = false;
    Ref<RectTransform> inventoryOptionsOnSlotPanel;
    bool inventoryOptionsOnSlotPanelActive = false;
    Ref<RectTransform> inventoryOptionsOnSlotPanelTargetToFollow;

    // The number of units to use or drop
    bool activeNumberOfObjectsToUseMenu = false;
    Ref<SceneObject> numberOfObjectsToUseMenu;
    Ref<RectTransform> numberOfObjectsToUseMenuRectTransform;
    Ref<RectTransform> numberOfObjectsToUseMenuPosition;
    Ref<RectTransform> numberOfObjectsToDropMenuPosition;
    Ref<Text> numberOfObjectsToUseText;
    float configureNumberObjectsToUseRate = 0.4f;  ///< Seconds between steps of a held plus or minus.
    // Also seconds between steps, so the smaller number is the quicker one. At 0.4 a held button
    // makes 2.5 steps a second, and at 0.1 it makes 10. A value of 0 would leave no pause between
    // steps at all.
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;
    bool addingObjectToUse = false;
    // Independent of addingObjectToUse: nothing in the two declarations keeps both from being true
    // at once, so code that sets one has to consider the other.
    bool removinvObjectToUse = false;
    float lastTimeConfigureNumberOfObjects = 0;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    float currentTimeTime = 0;

    // Messages
    Ref<SceneObject> usedObjectMessage;
    float usedObjectMessageTime = 2;  ///< Seconds of real time that the message of a used object shows.
    Ref<SceneObject> fullInventoryMessage;
    float fullInventoryMessageTime = 2;
    Ref<SceneObject> previousMessagePanel;

    Event<> eventOnInventorySlotSelected;
    Event<> eventOnInventorySlotUnSelected;
    Event<> eventOnInventoryOpened;
    Event<> eventOnInventoryClosed;

    // Durability
    bool checkDurabilityOnObjectEnabled = true;
    // The four reactions to empty durability (destroy, drop, mark as broken, unequip) are separate
    // flags and not one choice, so several can be on together. The inline setters change one flag
    // each and leave the others as they were; code that adds a reaction has to allow for such
    // combinations.
    bool destroyObjectsOnEmptyDurability = false;
    bool dropObjectsOnEmptyDurability = false;
    bool setObjectsAsBrokenOnEmptyDurability = false;
    bool unequipObjectOnEmptyDurability = false;
    bool useEventOnRepairCurrentObject = true;
    Event<> eventOnRepairCurrentObject;
    Event<> eventOnUnableToRepairCurrentObject;

    // Dropping and combining
    bool dropSingleObjectOnInfiniteAmount = true;
    Ref<SceneObject> emptyInventoryPrefab;
    bool dropOnlyObjectMeshActive = false;
    bool setTotalAmountWhenDropObject = false;
    float maxRadiusToInstantiate = 1;
    bool combineElementsAtDrop = false;
    Ref<SceneObject> lastObjectDropped;
    bool combiningObjects = false;
    Shared<inventoryInfo> firstObjectToCombine;
    Shared<inventoryInfo> secondObjectToCombine;
    // A second pair beside firstObjectToCombine and secondObjectToCombine. The getters of the
    // combination return that first pair and never this one, so a caller that reads them doesn't
    // see a record stored here.
    Shared<inventoryInfo> firstObjectCombinedOnNewBehavior;
    Shared<inventoryInfo> secondObjectCombinedOnNewBehavior;
    std::string unableToCombineMessage;
    std::string notEnoughSpaceToCombineMessage;
    // The marker -OBJECTNAME- holds the place of the object's name: with an object called Lamp the
    // text is meant to read "These objects can be combined, but Lamp is full". A translated or
    // edited text has to keep the marker letter for letter, hyphens included, for a replacement to
    // find it.
    std::string canBeCombinedButObjectIsFullMessage = "These objects can be combined, but -OBJECTNAME- is full";
    Ref<SceneObject> combinedObjectMessage;
    float combineObjectMessageTime = 2;  ///< Seconds of real time that the message of a combination shows.

    // Examining
    Ref<SceneObject> examineObjectPanel;
    Ref<Text> examineObjectName;
    Ref<Text> examineObjectDescription;
    Ref<SceneObject> takeObjectInExaminePanelButton;
    bool examiningObject = false;
    Ref<pickUpObject> currentPickupObject;
    bool examineObjectBeforeStoreEnabled = false;
    // An input of 1 comes to 10 times pi/180, about 0.17 degrees a frame. The step is counted by
    // the frame and not by the second, so 60 frames add up to about 10.5 degrees.
    float rotationSpeed = 10;  ///< Times the input and pi/180, the degrees the examined object turns each frame.
    bool enableRotation = false;
    Vec2 axisValues;
    // At 20 degrees a second, the whole range from 100 down to 30 is 70 degrees and takes 3.5
    // seconds.
    float zoomSpeed = 20;  ///< Degrees of field of view a second.
    // The names follow magnification and not the angle: a narrower field of view shows the object
    // larger, so the maximum zoom is the lower number. Clamping code has to take maxZoomValue as
    // the lower bound and minZoomValue as the upper one; with 30 and 100 the other way round, no
    // angle would satisfy both.
    float maxZoomValue = 30;  ///< The smallest field of view that zooming reaches.
    float minZoomValue = 100;  ///< The largest.
    bool zoomingIn = false;
    bool zoomingOut = false;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    // Together with placeObjectInCameraSpeed this sets how long the approach lasts: a path of 10
    // units at 10 units a second takes one second. Changing one without the other changes the
    // duration.
    float distanceToPlaceObjectInCamera = 10;
    float placeObjectInCameraSpeed = 10;  ///< Units a second.
    int numberOfRotationsObjectInCamera = 3;
    float placeObjectInCameraRotationSpeed = 0.02f;  ///< Seconds over which the spin eases out.
    float extraCameraFovOnExamineObjects = 20;

    // Design time
    List<std::string> inventoryManagerListString;
    List<Shared<inventoryManagerStringInfo>> inventoryManagerStringInfoList;

    // How the editor shows the settings
    bool showElementSettings = false;
    bool showAllSettings = false;
    bool showWeightSettings = false;
    bool showWeaponsSettings = false;
    bool showExamineSettings = false;
    bool showMessagesSettings = false;
    bool showSoundsSettings = false;
    bool showOthersSettings = false;
    bool showEventSettings = false;
    bool showSaveLoadSettings = false;
    bool showDebugSettings = false;

    // The save side
    void InitializeAudioElements() override;
    void initializeInventoryValues() override;
    // The elements are Shared, so an edit made through the returned list reaches the manager's own
    // elements. A caller that wants an independent list has to copy the elements themselves and
    // not just the list.
    List<Shared<inventoryListElement>> getCurrentInventoryListManagerList() const override
    {
        return inventoryListManagerList;
    }
    void setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList) override;
    void updateDurabilityAmountStateOnAllInventoryObjects() override;
    void checkEventOnSystemDisabled();

    // Set-up
    void setInventoryFromInventoryListManager();
    void setInventory(bool creatingInventoryIcons);
    void checkMainInventoryManager();
    void instantiateMainInventoryManagerPrefab();
    void getMainInventoryManager();
    // The same work as checkMainInventoryManager under another name, so a change to that method
    // takes effect here too.
    void selectMainInventoryManagerOnScene() { checkMainInventoryManager(); }

    // Storing
    int tryToPickUpObject(Shared<inventoryInfo> inventoryObjectToPickup);
    void tryToPickUpObjectByName(std::string_view objectName);
    int tryToPickUpObjectByName(std::string_view objectName, int amount);
    // The cast drops the fraction, toward zero: 2.9 becomes 2 and 0.5 becomes 0. Nothing is
    // clamped, so zero and negative values are stored as they come. The number has to fit an int,
    // because converting a float outside that range is undefined in C++.
    void setCustomAmountToUse(float newAmount) { customAmountToUse = static_cast<int>(newAmount); }
    void addObjectAmountToInventoryByName(std::string_view objectName, int amount);
    void addObjectToInventory(Shared<inventoryInfo> objectToMove, int amountToTake, int index);
    void addAmountToInventorySlot(Shared<inventoryInfo> objectInfo, int currentSlotAmount, int extraAmount);
    int freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) const;
    void addNewInventorySlot();
    void addInventoryExtraSpace(int amount);
    void checkInventoryAmountPerSpace();
    int reOrderInventoryList(Shared<inventoryInfo> objectToMove, int extraAmount, int index);
    void checkRemainigEmptyInventorySlots();
    void checkEmptySlots();
    // Returns a reference to the field and not a copy. It stays valid while the manager lives, but
    // the text behind it changes when the field is next assigned, so copy it to keep the name of
    // one particular object.
    const std::string& getLastInventoryObjectPickedName() const { return lastInventoryObjectPickedName; }
    void setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList);

    // Removing
    void removeObjectAmountFromInventory(int objectToMoveIndex, int amountToMove);
    /// Takes the units from the first stack of that name, or from several in order when it holds too few; false,
    /// with the message, when all of them together hold too few.
    bool removeObjectAmountFromInventoryByName(std::string_view objectName, int amountToMove);
    // Returns nothing, unlike the removal by name above. A caller that has to know whether enough
    // units were there must ask beforehand, for example through getInventoryObjectAmountByName.
    void useAmmoFromInventory(std::string_view weaponName, int amountToUse);
    // The index is a position in the slot list and holds only until the next change. Compaction
    // puts empty slots last: if slot 1 of three runs empty, the object from slot 2 moves up to 1.
    // Look the index up again after each operation instead of keeping it for a second one.
    void moveObjectToBank(int index, int amount);
    void sellObjectOnVendorSystem(int index, int amount);

    // Queries
    int getInventoryObjectAmountByName(std::string_view objectName) const;
    bool existInPlayerInventoryFromName(std::string_view objectName) const;
    bool inventoryContainsObject(Ref<SceneObject> inventoryObjectMesh) const;
    bool checkIfInventoryObjectEquipped(std::string_view objectName) const;
    bool isAnyInventoryWeaponEquipped() const;
    bool isInventoryEmpty() const;
    bool isInventoryFull() const;
    int getNumberOfFreeSlots() const;
    int getRealAmountOfFreeSlots() const;
    int getAmountPerSlotFromInventoryObject(Ref<SceneObject> inventoryObjectMesh) const;
    bool checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) const;
    int getInventoryObjectIndexByName(std::string_view objectName) const;
    int getInventoryObjectIndexByInventoryInfo(Shared<inventoryInfo> objectToSearch) const;
    // Searches anew on each call and stores no index, so compaction between two calls can't leave
    // a stale position behind. The result rests on the selection, which may be null or a copy of a
    // slot; getInventoryObjectIndexByInventoryInfo decides what comes back then.
    int getCurrentInventoryObjectIndex() const
    {
        return getInventoryObjectIndexByInventoryInfo(currentInventoryObject);
    }
    Shared<inventoryInfo> getInventoryInfoByIndex(int index) const;
    /// The most units a slot of the record holds; no limit with `infiniteAmountPerSlot`.
    int getMaximumAmountPerSlot(const inventoryInfo& item) const;

    // The catalogue
    bool existInventoryInfoFromName(std::string_view objectName) const;
    Shared<inventoryInfo> getInventoryInfoByName(std::string_view objectName) const;
    Ref<SceneObject> getInventoryPrefab(Ref<SceneObject> inventoryObjectMesh) const;
    // Returns the same type as getInventoryMeshByName, so the compiler can't catch a mix-up of the
    // two. The queries with a parameter named inventoryObjectMesh, such as
    // checkIfObjectCanBeStored, take the mesh as their key and not the prefab.
    Ref<SceneObject> getInventoryPrefabByName(std::string_view objectName) const;
    Ref<SceneObject> getInventoryMeshByName(std::string_view objectName) const;
    Ref<Texture> getInventoryObjectIconByName(std::string_view objectName) const;
    int getInventoryObjectAmountPerUnitByName(std::string_view objectName) const;
    Ref<inventoryObject> getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryObjectMesh) const;
    std::string getArmorClothPieceCategoryByName(std::string_view objectName) const;

    void checkIfWeaponUseAmmoFromInventory();

    // Stores the flag and does nothing more. Start-up is skipped only if the flag is already set
    // when start-up runs; setting it later can't undo work already done, though it still bears on
    // the frame updates.
    void setUsedByAIState(bool state) { usedByAI = state; }
    // Changes the flag alone: the call neither closes an open menu nor empties the slots. Code
    // that switches the inventory off during play has to close the menu itself if it is showing.
    void setInventoryEnabledState(bool state) { inventoryEnabled = state; }
    void setEquipWeaponsWhenPickedPausedState(bool state) { equipWeaponsWhenPickedPaused = state; }
    void setExamineObjectBeforeStoreEnabledState(bool state) { examineObjectBeforeStoreEnabled = state; }

    // Selecting
    void setCurrentInventoryObject(Shared<inventoryInfo> newObject) { currentInventoryObject = newObject; }
    // Makes the same assignment as setCurrentInventoryObject. The record need not be a slot, so
    // code that later asks for its index can't take for granted that one exists. The menu isn't
    // redrawn by this call, and null is accepted and clears the selection.
    void setCurrenInventoryInfoByPickup(Shared<inventoryInfo> newObject) { currentInventoryObject = newObject; }
    void removeCurrentInventoryObject() { currentInventoryObject = nullptr; }
    // May return null, for instance after removeCurrentInventoryObject. The result shares the
    // record with the manager, so changes made through it are changes to the selected object
    // itself.
    Shared<inventoryInfo> getCurrentInventoryObjectInfo() const { return currentInventoryObject; }
    bool isCurrentObjectNotNull() const;
    void setCurrenObjectByPrefab(Ref<SceneObject> inventoryObjectMesh, std::string_view objectName);

    // Using
    void useCurrentObject();
    void useInventoryObjectByName(std::string_view objectName, int amountToUse);
    void useInventoryObjectByNameExternally(std::string_view objectName);
    void searchForObjectNeed(Ref<SceneObject> device);
    void setCurrentUseInventoryGameObject(Ref<SceneObject> device);
    // Clears the component reference only; currentUseInventoryGameObject keeps its value. Code
    // that tests the game object alone would still see a device after this call.
    void removeCurrentUseInventoryObject() { currentUseInventoryObject = nullptr; }
    void checkCurrentUseInventoryObject();
    void setUseObjectWithNewBehaviorResult(int amountPicked);
    void setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(std::string message, bool state);
    // Takes the state first and the text second, the reverse of
    // setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior just above.
    void setCustomObjectNotFoundMessage(bool state, std::string message);
    void useEquippedObjectAction(std::string_view objectName, Shared<inventoryInfo> objectInfo);
    bool playerIsBusy() const;
    bool canUseInput() const;
    bool isUsingGenericModelActive() const;
    // The flag describes where the present use came from and isn't tied to a particular object. It
    // keeps its value until it is assigned again, so a caller that sets it for one use has to see
    // that it doesn't carry over to the next.
    void setUsingCurrentObjectFromQuickAccessSlotsInventoryState(bool state)
    {
        usingCurrentObjectFromQuickAccessSlotsInventory = state;
    }
    void playSound(Shared<AudioElement> soundToPlay);

    // Equipping
    void equipCurrentObject();
    void unEquipCurrentObject();
    void equipObjectByName(std::string_view objectName);
    void equipObjectByNameWithoutCheckIfEquipped(std::string_view objectName);
    void unEquipObjectByName(std::string_view objectName);
    bool checkLimitOnEquipWeapon();
    int getNumberOfWeaponsEquipped();
    void checkDuplicatedObjectsNotEquipped(std::string_view objectName, int indexToIgnore);
    void checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();
    void setActivatingDualWeaponSlotState(bool state) { activatingDualWeaponSlot = state; }
    // Takes the name by value and moves it into the field, so passing a temporary costs no extra
    // copy. Only the stored name changes: this call equips nothing and leaves the left-hand name
    // alone.
    void setCurrentRighWeaponNameValue(std::string newName) { currentRighWeaponName = std::move(newName); }
    void setCurrentLeftWeaponNameValue(std::string newName) { currentLeftWeaponName = std::move(newName); }

    // Opening and closing the menu
    void inputOpenOrCloseInventory();
    void openOrCLoseInventoryFromTouch();
    void openOrCloseInventory(bool state);
    void openOrClosePlayerMenuFromUseInventoryObject(bool state);
    void setOpenOrCloseInventoryMenuState();
    void enableOrDisableInventoryMenu(bool state);
    bool isInventoryMenuOpened() const { return inventoryOpened; }
    bool isGamePaused() const;
    void setInventoryPanelByName(std::string panelName);
    // Fires the event and nothing else: it neither opens the menu nor looks at inventoryOpened,
    // and two calls fire it twice. The same goes for the six wrappers after it, so the caller is
    // responsible for calling them at the right moment and only once.
    void checkEventOnInventoryOpened() { eventOnInventoryOpened(); }
    void checkEventOnInventoryClosed() { eventOnInventoryClosed(); }
    void checkEventOnInventorySlotSelected() { eventOnInventorySlotSelected(); }
    void checkEventOnInventorySlotUnSelected() { eventOnInventorySlotUnSelected(); }
    void checkEventOnClickInventoryChange() { eventOnClickInventoryChange(); }
    void checkEventOnInventoryListChange() { eventOnInventoryListChange(); }
    void checkEventOnInventoryInitialized() { eventOnInventoryInitialized(); }

    // Slot icons
    void createInventoryIcons();
    void createInventoryIcon(Shared<inventoryInfo> currentInventoryInfo, int index);
    void updateFullInventorySlots();
    void updateAmount(Shared<inventoryInfo> objectInfo, int amount);
    void updateAmountsInventoryPanel();
    void removeButton(Shared<inventoryInfo> currentObj);
    void checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo> objectInfo, Ref<inventoryMenuIconElement> icon);
    void resetInventorySlotsRectTransform();
    void resetScroll(Ref<Scrollbar> scrollBarToReset);

    // Selection in the menu
    void getPressedButton(Ref<Button> buttonObj);
    void setObjectInfo(Shared<inventoryInfo> currentInventoryInfo);
    void disableCurrentObjectInfo();
    void setEquipButtonState(bool state);
    void checkInventoryOptionsOnSlot(bool state);
    void setInventoryOptionsOnSlotPanelActiveState(bool state);
    void setMenuIconElementPressedState(bool state);
    void adjustCameraFovToSeeInventoryObject();
    void checkResetCameraFov(float targetValue);
    void destroyObjectInCamera();

    // The number of units
    void useCurrentObjectByButton(Ref<RectTransform> menuPosition);
    // Has an overload further down that takes a bool. A raw pointer converts to bool by a built-in
    // conversion, which C++ prefers to a class conversion, so pass an actual Ref to be sure of
    // this version.
    void dropCurrentObject(Ref<RectTransform> menuPosition);
    void enableNumberOfObjectsToUseMenu(Ref<RectTransform> menuPosition);
    void disableNumberOfObjectsToUseMenu();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void addObjectToUse();
    void removeObjectToUse();
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    // The assignment is evaluated first and its result, 1, is passed on, so the count and the
    // displayed text change together. setNumberOfObjectsToUseText receives the amount as an
    // argument, so code that changes the field on its own has to call it too, or the menu can go
    // on showing the old number.
    void resetNumberOfObjectsToUse() { setNumberOfObjectsToUseText(numberOfObjectsToUse = 1); }
    void setAllAmountObjectToUse();
    void setNumberOfObjectsToUseText(int amount);

    // Messages
    void showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    void showObjectMessage(std::string message, float messageDuration);
    void showInventoryFullMessage();

    // For other parts of the character
    void setCurrentInventoryBankSystem(Ref<SceneObject> bankSystem);
    void openOrCloseInventoryBankMenu(bool state);
    void setCurrentVendorSystem(Ref<SceneObject> vendorSystem);
    void setCurrentInventoryBankObject(Ref<SceneObject> bankObject);
    void setCurrentVendorObject(Ref<SceneObject> vendorObject);
    void setAnimatorState(bool state);
    bool isFirstPersonActive() const;
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state);

    /// Game time, or real time when the menus run on it.
    float getTimeTime() const;
    // Turns a speed given by the second into the step of one frame: 20 degrees a second over a
    // frame of 0.05 seconds is 1 degree. Take it together with getTimeTime and don't mix in
    // another clock, since game time and real time drift apart as soon as the game is paused or
    // slowed.
    float getDeltaTime() const;

    // The quick-access bar
    void updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                   Shared<inventoryQuickAccessSlotElement::quickAccessSlotInfo> slotToUnEquip,
                                   Ref<playerWeaponSystem> secondaryWeaponToEquip);
    void updateQuickAccesSlotAmount(int slotIndex);
    void updateAllQuickAccessSlotsAmount();
    void updateAllWeaponSlotAmmo();
    void showWeaponSlotsParentWhenWeaponSelectedByName(std::string_view objectName);
    void showWeaponSlotsParentWhenWeaponSelected(int slotIndex);
    void stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine();
    void checkQuickAccessSlotToSelectByName(std::string_view objectName);
    void moveWeaponSlotsToInventory();
    void moveWeaponSlotsOutOfInventory();
    void updateWeaponCurrentlySelectedIcon(int slotIndex, bool activeCurrentWeaponSlot);
    void resetDragAndDropWeaponSlotState();
    void updateSingleWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(std::string rightWeaponName);
    void updateDualWeaponSlotInfo(std::string rightWeaponName, std::string leftWeaponName);
    std::string getFirstSingleWeaponSlot(std::string weaponNameToAvoid);
    void disableCurrentlySelectedIcon();
    void setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void changeToMeleeWeapons(std::string meleeWeaponName);
    void enableOrDisableHUD(bool state);
    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    bool isShowWeaponSlotsAlwaysActive() const;
    void setShowWeaponSlotsPausedState(bool state);
    void setOnQuickSlotsCurrentObjectDirectly();
    /// A weapon slot pressed on screen; also moves the first-play tutorial past its weapon step.
    void selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck);

    // Durability
    void addOrRemoveDurabilityAmountToObjectByName(std::string_view objectName, int objectIndex, float newAmount,
                                                   bool setAmountAsCurrentValue);
    float getDurabilityValueOnObjectByName(std::string_view objectName) const;
    float getMaxDurabilityValueOnObjectByName(std::string_view objectName) const;
    bool repairDurabilityObjectByIndex(int objectIndex);
    bool isObjectBroken(int objectIndex) const;
    bool isObjectDurabilityComplete(int objectIndex) const;
    void updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool state);
    // Switches destruction only. The drop, broken and unequip reactions keep their values, so
    // turning this off doesn't mean that empty durability has no effect.
    void setDestroyObjectsOnEmptyDurabilityValueFromEditor(bool state) { destroyObjectsOnEmptyDurability = state; }
    void setCheckDurabilityOnObjectEnabledValueFromEditor(bool state) { checkDurabilityOnObjectEnabled = state; }
    void setSetObjectsAsBrokenOnEmptyDurabilityValueFromEditor(bool state)
    {
        setObjectsAsBrokenOnEmptyDurability = state;
    }

    // Dropping
    void dropCurrentObject(bool instantiateInventoryObjectPrefab);
    void dropObject(Ref<SceneObject> objectToDrop, Vec3 position, int amount);
    void dropAllUnitsObjectAtOnce();
    void discardCurrentObject();
    void dropEquipByName(std::string_view objectName, int amount, bool instantiateInventoryObjectPrefab,
                         bool dropOnlyObjectMesh);
    void dropEquipByIndex(int objectIndex, int amount, bool instantiateInventoryObjectPrefab, bool dropOnlyObjectMesh);
    void dropAllInventory();
    void removeAllInventoryWithoutDrops();
    void carryPhysicalObjectFromInventory();
    Ref<SceneObject> getLastObjectDropped() const { return lastObjectDropped; }
    void checkObjectDroppedEvent(Ref<SceneObject> objectDropped);

    // Combining
    void setCombiningObjectsState(bool state);
    void setCombineIcontPressedState(bool state, Shared<inventoryInfo> objectInfo);
    void disableObjectsToCombineIcon();
    void combineCurrentObject();
    void setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully);
    // Null until a first object has been chosen. The result is the shared record itself and not a
    // snapshot, so its amount can change while a caller holds it.
    Shared<inventoryInfo> getCurrentFirstObjectToCombine() const { return firstObjectToCombine; }
    Shared<inventoryInfo> getCurrentSecondObjectToCombine() const { return secondObjectToCombine; }

    // Examining
    void examineCurrentObject(bool state);
    void examineCurrentPickupObject(Shared<inventoryInfo> objectToExamine);
    void setCurrentPickupObject(Ref<pickUpObject> pickup) { currentPickupObject = pickup; }
    void confirmToPickCurrentObjectInExaminingPanel();
    void inputConfirmToPickCurrentObjectInExaminingPanel();
    bool playerIsExaminingInventoryObject() const { return examiningObject; }
    void placeObjectInCameraPosition();
    void placeObjectInCameraRotation();
    void stopObjectInCameraPositionMovevement();
    void stopObjectInCameraRotationMovevement();
    void enableObjectRotation();
    // Clears the flag but leaves axisValues as they are. Code that turns rotation on again has to
    // expect the last input there until a new one is read.
    void disableObjectRotation() { enableRotation = false; }
    void inputSetZoomInState(bool state);
    void inputSetZoomOutState(bool state);
    void zoomInEnabled() { zoomingIn = true; }
    // Clears its own flag only. Zooming in and zooming out are two flags and both can be true at
    // once, so releasing one input leaves the other direction as it was.
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }

    // Design time: the initial list
    void addNewInventoryObjectToInventoryListManagerList();
    // Both arguments are int, category first and object second, so swapped arguments compile
    // without a warning and point at a different catalogue entry.
    void addNewInventoryObject(int categoryIndex, int objectIndex);
    // Empties the initial or saved list and leaves the live slots alone.
    // removeAllObjectsFromInitialInventoryList does the same. The elements are Shared, so one that
    // is held elsewhere lives on after the list is cleared.
    void clearInitialInventoryListOnEditor() { inventoryListManagerList.clear(); }
    void getInventoryListManagerList();
    void setInventoryObjectListNames();
    void saveCurrentInventoryListToFileFromEditor();
    void setAddAllObjectEnabledState(bool state);
    void setEquipAllObjectEnabledState(bool state);
    void removeAllWeaponsFromInitialInventoryList();
    void removeAllObjectsFromInitialInventoryList() { inventoryListManagerList.clear(); }
    void setAddObjectEnabledState(int elementIndex);
    void setEquippedObjectState(int elementIndex);
    void updateComponent() {}

private:
    Shared<inventoryInfo> catalogueRecordAt(const inventoryListElement& element) const;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // Steps shared by several operations
    void refreshSlotsAfterChange();
    void equipPickedWeapon(const Shared<inventoryInfo>& picked, int amountStored);
    // Takes a reference and not a Shared, as several of these steps do: a reference can't be null,
    // so the caller has to check its pointer before dereferencing it, and has to keep the record
    // alive until the call returns.
    void showSlot(inventoryInfo& slot);
    void showDurability(inventoryInfo& objectInfo, const Ref<inventoryMenuIconElement>& icon);
    bool selectorShownAt(const Ref<RectTransform>& menuPosition) const;
    // The const covers the manager's own fields and not the record, which arrives as a non-const
    // reference and can be changed. The same holds for lowerAmount, so a const here doesn't
    // promise that the slots stay as they are.
    void setWeaponLink(inventoryInfo& slot) const;
    void showAmount(const inventoryInfo& item, inventoryMenuIconElement& icon, int amount) const;
    void lowerAmount(inventoryInfo& item, int amount) const;
    void clearBarSlotOf(const inventoryInfo& item, std::string_view categoryName);
    bool findArmorClothTemplateAndCategory(const inventoryInfo& item);
    // The steps of equipping (equipping.cpp)
    bool equipOnCharacter(inventoryInfo& equipped, bool& drawAtStart);
    bool putEquippedOnBar(const Shared<inventoryInfo>& entry, const std::string& categoryName);
    void initializeEquippedDurability(const Shared<inventoryInfo>& entry);
    void updateExamineAndZoom();
    void updateNumberOfObjectsToUse();
    void stopExamining();
    int topUpFromOtherStack(int index);
    void unequipDroppedObject(inventoryInfo& dropped);
    float holderDurability(const inventoryInfo& item);
    Ref<inventoryObject> behaviourOf(Ref<SceneObject> inventoryObjectMesh) const;
    Shared<inventoryInfo> getInventoryInfoByMesh(Ref<SceneObject> inventoryObjectMesh) const;

    // The text is taken by value because a routine goes on after the call that started it has
    // returned. A string_view, as other methods here take, could by then point at a string that no
    // longer exists.
    Routine showObjectMessageRoutine(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    Routine showInventoryFullMessageRoutine();
    Routine changeCameraFov(float targetValue);
    Routine resetInventorySlotsRectTransformRoutine();
    Routine resetScrollRoutine(Ref<Scrollbar> scrollBarToReset);
    Routine placeObjectInCameraPositionRoutine();
    Routine placeObjectInCameraRotationRoutine();

    Ref<RenderTexture> previewTexture;  ///< Made for the camera when it has no picture of its own.
    // A stored handle makes it possible to end a routine before its time. Suppose a message of 2
    // seconds starts at 0 and another at 1.5: if the first timer kept running, it would end at 2
    // and could hide the second message, which is due to stay until 3.5.
    RoutineHandle objectMessageCoroutine;
    RoutineHandle fullInventoryMessageCoroutine;
    RoutineHandle cameraFovCoroutine;
    RoutineHandle resetSlotsCoroutine;
    RoutineHandle resetScrollCoroutine;
    RoutineHandle resetSlotsScrollCoroutine;
    // Position and rotation have a handle each, so the movement and the spin of the object can be
    // stopped separately, as the two stop methods above suggest. Code that removes the object
    // early has to deal with both.
    RoutineHandle objectInCameraPositionCoroutine;
    RoutineHandle objectInCameraRotationCoroutine;
};

}
