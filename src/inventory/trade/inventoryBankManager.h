#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

class gameManager;
class inventoryListManager;

/// The scene's shared bank, on the main inventory manager object. Every storage box without a list of its own shows
/// and changes this one, so what goes into one box comes out of any other; the save side keeps it.
///
/// The bank is held twice: as catalogue references, which designers or a load give, and as live copies of the
/// catalogue's records, made from the references before the first frame. Everything else works on the live list.
class inventoryBankManager : public Component {
public:
    /// The names of one catalogue category, for designers.
    struct inventoryManagerStringInfo {
        std::string Name;
        List<std::string> inventoryManagerListString;
    };

    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The bank as catalogue references.
    /// The live bank, which the boxes and the bank menu share.
    Shared<List<Shared<inventoryInfo>>> bankInventoryList = makeShared<List<Shared<inventoryInfo>>>();

    // Design time
    List<std::string> inventoryManagerListString;  ///< The catalogue's category names.
    List<Shared<inventoryManagerStringInfo>> inventoryManagerStringInfoList;

    bool loadCurrentBankInventoryFromSaveFile = false;
    bool saveCurrentBankInventoryToSaveFile = false;  ///< Off: a save writes nothing for the bank.

    Ref<inventoryListManager> mainInventoryManager;
    Ref<gameManager> gameSystemManager;  ///< Design time only.

    /// The load hand-over: the references that the live list is built from.
    void setNewInventoryListManagerList(const List<Shared<inventoryListElement>>& newList);
    void setInventoryFromInventoryListManager();
    /// The live list itself, not a copy.
    Shared<List<Shared<inventoryInfo>>> getBankInventoryList() const { return bankInventoryList; }

    // By name
    void addInventoryObjectByName(std::string objectName, int amountToAdd);
    /// The units of all records of that name; -1 for none.
    int getInventoryObjectAmountByName(std::string_view objectName) const;
    void removeObjectAmountFromInventory(std::string objectName, int amountToRemove);

    // Design time
    void getInventoryListManagerList();
    void setInventoryObjectListNames();
    void addNewInventoryObjectToInventoryListManagerList();
    void saveCurrentInventoryListToFile();
    void updateComponent() {}

protected:
    void onStart() override;
};

}
