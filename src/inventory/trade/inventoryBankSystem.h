#pragma once
#include "inventory/trade/inventoryBankManager.h"

namespace Torvane {

class inventoryManager;
class playerComponentsManager;
class playerController;
class usingDevicesSystem;
class vendorUISystem;

/// A storage box in the level, or a shop counter. The player opens and closes it like a device: the lid turns, a
/// sound plays and, after the opening delay, the bank menu shows what the box holds, or the shop menu its stock.
///
/// A box either keeps a list of its own, which the player can only take from, or fronts the scene's shared bank. The
/// device wiring calls `setCurrentPlayer` with the user and then `activateInventoryBank`.
class inventoryBankSystem : public Component {
public:
    bool usingInventoryBank = false;  ///< The box is open.
    float openBankDelay = 0;  ///< Seconds of game time between the start of opening and the menu.
    std::string animationName;  ///< The lid's clip on the box's clip player.

    // Sound
    Ref<AudioClip> openSound;
    Shared<AudioElement> openAudioElement = makeShared<AudioElement>();
    Ref<AudioClip> closeSound;
    Shared<AudioElement> closeAudioElement = makeShared<AudioElement>();

    // What it holds
    List<Shared<inventoryListElement>> inventoryListManagerList;  ///< The box's own references.
    Shared<List<Shared<inventoryInfo>>> bankInventoryList =
        makeShared<List<Shared<inventoryInfo>>>();  ///< The box's own live list.
    List<std::string> inventoryManagerListString;  ///< Design time: the catalogue's category names.
    List<Shared<inventoryBankManager::inventoryManagerStringInfo>> inventoryManagerStringInfoList;
    bool useInventoryFromThisBank = false;  ///< Its own list, take-only; off: the scene's bank.

    // As a shop counter, for its own stock
    bool useAsVendorSystem = false;
    bool useGeneralBuyPriceMultiplier = false;
    float generalBuyPriceMultiplayerPercentage = 0;  ///< A plain factor of the catalogue's price: 1 keeps it.
    bool useGeneralSellPriceMultiplier = false;
    float generalSellPriceMultiplayerPercentage = 0;  ///< A plain factor of the catalogue's selling price: 1 keeps it.
    bool infiniteVendorAmountAvailable = false;  ///< Every record of its stock is unlimited.

    // Placing
    bool attachToTransformActive = false;  ///< Before the first frame the box becomes a child of `transformToAttach`.
    Ref<Transform> transformToAttach;
    Vec3 localOffset;
    Ref<Transform> positionToSpawnObjects;  ///< Where bought objects that are not stored appear.

    // Empty
    bool useEventOnInventoryEmpty = false;
    Event<> eventOnInventoryEmpty;  ///< When the box is closed with its own list empty.
    bool repeatEventOnInventoryEmpty = false;
    bool eventOnInventoryEmptyActivated = false;

    Ref<ClipPlayer> mainAnimation;  ///< Found on the box when unset.
    Ref<AudioSource> mainAudioSource;  ///< Found on the box when unset.
    Ref<inventoryListManager> mainInventoryManager;
    Ref<playerController> playerControllerManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool mainInventoryManagerLocated = false;

    // The user
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> currentPlayerInventoryManager;
    Ref<vendorUISystem> currentPlayerVendorUISystem;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    bool firstAnimationPlay = true;
    Ref<inventoryBankManager> mainInventoryBankManager;

    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    /// Opens a closed box and closes an open one.
    void activateInventoryBank();
    void setUsingInventoryBankState(bool state);
    void checkEventOnInventoryEmpty();

    Ref<Transform> getPositionToSpawnObjects() const { return positionToSpawnObjects; }
    Shared<List<Shared<inventoryInfo>>> getBankInventoryList() const { return bankInventoryList; }
    /// What the box shows: its own live list, or the scene bank's; none without a bank. The list itself.
    Shared<List<Shared<inventoryInfo>>> getBankInventoryListFromFullBank();

    // By name, on the own list or the scene's bank
    void addInventoryObjectByName(std::string objectName, int amountToAdd);
    int getInventoryObjectAmountByName(std::string_view objectName);
    void removeObjectAmountFromInventory(std::string objectName, int amountToRemove);

    // Design time
    void getInventoryListManagerList();
    void setInventoryObjectListNames();
    void addNewInventoryObjectToInventoryListManagerList();
    void updateComponent() {}

protected:
    void onStart() override;

private:
    void getMainInventoryManager();
    void getMainInventoryBankManager();
    void setInventoryFromInventoryListManager();
    Routine openOrCloseInventoryBank();

    RoutineHandle mainCoroutine;
};

}
