#pragma once
#include "inventory/pickups/pickUpElementInfo.h"

namespace Torvane {

class inventoryListManager;
class pickUpManager;

/// Throws pickups about when whatever it sits on is defeated or broken: random offsets, random amounts, a chance to
/// leave each out, and a push outwards. Designer-wired events (a death, a break) call `createDropPickUpObjects`.
class dropPickUpSystem : public Component {
public:
    /// One entry of the drop, by its index in its group of the pickup catalogue.
    struct dropPickUpTypeElementInfo {
        std::string name;  ///< A label only.
        int amount = 1;  ///< Number of pickups.
        int quantity = 1;  ///< The amount each holds.
        Vec2 amountLimits{1, 1};  ///< Fewest (x) and most (y) pickups with random content; the most is not reached.
        Vec2 quantityLimits{1, 1};  ///< The most is not reached with random content.
        int nameIndex = 0;  ///< Position of the pickup in its group of the pickup catalogue.
        bool dropCraftingBlueprintIngredients = false;  ///< Drop the pieces that a crafted object comes apart into.
        std::string blueprintName;
        int amountMultiplier = 1;  ///< Copies of each piece.
        bool useCustomProbabilityDropObjects = false;
        float customProbabilityDropObjects = 0;  ///< Percent.
        bool ignoreProbabilityDropObjects = false;
    };

    struct dropPickUpElementInfo {
        std::string pickUpType;  ///< A label only.
        int typeIndex = 0;  ///< Position of the group in the pickup catalogue.
        List<Shared<dropPickUpTypeElementInfo>> dropPickUpTypeList;
    };

    // Settings
    bool dropPickupsEnabled = true;
    List<Shared<dropPickUpElementInfo>> dropPickUpList;
    List<Shared<pickUpElementInfo>> managerPickUpList;  ///< Copied from the pickup manager at design time.
    float dropDelay = 0;  ///< Seconds of game time.
    bool destroyAfterDropping = false;
    float pickUpScale = 1;
    bool setPickupScale = false;
    bool randomContent = false;
    /// Metres from the drop point, in any direction, within which each pickup appears.
    float maxRadiusToInstantiate = 1;
    Vec3 pickUpOffset;  ///< In the dropper's own axes.
    /// Push of each pickup away from the dropper, fading out at `extraForceToPickupRadius`, in `forceMode`'s units.
    float extraForceToPickup = 5;
    float extraForceToPickupRadius = 5;
    ForceMode forceMode = ForceMode::impulse;
    std::string mainPickupManagerName = "Pickup Manager";
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool showGizmo = false;
    bool useGeneralProbabilityDropObjects = false;
    float generalProbabilityDropObjects = 0;  ///< Percent of pickups left out.
    bool useEventToSendSpawnedObjects = false;
    Event<Ref<SceneObject>> eventToSendSpawnedObjects;

    // State
    Ref<SceneObject> newObject;
    Ref<pickUpManager> mainPickupManager;
    Ref<SceneObject> objectToInstantiate;
    Ref<inventoryListManager> mainInventoryListManager;
    bool mainInventoryManagerFound = false;
    Vec3 targetPosition;
    Quat targetRotation;

    void createDropPickUpObjects();
    void instantiateObject(int amount, int quantity, int quantityMin, int quantityMax);
    Vec3 getOffset() const;
    void checkMainInventoryManager();
    void getMainInventoryManager();

    /// Design time: copies the catalogue of the scene's pickup manager.
    void getManagerPickUpList();
    void updateComponent() {}

private:
    Routine dropObjectsCoroutine();
    /// Whether the leave-out roll keeps this pickup.
    bool passesProbabilityRoll(const dropPickUpTypeElementInfo& entry) const;
};

}
