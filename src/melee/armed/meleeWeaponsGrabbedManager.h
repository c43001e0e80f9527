#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class weaponObjectInfo;

/// The melee weapons and shields that a character carries.
class meleeWeaponsGrabbedManager : public Component {
public:
    /// One weapon of the roster.
    struct meleeWeaponGrabbedInfo {
        std::string Name;
        bool weaponInstantiated = false;
        Ref<SceneObject> weaponStored;  ///< Its instance.
        bool isCurrentWeapon = false;
        int weaponPrefabIndex = 0;  ///< Its position in `meleeWeaponPrefabInfoList`.
        bool hideWeaponMeshWhenNotUsed = false;
    };

    /// A weapon that the character may own.
    struct meleeWeaponPrefabInfo {
        std::string Name;
        Ref<SceneObject> weaponPrefab;
        int weaponPrefabIndex = 0;
    };

    bool meleeWeaponsGrabbedManagerEnabled = false;
    bool meleeWeaponsGrabbedManagerActive = false;
    bool storePickedWeaponsOnInventory = false;
    bool drawWeaponAtStartIfFoundOnInitializingInventory = false;
    bool saveCurrentMeleeWeaponListToSaveFile = true;
    List<Shared<meleeWeaponGrabbedInfo>> meleeWeaponGrabbedInfoList;
    List<Shared<meleeWeaponPrefabInfo>> meleeWeaponPrefabInfoList;
    int currentWeaponIndex = 0;
    bool isLoadingGame = false;
    bool currentMeleeWeaponSheathedOrCarried = false;  ///< A weapon is selected, drawn or sheathed.

    /// Nothing to do: the roster is ready as the scene sets it.
    void initializeMeleeManagerValues() {}
    // TODO(melee): give the first usable weapon of that name
    Shared<meleeWeaponPrefabInfo> getWeaponPrefabByName(std::string_view weaponName) const { return {}; }
    // TODO(melee): the weapon in the hand, if any
    Ref<Transform> getCurrentGrabbedObjectTransform() const { return {}; }
    // TODO(melee): tell whether the character's grabbing system is enabled
    bool isGrabObjectsEnabled() const { return false; }
    // TODO(melee): make, show or hide the entry's sheathed copy on the body
    void checkObjectMeshToEnableOrDisable(bool state, Shared<meleeWeaponGrabbedInfo> weaponInfo) {}

