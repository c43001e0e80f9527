// The campaign's city ends in unseen walls: nobody walks or drives off the edge of its ground into the void.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

constexpr float westEdge = -60;

TEST(CityEdge, StopsACarReversedOffTheWestEdge)
{
    // The eighth level starts in a saloon eight metres from the edge, facing away from it.
    TestWorld world(7);
    TestUser user(world);
    Preferences::setInt("LevelSelected", 7);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
    ASSERT_TRUE(car);
    ASSERT_TRUE(world.runUntil([&] { return car->isBeingDriven; }, 5s));

    user.hold(KeyCode::S, 10s);
    const Vec3 stopped = car->transform()->position();
    EXPECT_GT(stopped.x, westEdge - 1) << toText(stopped);
    EXPECT_GT(stopped.y, -1) << toText(stopped);
}

TEST(CityEdge, StopsAWalkerAtTheWestEdge)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    const Ref<playerController> player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    const Vec3 nearEdge{westEdge + 3, 0.05f, 30};
    const Quat facingWest = Quat::euler(0, -90, 0);
    player->playerTransform->setPose(nearEdge, facingWest);
    player->playerCameraTransform->setPose(nearEdge, facingWest);
    player->setPlayerVelocityToZero();
    world.run(0.3s);

    user.hold(KeyCode::W, 4s);
    const Vec3 stopped = player->playerTransform->position();
    EXPECT_GT(stopped.x, westEdge - 1) << toText(stopped);
    EXPECT_GT(stopped.y, -1) << toText(stopped);
}

}
}
