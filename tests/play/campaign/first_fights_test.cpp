// What a new player meets in the campaign's fights: the gun in the hands as a gunfight starts, a car that a crash
// costs, friends who last the finale beside him, and a gang that fights from cover.
#include "character/controller/playerController.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"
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

namespace Torvane::campaign {

// Level 3 asks for two laps "in one piece": a crash at a town's speed, 30 km/h into the taxi parked up the street,
// costs the car, where nothing below 43 km/h did.
TEST(FirstFights, ACrashAtTownSpeedCostsLevelThreesCar)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 2);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    world.run(1s);
    user.click("OK");
    world.run(0.5s);
    ASSERT_TRUE(getIn(world, user, car));
    world.run(1s);
    ASSERT_EQ(car->getCurrentHealthAmount(), car->getMaxHealthAmount());

    driveThrough(world, user, car->transform(), {{22.6f, 0, 8}, {22.6f, 0, 20}},
                 {.within = 1, .speed = 8.5f, .limit = 8s, .stopWhen = [&] {
                      return car->getCurrentHealthAmount() < car->getMaxHealthAmount();
                  }});
    EXPECT_LT(car->getCurrentHealthAmount(), car->getMaxHealthAmount()) << "the crash cost nothing";
    EXPECT_GT(car->getCurrentHealthAmount(), car->getMaxHealthAmount() * 0.8f) << "one crash all but wrecked it";
    EXPECT_TRUE(world.takeFaults().empty());
}

}
