#pragma once
#include "inventory/pickups/pickUpElementInfo.h"

namespace Torvane {

class inventoryListManager;
class mapObjectInformation;
class pickUpManager;
class usingDevicesSystem;

/// A chest that the player opens like a device: it plays its opening clip and lays out its pickups in a grid inside
/// it. It may close once emptied and fill itself again after a while.
class chestSystem : public Component {
public:
    /// One entry of the content, by its index in its group of the pickup catalogue.
    struct chestPickUpTypeElementInfo {
        std::string name;  ///< A label only.
        int amount = 1;  ///< Number of pickups.
        int quantity = 1;  ///< The amount each pickup holds.
        Vec2 amountLimits{1, 1};  ///< Least and most pickups, with random content.
        Vec2 quantityLimits{1, 1};  ///< Least and most that each pickup holds, with random content.
        int nameIndex = 0;  ///< Position of the pickup in its group of the pickup catalogue.
    };

    /// One group of the content, by its index in the pickup catalogue.
    struct chestPickUpElementInfo {
        std::string pickUpType;  ///< A label only.
        int typeIndex = 0;  ///< Position of the group in the pickup catalogue.
        List<Shared<chestPickUpTypeElementInfo>> chestPickUpTypeList;
    };

    // Content
    List<Shared<chestPickUpElementInfo>> chestPickUpList;
    List<Shared<pickUpElementInfo>> managerPickUpList;  ///< Copied from the pickup manager at design time.
    bool enablePickupsTriggerAtStart = true;
    bool setNewPickupTriggerRadius = true;
    /// Metres: the radius of each pickup's trigger, with `setNewPickupTriggerRadius`.
    float newPickupTriggerRadius = 3;
    bool randomContent = false;
    bool refillChestAfterDelay = false;
    float timeOpenedAfterEmpty = 1;  ///< Seconds an emptied chest stays open.
    float refilledTime = 0;  ///< Extra seconds after closing before it can be used again.
    std::string openAnimationName;  ///< Played backwards, it closes the chest.
    int numberOfObjects = 0;

    // The grid inside
    Ref<Transform> placeWhereInstantiatePickUps;
    Vec3 placeOffset;  ///< Metres from the place to the grid's first pickup, along the place's right, up and forward.
    Vec3 space{0.5f, 0.5f, 0.5f};  ///< Between pickups along a row, between layers, between rows.
    Vec2 amount{1, 4};  ///< Rows per layer, pickups per row.
    float pickUpScale = 1;  ///< Times their size that the pickups are made.

    // Design-time preview
    bool showGizmo = false;
    Color gizmoColor{1, 1, 1, 1};
    Color gizmoLabelColor{1, 1, 1, 1};
    float gizmoRadius = 0.1f;

    // Locking and use
    bool isLocked = false;
    bool openWhenUnlocked = false;
    bool useElectronicDeviceManager = false;  ///< Another device component's events open it.
    bool useEventOnOpenChest = false;
    Event<> eventOnOpenChest;
    bool useEventOnCloseChest = false;
    Event<> eventOnCloseChest;
    Ref<ClipPlayer> chestAnim;
    Ref<Collider> mainCollider;
    Ref<mapObjectInformation> mapObjectInformationManager;
    std::string mainPickupManagerName = "Pickup Manager";
    bool useEventToSendSpawnedObjects = false;
    Event<Ref<SceneObject>> eventToSendSpawnedObjects;
    bool setIgnoreExaminePickupObject = false;

    // State
    List<Ref<SceneObject>> objectsList;
    Ref<SceneObject> newObject;
    Ref<Transform> objectsParent;
    Ref<SceneObject> currentPlayer;
    bool enter = false;
    bool opened = false;
    Ref<pickUpManager> mainPickupManager;
    Ref<SceneObject> currentPickUpObjectToCreate;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<SceneObject> objectToInstantiate;

    void activateDevice();
    void openOrCloseChest();
    void unlockChest() { setLockedState(false); }
    void setLockedState(bool state);
    void disableChestInteraction();
    void createObjects();

    /// Design time: copies the catalogue of the scene's pickup manager.
    void getManagerPickUpList();
    void updateComponent() {}

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void addPickupToChest(Ref<SceneObject> pickup);
    void placeObjectsInGrid();
    Routine waitChestIsEmpty();
    Routine closeAndRefillChest();

    RoutineHandle chestRoutine;
};

}
