#pragma once
#include "core/audio/AudioElement.h"
#include "core/events/eventParameters.h"

namespace Torvane {

class deviceStringAction;
class inventoryManager;
class inventoryObject;
class pickUpManager;
class pickUpsScreenInfo;
class pickupType;
class vehicleHUDManager;

/// Something lying in the level that the player, a driven vehicle or a character takes: health, ammunition, a
/// weapon, an inventory object. This component owns what all pickups share: who may take it, by touching its trigger
/// or by using it like a device, examining before storing, partial amounts, messages, sounds, events and removal. The
/// one kind component beside it (a `pickupType`) decides whether the finder can take it and what taking it does.
class pickUpObject : public Component {
public:
    enum class pickUpMode { trigger, button };

    // Settings
    int amount = 0;  ///< 0 becomes 1 at set-up.
    bool useAmountPerUnit = false;
    int amountPerUnit = 0;
    bool useDurability = false;
    float maxDurabilityAmount = 0;
    float durabilityAmount = 0;
    Ref<AudioClip> pickUpSound;
    AudioElement pickUpSoundAudioElement;
    bool staticPickUp = false;  ///< Kinematic, with a pick trigger of radius 1.
    bool moveToPlayerOnTrigger = true;  ///< Taken by touch, it flies to the finder first.
    pickUpMode pickUpOption = pickUpMode::trigger;
    bool canBeExamined = false;
    bool usableByAnything = false;
    bool usableByPlayer = true;
    bool usableByVehicles = true;
    bool usableByCharacters = false;
    bool showPickupInfoOnTaken = true;
    bool usePickupIconOnTaken = false;
    Ref<Texture> pickupIcon;
    bool takeWithTrigger = true;
    bool usePickupIconOnScreen = true;
    std::string pickupIconGeneralName;
    std::string pickupIconName;
    bool useEventOnTaken = false;
    Event<> eventOnTaken;
    bool useEventOnRemainingAmount = false;
    Event<> eventOnRemainingAmount;
    bool sendPickupFinder = false;
    eventParameters::eventToCallWithGameObject sendPickupFinderEvent;
    bool useRemoteEvent = false;
    List<std::string> remoteEventList;
    Tag playerTag = "Player";
    Tag friendTag = "friend";
    Tag enemyTag = "enemy";
    std::string mainPickupManagerName = "Pickup Manager";
    bool showDebugPrint = false;
    float targetPositionOffset = 1.5f;  ///< Height above the finder that a flying pickup aims at.
    float distanceToByUsed = 1;  ///< Nearer than this, a flying pickup has arrived.

    // Parts
    Ref<pickupType> mainPickupType;
    Ref<inventoryObject> inventoryObjectManager;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<SphereCollider> mainSphereCollider;  ///< The pick trigger.
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;

    // State
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    Ref<SceneObject> finder;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    bool ignoreExamineObjectBeforeStoreEnabled = false;  ///< Store at once, without the examine panel.
    Ref<vehicleHUDManager> vehicleHUD;
    Ref<inventoryManager> playerInventoryManager;
    int inventoryAmountPicked = 0;
    Vec3 pickUpTargetPosition;
    Ref<pickUpManager> mainPickupManager;
    Ref<SceneObject> currentGrabbedObject;
    Ref<pickUpsScreenInfo> pickUpsScreenInfoManager;
    bool examiningObject = false;
    bool touched = false;  ///< Flying to a finder; later detections are ignored.
    bool initialAmountConfigured = false;
    bool pickupIconRemoved = false;
    List<Ref<SceneObject>> playerFoundList;
    Ref<SceneObject> gameObjectDetected;

    // Set-up and detection
    void getComponents();
    void checkTriggerInfo(Ref<Collider> col);
    void checkTriggerInfoByGameObject(Ref<SceneObject> objectToCheck);
    void setCurrentUser(Ref<SceneObject> newUser) { checkTriggerInfoByGameObject(newUser); }
    bool checkIfCanBePicked() const;

    // Taking
    void pickObjectByButton();
    void cancelPickObject();
    void confirmTakePickupByButton();
    void confirmTakePickupByTrigger();
    void pickObject();
    bool tryToPickUpObject();

    // Feedback and removal
    void playPickupSound();
    void showRecieveInfo(std::string messageToShow);
    void checkEventOnRemainingAmount();
    void removePickupFromLevel();
    void removePickupInfo();
    void removePickupIcon() { removePickupInfo(); }
    void removePickupIconAndDisableObject();
    void pausePickupIconState();
    void resumePickupIconState();
    void removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove);
    void activatePickupMovement();
    void activateObjectTrigger();

    // Amounts
    void setPickUpAmount(int amountToSet);
    void setNewAmount(int amountToSet);
    void setAmount(int amountToSet);
    void setDurabilityInfo(bool state, float newDurabilityAmount, float newMaxDurabilityAmount);
    float getAmountPicked() const;
    int getLastinventoryAmountPicked() const { return inventoryAmountPicked; }
    Ref<SphereCollider> getPickupTrigger() const { return mainSphereCollider; }
    void setFinderType(bool isPlayer, bool isVehicle, bool isCharacter);

    /// Design time: links the behaviour, the inventory object, the kind and this component both ways.
    void assignPickupElementsOnEditor();
    void updateComponent() {}

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onDestroy() override;

private:
    void findParts();
    void applyRecordRule();
    void setupRecordOnce();
    void dropIfHeld();
    Routine moveToFinder();

    RoutineHandle movementRoutine;
};

}
