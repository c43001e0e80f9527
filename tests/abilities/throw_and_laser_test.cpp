// The arc throw lands on the aim point; laser vision cuts along its sweep at its rate; particle hits become events.
#include "abilities/laser/laserVisionSystem.h"
#include "abilities/particles/particleCollisionDetection.h"
#include "abilities/particles/particleTriggerDetection.h"
#include "abilities/powers/launchedObjects.h"
#include "abilities/throwing/throwObjectTrayectorySystem.h"
#include "support/testing.h"

using namespace Torvane;

// The flight time follows from the straight distance at 20 m/s, and the upward speed has to make
// up the height and half of what gravity takes in that time. For the target 10 m overhead that is
// 10 / 20 = 0.5 s, so 10 / 0.5 + gravity * 0.5 / 2, the 20 + 0.25 * gravity of the second case. A
// target on the hand gives a time of 0, which must yield zero speed and not NaN.
TEST(TrajectoryThrow, TheArcSpeedCoversTheDistanceAtTwentyMetresASecond)
{
    TestWorld world;
    const auto thrower = world.add<throwObjectTrayectorySystem>("Thrower");
    const float gravity = Physics::gravity().length();
    struct Case {
        const char* what;
        Vec3 target, expected;
    };
    for (const Case each : {
             Case{"20 m on level ground: one second up and down", {0, 0, 20}, {0, gravity / 2, 20}},
             Case{"straight above: only upward", {0, 10, 0}, {0, 20 + 0.25f * gravity, 0}},
             Case{"on the hand itself: no speed at all", {0, 0, 0}, {0, 0, 0}},
         }) {
        SCOPED_TRACE(each.what);
        const Vec3 speed = thrower->getParableSpeed(Vec3::zero, each.target);
        EXPECT_NEAR(speed.x, each.expected.x, 1e-3f);
        EXPECT_NEAR(speed.y, each.expected.y, 1e-3f);
        EXPECT_NEAR(speed.z, each.expected.z, 1e-3f);
        EXPECT_FALSE(std::isnan(speed.y));
    }
}

TEST(TrajectoryThrow, AStoneThrownAtTheAimPointLandsThereAndHurtsOnTheThrowersBehalf)
{
    TestWorld world;
    // The box is 1 m high with its centre at -0.5, so the floor's surface lies at height 0, which
    // the aim and the landing below are measured against.
    world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 60]}}}");
    const auto thrower = world.build<throwObjectTrayectorySystem>(R"(
name: Thrower
position: [0, 1.5, 0]
components:
  throwObjectTrayectorySystem:
    layerToCheckThrowObject: [Default]
    addLaunchObjectComponent: true
    mainCameraTransform: Eye
    targetPositionTransform: Eye/Ahead
    throwPosition: Hand
children:
  Hand: {position: [0.3, 0, 0.3]}
  Eye:
    position: [0, 0.3, 0]
    rotation: [30, 0, 0]
    children:
      Ahead: {position: [0, 0, 5]}
)");
    thrower->objectToThrow = world.build(R"(
name: Stone
components:
  SphereCollider: {radius: 0.1}
  Rigidbody: {mass: 0.5}
)");
    // Switched off before the first step, the stone given as a model neither falls nor gets in the
    // way of the aim.
    thrower->objectToThrow->setActive(false);
    world.step();

    thrower->inputCalculateThrowDirection();
    const Vec3 aim = thrower->currentTargetPosition;
    // The eye is 1.8 m up and looks 30 degrees down. Its child Ahead, 5 m along that view, lies at
    // 1.8 - 2.5 = -0.7, under the floor, so a height of 0 shows that the aim was taken from what
    // the view hits.
    EXPECT_NEAR(aim.y, 0, 0.01f) << "the floor under the view";
    thrower->inputInstantiateObject();
    // The reference is taken before the throw because throwing clears currentObjectToThrow, and
    // the flight is followed through it afterwards.
    const auto stone = thrower->currentObjectToThrow;
    ASSERT_TRUE(stone);
    EXPECT_TRUE(stone->getComponent<Rigidbody>()->isKinematic()) << "held in the hand";
    thrower->inputThrowObject();
    EXPECT_FALSE(thrower->currentObjectToThrow);
    EXPECT_EQ(stone->getComponent<launchedObjects>()->currentPlayer, thrower->object());

    // A ball of radius 0.1 rests with its centre at 0.1, so below 0.2 it is just about to touch
    // down. The distance to the aim is then compared on the ground plane only.
    ASSERT_TRUE(world.runUntil([&] { return stone->transform()->position().y < 0.2f; }, 3s));
    const Vec3 landed = stone->transform()->position();
    EXPECT_LT(Vec3::distance(Vec3(landed.x, 0, landed.z), Vec3(aim.x, 0, aim.z)), 0.6f);
}

