#pragma once
#include "save/experience/statChange.h"

namespace Torvane {

class inventoryObject;
struct inventoryInfo;

/// The base of an inventory object's own behaviour: what it does when it is used, combined, equipped, picked up,
/// dropped or held. It sits on the object's pickup template beside the template's `inventoryObject`, which names it.
///
/// A kind applies its effect to the character and then tells the character's inventory how many units it used, or
/// whether a combination worked; the inventory lowers the slot and shows the record's messages.
class objectOnInventory : public Component {
public:
    Ref<inventoryObject> mainInventoryObject;

    /// Refills use only as many units as the character can take; otherwise they report every unit asked for.
    bool useOnlyAmountNeeded = false;
    bool closeInventoryOnObjectUsed = false;

    // Conditions of a use
    bool checkConditionsToUseObjectEnabled = false;
    bool playerOnGroundToUseObject = false;
    bool actionSystemNotPlayingAnimations = false;
    bool useCustomMessageOnConditionFailed = false;
    std::string customMessageOnConditionFailed;

    // Remote events sent to the character
    bool useRemoteEvent = false;
    List<std::string> remoteEventList;
    bool useRemoteEventOnUseObject = false;
    List<std::string> remoteEventListOnUseObject;
    bool useRemoteEventOnEquipObject = false;
    List<std::string> remoteEventListOnEquipObject;
    bool useRemoteEventOnUnequipObject = false;
    List<std::string> remoteEventListOnUnquipObject;

    // Abilities, stats and blueprints given on use
    bool useAbilitiesListToEnableOnUseInventoryObject = false;
    List<std::string> abilitiesListToEnableOnUseInventoryObject;
    bool activateAbilityOnUseInventoryObject = false;
    std::string abilityNameToActiveOnUseInventoryObject;
    bool abilityIsTemporallyActivated = false;
    bool checkIfAbilityIsNotActiveOrOnCoolDown = false;  ///< Refuse a use while that ability runs or cools down.
    bool increaseStatsValues = false;
    List<Shared<statChange>> statsToIncreaseInfoList;
    bool getCraftingRecipes = false;
    List<std::string> craftingRecipesList;

    virtual void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) {}
    /// `inventoryInfoToUse` is the slot whose record asked for the combination.
    virtual void activateCombineObjectActionOnInventory(Ref<SceneObject> currentPlayer,
                                                        Shared<inventoryInfo> inventoryInfoToUse)
    {}
    virtual void carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer) {}
    virtual void eventOnPickObject(Ref<SceneObject> currentPlayer) {}
    virtual void eventOnDropObject(Ref<SceneObject> currentPlayer) {}
    virtual void checkRemoteEvents(Ref<SceneObject> currentPlayer);
    virtual void checkRemoteEventsOnUseObject(Ref<SceneObject> currentPlayer);
    virtual void checkRemoteEventsOnSetObjectEquipState(Ref<SceneObject> currentPlayer, bool state);
    /// The inventory equips or unequips an object that is not a weapon only when this answers true.
    virtual bool setObjectEquippedStateOnInventory(Ref<SceneObject> currentPlayer, bool state) { return false; }
    virtual void checkIfEnableAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer);
    virtual void checkIfActivateAbilitiesOnUseInventoryObject(Ref<SceneObject> currentPlayer);
    virtual bool checkIfAbilitiesOnUseOrCooldown(Ref<SceneObject> currentPlayer);
    virtual void checkIfIncreaseStatsOnUseInventoryObject(Ref<SceneObject> currentPlayer);
    virtual void checkIfaddNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer);

    bool checkConditions(Ref<SceneObject> currentPlayer);
    /// Abilities, stats, blueprints and remote events, in that order; kinds call it after a use that worked.
    void checkExternalElementsOnUseInventoryObject(Ref<SceneObject> currentPlayer);

    // Reports to the character's inventory; nothing without one

    void reportUse(Ref<SceneObject> currentPlayer, int amountUsed);
    void reportCombine(Ref<SceneObject> currentPlayer, int amountTaken, bool combinedSuccessfully);
    void closeInventoryIfOpened(Ref<SceneObject> currentPlayer);

protected:
    /// The record of the template this behaviour belongs to; empty without an `inventoryObject`.
    Shared<inventoryInfo> getInventoryInfo() const;
};

}
