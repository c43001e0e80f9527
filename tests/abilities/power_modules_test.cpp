// The push power sends what it finds away from its centre, along the character's forward or along the camera's.
#include "abilities/powers/modules/changeGlobalGravityPower.h"
#include "abilities/powers/modules/changeObjectsPositionPower.h"
#include "abilities/powers/modules/joinObjectsPower.h"
#include "abilities/powers/modules/pushObjectsPower.h"
#include "damage/applying/applyDamage.h"
#include "support/TestWorld.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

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

/// A floor at height 0, a wall whose face is at x = 4.5, and a loose crate on the floor at x = 2.
constexpr std::string_view yardYaml = R"(
children:
  Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  Wall: {position: [5, 2, 0], components: {BoxCollider: {size: [1, 4, 8]}}}
  Crate:
    position: [2, 0.25, 0]
    components:
      BoxCollider: {size: [0.5, 0.5, 0.5]}
      Rigidbody: {mass: 2, useGravity: false}
)";

// The crate is a 0.5 m cube centred at height 0.25, so it fills x from 1.75 to 2.25 and reaches up
// to 0.5. A ray along +x at height 0.25 meets it first, while one at height 2 passes above it and
// meets the wall, which spans heights 0 to 4. The tests choose their target by that height alone.
struct Yard {
    Yard()
    {
        const auto yard = world.build(yardYaml);
        crate = yard->transform()->find("Crate");
        camera = world.add<Transform>("Camera");
        world.step();
    }

    /// Looks along +x from the point.
    void aimFrom(Vec3 position) { camera->setPose(position, Quat::euler(0, 90, 0)); }

    // The constructor builds the other two members out of this world, and as members are destroyed
    // in reverse order, it also outlives the references into it.
    TestWorld world;
    Ref<Transform> crate;
    Ref<Transform> camera;
};

}

// Both activations use the same camera direction and layers, so the surface that the ray meets is
// what decides the outcome.
TEST(GlobalGravityPower, TurnsTheWorldsGravityTowardABareSurfaceButNotTowardABody)
{
    Yard yard;
    const auto power = yard.world.add<changeGlobalGravityPower>("Caster");
    power->mainCameraTransform = yard.camera;
    power->layer = LayerMask::all();
    const Vec3 before = Physics::gravity();

    // At this height the ray stops at the crate's near face, x = 1.75, and the wall behind it must
    // not be used instead.
    yard.aimFrom({0, 0.25f, 0});
    power->activatePower();
    EXPECT_EQ(Physics::gravity(), before) << "a crate is no ground";

    // Height 2 clears the crate's top at 0.5, so the ray ends on the wall's face, whose normal is
    // -x. The new gravity points against that normal, into the wall, with a strength of 9.8.
    yard.aimFrom({0, 2, 0});
    power->activatePower();
    EXPECT_LT((Physics::gravity() - Vec3(9.8f, 0, 0)).length(), 1e-4f) << "the world falls toward the wall";
}

// The swap uses the ground below each place and not the places themselves. The crate stood at (2,
// 0.25, 0), so the player lands at (2, 0, 0). The player stood at (-4, 0.5, 0), so the crate goes
// to (-4, 0, 0) plus one unit up.
TEST(PositionSwapPower, PutsEachOnTheGroundUnderTheOthersPlaceAndTheTargetAUnitAboveIt)
{
    Yard yard;
    const auto power = yard.world.add<changeObjectsPositionPower>("Swapper");
    const auto playerCamera = yard.world.add<Transform>("Player Camera");
    power->playerTransform = power->transform();
    power->playerCameraTransform = playerCamera;
    power->mainCameraTransform = yard.camera;
    power->layer = LayerMask::all();
    // The ground mask includes the crate's own layer, yet the player is expected at height 0 and
    // not on the crate's top at 0.5, so the swapped crate must not count as ground.
    power->groundLayer = LayerMask::all();
    power->transform()->setPosition({-4, 0.5f, 0});

    // The ray passes over the crate and finds the wall, which has no Rigidbody, so the player
    // stays put.
    yard.aimFrom({-4, 2, 0});
    power->activatePower();
    EXPECT_EQ(power->transform()->position(), Vec3(-4, 0.5f, 0)) << "the wall is not swapped with";

    yard.aimFrom({-4, 0.25f, 0});
    power->activatePower();
    EXPECT_LT((power->transform()->position() - Vec3(2, 0, 0)).length(), 1e-4f);
    EXPECT_LT((playerCamera->position() - Vec3(2, 0, 0)).length(), 1e-4f);
    EXPECT_LT((yard.crate->position() - Vec3(-4, 1, 0)).length(), 1e-4f);
}

