// Bodies that float on a water volume, force zones and the wind state they drive, and a carrier that takes the bodies
// standing in it along.
#include "devices/forces/addForceToObjectSystem.h"
#include "devices/forces/updateRigidbodyStateInsideRigidbodySystem.h"
#include "devices/forces/windOnObjectState.h"
#include "devices/water/FloatingObject.h"
#include "devices/water/waterVolume.h"
#include "movement/modes/paragliderSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Still water whose surface lies at y = 0, 20 m square and 4 m deep.
constexpr const char* stillWater = R"(
name: Water
layer: Ignore Raycast
components:
  BoxCollider: {center: [0, -2, 0], size: [20, 4, 20], isTrigger: true}
  waterVolume: {waveHeight: 0}
)";

// A metre cube of 10 kg, half as dense as the water.
constexpr const char* crate = R"(
name: Crate
components:
  BoxCollider: {size: 1}
  Rigidbody: {mass: 10, useGravity: true}
  FloatingObject: {density: 0.5, mainCollider: .:BoxCollider, mainRigidbody: .}
)";

}

// The crate starts with its bottom half a metre clear of the water, so the test also covers the
// fall and the plunge. At a density of 0.5 half of its height must be under, which puts its middle
// at y = 0.
TEST(FloatingObject, ACrateHalfAsDenseAsTheWaterFloatsHalfUnder)
{
    TestWorld world;
    world.build(stillWater);
    const auto floating = world.build<FloatingObject>(crate);
    floating->transform()->setPosition({0, 1, 0});

    // Long enough for the bobbing to die away; the checks on height and speed below hold for a
    // crate at rest.
    world.run(8s);
    EXPECT_TRUE(floating->isObjectOnWaterActive());
    EXPECT_EQ(floating->voxelsLength, 8) << "a 2 by 2 by 2 grid, all inside the box";
    EXPECT_NEAR(floating->transform()->position().y, 0, 0.12f) << "its middle at the surface";
    EXPECT_LT(floating->mainRigidbody->velocity().length(), 0.2f) << "settled";
}

// Holds the crate at chosen heights and reads back the drag that the water gives it. The body is
// kinematic, so neither gravity nor buoyancy moves it from the height under test, and its drag
// starts at 0, so that the value read is the share that is under.
TEST(FloatingObject, DragFollowsHowMuchOfTheBodyIsUnder)
{
    TestWorld world;
    world.build(stillWater);
    const auto floating = world.build<FloatingObject>(crate);
    Rigidbody& body = *floating->mainRigidbody;
    body.setKinematic(true);
    body.setDrag(0);

    struct Case {
        // Height of the crate's middle; the surface is at 0.
        float centre;
        float drag;
    };
    // Half a cell under the surface counts as wholly under; with the middle at the surface the lower four cells are.
    for (const Case& each : {Case{-2, 1}, Case{0, 0.5f}, Case{0.25f, 0.25f}, Case{0.45f, 0.05f}}) {
        // The cells are 0.5 m high, with their centres 0.25 m above and below the crate's middle.
        // With the middle at 0.25 the lower four centres lie at the surface and count half: 4 ×
        // 0.5 / 8 = 0.25. At 0.45 they lie 0.2 above it and count a tenth: 4 × 0.1 / 8 = 0.05.
        floating->transform()->setPosition({0, each.centre, 0});
        world.run(0.1s);
        EXPECT_NEAR(body.drag(), each.drag, 0.01f) << "middle at " << each.centre;
    }
}

TEST(FloatingObject, ADensityOfNothingGivesNoBuoyancyRatherThanNaN)
{
    TestWorld world;
    world.build(stillWater);
    const auto floating = world.build<FloatingObject>(crate);
    // Set before the first frame runs, so the crate has not yet moved when its density is 0.
    floating->setNewDensity(0);
    floating->transform()->setPosition({0, -1, 0});
    world.run(0.5s);
    EXPECT_EQ(floating->maxBuoyancyForce, Vec3());
    // A comparison with NaN is false, so the next check would fail too; this one tells a NaN apart
    // from a crate that merely floats.
    EXPECT_FALSE(std::isnan(floating->transform()->position().y));
    EXPECT_LT(floating->transform()->position().y, -1) << "it sinks";

    // A lighter body, after its force is worked out again, floats up.
    floating->addOrRemoveDensity(0.3f);
    floating->updateMaxBuoyancyForce();
    world.run(4s);
    // A loose bound: it asks for a clear rise from below -1, not for a crate that has settled.
    EXPECT_GT(floating->transform()->position().y, -0.6f);
}

