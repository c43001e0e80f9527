#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class inventoryMenuIconElement;
struct vendorObjectSlotPanelInfo;
class weaponObjectInfo;

/// An inventory object: an entry of the catalogue, or a stack that somebody holds.
///
/// Holders never keep the catalogue's own record. They take a copy with `copyOf` (which leaves out what belongs to
/// the catalogue and the menus), or fill a slot that keeps its icon with `copyInventoryObject`, and then set their own
/// amount, equip state, durability and prices. Assigning one record to another copies everything, and is only for the
/// engine's cloning.
struct inventoryInfo {
    std::string Name = "New Object";  ///< The key: compared exactly, case included.
    Ref<SceneObject> inventoryGameObject;  ///< The mesh of the preview; also the object's identity in the catalogue.
    std::string objectInfo = "New Description";
    Ref<Texture> icon;
    int amount = 0;  ///< Units held; in stock, units available.
    int amountPerUnit = 0;  ///< Rounds in a box, health in a kit; 0 is none.
    bool infiniteAmount = false;  ///< A use or combine leaves at least 1.
    bool storeTotalAmountPerUnit = false;  ///< The slot counts the quantity, not units.
    bool showAmountPerUnitInAmountText = false;

    // What the menu offers
    bool canBeUsed = false;
    bool canBeEquiped = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool canBeExamined = true;
    bool canBeDiscarded = false;
    bool hideSlotOnMenu = false;

    // Its own behaviour
    bool useNewBehaviorOnUse = false;
    std::string newBehaviorOnUseMessage;
    std::string newBehaviorOnUnableToUseMessage;
    bool useNewBehaviorOnCombine = false;
    std::string newBehaviorOnCombineMessage;
    bool useOneUnitOnNewBehaviourCombine = true;  ///< Otherwise the combine takes what the behaviour reports.

    // Sound
    bool useSoundOnUseObject = false;
    Ref<AudioClip> soundOnUseObject;
    Shared<AudioElement> onUseObjectAudioElement;

    // Equipping and the bar
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;  ///< -1 is none.

    // Durability
    bool useDurability = false;
    float durabilityAmount = 100;  ///< What is left of `maxDurabilityAmount`; at 0 the object is broken.
    float maxDurabilityAmount = 100;  ///< Durability points when new or mended.
    bool objectIsBroken = false;
    float sellMultiplierIfObjectIsBroken = 1;

    // Kind
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    bool isMeleeShield = false;
    bool isArmorClothAccessory = false;
    int projectilesInMagazine = -1;  ///< -1 is not recorded.
    Ref<weaponObjectInfo> mainWeaponObjectInfo;  ///< In a slot: the carried weapon that it stands for.

    // Combining
    Ref<SceneObject> objectToCombine;  ///< The mesh of the object this one combines with.
    Ref<SceneObject> combinedObject;  ///< The mesh of the result.
    std::string combinedObjectMessage;

    // Trade
    bool canBeSold = true;
    float vendorPrice = 0;  ///< Money a vendor asks for one unit.
    bool infiniteVendorAmountAvailable = false;

    // Place in the catalogue
    std::string categoryName;
    int categoryIndex = 0;  ///< Position of the catalogue's category.
    int elementIndex = 0;  ///< Position of the object within its category.

    float sellPrice = 0;  ///< Money a vendor pays for one unit.
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    float weight = 0;  ///< Of one unit.
    bool spawnObject = false;  ///< A vendor spawns it in the world.

    // Dropping
    bool useCustomObjectToDrop = false;
    Ref<SceneObject> customObjectToDrop;
    Vec3 dropObjectOffset;  ///< Right, up and forward of the character; zero is the default spot.

    bool cantBeStoredOnInventory = false;
    bool canBeHeld = false;
    bool canBePlaceOnQuickAccessSlot = false;
    bool canBeSetOnQuickSlots = false;
    bool setMaximumAmountPerSlot = false;
    int maximumAmountPerSlot = 0;  ///< Units that one slot holds, with `setMaximumAmountPerSlot`; at least 1.

    // Run time, in a menu
    Ref<Button> button;
    Ref<inventoryMenuIconElement> menuIconElement;
    Ref<SceneObject> inventoryObjectPrefab;  ///< Catalogue only: the pickup template.
    Shared<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo;
    Ref<SceneObject> emptyInventoryPrefab;  ///< Design time.

    /// What a holder takes from another record: everything but the catalogue's template and the menus' widgets.
    static Shared<inventoryInfo> copyOf(const inventoryInfo& other);

    /// Fills `objectToStore`, which keeps its widgets, amounts and weapon, from `objectToCopy`.
    inventoryInfo& copyInventoryObject(inventoryInfo& objectToStore, const inventoryInfo& objectToCopy);

    /// Makes this an empty slot; the widgets stay.
    void resetInventoryInfo();

    /// Puts the use sound into its element.
    void InitializeAudioElements();
};

/// A catalogue entry named by its position, with what one holder keeps of its own.
struct inventoryListElement {
    std::string Name;
    int amount = 0;  ///< Units this holder keeps.
    bool infiniteAmount = false;
    std::string inventoryCategoryName;  ///< A label for designers.
    std::string inventoryObjectName;  ///< A label for designers.
    int categoryIndex = 0;  ///< Position of the catalogue's category.
    int elementIndex = 0;  ///< Position of the object within its category.
    float vendorPrice = 0;  ///< Money a vendor asks for one unit.
    float sellPrice = 0;  ///< Money a vendor pays for one unit.
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;  ///< The player's level below which a vendor will not sell it, with `useMinLevelToBuy`.
    bool addObjectToList = true;  ///< Vendor and bank stock.
    bool spawnObject = false;
    bool infiniteVendorAmountAvailable = false;
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;  ///< The quick-access slot that holds the object; -1 for none.
    bool addInventoryObject = true;  ///< The player's initial list.
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    bool objectIsBroken = false;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    int projectilesInMagazine = -1;
};

/// A group of the catalogue.
struct inventoryCategoryInfo {
    std::string Name = "New Category";
    Ref<Texture> cateogryTexture;
    Ref<SceneObject> emptyInventoryPrefab;  ///< Design time.
    List<Shared<inventoryInfo>> inventoryList;
};

}