TEST(TrajectoryThrow, TheAimLooksThroughTheThrowerAndAThrowBeforeAnyAimGoesToTheOrigin)
{
    TestWorld world;
    // The thrower's own body stands between the eye and a wall 10 m ahead.
    world.build("{name: Wall, position: [0, 1, 10], components: {BoxCollider: {size: [10, 10, 1]}}}");
    const auto body = world.build(R"(
name: Body
position: [0, 1, 2]
components:
  BoxCollider: {size: [1, 1, 1]}
)");
    const auto thrower = world.build<throwObjectTrayectorySystem>(R"(
name: Thrower
position: [0, 1, 0]
components:
  throwObjectTrayectorySystem:
    layerToCheckThrowObject: [Default]
    mainCameraTransform: Eye
    throwPosition: Hand
children:
  Hand: {position: [0.3, 0, 0]}
  Eye: {}
)");
    // The collider belongs to an object outside the thrower's hierarchy and is handed over here.
    // The body's near face is at z = 1.5, so an aim that did not skip it would stop there.
    thrower->playerCollider = body->getComponent<BoxCollider>();
    thrower->objectToThrow = world.build("{name: Pebble}");
    thrower->objectToThrow->setActive(false);
    world.step();

    // No aim yet: the arc goes to the world's origin.
    thrower->inputInstantiateObject();
    const auto pebble = thrower->currentObjectToThrow;
    ASSERT_TRUE(pebble);
    EXPECT_EQ(pebble->transform()->parent(), thrower->throwPosition);
    // Read while the pebble is still held, since the throw works out its speed from this point.
    // The same function with the same two points then gives exactly the same result, which allows
    // the plain equality below.
    const Vec3 hand = pebble->transform()->position();
    thrower->inputThrowObject();
    EXPECT_EQ(thrower->currentThrowSpeed, thrower->getParableSpeed(hand, Vec3::zero));
    EXPECT_FALSE(pebble->transform()->parent()) << "without a body it is only let go";
    EXPECT_EQ(pebble->transform()->position(), hand);
    EXPECT_FALSE(thrower->currentObjectToThrow);

    thrower->inputCalculateThrowDirection();
    // The wall is 1 m thick around z = 10, so its near face is at 9.5.
    EXPECT_NEAR(thrower->currentTargetPosition.z, 9.5f, 1e-3f) << "the wall behind the thrower's own body";
}

