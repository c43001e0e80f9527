#pragma once
#include "inventory/items/inventoryInfo.h"
#include "inventory/trade/vendorCategorySlotPanel.h"
#include "inventory/trade/vendorObjectSlotPanel.h"

namespace Torvane {

class currencySystem;
class inventoryBankSystem;
class inventoryListManager;
class inventoryManager;
class inventoryObject;
class menuPause;
class playerExperienceSystem;
class playerInputManager;
class usingDevicesSystem;
class vendorSystem;

/// A player's shop menu, opened by a shop counter. In buy mode it lists the counter's stock by category and sells a
/// chosen number of an object for money, within the stock, a level gate and the price; in sell mode it lists what the
/// player may sell and buys it back. The selected object turns in a preview, as in the bank menu.
///
/// The menu works on a list of the stock's own records, so a purchase lowers the stock itself. What the player sells
/// waits in `soldObjectList` and joins the stock when the shop is next shown in buy mode.
class vendorUISystem : public Component {
public:
    // Settings
    bool showObjectsWithHigherLevelThanPlayer = true;  ///< Off: objects gated above the player's level are hidden.
    bool addSoldObjectsToShop = true;
    std::string currentObjectSelectedPriceExtraText;  ///< After every price, total and money text.
    std::string priceExtraText = "Available: ";  ///< Before a slot's stock amount.
    std::string outOfStockText = "OUT OF STOCK";
    float zoomSpeed = 0;  ///< Degrees of field of view per second.
    float maxZoomValue = 0;  ///< The narrowest field of view, in degrees.
    float minZoomValue = 0;  ///< The widest field of view, in degrees.
    float rotationSpeed = 0;
    bool useBlurUIPanel = true;
    float configureNumberObjectsToUseRate = 0.4f;  ///< Seconds between steps of a held + or -.
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;  ///< Seconds of holding before the faster steps.
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool showBuyObjectAmountSign = false;  ///< "-" before the total in buy mode.
    bool showSellObjectAmountSign = true;  ///< "+" before the total in sell mode.

    // State
    bool menuOpened = false;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    int numberOfObjectsToUse = 0;
    bool buyingObjects = true;
    bool sellingObjects = false;
    bool showDebugPrint = false;
    List<Shared<inventoryInfo>> vendorInventoryList;  ///< The working list of the current mode.
    List<Shared<vendorObjectSlotPanelInfo>> vendorObjectSlotPanelInfoList;  ///< Position for position with it.
    List<Shared<vendorCategorySlotPanelInfo>> vendorCategorySlotPanelInfoList;
    List<Shared<inventoryInfo>> soldObjectList;  ///< Sold since they last joined the shop.

    // Events
    Event<> eventOnSetBuyMode;
    Event<> eventOnSetSellMode;
    Event<> eventOnPurchase;
    Event<> eventOnSale;
    Event<> eventOnObjectOutOfStock;
    Event<> eventOnNotEnoughMoney;
    Event<> eventOnNotEnoughLevel;

    // Widgets
    Ref<SceneObject> vendorMenu;
    Ref<ScrollView> categoryScrollRect;
    Ref<ScrollView> objectScrollRect;
    Ref<SceneObject> categorySlotsParent;
    Ref<SceneObject> categorySlotPrefab;
    Ref<SceneObject> objectSlotsParent;
    Ref<SceneObject> objectSlotPrefab;
    Ref<Scrollbar> vendorObjectListScrollbar;
    Ref<Text> numberOfObjectsToUseText;
    Ref<Text> currentObjectSelectedPriceText;
    Ref<Text> totalPriceText;
    Ref<Text> totalMoneyAmountAvailable;
    Ref<Text> currentCategoryNameText;
    Ref<Text> currentObjectNameText;
    Ref<Text> currentObjectInformationText;
    Ref<Camera> inventoryCamera;
    Ref<RawImage> inventoryMenuRenderTexture;
    Ref<Transform> lookObjectsPosition;

    // The character's parts
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryListManager> mainInventoryManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<currencySystem> mainCurrencySystem;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;

    // The selection
    Shared<inventoryInfo> currentInventoryObject;
    Shared<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo;
    Shared<vendorCategorySlotPanelInfo> currentVendorCategorySlotPanelInfo;
    float originalFov = 0;
    Ref<SceneObject> objectInCamera;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool enableRotation = false;

    // The counter
    Ref<inventoryBankSystem> currentInventoryBankSystem;
    Ref<SceneObject> currentInventoryBankObject;
    bool useInventoryBankAsVendorSystem = false;

    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    float lastTimeConfigureNumberOfObjects = 0;
    Ref<inventoryObject> currentInventoryObjectManager;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Vec2 axisValues;
    Ref<SceneObject> currentInventoryBankGameObject;  ///< Kept for switching modes.
    Ref<Transform> positionToSpawnObjects;
    Ref<vendorSystem> mainVendorSystem;
    bool mainInventoryManagerLocated = false;

    // Called by the inventory, for the counter being opened
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject);
    void setCurrentInventoryBankObject(Ref<SceneObject> inventoryBankGameObject)
    {
        currentInventoryBankObject = inventoryBankGameObject;
    }
    void openOrCloseVendorMenu(bool state);
    void updateInventoryListOnVendorSystem();
    /// Every text that depends on the language, again.
    void updateAllInventoryVendorUI();

    // The menu's controls
    void openOrCloseVendorMenuByButton();
    void setBuyMode();
    void setSellMode();
    void confirmBuyObject();
    void confirmSellObject();
    void getCategoryPressedButton(Ref<Button> buttonToCheck);
    void getObjectPressedButton(Ref<Button> buttonToCheck);
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void addObjectToUse();
    void removeObjectToUse();
    void resetNumberOfObjectsToUse();
    void resetAndDisableNumberOfObjectsToUseMenu() { resetNumberOfObjectsToUse(); }
    void enableObjectRotation() { enableRotation = true; }
    void disableObjectRotation() { enableRotation = false; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void checkResetCameraFov(float targetValue);
    void callEventOnSetBuyMode() { eventOnSetBuyMode(); }
    void callEventOnSetSellMode() { eventOnSetSellMode(); }
    void resetObjectScrollRectAndScrollBarPositions();
    void stopUpdateCoroutine();

    // Used by the menu itself
    void resetVendorUIState();
    void joinSameInventoryObjectsAmount();
    void destroyAndClearAllList();
    /// The price of one unit in the present mode, with the broken-object rule.
    float getUnitPrice(const inventoryInfo& item) const;
    /// The price of that many: the plain price times the number, then times a broken object's factor.
    float getTotalPrice(const inventoryInfo& item, int amount) const;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    bool findMainVendorSystem();
    void getMainInventoryManager();
    void createCategorySlots();
    void createObjectSlots();
    void showStockText(const inventoryInfo& item, const vendorObjectSlotPanelInfo& slot) const;
    void selectObject(int index);
    void removeSoldOutSlot();
    void resetScrollPositions();
    void showNumberOfObjectsToUse();
    void showMoneyAmount();
    void destroyObjectInCamera();
    int getPlayerLevel() const;
    bool isHiddenByLevel(const inventoryInfo& item) const;
    Routine updateMenu();
    Routine resetObjectScrollRoutine();

    RoutineHandle menuCoroutine;
    RoutineHandle scrollCoroutine;
    Ref<RenderTexture> previewTexture;  ///< Made for the camera when it has no picture of its own.
};

}
