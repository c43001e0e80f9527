/*
 * Follows photo mode from entry to exit: the main camera is taken from its parent and hung under
 * the rig's pivot, flown and turned there, then brought back home. The tests build a bench, switch
 * the mode on, feed it axis values or input calls while the world steps, and look at the rig, the
 * camera and the events. Leaving has two stages, as the switch itself restores the time scale and
 * ends turbo, while the camera may glide home over later frames. The leaving event marks the end
 * of that glide, so a test that needs a second visit waits for it.
 */
#include "abilities/time/timeBullet.h"
#include "camera/photos/photoModeSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A photo camera rig, and a main camera 2 m behind and above its home in a rig of its own.
struct PhotoBench {
    TestWorld world;
    Ref<photoModeSystem> photo;
    Ref<Transform> home;
    Ref<Transform> camera;
    // Raised at the switch into photo mode, while `left` is raised only when the camera is home
    // again.
    int entered = 0;
    int left = 0;

    PhotoBench()
    {
        // Smoothing speeds of 100 let the turn catch up with its input within a couple of steps,
        // so the tests can expect exact angles soon after setting an axis.
        photo = world.build<photoModeSystem>(R"(
components:
  photoModeSystem: {rotationSpeed: 2, smoothCameraRotationSpeedVertical: 100, smoothCameraRotationSpeedHorizontal: 100,
                    movementSpeed: 4, clampTiltX: [30, 50]}
children:
  Pivot: {})");
        home = world.build("{position: [0, 1.5, 0]}")->transform();
        camera = world.build("{position: [0, 2, -2], rotation: [10, 30, 0]}")->transform();
        camera->setParent(home);
        photo->mainTransform = photo->transform();
        photo->pivotTransform = findObject("Pivot")->transform();
        photo->mainCameraTransform = camera;
        photo->eventOnPhotoModeActive.addListener(nullptr, [this] { ++entered; });
        photo->eventOnPhotoModeDeactive.addListener(nullptr, [this] { ++left; });
        world.step();
    }

    /// Flies with the given movement axes for the time.
    void fly(Vec2 axes, TestWorld::Seconds time)
    {
        // Measured in unscaled time, so a flight lasts as long as asked whatever the time scale
        // is.
        const float until = Time::unscaledNow() + static_cast<float>(time.count());
        while (Time::unscaledNow() < until) {
            // Written again before each step, so the input holds for the whole flight even if it
            // is cleared between frames.
            photo->movementAxisValues = axes;
            world.step();
        }
    }
};

TEST(PhotoMode, EnteringTakesTheCameraAndLeavingGlidesItHome)
{
    PhotoBench bench;
    const Vec3 start = bench.camera->position();
    bench.photo->setPhotoModeActiveState(true);
    // Asking for the state already in force must do nothing, or the event would count a second
    // entry.
    bench.photo->setPhotoModeActiveState(true);
    EXPECT_EQ(bench.entered, 1);
    EXPECT_EQ(bench.camera->parent(), bench.photo->pivotTransform);
    EXPECT_LT(Vec3::distance(bench.camera->position(), start), 1e-4f);
    // The camera's own pose is divided so that the view does not jump: its tilt of 10 becomes the
    // look angle, and its heading of 30 turns the rig.
    EXPECT_NEAR(bench.photo->currentLookAngle.y, 10, 0.01f);
    EXPECT_NEAR(bench.photo->transform()->eulerAngles().y, 30, 0.01f);

    bench.fly({0, 1}, 1s);
    // One second at a speed of 4 covers 4; the tolerance leaves room for easing and whole frames.
    EXPECT_NEAR(Vec3::distance(bench.camera->position(), start), 4, 0.2f);

    bench.photo->setPhotoModeActiveState(false);
    EXPECT_TRUE(bench.photo->resetingCamera);
    // An entry asked for during the glide is refused, so the count stays at 1 and the glide runs
    // to its end.
    bench.photo->setPhotoModeActiveState(true);
    EXPECT_EQ(bench.entered, 1);
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.left == 1; }, 5s));
    EXPECT_EQ(bench.camera->parent(), bench.home);
    // Home is the parent's own origin, not the offset at which the bench first hung the camera.
    EXPECT_LT(bench.camera->localPosition().length(), 1e-3f);
    EXPECT_FALSE(bench.photo->resetingCamera);
}

TEST(PhotoMode, TheTiltStaysWithinItsLimitsAndTheFlightWithinItsRadius)
{
    PhotoBench bench;
    bench.photo->clampCameraDistance = true;
    bench.photo->maxCameraRadius = 10;
    bench.photo->setPhotoModeActiveState(true);
    const Vec3 start = bench.photo->lastCameraPosition;

    // Inputs this large push the tilt to each end. The limits 30 and 50 mean -30 to 50, the first
    // being given as a positive size.
    for (const float look : {-1000.f, 1000.f}) {
        bench.photo->mouseAxisValues = {0, look};
        bench.photo->cameraRotationActive = true;
        bench.world.step(3);
        EXPECT_GE(bench.photo->currentLookAngle.y, -30);
        EXPECT_LE(bench.photo->currentLookAngle.y, 50);
    }

    bench.photo->mouseAxisValues = Vec2::zero;
    // Four seconds at a speed of 4 would cover 16, so the rig has to stop at the radius of 10.
    bench.fly({0, 1}, 4s);
    EXPECT_NEAR(Vec3::distance(bench.photo->transform()->position(), start), 10, 1e-3f);
}

