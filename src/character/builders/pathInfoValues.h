/*
 * Builds, as fresh strings, the project paths that design-time builders read and write. The
 * methods share no state and need no order of calls. Some return a complete file path, put
 * together by `file`, and the others return a folder, part of them with a closing slash and part
 * without. Nothing here looks at the disk, so a moved asset must be followed by hand in its
 * literal.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The folders, templates and scenes that design-time builders read and write.
class pathInfoValues {
public:
    // Gives a whole file path: the folder, a slash, the name and the extension, so the result ends
    // in "/Main Inventory Manager (Inventory, Bank and Vendor).yaml".
    static std::string getMainInventoryManagerPath()
    {
        return file("Assets/Torvane/Prefabs/Inventory", "Main Inventory Manager (Inventory, Bank and Vendor)");
    }
    // Ends in a slash, so a caller can append a file name directly.
    static std::string getMeleeWeaponObjectPath()
    {
        return "Assets/Torvane/Prefabs/Melee Combat System/Melee Weapons/";
    }
    static std::string getPhysicalObjectsPath()
    {
        return "Assets/Torvane/Prefabs/Objects To Grab Physically/Templates/Regular Objects Templates/";
    }
    // Has no closing slash, so a caller must add one before a file name.
    static std::string getInventoryMeshShieldPath() { return "Assets/Torvane/Prefabs/Inventory/Mesh/Melee Shields"; }
    static std::string getMeleeShieldObjectPath() { return "Assets/Torvane/Prefabs/Melee Combat System/Melee Shields"; }
    static std::string getMeleeShieldObjectPrefabPath()
    {
        return file("Assets/Torvane/Prefabs/Melee Combat System", "Melee Shield Object Template");
    }
    static std::string getInventoryInfoCapturesPath() { return "Assets/Torvane/Prefabs/Inventory/Captures"; }
    // The scene gets the same ".yaml" ending as the prefabs, because it too goes through `file`.
    static std::string getTransparentInventoryCaptureToolScenePath()
    {
        return file("Assets/Torvane/Scenes/Inventory Icon Creator", "Create Inventory Transparent Icon");
    }
    static std::string getSliceObjectsPrefabsPath() { return "Assets/Torvane/Prefabs/Others/Slice System"; }
    static std::string getUsableWeaponsPrefabsPath() { return "Assets/Torvane/Prefabs/Weapons/Usable Weapons"; }
    static std::string getPrefabsManagerPrefabPath()
    {
        return file("Assets/Torvane/Prefabs/Prefabs Manager", "Prefabs Manager");
    }
    static std::string getWeaponPickupsPrefabsPath() { return "Assets/Torvane/Prefabs/Weapons/Weapons Pickups"; }
    static std::string getWeaponMeshInventoryPrefabsPath() { return "Assets/Torvane/Prefabs/Inventory/Mesh/Weapons"; }
    static std::string getWeaponAmmoMeshInventoryPrefabsPath() { return "Assets/Torvane/Prefabs/Inventory/Mesh/Ammo"; }
    static std::string getGenericCharacterPrefabsPath()
    {
        return "Assets/Torvane/Prefabs/Generic Model System/Generic Model Controllers Prefabs/";
    }
    static std::string getGenericCharacterToRidePrefabPath()
    {
        return file("Assets/Torvane/Prefabs/Vehicles/Vehicles/Animals/Template", "Generic Model Vehicle Template");
    }
    static std::string getRegularActionSystemPrefabPath()
    {
        return file("Assets/Torvane/Prefabs/Action System", "Regular Action System Template");
    }
    static std::string getMeleeActionSystemPrefabPath()
    {
        return file("Assets/Torvane/Prefabs/Action System", "Melee Attack Action System Template");
    }
    // A folder of scriptable objects with a closing slash, despite the "Prefab" in the name.
    static std::string getArmorClothPrefabPath()
    {
        return "Assets/Torvane/Scriptable Objects/Character Customization/Armor Cloth Templates/";
    }
    static std::string getFullSetsCharacterCreationTemplatesPrefabPath()
    {
        return "Assets/Torvane/Scriptable Objects/Character Customization/Character Creation Templates/Full Sets/";
    }
    static std::string getArmorClothMeshInventoryPrefabsPath()
    {
        return "Assets/Torvane/Prefabs/Inventory/Mesh/Armor Cloth Pieces";
    }
    static std::string getCraftingBlueprintPrefabsPath() { return "Assets/Torvane/Scriptable Objects/Crafting System"; }
    // A subfolder of what `getCraftingBlueprintPrefabsPath` returns. The two literals are
    // separate, so change them together.
    static std::string getCraftingBlueprintDataPrefabsPath()
    {
        return "Assets/Torvane/Scriptable Objects/Crafting System/Main Blueprint List";
    }

private:
    // Pass the folder without a closing slash and the name without an extension, since both are
    // added here: "A/B" and "C" give "A/B/C.yaml".
    static std::string file(std::string_view folder, std::string_view name)
    {
        return fmt::format("{}/{}.yaml", folder, name);
    }
};

}
