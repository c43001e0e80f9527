#pragma once
#include "core/audio/AudioElement.h"
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

class deviceStringAction;
class inventoryManager;
class usingDevicesSystem;

/// A place that needs inventory objects: a lock that wants a key, a machine that wants three batteries. It tells the
/// player's inventory what it wants and how it is handed over, counts what arrives, and unlocks when all is there.
class useInventoryObject : public Component {
public:
    enum class useInventoryObjectType { menu = 0, button = 1, automatic = 2, inventoryOnSide = 3 };

    /// What happens for the k-th object handed over for an entry.
    struct inventoryElementNeededInfo {
        bool instantiateObject = false;  ///< A copy of the needed mesh at `placeForObject`.
        Ref<Transform> placeForObject;
        bool enableObject = false;
        Ref<SceneObject> objectToEnable;
        bool objectActivated = false;
        bool useEventOnObjectPlaced = false;
        Event<> eventOnObjectPlaced;
        bool useAnimation = false;
        Ref<SceneObject> objectWithAnimation;
        std::string animationName;
    };

    /// One object that the place needs.
    struct inventoryObjectNeededInfo {
        std::string Name;
        Ref<SceneObject> objectNeeded;  ///< Its mesh, the catalogue's `inventoryGameObject`.
        bool useObjectNeededName = false;  ///< Match by name, not by mesh.
        std::string objectNeededName;
        bool useObjectAction = false;
        std::string objectAction;  ///< Shown with " x " and the count still needed.
        int amountNeeded = 0;  ///< Units of the object that the place takes.
        bool objectUsed = false;  ///< Complete.
        int amountOfObjectsUsed = 0;
        std::string objectUsedMessage;
        bool useEventOnObjectsPlaced = false;
        Event<> eventOnObjectsPlaced;
        bool useObjectSound = false;
        Ref<AudioClip> usedObjectSound;
        AudioElement usedObjectAudioElement;
        List<Shared<inventoryElementNeededInfo>> inventoryObjectNeededList;
    };

    bool canBeReUsed = false;  ///< After unlocking, it resets.
    useInventoryObjectType useInventoryType = useInventoryObjectType::menu;
    bool useObjectsOneByOneUsingButton = true;  ///< Otherwise a button place hands over again by itself.
    std::string inventoryObjectAction;
    std::string objectUsedMessage;
    bool useCustomObjectNotFoundMessage = false;
    std::string objectNotFoundMessage;
    bool enableObjectWhenActivate = false;
    Ref<SceneObject> objectToEnable;
    bool useAnimation = false;
    Ref<SceneObject> objectWithAnimation;
    std::string animationName;
    List<Shared<inventoryObjectNeededInfo>> inventoryObjectNeededList;
    Event<> unlockFunctionCall;
    bool useUnlockEventFromLoadingGame = false;
    Event<> unlockEventFromLoadingGame;
    bool disableObjectActionAfterUse = false;
    bool objectUsed = false;  ///< Unlocked and done.
    int numberOfObjectsUsed = 0;
    int numberOfObjectsNeeded = 0;
    int currentNumberOfObjectsNeeded = 0;
    bool checkPlayerInventoryWhileDriving = false;
    std::string tagToConfigure = "device";
    std::string playerTag = "Player";
    std::string vehicleTag = "vehicle";
    bool canUseAndUseInventoryPickupsOnTriggerEnabled = true;
    bool removeInventoryPickupObjectOnTrigger = true;

    // Opening the player's inventory at the side
    bool openPlayerInventoryMenu = false;
    bool setNewInventoryPanel = false;
    std::string defaultInventoryPanelName = "Default";
    std::string newInventoryPanelName = "Inventory On Side";
    bool playerInventoryMenuOpened = false;

    bool useEventOnUnlockWithDelay = false;
    Event<> eventOnUnlockWithDelay;
    float delayToActivateEvent = 0;  ///< Seconds of real time.

    Ref<deviceStringAction> deviceStringActionManager;
    Ref<AudioSource> mainAudioSource;
    Ref<Collider> mainCollider;
    bool showDebugInfo = false;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    std::string previousAction;
    std::string currentObjectUsedMessage;
    Ref<SceneObject> currentObjectToUse;
    std::string currentObjectToUseName;
    bool canBeUsed = true;
    int currentAmountUsed = 0;
    useInventoryObjectType originalUseInventoryType = useInventoryObjectType::menu;
    int counter = 0;  ///< Selections within one chain of hand-overs.
    bool inventoryPickupObjectDetected = false;
    Shared<inventoryInfo> currentInventoryInfoPickupDetected;

    // For the player's inventory
    bool inventoryObjectNeededListContainsObject(Ref<SceneObject> objectToCheck, std::string_view objectName);
    int getInventoryObjectNeededAmount(Ref<SceneObject> objectToCheck, std::string_view objectName);
    void useObject(int amountUsed, std::string inventoryObjectName, Ref<SceneObject> objectToCheck);
    bool setToNullCurrentInventoryObject() const;
    void updateUseInventoryObjectState();
    void selectObjectOnInventory();
    const std::string& getObjectUsedMessage() const { return currentObjectUsedMessage; }
    const std::string& getCustomObjectNotFoundMessage() const { return objectNotFoundMessage; }
    bool isCustomObjectNotFoundMessageActive() const { return useCustomObjectNotFoundMessage; }
    bool isInventoryPlaceUsed() const { return objectUsed; }
    int getCurrentAmountUsed() const { return currentAmountUsed; }
    bool getInventoryObjectCanBeUsed() const { return canBeUsed; }

    // For the rest of the game
    void activateDevice();
    void setCharacterDirectly(Ref<SceneObject> character);
    void enableOrDisableTrigger(bool state);
    void setOriginalUseInventoryType() { useInventoryType = originalUseInventoryType; }
    void setUseInventoryType(useInventoryObjectType type) { useInventoryType = type; }
    void setCanBeUsedState(bool state) { canBeUsed = state; }
    void solveThisInventoryObject();
    void solveThisInventoryObjectFromLoadingGame();
    void removeCurrentPlayer();
    void openOrClosePlayerInventoryMenu();
    void disableInventoryMenu();
    void removePlayerInventoryInfo();

    // Design time
    void addInventoryObjectNeededInfo();
    void addSubInventoryObjectNeededList(int entryIndex);
    void updateComponent() {}

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void checkTriggerEnter(Ref<Collider> other);
    void setCurrentPlayer(Ref<SceneObject> player);
    void findCurrentObjectToUse();
    void handOverAutomatically();
    void solveObject(bool fromLoadingGame);
    bool entryWants(const inventoryObjectNeededInfo& entry, Ref<SceneObject> mesh, std::string_view name) const;
    Routine activateEventWithDelay();

    RoutineHandle eventWithDelayCoroutine;
};

}