    // TODO(melee): search the roster
    bool checkIfCarryingWeaponByName(std::string_view weaponName) const { return false; }
    // TODO(melee): name the current weapon
    std::string getCurrentWeaponName() const { return {}; }
    // TODO(melee): name the first weapon that is not a bow
    std::string getFirstRegularMeleeWeaponTypeAvailableName() const { return {}; }
    // TODO(melee): name the first bow
    std::string getFirstBowMeleeWeaponTypeAvailableName() const { return {}; }
    // TODO(melee): recall, draw or put away the weapon
    void inputDrawOrKeepMeleeWeapon() {}
    // TODO(melee): restart the attack sequence
    void resetCurrentAttackByIndex() {}
    // TODO(melee): make the next attack
    void activateGrabbedObjectMeleeAttackByIndex() {}
    // TODO(melee): skip the draw animations
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state) {}
    // TODO(melee): restore the scene's setting
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState() {}
    // TODO(melee): search the roster for a weapon that has an instance
    Ref<weaponObjectInfo> getWeaponGrabbedByName(std::string_view weaponName) const { return {}; }

    // TODO(melee): tell whether an object that is no weapon is carried in the hands
    bool isCarryingRegularPhysicalObject() const { return false; }
    // TODO(melee): take the weapon from the roster, or add it from the templates
    bool equipMeleeWeapon(std::string weaponNameToSearch, bool checkIfWeaponNotFound) { return false; }
    // TODO(melee): drop the weapon from the hands, keeping it in the roster
    bool unEquipMeleeWeapon(std::string weaponNameToSearch, bool dropWeaponObject) { return false; }
    // TODO(melee): tell whether a melee object is carried
    bool characterIsCarryingWeapon() const { return false; }
    // TODO(melee): draw the roster weapon of that name
    bool checkWeaponToSelectOnQuickAccessSlots(std::string weaponName) { return false; }
    // TODO(melee): name the current shield
    std::string getCurrentShieldName() const { return {}; }
    // TODO(melee): give the game time of the draw, or -1
    float getLastTimeDrawMeleeWeapon() const { return -1; }
    // TODO(melee): put the weapon in hand away
    void checkToKeepWeapon() {}
    // TODO(melee): name the empty weapon that holds a shield alone
    std::string getEmptyWeaponToUseOnlyShield() const { return {}; }
    // TODO(melee): tell whether the current weapon is thrown
    bool isCurrentWeaponThrown() const { return false; }
    // TODO(melee): recall the thrown weapon, or drop it
    bool checkIfReturnThrowWeaponOrDropItExternally() { return false; }
    // TODO(melee): draw or put away without the input check
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive() {}
    // TODO(melee): sheathe the shield when drawn, else draw it
    void toggleDrawOrSheatheShield(std::string shieldName) {}
    // TODO(melee): switch the shield on
    bool equipShield(std::string shieldName) { return false; }
    // TODO(melee): switch the shield off and hide its copies
    bool unequipeShield(std::string shieldName) { return false; }
    // TODO(melee): show or hide every carried melee weapon's mesh on the character's body
    void enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state) {}
    // TODO(melee): show or hide every carried shield's mesh on the character's body
    void enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state) {}
    // TODO(melee): show or hide the sheathed mesh on the body
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(bool state, std::string weaponName) {}
    // TODO(melee): have every weapon and shield report its durability
    void updateDurabilityAmountStateOnAllObjects() {}
    // TODO(melee): give the weapon's durability
    float getDurabilityAmountStateOnObjectByName(std::string weaponName) { return -1; }
    // TODO(melee): give the shield's durability
    float getDurabilityAmountStateOnObjectShieldByName(std::string shieldName) { return -1; }
    // TODO(melee): give the weapon its stored durability and slot
    void initializeDurabilityValue(float newAmount, std::string weaponName, int currentObjectIndex) {}
    // TODO(melee): give the shield its stored durability and slot
    void initializeDurabilityValueOnShield(float newAmount, std::string shieldName, int currentObjectIndex) {}
    // TODO(melee): repair the weapon to its maximum
    void repairObjectFully(std::string weaponName) {}
    // TODO(melee): repair the shield to its maximum
    void repairObjectShieldFully(std::string shieldName) {}
    // TODO(melee): record the weapon taken into the hand, adding it to the roster and the inventory
    void checkWeaponToStore(std::string weaponName, Ref<SceneObject> weaponObject) {}
    // TODO(melee): forget the weapon that left the hand by a drop or a throw
    void checkToDropWeaponFromList(std::string weaponName) {}
    // TODO(melee): show or hide the weapon's sheathed copy on the body
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool state, std::string weaponName) {}
    // TODO(melee): tell whether the roster lists the weapon
    bool isWeaponInGrabbedInfoList(std::string weaponName) const { return false; }
    // TODO(melee): put the weapon of that name out of use
    void disableCurrentMeleeWeapon(std::string weaponName) {}
    // TODO(melee): take the weapon of that name into the hand, from the roster or the templates
    bool checkMeleeWeaponToUse(std::string weaponNameToSearch, bool checkIfWeaponNotFound) { return false; }
    // TODO(melee): wear the shield in use by one block; true when it broke
    bool checkDurabilityOnBlockWithShield(float extraMultiplier) { return false; }
    // TODO(melee): count the weapons that may be drawn
    int getCurrentNumberOfWeaponsAvailable() const { return 0; }
    // TODO(melee): draw the next weapon of the roster
    void drawNextWeaponAvailable() {}
    // TODO(melee): tell whether the weapon template of that name may be used
    bool checkIfCanUseMeleeWeaponPrefabByName(std::string weaponName) const { return false; }
    // TODO(melee): draw a random weapon template other than the previous one
    void drawRandomWeaponFromPrefabList(std::string previousWeaponName) {}
    // TODO(melee): draw the weapon once the draw animation's delay has passed
    void drawMeleeWeaponGrabbedCheckingAnimationDelay() {}
    // TODO(melee): put the weapon in hand away without the input check
    void checkToKeepWeaponWithoutCheckingInputActive() {}
    // TODO(melee): name the selected entry
    std::string getCurrentWeaponActiveName() const { return {}; }
    // TODO(melee): the body mesh of the entry of that name
    Ref<SceneObject> getCurrentWeaponMeshByName(std::string weaponName) const { return {}; }
};

}
