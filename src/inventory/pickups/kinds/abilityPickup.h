/*
 * The check fills the two references that the confirmation reads.
 */
#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class playerAbilitiesSystem;

/// Enables an ability, and unlocks its skill.
class abilityPickup : public pickupType {
public:
    std::string abilityName;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    // Changed only by a successful check; receives the skill unlock.
    Ref<SceneObject> lastCharacter;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
