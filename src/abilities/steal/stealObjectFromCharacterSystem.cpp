/*
 * Runs one attempt to take the weapon a character is using and put one of the same name in the
 * thief's inventory. activateStealFromCharacter guards the attempt with switches and a wait, then
 * checkIfStealWeaponFromCurrentTarget rolls the chance, finds a target and hands it to the melee
 * or the firearm path. Both paths keep one order: read the weapon's name, make sure the thief can
 * store it, take it from the target, then add it.
 */
#include "abilities/steal/stealObjectFromCharacterSystem.h"

#include "ai/components/AIAroundManager.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "damage/applying/applyDamage.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Starting value of the nearest-character search, and so its limit: a character 10000 or more away
// is never chosen.
constexpr float farthestTarget = 10000;

}

// Only a success starts the wait, so failed rolls can be repeated at once. With a wait of 2 and a
// theft at second 10, a call at 11.5 returns early and one at 12 goes through.
void stealObjectFromCharacterSystem::activateStealFromCharacter()
{
    if (!stealEnabled) return;
    if (lastTimeObjectStolen > 0 && Time::now() < lastTimeObjectStolen + minWaitTimeToActivateSteal) return;
    if (stealCurrentWeapon && checkIfStealWeaponFromCurrentTarget()) lastTimeObjectStolen = Time::now();
}

// Called directly, this skips stealEnabled, stealCurrentWeapon and the wait, and records no time
// of theft.
bool stealObjectFromCharacterSystem::checkIfStealWeaponFromCurrentTarget()
{
    print("Checking probability to steal weapon");
    // The comparison is strict: a setting of 30 passes a draw of 29 and fails a draw of 30, and a
    // setting of 0 fails even a draw of 0.
    if (!(probabilityToStealWeapon > Random::range(0, 100))) return false;
    print("AI can check if steal object, checking target state");

    const auto target = findTarget();
    if (!target) return false;
    if (useMaxDistanceToStealWeapon &&
        Vec3::distance(target->transform()->position(), transform()->position()) > maxDistanceToGetStealWeapon)
        return false;
    const auto components = target->getComponent<playerComponentsManager>();
    if (!components || !components->getPlayerController()) return false;

    const auto& controller = *components->getPlayerController();
    const bool targetIsAI = controller.isCharacterUsedByAI();
    bool stolen = false;
    // Melee is asked first, and a failed melee theft does not fall through to the firearm.
    if (controller.isPlayerUsingMeleeWeapons()) {
        print("target is using weapons, checking weapon it self");
        stolen = stealMeleeWeapon(*components, targetIsAI);
    } else if (controller.isPlayerUsingWeapons()) {
        print("target is using weapons, checking weapon it self");
        stolen = stealFirearm(*components, targetIsAI);
    } else {
        print("target is not using weapons");
        return false;
    }
    if (!stolen) return false;

    print("weapon stolen from target");
    if (useEventOnSteal) eventOnStealWeapon();
    return true;
}

Ref<SceneObject> stealObjectFromCharacterSystem::findTarget()
{
    // The aimed-at target wins over the search and skips its death and screen checks; the caller's
    // distance limit still applies. It may be an object that is no character, which the caller
    // rejects when it has no components.
    if (mainPlayerController && mainPlayerController->isPlayerLookingAtTarget()) {
        const auto aimPoint = mainPlayerController->getCurrentTargetToLook();
        if (aimPoint) {
            const auto character = applyDamage::getCharacter(aimPoint->object());
            return character ? character : aimPoint->object();
        }
    }
    if (!mainAIAroundManager) return {};

    const Vec2 center = mainPlayerCamera ? mainPlayerCamera->getScreenCenter() : Vec2::zero;
    centerScreen = Vec3(center.x, center.y, 0);
    const bool freeCamera = !mainPlayerCamera || mainPlayerCamera->isCameraTypeFree();

    auto& around = mainAIAroundManager->charactersAround;
    // The manager keeps each brain at its character's place: an entry leaves both lists together.
    auto& brains = mainAIAroundManager->findObjectivesSystemList;
    Ref<SceneObject> nearest;
    float nearestDistance = farthestTarget;
    // Runs from the end because entries are removed on the way: taking out index 2 of 4 moves only
    // index 3, already visited. The cleanup edits the manager's own lists, so it outlasts this
    // search.
    for (int i = around.size() - 1; i >= 0; i--) {
        const auto character = around[i];
        if (!character || applyDamage::checkIfDead(character->object())) {
            around.removeAt(i);
            if (brains.hasIndex(i)) brains.removeAt(i);
            continue;
        }
        if (useMaxDistanceToCameraCenter && freeCamera && mainCamera) {
            Vec3 onScreen = mainCamera->worldToScreenPoint(character->position());
            // Depth is dropped to match centerScreen, whose z is 0, so the limit is measured in
            // pixels alone.
            onScreen.z = 0;
            if (Vec3::distance(onScreen, centerScreen) >= maxDistanceToCameraCenter) continue;
        }
        const float distance = Vec3::distance(character->position(), transform()->position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = character->object();
        }
    }
    return nearest;
}

