// The push power sends what it finds away from its centre, along the character's forward or along the camera's.
#include "abilities/powers/modules/pushObjectsPower.h"
#include "support/TestWorld.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A crate floating 2 m above the character, who faces +z while the camera looks along +x.
constexpr std::string_view crateYaml = R"(
name: Pushed Crate
position: [0, 2, 0]
components:
  BoxCollider: {size: [0.5, 0.5, 0.5]}
  Rigidbody: {mass: 10, useGravity: false}
)";

}

TEST(PushPower, EachModePushesTheBodyItFindsAlongItsOwnDirection)
{
    struct Case {
        bool fromCentre;
        bool fromForward;
        Vec3 velocity;  ///< 4000 for each kilogram over one 0.02 s physics step: 80 m/s.
    };
    for (const Case& row :
         {Case{false, true, {0, 0, 80}}, Case{false, false, {80, 0, 0}}, Case{true, false, {0, 80, 0}}}) {
        TestWorld world;
        const auto crate = world.build(crateYaml)->getComponent<Rigidbody>();
        const auto push = world.add<pushObjectsPower>("Pusher");
        const auto camera = world.add<Transform>("Camera");
        camera->setRotation(Quat::euler(0, 90, 0));
        push->playerGameObject = push->object();
        push->pushObjectsCenter = push->transform();
        push->mainCameraTransform = camera;
        push->useCustomPushCenterDistance = true;
        push->pushCenterDistance = 3;
        push->layer = LayerMask::all();
        push->pushObjectsFromCenterPosition = row.fromCentre;
        push->pushObjectsFromPlayerForwardDirection = row.fromForward;
        world.step();

        push->activatePower();
        ASSERT_TRUE(world.runUntil([&] { return crate->velocity().lengthSquared() > 0; }, 1s));
        EXPECT_LT((crate->velocity() - row.velocity).length(), 0.01f) << row.fromCentre << " " << row.fromForward;
    }
}

}