TEST(PhotoMode, TheSmoothedTurnRateCarriesOverIntoTheNextVisit)
{
    // The look x axis sets a turning rate, and only the look angles start afresh on entry: the smoothed rate eases
    // from what it was, here not at all, so the camera goes on turning 2 degrees a frame with no input.
    PhotoBench bench;
    bench.photo->setPhotoModeActiveState(true);
    bench.photo->mouseAxisValues = {1, 0};
    bench.world.step(2);
    // A rotation speed of 2 with the axis at 1 asks for a rate of 2, reached here within two
    // steps.
    EXPECT_NEAR(bench.photo->currentCameraUpRotation, 2, 1e-4f);
    bench.photo->setPhotoModeActiveState(false);
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.left == 1; }, 5s));

    bench.photo->smoothCameraRotationSpeedHorizontal = 0;
    bench.photo->setPhotoModeActiveState(true);
    // Entry clears the axes, so the turn measured below can come only from the rate left over.
    EXPECT_EQ(bench.photo->mouseAxisValues, Vec2::zero);
    const float heading = bench.photo->transform()->eulerAngles().y;
    bench.world.step();
    EXPECT_NEAR(bench.photo->currentCameraUpRotation, 2, 1e-4f);
    EXPECT_NEAR(Math::abs(Math::deltaAngle(heading, bench.photo->transform()->eulerAngles().y)), 2, 0.01f);
}

TEST(PhotoMode, TurboDoublesTheSpeedUntilTheNextSwitch)
{
    PhotoBench bench;
    bench.photo->setPhotoModeActiveState(true);
    bench.photo->inputSetTurboMode(true);
    EXPECT_TRUE(bench.photo->turboActive);
    const Vec3 start = bench.photo->transform()->position();
    bench.fly({1, 0}, 1s);
    // The speed of 4 is doubled, which covers 8 in one second.
    EXPECT_NEAR(Vec3::distance(bench.photo->transform()->position(), start), 8, 0.3f);

    bench.photo->setPhotoModeActiveState(false);
    EXPECT_FALSE(bench.photo->turboActive);
    // The camera may still be gliding home, but the mode is already off and turbo can no longer be
    // switched on.
    bench.photo->inputSetTurboMode(true);
    EXPECT_FALSE(bench.photo->turboActive);
}

TEST(PhotoMode, LeavingPutsBackTheTimeScaleItFound)
{
    // One game is already slowed and one runs at full speed; the time bullet must be marked active
    // afterwards only for the slowed one.
    for (const float previous : {0.5f, 1.f}) {
        SCOPED_TRACE(previous);
        PhotoBench bench;
        bench.photo->mainTimeBullet = bench.world.add<timeBullet>();
        bench.photo->mainTimeBullet->timeBulletEnabled = true;
        bench.photo->setCustomTimeScale = true;
        bench.photo->customTimeScale = 0.2f;
        bench.world.step();
        // Set before entry, since the scale found on entering is the one given back.
        bench.world.setTimeScale(previous);

        bench.photo->setPhotoModeActiveState(true);
        EXPECT_FLOAT_EQ(Time::scale(), 0.2f);
        bench.photo->setPhotoModeActiveState(false);
        // Read without a step in between: the scale returns with the switch and does not wait for
        // the glide.
        EXPECT_FLOAT_EQ(Time::scale(), previous);
        EXPECT_EQ(bench.photo->mainTimeBullet->timeBulletActivated, previous < 1);
    }
}

TEST(PhotoMode, ACameraWithoutAParentOrASpeedComesBackAtOnce)
{
    // A speed of 0 would divide the glide by nothing and never end it, and photo mode could not be used again.
    for (const bool parent : {false, true}) {
        SCOPED_TRACE(parent);
        PhotoBench bench;
        bench.photo->movementSpeed = 0;
        if (!parent) bench.camera->setParent(nullptr);
        bench.photo->setPhotoModeActiveState(true);
        // Carries the camera well away from home, so that a real return can be told from a camera
        // that never moved.
        bench.photo->transform()->setPosition({5, 5, 5});
        bench.photo->setPhotoModeActiveState(false);
        bench.world.step();
        EXPECT_EQ(bench.left, 1);
        EXPECT_FALSE(bench.photo->resetingCamera);
        if (parent) EXPECT_LT(bench.camera->localPosition().length(), 1e-4f);

        // A glide that never ended would make this entry be refused, and the count would stay at
        // 1.
        bench.photo->setPhotoModeActiveState(true);
        EXPECT_EQ(bench.entered, 2);
    }
}

TEST(PhotoMode, ThePhotoEventFiresOnlyInPhotoMode)
{
    PhotoBench bench;
    int photos = 0;
    bench.photo->eventOnTakePhoto.addListener(nullptr, [&] { ++photos; });
    // Dropped because the mode is off, so the count of 2 comes from the input and the direct call
    // made after entry.
    bench.photo->inputTakePhoto();
    bench.photo->setPhotoModeActiveState(true);
    bench.photo->inputTakePhoto();
    bench.photo->takePhoto();
    EXPECT_EQ(photos, 2);
}

}
}
