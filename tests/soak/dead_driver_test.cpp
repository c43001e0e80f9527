// A player killed in the last frame of his way into the eighth level's saloon, which its flow puts him into, stays
// where he fell: only the living are seated, and the car that he never got into stays where it stands as he gets up.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

TEST(DeadDriver, IsNotSeatedAndTheCarStaysWhenHeGetsUp)
{
    // The way in is over once his action is, and the seat takes him two frames later: he is killed in each frame
    // between.
    for (int framesAfterTheAction = 0; framesAfterTheAction < 2; ++framesAfterTheAction) {
        SCOPED_TRACE(fmt::format("killed {} frames after his action", framesAfterTheAction));
        TestWorld world(7);
        TestUser user(world);
        Preferences::setInt("LevelSelected", 7);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
        ASSERT_TRUE(car);
        const Ref<playerController> player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
        const Ref<health> life = player->getComponent<health>();

        bool acting = false;
        int framesSinceTheAction = 0;
        for (int frame = 0; frame < 600 && !life->dead && !car->isBeingDriven; ++frame) {
            world.run(TestWorld::Seconds(1.0 / 60));
            acting = acting || player->isActionActive();
            if (acting && !player->isActionActive() && framesSinceTheAction++ == framesAfterTheAction)
                life->killByButton();
        }
        ASSERT_TRUE(life->dead) << "he was seated without being killed on the way";
        world.run(1s);
        EXPECT_FALSE(car->isBeingDriven);
        EXPECT_FALSE(player->isPlayerDriving());

        const Vec3 parked = car->transform()->position();
        ASSERT_TRUE(world.runUntil([&] { return GamePlayManager::Instance->objectivescreen->activeSelf(); }, 20s));
        user.click("Objective/OK");
        const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
        ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 10s));
        user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
        ASSERT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
        world.run(3s);
        EXPECT_FALSE(life->dead);
        EXPECT_LT(Vec3::distance(car->transform()->position(), parked), 0.5f) << toText(car->transform()->position());
    }
}

}
}
