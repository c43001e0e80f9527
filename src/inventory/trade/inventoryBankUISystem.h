#pragma once
#include "inventory/items/inventoryInfo.h"
#include "platform/input/Touch.h"
#include "platform/ui/Widgets.h"

namespace Torvane {

class inventoryBankManager;
class inventoryBankSystem;
class inventoryListManager;
class inventoryManager;
class inventoryMenuIconElement;
class inventoryObject;
class menuPause;
class playerInputManager;
class usingDevicesSystem;

/// A player's bank menu: the inventory's slots and the open box's list side by side. Objects move between them by
/// drag and drop, or by a plain press with drag and drop off, with an optional window for the amount, or all at once
/// in one direction. The selected object turns in a preview seen by a camera of its own.
///
/// The box's list is worked on directly; the player's side is a list of copies, made again after every move, and the
/// inventory itself changes only through its own operations.
class inventoryBankUISystem : public Component {
public:
    // How moves are made
    bool useNumberOfElementsOnPressUp = false;  ///< A drag let go in its own grid or outside both asks the amount.
    bool useNumberOfElementsWhenIconNotMoved = false;  ///< A drag let go on a slot of its own grid asks the amount.
    bool dropFullObjectsAmount = true;  ///< A move takes the whole amount; off: every move asks.
    bool dragAndDropIcons = true;  ///< Off: a press moves at once.
    float timeToDrag = 0.5f;  ///< Seconds held before the drag icon shows.
    float configureNumberObjectsToUseRate = 0.4f;  ///< Seconds between steps of a held + or -.
    float fasterNumberObjectsToUseRate = 0.1f;  ///< Seconds between steps once the hold has lasted a while.
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;  ///< Seconds of holding before the faster steps.
    std::string mainInventoryManagerName = "Main Inventory Manager";

    // The preview
    float zoomSpeed = 0;  ///< Degrees of field of view per second.
    float maxZoomValue = 0;  ///< The narrowest field of view, in degrees.
    float minZoomValue = 0;  ///< The widest field of view, in degrees.
    float rotationSpeed = 0;
    bool useBlurUIPanel = true;

    // State
    bool menuOpened = false;
    bool slotToMoveFound = false;
    Ref<SceneObject> slotFound;  ///< The slot under the release point.
    bool draggedFromPlayerInventoryList = false;
    bool draggedFromBankInventoryList = false;
    bool droppedInPlayerInventoryList = false;
    bool droppedInBankInventoryList = false;
    bool canDropObjectsToInventoryBank = true;  ///< False for a take-only box.
    bool touching = false;
    bool resetDragDropElementsEnabled = true;  ///< Held off between the two halves of a swap.
    Shared<inventoryInfo> currentSlotToMoveInventoryObject;
    Shared<inventoryInfo> currentSlotFoundInventoryObject;
    List<Shared<inventoryInfo>> playerInventoryList;  ///< Copies of the inventory's slots.
    Shared<List<Shared<inventoryInfo>>> currentBankInventoryList =
        makeShared<List<Shared<inventoryInfo>>>();  ///< The box's list, shared with it.
    List<Ref<inventoryMenuIconElement>> playerIconElementList;
    List<Ref<inventoryMenuIconElement>> bankIconElementList;
    bool showDebugPrint = false;

    bool useEventsOnOpenCloseInventoryBank = false;
    Event<> eventOnOpenInventoryBank;
    Event<> eventOnCloseInventoryBank;

    // Widgets
    Ref<RawImage> inventoryMenuRenderTexture;
    Ref<Transform> lookObjectsPosition;
    Ref<SceneObject> slotToMove;  ///< The drag icon.
    Ref<SceneObject> menuBackground;  ///< Hidden, with the preview, for a take-only box.
    Ref<SceneObject> inventoryObjectRenderPanel;
    Ref<Camera> inventoryCamera;
    Ref<SceneObject> inventoryMenu;
    Ref<SceneObject> playerInventorySlots;  ///< The player grid's area.
    Ref<SceneObject> playerInventorySlotsContent;
    Ref<SceneObject> playerInventorySlot;  ///< The slot template.
    Ref<Scrollbar> playerInventoryScrollbar;
    Ref<SceneObject> bankInventorySlots;
    Ref<SceneObject> bankInventorySlotsContent;
    Ref<SceneObject> bankInventorySlot;
    Ref<Scrollbar> bankInventoryScrollbar;
    Ref<SceneObject> numberOfElementsWindow;
    Ref<Text> numberOfObjectsToUseText;

