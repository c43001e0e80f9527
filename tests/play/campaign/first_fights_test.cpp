// What a new player meets in the campaign's first fights: the gun in the hands as a gunfight starts, friends who last
// the finale beside him, and a gang that fights from cover.
#include "character/controller/playerController.h"
#include "game/GamePlayManager.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"

namespace Torvane::campaign {

namespace {

Ref<playerWeaponsManager> playersWeapons()
{
    return GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
}

bool gunInTheHands()
{
    const Ref<playerWeaponsManager> weapons = playersWeapons();
    return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving();
}

}

// Every level in shooting mode starts with its gun drawn once the objective is read, whether its popup closes by
// itself or by a click on OK, which may throw a punch as it closes it: the gun comes out after the punch.
TEST(FirstFights, AGunfightStartsWithTheGunInTheHands)
{
    struct Case {
        int level;
        const char* how;
    };
    for (const Case& c : {Case{0, "by itself"}, Case{0, "by a click"}, Case{11, "by a click"}}) {
        SCOPED_TRACE(fmt::format("level {}, the objective closed {}", c.level + 1, c.how));
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, c.level);
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s));
        if (std::string_view(c.how) == "by a click") {
            world.run(1s);
            user.click("Objective/OK");
        }
        ASSERT_TRUE(world.runUntil([&] { return !game->objectivescreen->activeSelf(); }, 6s));
        EXPECT_TRUE(world.runUntil(gunInTheHands, 3s)) << "the gun was only chosen";
        EXPECT_EQ(playersWeapons()->getCurrentWeaponName(), "Pistol");
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

}