TEST(LaserVision, CutsOnlyWhenTheBeamSweepsAndAtMostAtItsRate)
{
    TestWorld world;
    world.build("{name: Wall, position: [0, 1, 6], components: {BoxCollider: {size: [20, 4, 0.4]}}}");
    const auto laser = world.build<laserVisionSystem>(R"(
name: Eyes
position: [0, 1, 0]
components:
  laserVisionSystem:
    mainLayermask: [Default]
    laserRaycastDistance: 20
    laserPositionTransform: .
    laserDirectionTransform: .
    cutParentRefence: Cut Frame
    laserObject: Beam
children:
  Cut Frame: {}
  Beam: {active: false}
)");
    world.step();
    laser->setLaserVisionActiveState(true);
    EXPECT_TRUE(laser->laserObject->activeSelf());

    // Two seconds are four times the half second between cuts, so the rate is not what holds the
    // beam back here; only the missing movement is.
    world.run(2s);
    EXPECT_EQ(laser->lastTimeSliceActive, 0) << "a beam held still never cuts";
    // The wall's centre at 6 less half its thickness of 0.4 gives 5.8.
    EXPECT_NEAR(laser->currentLaserPosition.z, 5.8f, 0.01f);

    // Swept sideways for two seconds: at most one cut every half second.
    float lastCut = 0;
    int cuts = 0;
    for (int frame = 0; frame < 120; frame++) {
        // The last of the 120 frames stands at 29.75 degrees, about 3.3 m to the side on a wall
        // that reaches 10 m, so the beam never slides off its target during the sweep.
        laser->transform()->setRotation(Quat::euler(0, frame * 0.25f, 0));
        world.step();
        // Cuts are counted by the change of their time stamp. The first one has no predecessor, so
        // the gap is checked from the second on.
        if (laser->lastTimeSliceActive != lastCut) {
            if (lastCut > 0) EXPECT_GE(laser->lastTimeSliceActive - lastCut, 0.5f);
            lastCut = laser->lastTimeSliceActive;
            cuts++;
        }
    }
    EXPECT_GE(cuts, 3);
    // Two seconds hold at most five cuts half a second apart, at 0, 0.5, 1, 1.5 and 2 s.
    EXPECT_LE(cuts, 5);
    // Only the cut frame's roll about its forward axis is left of the turn.
    const Vec3 turn = laser->cutParentRefence->localEulerAngles();
    // Euler angles can read back just under 360, so the shortest difference to 0 is taken: 359.995
    // counts as 0.005.
    EXPECT_NEAR(Math::abs(Math::deltaAngle(turn.x, 0)), 0, 0.01f);
    EXPECT_NEAR(Math::abs(Math::deltaAngle(turn.y, 0)), 0, 0.01f);

    laser->sliceWithLaserEnabled = false;
    const float before = laser->lastTimeSliceActive;
    // The turn from 29.75 to -20 degrees is a wide sweep and a full second outlasts the rate, so
    // only the switch can be what prevents a cut.
    laser->transform()->setRotation(Quat::euler(0, -20, 0));
    world.run(1s);
    EXPECT_EQ(laser->lastTimeSliceActive, before) << "with cutting off nothing is cast or cut";
    laser->setLaserVisionActiveState(false);
    EXPECT_FALSE(laser->laserObject->activeSelf());

    // Switched on again, the hit point of the last time is no sweep to cut along.
    laser->sliceWithLaserEnabled = true;
    laser->setLaserVisionActiveState(true);
    world.run(1s);
    EXPECT_EQ(laser->lastTimeSliceActive, 0);
}

TEST(ParticleHits, ReportThePointAndTheObjectUpToTheirMaximumOnTheirLayersOnly)
{
    TestWorld world;
    world.build("{name: Target Wall, position: [0, 1, 4], components: {BoxCollider: {size: [6, 4, 0.4]}}}");
    world.build(
        "{name: Other Wall, layer: Water, position: [0, 1, -4], components: {BoxCollider: {size: [6, 4, 0.4]}}}");
    const auto spray = world.build<particleCollisionDetection>(R"(
name: Spray
position: [0, 1, 0]
components:
  ParticleSystem: {collide: true, dieOnCollision: true, emissionRate: 40, startSpeed: 12, coneAngle: 2}
  particleCollisionDetection:
    useLayermaskOnObjectsDetected: true
    layermaskToCheck: [Default]
    useCollisionMaxAmount: true
    collisionMaxAmount: 3
    useEventOnCollisionObject: true
  particleTriggerDetection: {}
)");
    // The trigger's placeholder beside it changes nothing of what the collisions report.
    ASSERT_TRUE(spray->getComponent<particleTriggerDetection>());
    std::vector<Vec3> points;
    std::vector<std::string> hit;
    spray->eventOnCollision.addListener(spray, [&](Vec3 point) { points.push_back(point); });
    spray->eventOnCollisionObject.addListener(spray, [&](Ref<SceneObject> other) { hit.push_back(other->name()); });
    // At 40 drops a second far more than three reach the wall in this time, so the count of three
    // comes from the limit and not from a lack of hits.
    world.run(2s);
    ASSERT_EQ(points.size(), 3u) << "three callbacks, then no more";
    EXPECT_NEAR(points[0].z, 3.8f, 0.3f);
    EXPECT_EQ(hit, (std::vector<std::string>{"Target Wall", "Target Wall", "Target Wall"}));
    EXPECT_EQ(spray->currentCollisionCounter, 3);

    // Without the limit and turned round at the wall on another layer, nothing more is reported or counted once the
    // drops still on their way have landed.
    spray->useCollisionMaxAmount = false;
    spray->transform()->setRotation(Quat::euler(0, 180, 0));
    // A drop needs about a third of a second for the 3.8 m at 12 m/s. After 1.2 s those aimed at
    // the first wall are gone, and clearing the list leaves only what the second wall might
    // report.
    world.run(1.2s);
    points.clear();
    world.run(1s);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(spray->currentCollisionCounter, 3);
}
