#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerWeaponsManager;

/// Makes a new firearm out of a copy of one that a character already has: its parts are swapped for new meshes,
/// its settings changed, and it is registered with the character's hub under its new name. A set-up tool, run from
/// a weapon's bake calls; it does nothing while the game runs.
class weaponBuilder : public Component {
public:
    /// A part of the copied weapon that the new one loses or shows with a mesh of its own.
    struct partInfo {
        std::string Name;
        Ref<SceneObject> currentPartObject;
        bool removePart = false;
        Ref<SceneObject> newPartMesh;  ///< Template that replaces the part's mesh.
        List<Ref<Transform>> handIKTargetsOnPart;  ///< Carried over to the new mesh.
        bool useEventOnPartEnabled = false;
        Event<> eventOnPartEnabled;
        bool useEventOnPartDisabled = false;
        Event<> eventOnPartDisabled;
    };

    /// A setting of the new weapon, written through an event.
    struct settingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        Event<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;  ///< Sent by `eventToSetFloatValue`, with `useFloatValue`; its meaning is the listener's.
        Event<float> eventToSetFloatValue;
    };

    // Settings
    std::string weaponName;
    std::string copiedWeaponName;  ///< Whose pocket the new weapon joins; empty takes the copy's own old name.
    Ref<Transform> newWeaponMeshParent;
    List<Ref<Transform>> transformsToMoveToNewMesh;
    List<Shared<partInfo>> partInfoList;
    bool replaceArms = false;
    Ref<SceneObject> currentArms;
    Ref<SceneObject> newArmsModel;  ///< Template.
    List<Shared<settingsInfo>> settingsInfoList;
    bool addWeaponToInventory = false;  ///< Adds the new weapon to the scene's inventory catalogue.
    std::string weaponsCategoryName = "Weapons";
    bool canBeSold = true;
    float vendorPrice = 1000;
    float sellPrice = 500;
    bool addAmmoToInventory = false;  ///< Adds its ammunition, named after it, too.
    std::string ammoCategoryName = "Ammo";
    int ammoAmount = 10;
    bool createWeaponTemplate = false;  ///< Writes the new weapon out as a template of the usable-weapons folder.
    /// Under templates/ in the folder of made assets; the file takes its name from the weapon's.
    std::string usableWeaponsFolder = "weapons/usable";
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    bool showDebugPrint = false;

    // State
    bool weaponBuilt = false;
    std::string weaponTemplatePath;  ///< Of the template written, as templates are loaded: "weapons/usable/name".

    void buildWeapon();
    void checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager);

private:
    void moveTransformsToNewMesh();
    void swapParts();
    void swapArms();
    void applySettings();
    void nameAndRegisterWeapon();
    void addInventoryEntries();
    void createTemplate();
    void removePickupTemplate();
};

}