bool stealObjectFromCharacterSystem::stealMeleeWeapon(playerComponentsManager& target, bool targetIsAI)
{
    const auto meleeAttack = target.getGrabbedObjectMeleeAttackSystem();
    if (!meleeAttack || !meleeAttack->weaponsCanBeStolenFromCharacter) return false;
    // Read before the drop, because the comparison and the thief's inventory need the name once
    // the weapon has left the hand.
    const std::string weaponName = meleeAttack->getCurrentMeleeWeaponName();
    // Taking first and failing to store would lose the weapon: the thief must be able to keep it.
    if (!thiefCanStore(weaponName)) return false;

    if (targetIsAI) {
        meleeAttack->dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
        // A weapon still in the hand was not taken: the thief gets no copy of it.
        if (!weaponName.empty() && meleeAttack->getCurrentMeleeWeaponName() == weaponName) {
            print("the target kept its weapon");
            return false;
        }
    } else if (const auto inventory = target.getInventoryManager()) {
        inventory->removeObjectAmountFromInventoryByName(weaponName, 1);
    }

    // The pause is set before the weapon is added, so it is in force when the thief receives it.
    // mainInventoryManager needs no check here: thiefCanStore returns false without it.
    if (ignoreDrawOnStealWeapon && mainInventoryManager->mainMeleeWeaponsGrabbedManager)
        mainInventoryManager->mainMeleeWeaponsGrabbedManager->setCheckDrawKeepWeaponAnimationPauseState(true);
    mainInventoryManager->addObjectAmountToInventoryByName(weaponName, 1);
    if (meleeAttack->mainMeleeWeaponsGrabbedManager)
        meleeAttack->mainMeleeWeaponsGrabbedManager->checkEventOnWeaponStolen();
    return true;
}

bool stealObjectFromCharacterSystem::stealFirearm(playerComponentsManager& target, bool targetIsAI)
{
    const auto weapons = target.getPlayerWeaponsManager();
    if (!weapons || !weapons->weaponsCanBeStolenFromCharacter) return false;
    const std::string weaponName = weapons->getCurrentWeaponName();
    if (showDebugPrint) Log::info("{} is the weapon detected, checking if can be picked", weaponName);

    const auto thiefWeapons = mainInventoryManager ? mainInventoryManager->weaponsManager : nullptr;
    // thiefCanStore comes last, so its catalogue warning appears only for a weapon the thief's
    // manager would pick up.
    if (!thiefWeapons || !thiefWeapons->checkIfWeaponCanBePicked(weaponName) || !thiefCanStore(weaponName)) {
        print("can't use weapon from target");
        return false;
    }

    if (targetIsAI) {
        weapons->dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
        // The hub drops nothing outside its weapons mode: a weapon still owned was not taken.
        const auto kept = weapons->getIKWeaponSystem(weaponName);
        if (kept && kept->weaponEnabled) {
            print("the target kept its weapon");
            return false;
        }
    } else if (const auto inventory = target.getInventoryManager()) {
        inventory->removeObjectAmountFromInventoryByName(weaponName, 1);
    }

    mainInventoryManager->addObjectAmountToInventoryByName(weaponName, 1);
    weapons->checkEventOnWeaponStolen();
    return true;
}

// Tests only that the catalogue knows the name, not room or weight. The warning is logged whatever
// showDebugPrint says.
bool stealObjectFromCharacterSystem::thiefCanStore(const std::string& objectName) const
{
    if (!mainInventoryManager) return false;
    if (mainInventoryManager->existInventoryInfoFromName(objectName)) return true;
    Log::warning("WARNING: {} cannot steal \"{}\": the item catalogue has no object of that name", object()->name(),
                 objectName);
    return false;
}

void stealObjectFromCharacterSystem::print(const std::string& text) const
{
    if (showDebugPrint) Log::info("{}", text);
}

}