    // The character's parts
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryListManager> mainInventoryManager;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;

    Shared<inventoryInfo> currentInventoryObject;  ///< The selected record.
    float originalFov = 0;
    Ref<SceneObject> objectInCamera;
    int numberOfObjectsToUse = 1;
    bool touchPlatform = false;
    Touch currentTouch;
    List<WidgetHit> captureRaycastResults;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool enableRotation = false;

    // The box
    Ref<inventoryBankSystem> currentInventoryBankSystem;
    Ref<inventoryBankManager> mainInventoryBankManager;
    Ref<SceneObject> currentInventoryBankObject;
    bool useInventoryFromThisBank = false;

    // The move
    int objectToMoveIndex = -1;
    int objectFoundIndex = -1;
    int currentAmountToMove = 0;
    int currentBankInventoryListIndex = -1;
    bool currentObjectAlreadyInBankList = false;
    bool settingAmountObjectsToMove = false;  ///< The amount window is open and slot input waits.
    float lastTimeTouched = 0;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    float lastTimeConfigureNumberOfObjects = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    Ref<inventoryObject> currentInventoryObjectManager;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Vec2 axisValues;
    bool mainInventoryManagerLocated = false;

    // Called by the inventory, for the box being opened
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankGameObject);
    void setCurrentInventoryBankObject(Ref<SceneObject> inventoryBankGameObject)
    {
        currentInventoryBankObject = inventoryBankGameObject;
    }
    void openOrCloseInventoryBankMenu(bool state);

    // The menu's controls
    void openOrCloseInventoryBankMenuByButton();
    void closeInventoryBankIfDestroyed();
    void confirmMoveObjects();
    void confirmMoveAllObjects();
    void cancelMoveObjects();
    void confirmMoveFullInventoryBankToPlayerInventory();
    void confirmMoveFullPlayerInventoryToBankInventory();
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void addObjectToUse();
    void removeObjectToUse();
    void resetNumberOfObjectsToUse();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void enableObjectRotation() { enableRotation = true; }
    void disableObjectRotation() { enableRotation = false; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void resetScroll(Ref<Scrollbar> scrollBarToReset);
    void resetBankInventoryRectTransform();
    void checkResetCameraFov(float targetValue);
    void stopUpdateCoroutine();

    // Selecting and moving, for the slot input
    void getPressedButton(Ref<Button> buttonObj);
    void setObjectInfo(Shared<inventoryInfo> currentInventoryInfo);
    void moveObjectToBank();
    void moveObjectToPlayer();
    void dropObject();
    void resetDragAndDropElements();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void getMainInventoryBankManager();
    void setPlayerInventoryList();
    void createInventoryIcons(const List<Shared<inventoryInfo>>& list, Ref<SceneObject> slotTemplate,
                              Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& iconList, bool playerGrid);
    void createInventoryIcon(const Shared<inventoryInfo>& item, int index, Ref<SceneObject> slotTemplate,
                             Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& iconList, bool playerGrid);
    void showIcon(const inventoryInfo& item, inventoryMenuIconElement& icon, bool playerGrid) const;
    void updateIcons(const List<Shared<inventoryInfo>>& list, const List<Ref<inventoryMenuIconElement>>& iconList,
                     bool playerGrid);
    void refreshGrids();
    void destroySlots(const List<Shared<inventoryInfo>>& list);
    void checkSlotInput();
    bool findPressedRecord();
    void pickRecord(const Shared<inventoryInfo>& item, int index, bool fromPlayer);
    void showDragIcon(const inventoryMenuIconElement& icon);
    void dropOnSlot();
    void openAmountWindowForMoveToOtherGrid();
    void openAmountWindow();
    void confirmMoveObjectToBank();
    void confirmMoveObjectToPlayer();
    void findBankRecordOfName(std::string_view objectName);
    void setNumberOfObjectsToUse(int amount);
    void destroyObjectInCamera();
    Routine updateMenu();
    Routine changeCameraFov(float targetValue);
    Routine resetBankInventoryRectTransformRoutine();
    Routine resetScrollRoutine(Ref<Scrollbar> scrollBarToReset);

    Ref<RenderTexture> previewTexture;  ///< Made for the camera when it has no picture of its own.
    RoutineHandle cameraFovCoroutine;
    RoutineHandle menuCoroutine;
    RoutineHandle layoutCoroutine;
};

}