// The crate first comes to rest, so that the sideways speed and the distance measured later stem
// from the push alone.
TEST(FloatingObject, APushFromItsDriverMovesItForOneStepOnly)
{
    TestWorld world;
    world.build(stillWater);
    const auto floating = world.build<FloatingObject>(crate);
    world.run(5s);
    const Vec3 start = floating->transform()->position();

    floating->updateExternalForces({500, 0, 0}, true);
    world.run(0.05s);
    // The flag has been cleared by the time the force is used; were it still set, the push would
    // go on and the speed would not drop below.
    EXPECT_FALSE(floating->externalForcesActive);
    const float speed = floating->mainRigidbody->velocity().x;
    EXPECT_GT(speed, 0.5f);
    world.run(2s);
    EXPECT_LT(floating->mainRigidbody->velocity().x, speed) << "the water's drag slows it again";
    EXPECT_GT(floating->transform()->position().x, start.x);
}

namespace {

// Fixture for the zone tests: a play session with its player, and a builder for zones. The tests
// hand objects to a zone by calling it directly, so no zone needs a collider.
class ForceZones : public testing::Test, public PlaySession {
protected:
    // Takes the settings as a YAML flow mapping, braces included. In the format string a doubled
    // brace comes out as one, and the lone pair takes the settings. The Direction child is turned
    // by -90 degrees about x, so its forward axis points straight up.
    Ref<addForceToObjectSystem> zone(std::string_view settings)
    {
        return world.build<addForceToObjectSystem>(fmt::format(
            "{{components: {{addForceToObjectSystem: {}}}, children: {{Direction: {{rotation: [-90, 0, 0]}}}}}}",
            settings));
    }

    // Base classes are constructed before members, so the player exists by the time this looks up
    // its component.
    Ref<paragliderSystem> glider = player->getComponent<paragliderSystem>();
};

}

TEST_F(ForceZones, AGliderCountsTheWindZonesItIsInWhateverTheZoneHandsItsPushTo)
{
    // The second settings limit the push to a player in the air with the glider active, and
    // nothing here brings that about; the glider must count both zones all the same. Both passes
    // share one player, so the first must leave the counter at 0 for the second to start right.
    for (const char* settings : {"{forceDirection: Direction, updateWindDirectionOnUpdate: true}",
                                 "{forceDirection: Direction, updateWindDirectionOnUpdate: true, "
                                 "affectToPlayerOnlyOnAIr: true, affectOnlyOnParagliderActive: true}"}) {
        const auto first = zone(settings);
        const auto second = zone(settings);
        first->addNewObject(player->object());
        second->addNewObject(player->object());
        EXPECT_EQ(glider->externalForcesCounter, 2) << settings;

        // Leaving one of two keeps the wind; leaving both ends it.
        first->removeObject(player->object());
        EXPECT_TRUE(glider->externalForceActive) << settings;
        second->removeObject(player->object());
        EXPECT_EQ(glider->externalForcesCounter, 0) << settings;
        EXPECT_FALSE(glider->externalForceActive) << settings;
    }
}

TEST_F(ForceZones, AnObjectIsPutIntoWindOnlyWhereItsWindStateAllowsIt)
{
    const auto windy = zone("{checkWindObjectStateEnabled: true, windForce: 6, windDirectionTransform: Direction, "
                            "forceDirection: Direction, updateWindDirectionOnUpdate: true}");
    const auto sail = world.build<windOnObjectState>("{components: {Rigidbody: {}, windOnObjectState: {}}}");
    // Differs from the sail in the one switch that refuses wind.
    const auto shut =
        world.build<windOnObjectState>("{components: {Rigidbody: {}, windOnObjectState: {windDetectEnabled: false}}}");
    windy->addNewObject(sail->object());
    windy->addNewObject(shut->object());

    EXPECT_TRUE(sail->isWindDetected());
    EXPECT_EQ(sail->getWindForce(), 6);
    // Up is the forward axis of the zone's Direction child.
    EXPECT_TRUE(isNear(sail->getwindDirection(), Vec3::up, 0.001f));
    EXPECT_FALSE(shut->isWindDetected());
    EXPECT_EQ(shut->getWindForce(), 0);
    EXPECT_EQ(shut->getwindDirection(), Vec3());

    // Emptying the zone must also end the wind on the objects that were in it, not just forget
    // them.
    windy->removeAllObjects();
    EXPECT_FALSE(sail->isWindDetected());
    EXPECT_FALSE(windy->objectsDetected);
}

