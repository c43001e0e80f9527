/*
 * Declares the component that tracks which melee weapons and shields a character owns and moves
 * them between hand and body. Prefab lists describe what may be owned, while the grabbed lists
 * hold the runtime entries, which refer back by name and prefab index. Callers mostly pass a
 * weapon or shield name, and the private lookups turn that name into an entry shared with the
 * list. Ownership, being in the hand and having an instance are separate flags on each entry, so a
 * change of state has to keep them in step. Drawing can span several frames, which is why routine
 * handles and pause flags live beside the lists.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

// Forward declarations are enough here because these classes appear only as `Ref` arguments. A
// source file that calls into one of them needs its full definition.
class weaponObjectInfo;
class grabObjects;
class grabbedObjectMeleeAttackSystem;
class grabPhysicalObjectMeleeAttackSystem;
class inventoryManager;
class meleeShieldObjectSystem;
class playerInputManager;

/// The melee weapons and shields that a character carries: one instance of each weapon it owns, drawn by handing it
/// to the grab system and sheathed by taking it back, with a copy of its mesh hung on the body meanwhile.
class meleeWeaponsGrabbedManager : public Component {
public:
    /// A weapon that the character may own.
    struct meleeWeaponPrefabInfo {
        std::string Name;
        Ref<SceneObject> weaponPrefab;
        // Stored, not computed, so inserting, removing or reordering prefabs calls for
        // renumbering. With three prefabs, removing the first leaves the entry that holds 2 at
        // position 1. The default 0 is itself a valid position and cannot mark an unset index.
        int weaponPrefabIndex = 0;  ///< Its position in `meleeWeaponPrefabInfoList`.
        bool useBowWeaponType = false;
    };

    /// One weapon of the roster.
    struct meleeWeaponGrabbedInfo {
        std::string Name;
        // A plain flag beside `weaponStored`. Nothing in the type ties the two together, so code
        // that fills or clears the reference must update both.
        bool weaponInstantiated = false;
        Ref<SceneObject> weaponStored;  ///< Its instance, inactive while sheathed.
        bool canBeSpawnedInfiniteTimes = false;
        bool isCurrentWeapon = false;  ///< In the hand.
        // Independent of `isCurrentWeapon`: a sheathed weapon has this true and that false. Test
        // this flag for ownership, since being in the list does not by itself prove it.
        bool carryingWeapon = false;  ///< Owned now.
        // Starts at 0, which points to the first prefab, so a new entry needs this set before it
        // is used to find its prefab.
        int weaponPrefabIndex = 0;
        bool hideWeaponMeshWhenNotUsed = false;
        bool objectThrown = false;  ///< Thrown when its body mesh was last shown.
        // Empty until that first need, so test it before use. It is a different object from
        // `weaponStored`, and hiding one does not hide the other.
        Ref<SceneObject> weaponMesh;  ///< The copy hung on the body, made on first need.
    };

    /// A shield that the character may own.
    struct shieldPrefabInfo {
        std::string Name;
        Ref<SceneObject> shieldPrefab;
        // Mount points are held per shield, so two shields can sit at different places on the same
        // character.
        Ref<Transform> shieldHandMountPointTransformReference;
        Ref<Transform> shieldBackMountPointTransformReference;
        int shieldPrefabIndex = 0;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
    };

    /// One owned shield.
    struct shieldGrabbedInfo {
        std::string Name;
        bool shieldInstantiated = false;
        Ref<SceneObject> shieldStored;
        bool isCurrentShield = false;
        bool carryingShield = false;
        int shieldPrefabIndex = 0;
        bool hideWeaponMeshWhenNotUsed = false;
        // Read together with the flag below, which starts false while no lookup has been recorded.
        Ref<meleeShieldObjectSystem> mainMeleeShieldObjectSystem;
        bool mainMeleeShieldObjectSystemLocated = false;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
        // Covers the two events below, which belong to this one shield, unlike the manager-wide
        // `eventOnStateActive` and `eventOnStateDeactivate`.
        bool useEventsOnEquipShieldChangeState = false;
        Event<> eventOnEquipShield;
        Event<> eventOnUnequippShield;
    };

    // A setting, on by default. It differs from `meleeWeaponsGrabbedManagerActive`, the runtime
    // state, which starts false.
    bool meleeWeaponsGrabbedManagerEnabled = true;
    // Separate from `storeOnlyOneWeapon`; the types allow both to be set, so code that reads one
    // should consider the other.
    bool storeEachGrabbedWeapon = false;
    bool storeOnlyOneWeapon = false;
    bool canSpawnAnyWeaponStoredInfiniteTimes = false;
    bool storePickedWeaponsOnInventory = false;
    bool drawWeaponAtStartIfFoundOnInitializingInventory = false;
    bool numberKeysToChangeBetweenMeleeWeaponsEnabled = true;
    bool dropThrownWeaponIfChangingToAnotherWeaponEnabled = false;
    bool overrideOptionToHideWeaponMeshWhenNotUsed = false;
    // Weapon and shield entries have a field of the same name. Inside this class's methods the
    // unqualified name means this manager-wide value, and the entry's own value must be reached
    // through the entry.
    bool hideWeaponMeshWhenNotUsed = false;
    bool startGameWithWeapon = false;
    std::string weaponNameToStartGame;
    bool startGameWithListOfWeapons = false;
    List<std::string> listOfWeaponsToStart;
    bool startWithRandomWeapon = false;
    bool startWithRandomWeaponFromListOfWeaponsToStart = false;
    bool startWithWeaponOnlyIfAlreadyAvailable = false;
    bool drawWeaponAtStartIfConfiguredExternally = false;
    bool startGameWithShield = false;
    std::string shieldNameToStartGame;
    // Entries are held through `Shared`, so a copied pointer still refers to the same entry: a
    // flag changed through it is seen by the list, and a holder keeps the entry alive after the
    // list drops it.
    List<Shared<meleeWeaponGrabbedInfo>> meleeWeaponGrabbedInfoList;
    List<Shared<meleeWeaponPrefabInfo>> meleeWeaponPrefabInfoList;
    List<Shared<shieldPrefabInfo>> shieldPrefabInfoList;
    List<Shared<shieldGrabbedInfo>> shieldGrabbedInfoList;
    bool useEventsOnStateChange = false;
    Event<> eventOnStateActive;
    Event<> eventOnStateDeactivate;
    bool useEventOnWeaponStolen = false;
    Event<> eventOnWeaponStolen;
    bool saveCurrentMeleeWeaponListToSaveFile = true;
    bool showDebugPrint = false;

    // State
    bool meleeWeaponsGrabbedManagerActive = false;
    int currentNumberOfWeaponsAvailable = 0;
    // 0 is a valid index as well as the default, so this alone does not show that a weapon is
    // selected. `currentMeleeWeaponSheathedOrCarried` answers that.
    int currentWeaponIndex = 0;
    // A member, so it outlasts the call that raises it. Each way out of the equip, including
    // failure, has to lower it again.
    bool equipMeleeWeaponPaused = false;  ///< An inventory equip is under way.
    // Stays true when the selected weapon is sheathed, so it does not tell whether the hand is
    // full.
    bool currentMeleeWeaponSheathedOrCarried = false;  ///< A weapon is selected, drawn or sheathed.
    bool isLoadingGame = false;
    Ref<SceneObject> playerGameObject;
    Ref<playerInputManager> playerInput;
    Ref<grabObjects> mainGrabObjects;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<inventoryManager> mainInventoryManager;
    // Weapon and shield have separate latches, so handling one at the start does not mark the
    // other as done.
    bool startWithWeaponChecked = false;
    bool startWithShieldChecked = false;
    // Set it before switching the manager on; setting it afterwards is too late for that switch-on
    // and affects the following one.
    bool drawMeleeWeaponsPaused = false;  ///< The next switch-on draws nothing.
    // Null until a shield is assigned. It duplicates what `isCurrentShield` says on the entries,
    // so both must change together.
    Shared<shieldGrabbedInfo> currentShieldGrabbedInfo;
    // Tells a recorded durability of 0 from one never recorded, since the value below also starts
    // at 0. The three fields describe one drop and belong together.
    bool lastDroppeWeaponDurabilityStored = false;
    float lastDroppedWeaponDurabilityValue = 0;
    std::string lastDroppedWeaponName;

    // Drawing and sheathing
    void inputDrawOrKeepMeleeWeapon();
    void drawOrKeepMeleeWeapon(bool checkIfInputActive);
    // Passes false for `checkIfInputActive`, for calls that should not depend on the input state.
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive() { drawOrKeepMeleeWeapon(false); }
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    // Passes true, so the input state is taken into account; the variant below passes false. Both
    // can only ask for sheathing, whereas `drawOrKeepMeleeWeapon` works in either direction.
    void checkToKeepWeapon() { keepWeaponExternally(true); }
    void checkToKeepWeaponWithoutCheckingInputActive() { keepWeaponExternally(false); }
    void keepWeaponExternally(bool checkIfInputActive);
    void checkIfDrawWeapon();
    void keepWeapon(int weaponIndex);
    void checkWeaponByNumber(int currentNumberInput);
    void confirmToDrawNextWeapon(bool isCurrentWeapon, Shared<meleeWeaponGrabbedInfo> weaponInfo);
    void activateDrawkeepMeleeWeaponAnimation(Shared<meleeWeaponGrabbedInfo> weaponInfo, bool useExtraDelay);
    void stopActivateDrawkeepMeleeWeaponAnimation();
    void inputSetWeaponByIndex(int currentNumberInput);
    bool checkMeleeWeaponToUse(std::string weaponNameToSearch, bool checkIfWeaponNotFound);
    void drawNextWeaponAvailable();
    void drawRandomWeaponFromPrefabList(std::string previousWeaponName);
    void setInitialWeaponsList();

    // From the armed-combat component
    void checkWeaponToStore(std::string weaponName, Ref<SceneObject> weaponObject);
    void checkToDropWeaponFromList(std::string weaponName);
    void disableCurrentMeleeWeapon(std::string weaponName);
    bool isWeaponInGrabbedInfoList(std::string weaponName) const;
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool state, std::string weaponName);
    int getCurrentNumberOfWeaponsAvailable();
    bool checkIfCanUseMeleeWeaponPrefabByName(std::string weaponName) const;

    // From the inventory and its quick-access slots
    bool equipMeleeWeapon(std::string weaponNameToSearch, bool checkIfWeaponNotFound);
    bool unEquipMeleeWeapon(std::string weaponNameToSearch, bool dropWeaponObject);
    bool checkWeaponToSelectOnQuickAccessSlots(std::string weaponName);
    bool checkIfReturnThrowWeaponOrDropItExternally();
    Ref<weaponObjectInfo> getWeaponGrabbedByName(std::string_view weaponName) const;
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(bool state, std::string weaponName);
    bool characterIsCarryingWeapon() const;
    float getLastTimeDrawMeleeWeapon() const;
    bool isCurrentWeaponThrown() const;
    bool isCarryingRegularPhysicalObject() const;
    std::string getCurrentWeaponName() const;
    std::string getCurrentShieldName() const;
    std::string getEmptyWeaponToUseOnlyShield() const;
    void updateQuickAccesSlotOnInventory(std::string weaponName);

    // From the quick player-mode switch
    bool checkIfCarryingWeaponByName(std::string_view weaponName) const;
    std::string getFirstRegularMeleeWeaponTypeAvailableName() const;
    std::string getFirstBowMeleeWeaponTypeAvailableName() const;
    void resetCurrentAttackByIndex();
    void activateGrabbedObjectMeleeAttackByIndex();
    // Takes an explicit value, while the method below takes none, so a caller making a temporary
    // change need not remember the earlier setting.
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state);
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState();

    // From riders, drivers, the steal ability and the AI
    void enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state);
    void enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state);
    void checkEventOnWeaponStolen();
    void setCheckDrawKeepWeaponAnimationPauseState(bool state);
    Ref<Transform> getCurrentGrabbedObjectTransform() const;

    // From the save component
    bool isGrabObjectsEnabled() const;
    // Although the method is const, the returned pointer gives write access to the prefab entry,
    // and edits through it reach the manager's own data.
    Shared<meleeWeaponPrefabInfo> getWeaponPrefabByName(std::string_view weaponName) const;
    void checkObjectMeshToEnableOrDisable(bool enableWeaponMesh, Shared<meleeWeaponGrabbedInfo> weaponInfo);
    /// Nothing to do: the roster is ready as the save component leaves it.
    void initializeMeleeManagerValues() {}

    // For designer-wired events
    void enableOrDisableMeleeWeaponsGrabbedManager(bool state);
    void setDrawMeleeWeaponsPausedState(bool state) { drawMeleeWeaponsPaused = state; }
    void setStartGameWithWeaponState(bool state) { startGameWithWeapon = state; }
    // Only stores the name, without looking it up, so a name with no matching prefab is accepted
    // here. Neither this nor `setStartGameWithWeaponState` hands out a weapon by itself.
    void setWeaponNameToStartGame(std::string newName) { weaponNameToStartGame = newName; }
    void disableIsCurrentWeaponStateOnAllWeapons();
    void enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state);
    bool isMeleeWeaponsGrabbedManagerActive() const { return meleeWeaponsGrabbedManagerActive; }
    bool isCurrentMeleeWeaponSheathedOrCarried() const { return currentMeleeWeaponSheathedOrCarried; }
    // Const and given the current value as an argument, so it returns the answer without writing
    // it back to an entry.
    bool checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const;

    // For the hold-position tool
    Ref<SceneObject> getCurrentWeaponMeshByName(std::string weaponName) const;
    std::string getCurrentWeaponActiveName() const;

    // Shields
    bool equipShield(std::string shieldName) { return setShieldActiveState(true, shieldName); }
    bool unequipeShield(std::string shieldName);
    void toggleDrawOrSheatheShield(std::string shieldName);
    void drawOrSheatheShield(bool state, std::string shieldName);
    bool setShieldActiveState(bool state, std::string shieldName);
    void checkEquipShieldIfNotCarryingPreviously();

    // Durability
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(std::string weaponName);
    float getDurabilityAmountStateOnObjectByName(std::string weaponName);
    float getDurabilityAmountStateOnObjectShieldByName(std::string weaponName);
    void initializeDurabilityValue(float newAmount, std::string weaponName, int currentObjectIndex);
    // Takes no durability amount, unlike `initializeDurabilityValue`, so it suits the case where
    // only the inventory position has changed.
    void setInventoryObjectIndex(std::string weaponName, int currentObjectIndex);
    void initializeDurabilityValueOnShield(float newAmount, std::string shieldName, int currentObjectIndex);
    void setInventoryObjectIndexOnShield(std::string shieldName, int currentObjectIndex);
    void repairObjectFully(std::string weaponName);
    void repairObjectShieldFully(std::string weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    void breakFullDurabilityOnCurrentShield();

    // Design-time tools
    void setStartGameWithWeaponStateFromEditor(bool state) { startGameWithWeapon = state; }
    void setWeaponNameToStartGameFromEditor(std::string newName) { weaponNameToStartGame = newName; }
    void updateComponent();
    void addNewMeleeWeaponPrefab(Ref<SceneObject> newWeaponPrefab, std::string newWeaponName, bool useBowWeaponType);
    void addNewMeleeShieldPrefab(Ref<SceneObject> newShieldPrefab, std::string newShieldName);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // The entry is taken by value because the routine resumes after its caller has returned. The
    // copied `Shared` keeps the entry alive across the waits, where a reference could dangle.
    Routine drawkeepMeleeWeaponAnimationCoroutine(Shared<meleeWeaponGrabbedInfo> weaponInfo, bool useExtraDelay);
    Routine drawWithAnimationDelayCoroutine();
    bool weaponInHand() const;
    // Takes a reference, so a caller holding a `Shared` must rule out null before dereferencing
    // it.
    bool meshRuleHides(const meleeWeaponGrabbedInfo& weaponInfo) const;
    // The `Shared` result is the means of changing an entry: const on the method does not make the
    // entry read-only.
    Shared<meleeWeaponGrabbedInfo> entryByName(std::string_view weaponName) const;
    int entryIndexByName(std::string_view weaponName) const;
    Shared<meleeWeaponGrabbedInfo> entryWithInstanceByName(std::string_view weaponName) const;
    Shared<shieldGrabbedInfo> shieldByName(std::string_view shieldName) const;
    Shared<shieldPrefabInfo> shieldPrefabByName(std::string_view shieldName) const;
    // Returns the new instance and cannot assign the manager's fields, so the caller records it in
    // the entry.
    Ref<SceneObject> instantiateWeapon(const meleeWeaponPrefabInfo& prefab) const;
    // The entry is const here, so its flags, such as `isCurrentWeapon`, cannot be updated through
    // it. `releaseInstanceIntoWorld` takes a `Shared` instead and can change the entry.
    void grabInstance(const meleeWeaponGrabbedInfo& weaponInfo);
    void releaseInstanceIntoWorld(Shared<meleeWeaponGrabbedInfo> weaponInfo);
    bool weaponDurabilityGate() const;
    bool shieldDurabilityGate() const;
    // Static, so it works from the object passed in and not from the manager's current weapon.
    static Ref<grabPhysicalObjectMeleeAttackSystem> weaponSystemOf(Ref<SceneObject> weaponObject);
    void warnMissingPrefab(std::string_view weaponName) const;

    // The two handles are separate: stopping the routine behind one does not stop the other, so
    // code that cancels a draw must consider both.
    RoutineHandle drawRoutine;
    RoutineHandle drawDelayRoutine;
};

}
