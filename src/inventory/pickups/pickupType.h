#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class pickUpObject;

/// The base of every kind of pickup. The kind decides whether the finder that its pickup detected can take it and
/// how much (`checkIfCanBePicked`), and what taking it does (`confirmTakePickup`).
class pickupType : public Component {
public:
    // Settings
    bool storePickupOnInventory = false;  ///< Store it in the finder's inventory instead of applying it.
    bool useInventoryObjectWhenPicked = false;  ///< After storing, use one unit at once.
    bool useCustomPickupMessage = true;  ///< Show the messages below instead of the kind's own text.
    std::string objectTakenAsPickupMessage;  ///< "-AMOUNT-" becomes the amount taken.
    std::string objectTakenAsInventoryMessage;
    std::string explanation = "Write -AMOUNT- in a message where the amount taken goes";
    bool useAbilitiesListToEnableOnTakePickup = false;
    List<std::string> abilitiesListToEnableOnTakePickup;
    bool activateAbilityOnTakePickup = false;
    std::string abilityNameToActiveOnTakePickup;
    bool abilityIsTemporallyActivated = false;
    bool getCraftingRecipes = false;
    List<std::string> craftingRecipesList;
    bool showDebugPrint = false;
    Ref<pickUpObject> mainPickupObject;

    // State of the current attempt, copied from the pickup
    bool canPickCurrentObject = false;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    bool takeWithTrigger = false;
    int amountTaken = 0;

    virtual bool checkIfCanBePicked() { return canPickCurrentObject; }
    virtual void confirmTakePickup() {}
    virtual void showPickupTakenMessage(int amountToShow);
    virtual void showPickupTakenMessage(std::string messageToUse);
    virtual void checkIfEnableAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer);
    virtual void checkIfActivateAbilitiesOnTakePickup(Ref<SceneObject> currentPlayer);
    virtual void checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer);
    virtual void setObjectTakenAsPickupMessage(std::string newMessage) { objectTakenAsPickupMessage = newMessage; }
    virtual void setObjectTakenAsInventoryMessage(std::string newMessage)
    {
        objectTakenAsInventoryMessage = newMessage;
    }

    void takePickupByButton();
    void takePickupByTrigger();
    void assignPickupObjectState();
    void checkIfUseInventoryObjectWhenPicked();

    // Shared by the kinds

    /// The kind's message: the designer's with the amount taken, or the kind's own text.
    void showTakenMessage(std::string fixedText);
    /// " Stored" when the pickup went into the inventory, else nothing.
    std::string storedSuffix() const;
    /// Stores the pickup in the finder's inventory; the result decides the attempt.
    bool storeInInventory();
    /// Removed when nothing is left or it was taken by touch; otherwise it stays with the rest.
    void removeOrKeepRest();
};

}
