#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class inventoryManager;

/// On a weapon or shield: how much wear it can still take. It breaks at zero, may regenerate after a pause, and keeps
/// the durability stored in its holder's inventory slot in step. The weapon or shield wears it down and asks whether
/// it is empty.
class durabilityInfo : public Component {
public:
    std::string objectName;  ///< The inventory object whose stored durability this mirrors.
    float maxDurabilityAmount = 0;  ///< Durability points when new or mended.
    float durabilityAmount = 0;  ///< Durability points left; at 0 the object is broken.
    bool invulnerabilityActive = false;  ///< Blocks every change but `initializeDurabilityValue`.
    float regenerationSpeed = 4;  ///< Points a second of game time.
    bool activateRegenerationAfterDelay = false;  ///< A loss restarts the wait before regenerating.
    float delayToActivateRegeneration = 0;  ///< Seconds of game time after the last loss.
    bool showDebugPrint = false;

    // State
    bool objectIsBroken = false;
    bool regenerationActive = false;
    bool regenerationAfterDelayActive = false;
    bool characterLocated = false;
    int inventoryObjectIndex = -1;  ///< The holder's slot; -1 is none.

    // Events
    bool useEventOnEmptyDurability = false;
    Event<> eventOnEmptyDurability;
    bool useEventOnRefilledDurability = false;
    Event<> eventOnRefilledDurability;
    bool useEventOnInvulnerabilityActive = false;
    Event<> eventOnInvulnerabilityActive;
    bool useRemoteEventOnEmptyDurability = false;
    List<std::string> remoteEventListOnEmptyDurability;

    Ref<SceneObject> mainCharacterGameObject;  ///< Who holds it; set here or found by a variant.
    Ref<inventoryManager> currentInventoryManager;
    bool currentInventoryManagerLocated = false;

    virtual void initializeDurabilityValue(float newAmount);
    virtual float getDurabilityAmount() { return durabilityAmount; }
    virtual void repairObjectFully();
    virtual void breakFullDurability();
    virtual void addOrRemoveDurabilityAmountToObjectByName(float newAmount, bool setAmountAsCurrentValue);
    /// Enters the empty state when due, and tells the inventory the current amount.
    virtual void updateDurabilityAmountState();
    virtual void setFullDurabilityState();
    virtual void setInvulnerabilityActiveState(bool state);
    virtual void getMainCharacterGameObject() {}

    bool isDurabilityEmpty() const { return durabilityAmount <= 0; }
    void setObjectName(std::string newName) { objectName = std::move(newName); }
    void setMaxDurabilityAmount(float newAmount) { maxDurabilityAmount = newAmount; }
    void setInventoryObjectIndex(int newIndex) { inventoryObjectIndex = newIndex; }
    void setMainCharacterGameObject(Ref<SceneObject> character) { mainCharacterGameObject = character; }

    // Regeneration
    void activateDurabilityRegeneration();
    void stopUpdateRegenerationCoroutine();
    void stopUpdateRegenerationAfterDelayCoroutine();

    // Design time
    void setObjectNameFromEditor(std::string newName) { setObjectName(std::move(newName)); }
    void setMaxDurabilityAmountFromEditor(float newAmount) { maxDurabilityAmount = newAmount; }
    void setDurabilityAmountFromEditor(float newAmount) { durabilityAmount = newAmount; }

protected:
    bool findCharacter();
    void updateDurabilityAmountStateOnBase();
    void setFullDurabilityStateOnBase();

private:
    void sendDurabilityToInventory(float amount);
    Routine regenerateDurability();
    Routine waitToRegenerate();

    RoutineHandle regenerationCoroutine;
    RoutineHandle regenerationAfterDelayCoroutine;
};

/// Durability of a firearm: its holder is the weapon's player.
class durabilityInfoOnFireWeapons : public durabilityInfo {
public:
    void updateDurabilityAmountState() override { updateDurabilityAmountStateOnBase(); }
    void setFullDurabilityState() override { setFullDurabilityStateOnBase(); }
    void getMainCharacterGameObject() override;
};

/// Durability of a melee shield: its holder is the shield's character.
class durabilityInfoOnMeleeShields : public durabilityInfo {
public:
    void updateDurabilityAmountState() override { updateDurabilityAmountStateOnBase(); }
    void setFullDurabilityState() override { setFullDurabilityStateOnBase(); }
    void getMainCharacterGameObject() override;
};

/// Durability of a carried melee weapon: its holder is the weapon's character.
class durabilityInfoOnMeleeWeapons : public durabilityInfo {
public:
    void updateDurabilityAmountState() override { updateDurabilityAmountStateOnBase(); }
    void setFullDurabilityState() override { setFullDurabilityStateOnBase(); }
    void getMainCharacterGameObject() override;
};

}
