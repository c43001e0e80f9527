// The crates and barrels about the campaign's streets are loose for Grab: picked up by its key and carried off.
#include "character/controller/playerController.h"
#include "grab_gravity/grab/grabObjects.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

struct LooseProp {
    int level;  ///< Its place in the campaign's list, from 0.
    const char* path;  ///< Under the level's object.
    float ground;  ///< The height of the ground it lies on.
};

TEST(CampaignLooseProps, AStreetCrateOrBarrelIsTakenInTheHandsByGrab)
{
    for (const LooseProp prop :
         {LooseProp{5, "Environment/Crates/Crate", 0}, LooseProp{6, "Environment/Crates/Barrel", 0},
          LooseProp{11, "Environment/Crates 2/Barrel", 4}}) {
        SCOPED_TRACE(prop.path);
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, prop.level, false));
        Steps steps(world, user);

        // Set down a step before it, facing it, as a player who walked up to it would stand.
        const Ref<SceneObject> loose = steps.find(prop.path);
        ASSERT_TRUE(loose);
        const Ref<playerController> player = steps.player();
        const Vec3 at = loose->transform()->position();
        const Vec3 stand{at.x, prop.ground, at.z - 1.1f};
        player->playerTransform->setPose(stand, Quat::identity);
        player->playerCameraTransform->setPose(stand, Quat::identity);
        player->setPlayerVelocityToZero();
        world.run(0.3s);

        const Ref<grabObjects> hands = player->getComponent<grabObjects>();
        user.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return hands->carryingPhysicalObject; }, 1s));
        EXPECT_EQ(hands->currentPhysicalObjectGrabbed, loose);
        world.run(0.5s);
        TestUser::screenshot(fmt::format("campaign_level_{:02}_carried.png", prop.level + 1));
    }
}

}
}
