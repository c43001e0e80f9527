#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

class fullCraftingBlueprintInfoTemplateData;
class inventoryBankManager;
class inventoryListManagerData;
class inventoryObject;

/// The catalogue of every object that a character can store, by category. It sits on the "Main Inventory Manager".
///
/// Look-ups hand out the catalogue's own records, first match in list order; holders copy them. The flat list is the
/// categories one after another, and each record knows its category's position and its own: the bake call
/// `updateSingleInventoryList` keeps both true.
class inventoryListManager : public Component {
public:
    List<Shared<inventoryInfo>> inventoryList;  ///< Derived: every category's records in order.
    List<Shared<inventoryCategoryInfo>> inventoryCategoryInfoList;

    // Design time
    Ref<SceneObject> emptyInventoryPrefab;
    std::string relativePathCaptures = "Torvane/Inventory/Captures";
    std::string relativeInventoryPath = "Torvane/Inventory/Objects";
    Ref<Camera> inventoryCamera;
    Ref<Transform> lookObjectsPosition;
    Ref<SceneObject> inventoryCameraParentGameObject;

    Ref<inventoryBankManager> mainInventoryBankManager;

    std::string inventoryListMessage = "IMPORTANT: THIS IS A DEBUG LIST OF INVENTORY OBJECTS, USE THE INVENTORY "
                                       "CATEGORY INFO LIST ABOVE TO ADD NEW ONES.";
    std::string inventoryListUpdateMessage = "Press the Update Inventory List Button when you change the settings of "
                                             "any inventory object in the Inventory Category Info List";

    Ref<inventoryListManagerData> mainInventoryListManagerData;

    // Design-time tool state
    bool inventoryCaptureToolOpen = false;
    bool removeInventoryPrefabWhenDeletingInventoryObject = false;
    bool addNewInventoryObjectToAddThroughEditorList = false;
    Ref<SceneObject> newInventoryObjectToAddThroughEditor;
    List<Ref<SceneObject>> newInventoryObjectToAddThroughEditorList;
    bool useNewCategoryToAddObject = false;
    std::string newCategoryToAddObject;
    bool updateInventoryListDataAssetOnCreateEditRemove = true;

    Ref<fullCraftingBlueprintInfoTemplateData> mainFullCraftingBlueprintInfoTemplateData;

    // Look-ups
    Shared<inventoryInfo> getInventoryInfoFromName(std::string_view objectName) const;
    bool existInventoryInfoFromName(std::string_view objectName) const;  ///< Ignoring letter case.
    Shared<inventoryInfo> getInventoryInfoFromInventoryGameObject(Ref<SceneObject> inventoryGameObject) const;
    int getInventoryAmountPerUnitFromInventoryGameObject(Ref<SceneObject> inventoryGameObject) const;
    Ref<SceneObject> getInventoryPrefab(Ref<SceneObject> inventoryGameObject) const;
    Ref<inventoryObject> getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryGameObject) const;
    Ref<SceneObject> getInventoryPrefabByName(std::string_view objectName) const;
    Ref<SceneObject> getInventoryMeshByName(std::string_view objectName) const;
    int getInventoryObjectAmountPerUnitByName(std::string_view objectName) const;
    Ref<Texture> getInventoryObjectIconByName(std::string_view objectName) const;
    float getMaxDurabilityValueOnObjectByName(std::string_view objectName) const;
    Shared<inventoryInfo> getInventoryInfoFromCategoryListByName(std::string_view objectName) const;
    int getInventoryCategoryIndexByName(std::string_view categoryName) const;
    int getInventoryInfoIndexByName(std::string_view objectName) const;  ///< Within its category.
    Ref<inventoryBankManager> getMainInventoryBankManager() const { return mainInventoryBankManager; }

    // Pickups
    static Ref<SceneObject> spawnInventoryObject(Ref<SceneObject> pickupPrefab, Ref<Transform> place, int amount,
                                                 Shared<inventoryInfo> item);
    Ref<SceneObject> spawnInventoryObjectByName(std::string_view objectName, int amount, Vec3 position, Quat rotation);

    /// The pickup templates of the pieces that the object breaks into, with their amounts appended to `amountList`;
    /// nothing when no blueprint takes it apart.
    std::optional<List<Ref<SceneObject>>> getDisassemblePiecesOfCraftingObjectByName(std::string_view objectName,
                                                                                     List<int>& amountList) const;

    // Design time
    void addNewCategory();
    void removeCategory(int categoryIndex);
    void removeAllCategories();
    void addNewInventoryObject(int categoryIndex);
    void addNewInventoryObject(int categoryIndex, Shared<inventoryInfo> entry);
    void removeInventoryObject(int categoryIndex, int objectIndex);
    void addCopyOfInventoryObject(int categoryIndex, int objectIndex);
    void updateSingleInventoryList();
    void updateCategory(int categoryIndex);
    void updateInventoryList();
    void updateInventoryPrefab();
    void saveInventoryListToFile();
    void loadInventoryListFromFile();
    void checkIfUpdateInventoryListDataAssetOnCreateEditRemove();
    void addObjectInfoIntoInventoryList(Ref<SceneObject> pickupPrefab);
    void addObjectInfoIntoInventoryListThroughEditor();
    void setInventoryCaptureIcon(Shared<inventoryInfo> entry, Ref<Texture> capture);
    void setInventoryCaptureToolOpenState(bool state) { inventoryCaptureToolOpen = state; }
    std::string getDataPath() const { return relativePathCaptures; }
    void updateComponent() {}
    void createInventoryPrafab() {}
    void removeInventoryPrafab() {}

protected:
    void onStart() override;
};

}
