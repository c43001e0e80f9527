// The helicopter on the hovering model: it takes off, holds a hover, climbs and floats, and lands again.
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "input/actions/inputActionManager.h"
#include "platform/audio/AudioSource.h"
#include "support/testing.h"
#include "vehicles/flying/flyingController.h"

namespace Torvane {
namespace {

TEST(Helicopter, TakesOffHoversAndLands)
{
    TestWorld world;
    // The box is 1 m thick and centred at y = -0.5, so its top face lies at y = 0 and a craft's y
    // reads directly as its height above the ground.
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    const auto craft = world.spawn<flyingController>("vehicles/helicopter", {0, 0.1f, 0});
    auto height = [&] { return craft->transform()->position().y; };

    world.run(2s);
    EXPECT_LT(height(), 0.2f);

    craft->driving = true;
    craft->turnOnOrOff(true, false);
    // Neutral axes keep the craft level and in place, so the height read below comes from the
    // hover alone.
    craft->mainInputActionManager->overrideInputValues(Vec2::zero, 0, 0, true);
    world.run(5s);
    const float hover = height();
    EXPECT_GT(hover, 0.8f);
    world.run(2s);
    // The hover bobs, so its height is compared within a band and not for equality.
    EXPECT_NEAR(height(), hover, 0.6f);
    // A dot product of 0.95 allows a tilt of about 18 degrees; the 0.9 after landing allows about
    // 26.
    EXPECT_GT(Vec3::dot(craft->transform()->up(), Vec3::up), 0.95f);

    // The climb input is a held state: it acts until it is set to false, here for 1.5 s.
    craft->inputIncreaseHeightState(true);
    world.run(1.5s);
    craft->inputIncreaseHeightState(false);
    EXPECT_GT(height(), hover + 2);

    craft->turnOnOrOff(false, true);
    // The run stops at the first moment below 0.2 m, so the tilt checked next is the one at
    // touchdown. That bound is the same one the parked craft met at the start.
    EXPECT_TRUE(world.runUntil([&] { return height() < 0.2f; }, 8s));
    EXPECT_GT(Vec3::dot(craft->transform()->up(), Vec3::up), 0.9f);
}

// Its rotors sound as its engine runs, and run down as it is switched off; its horn sounds as a car's does.
TEST(Helicopter, ItsRotorsSoundWhileItsEngineRunsAndItsHornSounds)
{
    TestWorld world;
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    const auto craft = world.spawn<flyingController>("vehicles/helicopter", {0, 0.1f, 0});
    world.run(0.5s);
    const auto& parts = craft->otherCarParts;
    const Ref<AudioSource> engine = parts.engineAudio;
    // Later lines dereference both sources, and an unset clip could equal an unset clip on the
    // source and prove nothing, so the test ends here if one is missing.
    ASSERT_TRUE(engine && parts.engineClip && parts.engineEndClip && parts.hornAudio && !parts.crashClips.empty());

    craft->driving = true;
    craft->turnOnOrOff(true, false);
    craft->mainInputActionManager->overrideInputValues(Vec2::zero, 0, 0, true);
    world.run(2s);
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_EQ(engine->clip(), parts.engineClip);
    EXPECT_TRUE(engine->loop());
    craft->inputHorn();
    world.step();
    EXPECT_TRUE(parts.hornAudio->isPlaying()) << "the horn button does nothing";

    craft->turnOnOrOff(false, true);
    // No step runs after the switch-off, so turnOnOrOff itself must swap the clip and end the
    // looping, on the same source that played the engine.
    EXPECT_EQ(engine->clip(), parts.engineEndClip);
    EXPECT_FALSE(engine->loop());
}

// Left on its side at rest, it lies there for its delay, then turns upright and holds still while it turns.
TEST(Helicopter, OnItsSideItWaitsThenRightsItself)
{
    TestWorld world;
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    const auto craft = world.spawn<flyingController>("vehicles/helicopter", {0, 0.1f, 0});
    world.run(1s);
    // Rolled 90 degrees, its up vector is horizontal and its dot product with the world's up is 0.
    // From 1.5 m it still has to fall before it can lie at rest.
    craft->transform()->setPose({0, 1.5f, 0}, Quat::euler(0, 0, 90));
    const float tipped = Time::now();

    // This must hold before going on: if the turn never began, the wait for its end below would
    // succeed at once.
    ASSERT_TRUE(world.runUntil([&] { return craft->rotating; }, 8s));
    // The time counts from the tipping, fall included, so it has to exceed the delay itself.
    EXPECT_GT(Time::now() - tipped, craft->timeToFlip);
    EXPECT_TRUE(world.runUntil([&] { return !craft->rotating; }, 2s));
    EXPECT_GT(Vec3::dot(craft->transform()->up(), Vec3::up), 0.95f);
}

// One physics step of the engine's hover, worked by hand. The hover ray reaches 4 m and hits the ground 1 m below its
// origin: the spring is (4 - 1) / 4 × 5 along the camera's up, here tilted 30 degrees from the craft's, and the bob
// 0.5 × cos(t × 2) along the craft's up; the velocity, from rest, closes on it by clamp01(dt × 10). Without a hit
// the craft bobs by 2 × 0.5 × cos(t × 2) along its up while idle, and not at all while it moves.
TEST(Helicopter, ItsHoverSpringPushesAlongTheCamerasUpAndItBobsWhenIdleInTheAir)
{
    TestWorld world;
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
    const auto craft = world.spawn<flyingController>("vehicles/helicopter", {0, 20, 0});
    world.run(0.2s);
    craft->turnOnOrOff(true, false);
    // The ray origin and the camera are objects of the test's own, so each can be placed without
    // regard to the craft's pose.
    craft->groundRaycastPosition = createObject("Hover Ray")->transform();
    craft->vehicleCameraTransform = createObject("Camera")->transform();
    // The camera's up becomes about (-0.5, 0.87, 0). A spring of 3.75 then gives about (-1.88,
    // 3.25, 0), far from the (0, 3.75, 0) it would give along the craft's up.
    craft->vehicleCameraTransform->setRotation(Quat::euler(0, 0, 30));
    // These four settings replace the craft's own, so the worked numbers don't move when the craft
    // is tuned. The bob's factor of 0.5 is not set here.
    craft->hoverForce = 5;
    craft->hoverFoeceOnAir = 2;
    craft->extraHoverSpeed = 2;
    craft->velocityChangeSpeed = 10;

    struct Case {
        float rayLength;
        bool moving;
        float heightInput;
    };
    // The cases are ground within reach with a sink input, idle in the air, and moving in the air.
    // A ray of length 0 finds no ground.
    for (const Case& c : {Case{4, false, -1}, Case{0, false, 0}, Case{0, true, 0}}) {
        // One craft serves all the cases, so pose, inputs and velocity are put back each time; a
        // velocity left over from the case before would spoil the start from rest.
        craft->transform()->setPose({0, 20, 0}, Quat::identity);
        craft->groundRaycastPosition->setPosition({0, 1, 0});
        craft->groundRaycastDistance = c.rayLength;
        craft->moving = c.moving;
        craft->heightInput = c.heightInput;
        craft->motorInput = craft->horizontalAxis = craft->rollDirection = 0;
        craft->boostInput = 1;
        craft->mainRigidbody->setVelocity(Vec3::zero);
        // Called directly, with no world step, so the velocity read below is what this call set,
        // before gravity or contacts act on it. The clock stands still too, which lets the bob be
        // worked out afterwards from the same time.
        craft->vehicleFixedUpdate();

        const float bob = 0.5f * std::cos(Time::now() * 2);
        const Vec3 cameraUp = craft->vehicleCameraTransform->up();
        const Vec3 hover = c.rayLength > 0 ? cameraUp * (3.0f / 4 * 5) + Vec3::up * bob
                           : c.moving      ? Vec3::zero
                                           : Vec3::up * (2 * bob);
        EXPECT_LT((craft->appliedHoverForce - hover).length(), 1e-4f) << c.rayLength << " " << c.moving;
        // With a step of 0.02 s, for example, the velocity would take up 0.2 of the hover.
        const Vec3 velocity = hover * Math::clamp01(Time::delta() * 10);
        EXPECT_LT((craft->mainRigidbody->velocity() - velocity).length(), 1e-4f) << c.rayLength << " " << c.moving;
        EXPECT_EQ(craft->groundFound, c.rayLength > 0);
        EXPECT_EQ(craft->mainVehicleGravityControl->gravityForcePaused, c.rayLength == 0) << "it floats in the air";
        EXPECT_FLOAT_EQ(craft->heightInput, 0) << "it does not sink below its hover";
    }
}

TEST(Helicopter, HandlebarTargetsFollowThrottleAndStrafe)
{
    struct Case {
        float forward, steer;
        Vec2 expected;
    };
    // Forward throttle raises both targets to 1, and steering sets one of them to -0.5: y for
    // positive steer, x for negative. In reverse the other target stays at 0. Without throttle,
    // steering gives +0.5 instead. A throttle of 0.05 is neither zero nor enough to count as
    // forward, so even steering leaves both at 0.
    for (const Case& each : {Case{1, 0, {1, 1}}, Case{1, 0.5f, {1, -0.5f}}, Case{1, -0.5f, {-0.5f, 1}},
                             Case{-1, 0.5f, {0, -0.5f}}, Case{-1, -0.5f, {-0.5f, 0}}, Case{0, 0.5f, {0, 0.5f}},
                             Case{0, -0.5f, {0.5f, 0}}, Case{0.05f, 0.5f, {0, 0}}, Case{0, 0, {0, 0}}}) {
        const Vec2 targets = flyingController::handlebarTargets(each.forward, each.steer);
        EXPECT_FLOAT_EQ(targets.x, each.expected.x) << each.forward << " " << each.steer;
        EXPECT_FLOAT_EQ(targets.y, each.expected.y) << each.forward << " " << each.steer;
    }
}

TEST(Helicopter, TakesItsEngineHornAndCrashSoundsFromItsParts)
{
    TestWorld world;
    // Built from bare components, the craft has only the clips listed here.
    const auto craft = world.build<flyingController>(R"(
name: Craft
components:
  Rigidbody: {}
  flyingController:
    otherCarParts:
      engineStartClip: sounds/engine_start.wav
      engineClip: sounds/engine_loop.wav
      engineEndClip: sounds/engine_stop.wav
      hornClip: sounds/car_horn.wav
      crashClips: [sounds/car_crash.wav, sounds/car_crash.wav]
)");
    world.run(0.1s);

    const auto& parts = craft->otherCarParts;
    // Without this, two empty clips would compare equal below.
    ASSERT_TRUE(parts.engineClip);
    EXPECT_EQ(parts.engineStartAudioElement.clip, parts.engineStartClip);
    EXPECT_EQ(parts.engineAudioElement.clip, parts.engineClip);
    EXPECT_EQ(parts.engineEndAudioElement.clip, parts.engineEndClip);
    EXPECT_EQ(parts.hornAudioElement.clip, parts.hornClip);
    // Both crash entries name the same sound, so it is the count that shows one element per entry.
    // It also guards the index 1 used next.
    ASSERT_EQ(parts.crashAudioElements.size(), 2);
    EXPECT_EQ(parts.crashAudioElements[1].clip, parts.crashClips[1]);
}

}
}