// The settings leave out updateWindDirectionOnUpdate, which the other zones here turn on. The ball
// is high up, so it meets nothing during its half second of fall.
TEST_F(ForceZones, AZoneThatDoesNotWorkInTheUpdatePushesNothing)
{
    const auto idle = zone("{forceDirection: Direction, forceAmountRegularObjects: 50}");
    const auto ball = world.build<Rigidbody>("{components: {SphereCollider: {}, Rigidbody: {}}}");
    ball->transform()->setPosition({0, 200, 0});
    idle->addNewObject(ball->object());
    world.run(0.5s);
    EXPECT_LT(ball->velocity().y, 0) << "only falling";
}

TEST_F(ForceZones, PushEachBodyByItsKindsAmountOnceAFrame)
{
    // A velocity change takes no account of mass, so an amount of 2 adds 2 m/s whatever the ball
    // weighs.
    const auto fan =
        zone("{forceDirection: Direction, updateWindDirectionOnUpdate: true, forceAmountRegularObjects: 2, "
             "forceModeRegularObjects: velocityChange}");
    // Without gravity the ball's upward speed changes through the fan alone.
    const auto ball = world.build<Rigidbody>("{components: {SphereCollider: {}, Rigidbody: {useGravity: false}}}");
    ball->transform()->setPosition({40, 200, 0});
    // A frame's push reaches the body in the next frame's physics step.
    const auto gainOverThreeFrames = [&] {
        // Lets a push from the frame before land ahead of the first reading. Otherwise the last
        // push before a removal would count as gained after it.
        world.step();
        const float before = ball->velocity().y;
        world.step(3);
        return ball->velocity().y - before;
    };

    fan->addNewObject(ball->object());
    EXPECT_NEAR(gainOverThreeFrames(), 3 * 2, 1e-3f) << "2 m/s up each frame";

    fan->removeObject(ball->object());
    EXPECT_NEAR(gainOverThreeFrames(), 0, 1e-3f) << "and none once it has left";

    fan->setPauseUpdateForcesState(true);
    fan->addNewObject(ball->object());
    EXPECT_NEAR(gainOverThreeFrames(), 0, 1e-3f) << "nor while the zone is paused";
}

TEST(Carrier, ABodyWhoseCollidersLieOnItsChildrenIsCarriedOnceAndLetGo)
{
    TestWorld world;
    const auto carrier = world.build<updateRigidbodyStateInsideRigidbodySystem>(R"(
components:
  BoxCollider: {size: [6, 2, 6], isTrigger: true}
  Rigidbody: {isKinematic: true}
  updateRigidbodyStateInsideRigidbodySystem: {layerMask: [Default], mainParent: Deck}
children:
  Deck: {}
)");
    // One body with two colliders on its children, as a carrier's trigger would meet it: one
    // object at a time, neither of them holding the Rigidbody.
    const auto load = world.build(R"(
name: Load
components:
  Rigidbody: {useGravity: false}
children:
  Left: {position: [-0.5, 0, 0], components: {BoxCollider: {size: 0.5}}}
  Right: {position: [0.5, 0, 0], components: {BoxCollider: {size: 0.5}}}
)");
    world.step();

    carrier->addCarriedObject(load->transform()->find("Left")->object());
    carrier->addCarriedObject(load->transform()->find("Right")->object());
    // The list counts bodies, not colliders, so the second child adds no entry.
    EXPECT_EQ(carrier->rigidbodyInfoList.size(), 1);
    EXPECT_TRUE(carrier->checkIfObjectOnList(load));
    EXPECT_EQ(load->transform()->parent(), carrier->mainParent);

    // Either child stands for the whole body: taking out one of them drops the single entry and
    // undoes the parenting, though the other child was never removed.
    carrier->removeCarriedObject(load->transform()->find("Left")->object());
    EXPECT_TRUE(carrier->rigidbodyInfoList.empty());
    EXPECT_FALSE(carrier->objectsOnList);
    EXPECT_EQ(load->transform()->parent(), nullptr);
}

}
