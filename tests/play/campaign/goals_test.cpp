// What the goals of the middle levels answer to: the lookouts of the docks, and the lock-up bay of the car theft.
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

TEST(DocksLookouts, OneWalkedUpToFromTheFrontRaisesItsAlarmAndShoots)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 3);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    user.click("OK");
    world.run(0.5s);

    const Ref<Transform> lookout = game->lh->transform()->find("Lookouts/Lookout 1/Character");
    const Ref<SceneObject> eye = lookout->find("Eye")->object();
    const Ref<SceneObject> alert = lookout->find("Alert")->object();
    EXPECT_TRUE(eye->activeSelf());
    EXPECT_FALSE(alert->activeSelf());

    // Round the corner of the bakery into its view, standing up.
    const auto own = playerBody()->object()->getComponent<health>();
    const float whole = own->healthAmount + own->mainShieldSystem->shieldAmount;
    walkThrough(world, user, {{27, 0, 10}, {31, 0, 10}},
                {.within = 0.8f, .limit = 15s, .mustArrive = false, .stopWhen = [&] { return alert->activeSelf(); }});
    EXPECT_TRUE(world.runUntil([&] { return alert->activeSelf(); }, 5s));
    EXPECT_FALSE(eye->activeSelf());
    EXPECT_FALSE(own->dead) << "the player had no moment to run";

    // On into its sight: it fires.
    walkThrough(world, user, {{31, 0, 10}}, {.within = 0.8f, .limit = 10s, .mustArrive = false});
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/lookout_alert.png", folder));
    EXPECT_TRUE(world.runUntil([&] { return own->healthAmount + own->mainShieldSystem->shieldAmount < whole; }, 10s))
        << "the lookout did not shoot";
}

TEST(LockUpBay, ATheftCountsOnlyWithTheCarAndNotOnFoot)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 5);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    user.click("OK");
    world.run(0.5s);

    // The thief starts beside the bay: walking across it wins nothing.
    ASSERT_TRUE(walkThrough(world, user, {{-6, 0, -5}, {-6, 0, -9}}, {.within = 0.6f, .limit = 15s}));
    world.run(1s);
    EXPECT_FALSE(game->levelWon());
    EXPECT_TRUE(game->lh->transform()->find("Bay")->object()->activeSelf());
}

}
}