// The power takes three activations here: the first stores the crate, the second is refused
// because it finds the crate again, and the third stores the wall and starts the pull.
TEST(JoinPower, PullsACrateTowardThePickedWallPointAtFortyForEachKilogramUntilItTouches)
{
    Yard yard;
    const auto power = yard.world.add<joinObjectsPower>("Joiner");
    power->mainCameraTransform = yard.camera;
    power->layer = LayerMask::all();
    const auto body = yard.crate->object()->getComponent<Rigidbody>();

    yard.aimFrom({0, 0.25f, 0});
    power->activatePower();
    EXPECT_EQ(power->joinObject1, yard.crate);
    power->activatePower();
    EXPECT_FALSE(power->joinObject2) << "the same object twice is no join";

    // Starting at x = 3 puts the camera beyond the crate's far face at 2.25, so the ray reaches
    // the wall at (4.5, 0.25, 0).
    yard.aimFrom({3, 0.25f, 0});
    power->activatePower();
    ASSERT_TRUE(power->joinObjects);
    EXPECT_TRUE(power->joinKinematic2) << "the wall takes no forces, so its picked point is the anchor";
    EXPECT_LT((power->joinPosition2 - Vec3(4.5f, 0.25f, 0)).length(), 1e-4f);
    EXPECT_FALSE(body->useGravity());

    // 40 N for each kilogram over one 0.02 s physics step.
    ASSERT_TRUE(yard.world.runUntil([&] { return body->velocity().lengthSquared() > 0; }, 1s));
    // The 2 kg crate gets 80 N, and 80 / 2 * 0.02 = 0.8 m/s. This holds just for the first step
    // with any speed, which is why the wait above stops there.
    EXPECT_LT((body->velocity() - Vec3(0.8f, 0, 0)).length(), 1e-3f);

    ASSERT_TRUE(yard.world.runUntil([&] { return !power->joinObjects; }, 2s)) << "ends on touching the wall";
    // With a half width of 0.25 the crate touches the wall when its centre is at 4.25, so a bound
    // of 4 proves contact with some room for the solver.
    EXPECT_GT(yard.crate->position().x, 4);
    // The crate was built with gravity off, so this shows that the end of the join switches it on
    // and does not bring back the earlier setting.
    EXPECT_TRUE(body->useGravity());
}

TEST(PushPower, EachModePushesTheBodyItFindsAlongItsOwnDirection)
{
    struct Case {
        bool fromCentre;
        bool fromForward;
        Vec3 velocity;  ///< 4000 for each kilogram over one 0.02 s physics step: 80 m/s.
    };
    // The rows are the pusher's forward (+z, as it is not rotated), the camera's forward (+x after
    // the 90 degree yaw) and the line from the centre to the crate, which hangs 2 m straight above
    // it (+y).
    for (const Case& row :
         {Case{false, true, {0, 0, 80}}, Case{false, false, {80, 0, 0}}, Case{true, false, {0, 80, 0}}}) {
        // A new world for each row makes the crate start at rest, so its velocity comes from that
        // row's push alone.
        TestWorld world;
        const auto crate = world.build(crateYaml)->getComponent<Rigidbody>();
        const auto push = world.add<pushObjectsPower>("Pusher");
        const auto camera = world.add<Transform>("Camera");
        camera->setRotation(Quat::euler(0, 90, 0));
        push->playerGameObject = push->object();
        push->pushObjectsCenter = push->transform();
        push->mainCameraTransform = camera;
        push->useCustomPushCenterDistance = true;
        // A reach of 3 takes in the crate 2 m away.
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

// A vehicle takes a fifth of the push, once in each activation however many of its colliders lie in reach.
TEST(PushPower, AVehicleIsPushedOnceAtAFifthOfTheForce)
{
    TestWorld world;
    world.build(R"(
name: Floor
position: [0, -0.5, 0]
components: {BoxCollider: {size: [80, 1, 80]}}
)");
    const auto car = world.spawn<vehicleHUDManager>("vehicles/saloon", {0, 0.2f, 0});
    const auto push = world.add<pushObjectsPower>("Pusher");
    const auto camera = world.add<Transform>("Camera");
    camera->setRotation(Quat::euler(0, 90, 0));
    push->transform()->setPosition({0, 1, 0});
    push->playerGameObject = push->object();
    push->pushObjectsCenter = push->transform();
    push->mainCameraTransform = camera;
    push->useCustomPushCenterDistance = true;
    push->pushCenterDistance = 4;
    push->layer = LayerMask::all();
    // The car is spawned slightly above the floor and needs time to settle on its wheels before
    // its speed is read.
    world.run(2s);

    const Ref<Rigidbody> body = applyDamage::applyForce(car->object());
    ASSERT_TRUE(body);
    const float before = body->velocity().x;
    push->activatePower();
    int collidersInReach = 0;
    // The activation leaves what it found in this list. More than one solid part of the car has to
    // be in it, or a single push would prove nothing about repeats.
    for (const auto& collider : push->colliders)
        if (collider && !collider->isTrigger() && collider->transform()->isChildOf(car->transform()))
            ++collidersInReach;
    ASSERT_GT(collidersInReach, 1);
    world.runUntil([&] { return body->velocity().x - before > 0.1f; }, 1s);
    // A fifth of 4000 is 800, and over 0.02 s that makes 16 m/s. A second push would give 32, far
    // outside the tolerance of 2.
    EXPECT_NEAR(body->velocity().x - before, 800 * Time::physicsStep(), 2) << "800 for each kilogram, once";
}

}
