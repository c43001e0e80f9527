#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class durabilityInfo;

/// A carried shield: its block values, which the roster hands to the armed-combat component when the shield is
/// equipped, and the wear that blocks cause it.
class meleeShieldObjectSystem : public Component {
public:
    float blockDamageProtectionAmount = 1;  ///< Share of a blocked hit's damage taken away.
    /// Share of a blocked hit's damage taken away while the block is weakened.
    float reducedBlockDamageProtectionAmount = 0.1f;
    bool useMaxBlockRangeAngle = true;
    float maxBlockRangeAngle = 180;  ///< Degrees.
    bool useObjectDurabilityOnBlock = false;
    float durabilityUsedOnBlock = 1;  ///< Durability points that each block takes, with `useObjectDurabilityOnBlock`.
    Ref<SceneObject> currentCharacter;  ///< Who holds it; set by the roster.
    Ref<durabilityInfo> mainDurabilityInfo;

    void setCurrentCharacter(Ref<SceneObject> newCharacter) { currentCharacter = newCharacter; }
    Ref<SceneObject> getCurrentCharacter() const { return currentCharacter; }

    /// Wears the shield by one block; true when it broke.
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);
    void updateDurabilityAmountState();
    float getDurabilityAmount();  ///< -1 without durability.
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int currentObjectIndex);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float newValue) { durabilityUsedOnBlock = newValue; }

    // Design-time tools
    void setUseObjectDurabilityOnBlockValueFromEditor(bool state);
    void setDurabilityUsedOnBlockValueFromEditor(float newValue);
    void setObjectNameFromEditor(std::string newName);
    void setDurabilityAmountFromEditor(float newValue);
    void setMaxDurabilityAmountFromEditor(float newValue);
    void updateComponent();
};

}
