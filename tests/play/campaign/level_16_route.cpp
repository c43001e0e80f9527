#include "abilities/magic/magicSpellActionSystem.h"
#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane::campaign {

namespace {

Vec3 chestOf(const Ref<SceneObject>& character)
{
    return character->transform()->position() + Vec3(0, 1.3f, 0);
}

/// Stones at the character, one each time the spell may be cast again, until he is down.
bool stoneDown(TestWorld& world, Steps& steps, const Ref<SceneObject>& character, TestWorld::Seconds limit = 25s)
{
    const float giveUp = Time::now() + static_cast<float>(limit.count());
    while (!applyDamage::checkIfDead(character)) {
        if (steps.dead() || Time::now() > giveUp) {
            ADD_FAILURE() << character->transform()->parent()->object()->name()
                          << " was not knocked down; the player is at " << toText(steps.position());
            return false;
        }
        steps.lookAt(chestOf(character), 1);
        steps.press(KeyCode::Mouse0);
        world.run(0.9s);
    }
    return true;
}

}

// Up the path from the gate to some 12 m short of the fountain; the stillness freezes all three, a snatch takes the
// warden's rifle, and stones knock down the warden, then the gunmen either side of him.
bool playLevel16(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    if (!steps.player()->getComponent<magicSpellActionSystem>()->magicSystemActive) {
        ADD_FAILURE() << "the level did not put the spells up";
        return false;
    }
    const Ref<SceneObject> warden = steps.find("Fountain Guard/Warden/Character");
    const Ref<SceneObject> west = steps.find("Fountain Guard/West Gunman/Character");
    const Ref<SceneObject> east = steps.find("Fountain Guard/East Gunman/Character");

    if (!steps.walkTo({-26.5f, 0, 12.5f}, 0.8f)) return false;
    steps.lookAt(chestOf(warden));
    steps.press(KeyCode::DownArrow);
    world.run(1s);
    if (warden->getComponent<playerController>()->canMoveAI) {
        ADD_FAILURE() << "the stillness did not freeze the warden";
        return false;
    }
    steps.press(KeyCode::RightArrow);
    world.run(1s);
    if (warden->getComponent<playerWeaponsManager>()->getIKWeaponSystem("Rifle")->weaponEnabled) {
        ADD_FAILURE() << "the snatch left the warden his rifle";
        return false;
    }

    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
        TestUser::screenshot(fmt::format("{}/level_16_frozen.png", shots));
    }
    for (const auto& character : {warden, west, east})
        if (!stoneDown(world, steps, character)) return false;
    return steps.awaitWin();
}

}
