// The plunge from the air on the shipped character standing on a floor: where its ray finds the ground it ends, and
// where it cannot it pushes on until it is stopped.
#include "character/controller/playerController.h"
#include "melee/abilities/airAttackToLandSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class Plunge : public testing::Test {
protected:
    Plunge()
    {
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        controller = world.spawn<playerController>("character/character", {0, 0, 0});
        controller->usedByAI = true;
        plunge = controller->object()->addComponent<airAttackToLandSystem>();
        plunge->mainPlayerController = controller;
        plunge->playerTransform = controller->transform();
        plunge->raycastLayermask = LayerMask::all();
        world.run(0.5s);
    }

    TestWorld world;
    Ref<playerController> controller;
    Ref<airAttackToLandSystem> plunge;
};

}

TEST_F(Plunge, OnTheGroundItEndsTheFrameAfterItsStartOnlyWhenItsRayReachesTheFloor)
{
    struct Case {
        float landingDistance;
        bool ends;
    };
    // The ray starts 0.2 above the feet: a landing distance of 0.5 reaches the floor, 0 never does.
    for (const Case& c : {Case{0.5f, true}, Case{0, false}}) {
        SCOPED_TRACE(c.landingDistance);
        plunge->minDistanceToDetectGround = c.landingDistance;
        EventCount started(plunge->eventOnStartAttack);
        EventCount ended(plunge->eventOnEndAttack);

        plunge->activateAirAttackToLand();
        EXPECT_TRUE(plunge->attackLandingInProcess);
        EXPECT_EQ(started(), 1);
        world.step();
        world.step();
        EXPECT_EQ(plunge->attackLandingInProcess, !c.ends);
        EXPECT_EQ(ended(), c.ends ? 1 : 0);

        world.run(1s);
        EXPECT_EQ(plunge->attackLandingInProcess, !c.ends) << "pushing on against the floor";
        plunge->stopActivateAirAttackToLandCoroutine();
        EXPECT_FALSE(plunge->attackLandingInProcess);
        EXPECT_EQ(ended(), c.ends ? 1 : 0) << "a stop fires no end event";
        world.run(0.5s);
    }
}

}
