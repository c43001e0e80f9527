/*
 * Hands the reward set on an object to the character who earned it. The public calls settle on a
 * receiver, and sendExperienceToAttacker then goes through the kinds of reward in a fixed order,
 * with the reward event last. Experience, money, stats and abilities are each skipped when the
 * receiver lacks the system for them, and the other kinds still go on. Positions left unset are
 * filled with the object's own transform on first use and kept.
 */
#include "save/experience/objectExperienceSystem.h"

#include "abilities/playerAbilitiesSystem.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "inventory/items/currencySystem.h"
#include "inventory/items/inventoryInfo.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "inventory/trade/inventoryBankSystem.h"
#include "save/experience/playerExperienceSystem.h"
#include "save/stats/playerStatsSystem.h"

namespace Torvane {

namespace {

void announce(playerComponentsManager& receiver, std::string& message, std::string_view placeholder,
              std::string_view name)
{
    if (!receiver.mainPickUpsScreenInfo) return;
    message = Strings::replace(message, placeholder, name);
    receiver.mainPickUpsScreenInfo->recieveInfo(message);
}

}

void objectExperienceSystem::sendExperienceToPlayer(Ref<SceneObject> player)
{
    // With setPlayerManually on, the argument is ignored. If playerToConfigure is null,
    // chooseReceiver may still find the main player.
    sendExperienceToAttacker(setPlayerManually ? playerToConfigure : player);
}

void objectExperienceSystem::sendExperienceToPlayerManually()
{
    if (setPlayerManually) sendExperienceToAttacker(playerToConfigure);
}

void objectExperienceSystem::sendExperienceToAttacker(Ref<SceneObject> attacker)
{
    const Ref<SceneObject> character = chooseReceiver(attacker);
    if (!character) return;
    // Needed before giveExperience, which passes it on as the place where the floating text
    // starts.
    if (!objectTransform) objectTransform = transform();

    const auto receiver = character->getComponent<playerComponentsManager>();
    // Without this component nothing is given and the event does not fire. A vehicle with no
    // driver also ends here, unless it has the component itself.
    if (!receiver) return;

    giveExperience(*receiver);
    giveMoney(*receiver);
    if (giveInventoryObject) giveInventoryObjects(character);
    giveCapacities(character);
    giveStatsAndSkillPoints(*receiver);
    if (getSkill) giveSkills(*receiver);
    if (getAbility) giveAbilities(*receiver);
    if (getCraftingRecipes) TVN_Utils::addNewBlueprintsUnlockedList(character, craftingRecipesList);
    if (useEventOnReward) eventtOnReward();
}

Ref<SceneObject> objectExperienceSystem::chooseReceiver(Ref<SceneObject> attacker) const
{
    // The first switch overrides even a given attacker. The search only stands in for a missing
    // one, and only when the player is set manually; otherwise a null attacker stays null and no
    // reward is given.
    if (sendAlwaysToMainPlayer || (!attacker && setPlayerManually && searchPlayerByTagIfNotAssigned))
        attacker = TVN_Utils::findMainPlayerOnScene();
    if (!attacker || !applyDamage::isVehicle(attacker)) return attacker;

    const Ref<SceneObject> driver = applyDamage::getVehicleDriver(attacker);
    return driver ? driver : attacker;
}

void objectExperienceSystem::giveExperience(playerComponentsManager& receiver)
{
    const bool hasRange = useExperienceRandomRange && experienceRandomRange != Vec2::zero;
    // An amount of 0 stops the reward only when there is no range: with 0 and a range of 10 to 20,
    // the experience is drawn from the range.
    if ((experienceAmount == 0 && !hasRange) || !receiver.mainPlayerExperienceSystem) return;

    const int amount = useExperienceRandomRange ? randomWholeAmount(experienceRandomRange) : experienceAmount;
    receiver.mainPlayerExperienceSystem->getExperienceAmount(amount, objectTransform, useTransformAsExpTextPosition,
                                                             extraExperienceText);
}

void objectExperienceSystem::giveMoney(playerComponentsManager& receiver)
{
    // Unlike experience, the fixed amount is also the switch here: 0 with a range of 10 to 20
    // gives nothing, while 1 with that range draws from it.
    if (moneyAmount == 0 || !receiver.mainCurrencySystem) return;

    const bool hasRange = useMoneyRandomRange && moneyRandomRange != Vec2::zero;
    // A range left at zero falls back to moneyAmount, even with useMoneyRandomRange on.
    receiver.mainCurrencySystem->increaseTotalMoneyAmount(
        static_cast<float>(hasRange ? randomWholeAmount(moneyRandomRange) : moneyAmount));
}

void objectExperienceSystem::giveInventoryObjects(Ref<SceneObject> receiver)
{
    // giveObject passes this position along with every object, so it has to be set before the
    // first call.
    if (!positionToInstantiateInventoryObjectPickup) positionToInstantiateInventoryObjectPickup = transform();

    // There are three sources: the single object, a linked bank's list, or the list on this
    // component. The bank switch counts only while giveInventoryObjectList is on.
    if (!giveInventoryObjectList) {
        if (inventoryObjectAmount == 0) inventoryObjectAmount = 1;
        giveObject(receiver, inventoryObjectName, inventoryObjectAmount);
    } else if (getInventoryObjectsFromInventoryBank) {
        if (!mainInventoryBankSystem) {
            Log::warning("WARNING: the reward {} gives a bank's objects but has no bank linked", name());
            // Leaves only this step; the caller goes on with the remaining rewards.
            return;
        }
        // The bank may return no list, which gives nothing. Its amounts are passed on as they
        // stand, without the change from 0 to 1 made for the other sources.
        if (const auto bank = mainInventoryBankSystem->getBankInventoryListFromFullBank())
            for (const auto& item : *bank) giveObject(receiver, item->Name, item->amount);
    } else {
        for (const auto& element : inventoryElementInfoList) {
            // Written back into the element, so it holds 1 from then on.
            if (element->inventoryObjectAmount == 0) element->inventoryObjectAmount = 1;
            giveObject(receiver, element->Name, element->inventoryObjectAmount);
        }
    }
}

void objectExperienceSystem::giveObject(Ref<SceneObject> receiver, const std::string& objectName, int amount)
{
    applyDamage::giveInventoryObjectToCharacter(
        receiver, {objectName, amount, positionToInstantiateInventoryObjectPickup, forceAmount, maxRadiusToInstantiate,
                   inventoryObjectForceMode, forceRadius, spawnAllInventoryObjects});
}

void objectExperienceSystem::giveCapacities(Ref<SceneObject> receiver)
{
    if (refillStamina) applyDamage::setStamina(staminaAmountToRefill, receiver, refillFullStamina);
    if (increaseInventorySlotsAmount) applyDamage::addInventoryExtraSpace(receiver, extraInventorySlotsAmount);
    if (increaseInventoryWeightLimit) applyDamage::increaseInventoryBagWeight(extraWeightLimit, receiver);
}

void objectExperienceSystem::giveStatsAndSkillPoints(playerComponentsManager& receiver)
{
    if (increaseStatsValues && receiver.mainPlayerStatsSystem)
        for (const auto& change : statInfoList) change->applyTo(*receiver.mainPlayerStatsSystem);

    // Points go through the experience system, which also updates the stat that mirrors them. That
    // call does not look at experienceSystemEnabled, so points arrive even where experience is
    // switched off.
    if (getSkillPoints && receiver.mainPlayerExperienceSystem)
        receiver.mainPlayerExperienceSystem->getSkillPoints(
            useSkillPointsRandomRange ? randomWholeAmount(skillPointsRandomRange) : skillPointsAmount);
}

void objectExperienceSystem::giveSkills(playerComponentsManager& receiver)
{
    if (getSkillList)
        TVN_Utils::setUnlockStateOnSkillList(receiver.transform(), skillToGetNameList, true);
    else
        TVN_Utils::setUnlockStateOnSkill(receiver.transform(), skillToGetName, true);

    if (showMessageOnGetSkill) announce(receiver, messageOnGetSkill, "-SKILLNAME-", skillToGetName);
}

void objectExperienceSystem::giveAbilities(playerComponentsManager& receiver)
{
    const Ref<playerAbilitiesSystem> abilities = receiver.mainPlayerAbilitiesSystem;
    // Leaves before the unlocking and the message too, so a receiver without an abilities system
    // sees no sign of this reward.
    if (!abilities) return;

    if (getAbilityList) {
        // Each name is used twice, to enable the ability and to unlock the skill, so it has to
        // match in both systems.
        abilities->enableAbilityGroupByName(abilityToGetNameList);
        TVN_Utils::setUnlockStateOnSkillList(receiver.transform(), abilityToGetNameList, true);
    } else {
        abilities->enableAbilityByName(abilityToGetName);
        TVN_Utils::setUnlockStateOnSkill(receiver.transform(), abilityToGetName, true);
    }

    if (showMessageOnGetAbility) announce(receiver, messageOnGetAbility, "-ABILITYNAME-", abilityToGetName);
}

}
