#pragma once
#include "save/experience/statChange.h"

namespace Torvane {

class inventoryBankSystem;
class playerComponentsManager;

/// The reward on an enemy, a chest or any other object. Each kind of reward has a switch of its own, and a range is
/// its least and its most.
class objectExperienceSystem : public Component {
public:
    using statInfo = statChange;

    struct inventoryElementInfo {
        std::string Name;
        int inventoryObjectAmount = 0;
    };

    // Experience
    bool useExperienceRandomRange = false;
    Vec2 experienceRandomRange;
    int experienceAmount = 0;  ///< Experience points given, unless `useExperienceRandomRange`.
    bool useTransformAsExpTextPosition = true;
    Ref<Transform> objectTransform;  ///< Where the floating text starts; by default here.
    std::string extraExperienceText;  ///< Goes before the amount when there is no floating text.

    // Money
    bool useMoneyRandomRange = false;
    Vec2 moneyRandomRange;
    int moneyAmount = 0;  ///< At 0 there is no money, range or not.

    // Inventory objects. An amount of 0 counts as 1.
    bool giveInventoryObject = false;
    std::string inventoryObjectName;
    int inventoryObjectAmount = 0;
    Ref<Transform> positionToInstantiateInventoryObjectPickup;  ///< Where what cannot be stored is dropped.
    float maxRadiusToInstantiate = 0;
    float forceAmount = 0;
    float forceRadius = 0;
    ForceMode inventoryObjectForceMode = ForceMode::force;
    bool spawnAllInventoryObjects = false;
    bool giveInventoryObjectList = false;
    List<Shared<inventoryElementInfo>> inventoryElementInfoList;
    bool getInventoryObjectsFromInventoryBank = false;
    Ref<inventoryBankSystem> mainInventoryBankSystem;

    // Stamina and carrying
    bool refillStamina = false;
    bool refillFullStamina = false;
    float staminaAmountToRefill = 0;
    bool increaseInventorySlotsAmount = false;
    int extraInventorySlotsAmount = 0;
    bool increaseInventoryWeightLimit = false;
    float extraWeightLimit = 0;

    // Stats and skills
    bool increaseStatsValues = false;
    List<Shared<statInfo>> statInfoList;
    bool getSkillPoints = false;
    bool useSkillPointsRandomRange = false;
    Vec2 skillPointsRandomRange;
    int skillPointsAmount = 0;
    bool getSkill = false;
    std::string skillToGetName;
    bool getSkillList = false;
    List<std::string> skillToGetNameList;
    bool showMessageOnGetSkill = false;
    std::string messageOnGetSkill;  ///< "-SKILLNAME-" stands for the skill.

    // Abilities and recipes
    bool getAbility = false;
    std::string abilityToGetName;
    bool getAbilityList = false;
    List<std::string> abilityToGetNameList;
    bool showMessageOnGetAbility = false;
    std::string messageOnGetAbility;  ///< "-ABILITYNAME-" stands for the ability.
    bool getCraftingRecipes = false;
    List<std::string> craftingRecipesList;

    // Who gets it
    bool setPlayerManually = false;
    bool sendAlwaysToMainPlayer = false;
    bool searchPlayerByTagIfNotAssigned = true;
    Ref<SceneObject> playerToConfigure;

    bool useEventOnReward = false;
    Event<> eventtOnReward;

    /// A vehicle's reward goes to its driver.
    void sendExperienceToAttacker(Ref<SceneObject> attacker);
    void sendExperienceToPlayer(Ref<SceneObject> player);
    void sendExperienceToPlayerManually();

private:
    Ref<SceneObject> chooseReceiver(Ref<SceneObject> attacker) const;
    void giveExperience(playerComponentsManager& receiver);
    void giveMoney(playerComponentsManager& receiver);
    void giveInventoryObjects(Ref<SceneObject> receiver);
    void giveObject(Ref<SceneObject> receiver, const std::string& objectName, int amount);
    void giveCapacities(Ref<SceneObject> receiver);
    void giveStatsAndSkillPoints(playerComponentsManager& receiver);
    void giveSkills(playerComponentsManager& receiver);
    void giveAbilities(playerComponentsManager& receiver);
};

}
