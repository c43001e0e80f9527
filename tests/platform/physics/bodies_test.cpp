/*
 * Checks how rigid bodies respond to forces, contacts, sleep, changes of hierarchy and frame rate.
 * The tests build scenes with the fixture's helpers, advance them with world.step or world.run,
 * and compare the outcome with values worked out by hand. With one physics step in each frame, a
 * count of frames is also a count of steps; the interpolation tests set other frame rates to break
 * that link on purpose.
 */
#include "platform/physics/PhysicsFixture.h"

namespace Torvane {
namespace {

using PhysicsBodies = PhysicsFixture;

TEST_F(PhysicsBodies, ForcesWaitForTheStepAndSurviveASetVelocity)
{
    // The gains for a push of 8 on a mass of 2: a force gives 8 / 64 / 2 = 0.0625 m/s in one step,
    // an acceleration 0.125, an impulse 8 / 2 = 4 and a velocity change the full 8.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::force, 8 * step / 2},
                                                 {ForceMode::acceleration, 8 * step},
                                                 {ForceMode::impulse, 4},
                                                 {ForceMode::velocityChange, 8}};
    for (const auto& [mode, gain] : gains) {
        const auto body = floatingBall(Vec3::zero);
        body->setMass(2);
        body->addForce(Vec3::right * 8, mode);
        EXPECT_EQ(body->velocity(), Vec3::zero);
        // Setting the velocity after the push must not discard the push, which is still waiting
        // for the step.
        body->setVelocity(Vec3::up);

        // Two steps, yet the gain of one: a push acts in the next step and is then used up.
        world.step(2);
        EXPECT_TRUE(isNear(body->velocity(), {gain, 1, 0}));
        destroyNow(body->object());
    }
}

TEST_F(PhysicsBodies, OffCentrePushesTurnAndExplosionsFade)
{
    const auto ball = floatingBall({0, 50, 0});
    ball->setAngularDrag(0);
    // An impulse of 1 at an arm of 0.5 m gives an angular impulse of 0.5 about y. A solid ball of
    // 1 kg and 0.5 m radius has an inertia of 0.4 * 0.5² = 0.1, hence 5 rad/s.
    ball->addForceAtPosition(Vec3::right, {0, 50, 0.5f}, ForceMode::impulse);
    const auto near = floatingBall({3, 0, 0});
    const auto far = floatingBall({-20, 0, 0});
    for (const auto body : {near, far}) body->addExplosionForce(8, Vec3::zero, 10, 0, ForceMode::impulse);

    world.step();
    EXPECT_TRUE(isNear(ball->angularVelocity(), {0, 5, 0}));
    // The push fades with the distance to the ball's nearest point, 2.5 m, and not to its centre:
    // 8 * (1 - 2.5 / 10) = 6. The far ball is outside the radius of 10.
    EXPECT_TRUE(isNear(near->velocity(), {6, 0, 0}));
    EXPECT_EQ(far->velocity(), Vec3::zero);
}

TEST_F(PhysicsBodies, DragAndConstraintsHoldItBack)
{
    const auto body = addBody(place<SphereCollider>(Vec3::zero));
    body->setDrag(2);
    body->setConstraints(RigidbodyConstraints::freezePositionX | RigidbodyConstraints::turnAboutY);
    body->setAngularDrag(0);
    body->addForce(Vec3::right, ForceMode::impulse);
    body->addTorque(Vec3::one, ForceMode::velocityChange);

    world.run(5s);
    // Fall speed settles where drag balances gravity, at 9.81 / 2 m/s. The push along x is held by
    // the frozen axis, and of the torque only the part about y is left, undiminished without
    // angular drag.
    EXPECT_TRUE(isNear(body->velocity(), {0, -9.81f / 2, 0}, 0.2f));
    EXPECT_TRUE(isNear(body->angularVelocity(), Vec3::up));
}

TEST_F(PhysicsBodies, RefusesValuesThatAreNotFinite)
{
    const auto body = floatingBall(Vec3::zero);
    body->setVelocity(Vec3::one * NAN);
    body->addForce(Vec3::one * Math::infinity);
    world.step();
    // One fault for each refused call; the body keeps its earlier finite state.
    EXPECT_EQ(world.takeFaults().size(), 2u);
    EXPECT_EQ(body->position(), Vec3::zero);
}

TEST_F(PhysicsBodies, ACapsuleSlidesOverSeamsWithoutCatching)
{
    // The tiles cover z from -24.5 to -4.5 and the mesh begins at -5, so the run crosses the seams
    // between boxes, the change from boxes to triangles, and the triangles themselves.
    for (int tile = 0; tile < 20; ++tile) box({0, -0.5f, -5.0f - tile});
    meshFloor();
    const auto body = character({0, 0, -23});
    world.run(0.5s);

    while (body->position().z < 4) {
        // The vertical speed is passed back as it was, so that a bump at a seam would show in the
        // checks below instead of being wiped out.
        body->setVelocity({0.01f, body->velocity().y, 6});
        world.step();
        ASSERT_TRUE(isNear(body->velocity(), {0.01f, 0, 6}, 0.02f)) << toText(body->position());
        ASSERT_NEAR(body->position().y, 0, 0.003f);
    }
}

TEST_F(PhysicsBodies, FastBodiesDoNotPassThroughThinThings)
{
    meshFloor();
    const Ref<Rigidbody> bodies[] = {character({-2, 20, 0}), addBody(box({2, 20, 0}, Vec3::one * 0.2f))};
    // At 150 m/s a body covers over 2.3 m in a step, far more than its own size, and the mesh has
    // no thickness to catch it.
    for (const auto body : bodies) body->setVelocity(Vec3::down * 150);

    world.run(2s);
    EXPECT_NEAR(bodies[0]->position().y, 0, 0.01f);
    EXPECT_NEAR(bodies[1]->position().y, 0.1f, 0.01f);
}

TEST_F(PhysicsBodies, PilesComeToRestAndFallWhenTheFloorGoes)
{
    const auto ground = floor();
    const auto barrel = place<MeshCollider>({4, 1.3f, 0});
    barrel->setMesh(Assets::load<Mesh>("cylinder"));
    const auto log = place<CapsuleCollider>({8, 0.8f, 0});
    log->setDirection(CapsuleCollider::Axis::x);
    // Each body is paired with the height at which its centre should rest. All start a little
    // higher, the boxes with gaps of 0.05 m between them, so that they have to settle.
    std::vector<std::pair<Ref<Rigidbody>, float>> heights{{addBody(barrel), 1}, {addBody(log), 0.5f}};
    for (int level = 0; level < 4; ++level)
        heights.emplace_back(addBody(box({0, 0.55f + 1.05f * level, 0})), 0.5f + level);

    world.run(4s);
    for (const auto& [body, height] : heights) {
        EXPECT_TRUE(body->isSleeping()) << height;
        EXPECT_NEAR(body->position().y, height, 0.02f);
    }

    // Sleeping bodies must notice that their support is gone. A free fall of 1 s covers about 4.9
    // m, so 3 m leaves a margin.
    ground->setEnabled(false);
    world.run(1s);
    for (const auto& [body, height] : heights) EXPECT_LT(body->position().y, height - 3);
}

// A pile that sleeps is still one island: its resting contacts, not looked at again while it sleeps, keep it
// together, so that a ball dropped on its top wakes every box down to the floor in the step it lands, and the pile
// then falls asleep again as one. The top box, woken by the ball, counts as having just moved, so its island stays
// awake rather than being put back to sleep by the rest it had before.
TEST_F(PhysicsBodies, ASleepingPileWakesAsOneWhenSomethingLandsOnIt)
{
    floor();
    std::vector<Ref<Rigidbody>> pile;
    for (int level = 0; level < 3; ++level) pile.push_back(addBody(box({0, 0.5f + 1.0f * level, 0})));
    // It rests on the same floor but touches no box of the pile, so it shows that a shared floor
    // does not join bodies into one island.
    const auto apart = addBody(box({5, 0.5f, 0}));
    world.run(3s);
    for (const auto& body : pile) ASSERT_TRUE(body->isSleeping());
    ASSERT_TRUE(apart->isSleeping());

    const auto ball = addBody(place<SphereCollider>({0, 3.1f, 0}));
    ball->setVelocity(Vec3::down * 2);
    bool woken = false;
    for (int steps = 0; steps < 20 && !woken; ++steps) {
        world.step();
        woken = !pile.back()->isSleeping();
        if (woken) {
            for (const auto& body : pile) EXPECT_FALSE(body->isSleeping()) << body->position().y;
        }
    }
    ASSERT_TRUE(woken);
    world.step(2);
    EXPECT_FALSE(pile.back()->isSleeping());
    EXPECT_TRUE(apart->isSleeping());

    // A wall moved against the lone box wakes it in the step, and it stays awake to be pushed aside.
    const auto wall = box({20, 0.5f, 0});
    world.step();
    // The wall's near face comes to x = 5.48 while the box reaches 5.5, an overlap of 2 cm. The
    // step before let the wall be known at its distant place first, so this is a move and not an
    // arrival.
    wall->transform()->setPosition({5.98f, 0.5f, 0});
    world.step();
    EXPECT_FALSE(apart->isSleeping());
    world.step(10);
    EXPECT_LT(apart->position().x, 4.99f);

    world.run(3s);
    for (const auto& body : pile) EXPECT_TRUE(body->isSleeping()) << body->position().y;
    EXPECT_NEAR(pile.back()->position().y, 2.5f, 0.02f);
}

TEST_F(PhysicsBodies, BouncesByItsMaterial)
{
    floor();
    const auto rubber = Assets::create<PhysicMaterial>();
    rubber->bounciness = 0.8f;
    // The maximum makes 0.8 count whatever the floor's own material is. Without gravity the ball
    // keeps its speed after the bounce, 10 * 0.8 = 8 m/s.
    rubber->bounceCombine = MaterialCombine::maximum;
    const auto ball = floatingBall({0, 3, 0});
    ball->getComponent<Collider>()->setMaterial(rubber);
    ball->setVelocity(Vec3::down * 10);

    world.run(0.5s);
    EXPECT_NEAR(ball->velocity().y, 8, 0.1f);
}

TEST_F(PhysicsBodies, AColliderBelongsToTheNearestBodyAbove)
{
    const auto first = floatingBall(Vec3::zero);
    const auto second = floatingBall({0, 0, 10});
    const auto part = place<SphereCollider>({2, 0, 0}, first->transform());
    // Two equal balls, at x = 0 and x = 2, balance at 1. Neither this nor the change of parent
    // below waits for a step.
    EXPECT_TRUE(isNear(first->centerOfMass(), {1, 0, 0}));

    part->transform()->setParent(second->transform());
    EXPECT_EQ(part->attachedRigidbody(), second);
    EXPECT_TRUE(isNear(first->centerOfMass(), Vec3::zero));
    const auto own = addBody(part);
    world.step();
    EXPECT_EQ(part->attachedRigidbody(), own);
    // Only the bodies go, not their objects: the part still hangs below the second object, but no
    // body is left above it.
    destroyNow(own);
    destroyNow(second);
    world.step();
    EXPECT_FALSE(part->attachedRigidbody());
}

TEST_F(PhysicsBodies, AMovedKinematicPlatformCarriesItsLoad)
{
    const auto platform = addBody(box({0, -0.5f, 0}, {4, 1, 4}));
    platform->setKinematic(true);
    const auto crate = addBody(box({0, 0.5f, 0}));
    world.run(2s);

    // 128 steps of 1/64 s make 2 s, so the platform moves by (2, 1, 0). The crate is carried
    // sideways by friction alone, hence its looser tolerance.
    for (int i = 0; i < 128; ++i) {
        platform->movePosition(platform->position() + Vec3(1, 0.5f, 0) * step);
        world.step();
    }
    EXPECT_TRUE(isNear(platform->position(), {2, 0.5f, 0}));
    EXPECT_TRUE(isNear(crate->position(), {2, 1.5f, 0}, 0.15f));
}

TEST_F(PhysicsBodies, InterpolationIsSmoothAtAnyFrameRateAndKeepsWhatGameplayWrites)
{
    // Against 64 steps a second, a frame holds two or three steps at 24, one or two at 60, and
    // none or one at 144, yet each frame must show the same move of 6 / rate.
    for (const float rate : {24.0f, 60.0f, 144.0f}) {
        world.setFrameRate(rate);
        const auto body = floatingBall(Vec3::zero);
        const Ref<Transform> place = body->transform();
        body->setInterpolation(RigidbodyInterpolation::interpolate);
        body->setVelocity(Vec3::forward * 6);
        world.run(0.2s);

        for (int frame = 0; frame < 30; ++frame) {
            const float before = place->position().z;
            // A turn of one degree in each frame, written to the transform, has to survive the
            // interpolated pose: 30 frames add up to 30 degrees.
            place->rotate(Vec3::up, 1);
            world.step();
            ASSERT_NEAR(place->position().z - before, 6 / rate, 1e-3f) << rate;
        }
        EXPECT_NEAR(place->eulerAngles().y, 30, 0.01f);

        body->setVelocity(Vec3::zero);
        // A position written by hand takes effect at once; blending from the old pose would show
        // the body somewhere in between.
        place->setPosition({50, 0, 0});
        world.step();
        EXPECT_TRUE(isNear(place->position(), {50, 0, 0}));
        destroyNow(body->object());
    }
}

TEST_F(PhysicsBodies, InterpolationFollowsItsSettingAndTheBodyAsItIsSwitchedOffAndOn)
{
    world.setFrameRate(144);
    const auto still = floatingBall({0, 0, 20});
    const auto body = floatingBall(Vec3::zero);
    const Ref<Transform> place = body->transform();
    // The shortest and longest moves of the transform from one frame to the next, at 6 m/s.
    const auto moves = [&] {
        body->setVelocity(Vec3::forward * 6);
        world.run(0.1s);
        std::pair<float, float> range{1e9f, 0};
        // Twelve frames at 144 last about 5.3 steps, so some have a step and some do not. Without
        // interpolation the least move is therefore 0, and with it the least and the most are both
        // 6 / 144, about 0.042 m.
        for (int frame = 0; frame < 12; ++frame) {
            const float before = place->position().z;
            world.step();
            const float move = place->position().z - before;
            range = {std::min(range.first, move), std::max(range.second, move)};
        }
        return range;
    };
    const auto expectSmooth = [&](const char* when) {
        const auto [least, most] = moves();
        EXPECT_NEAR(least, 6.0f / 144, 1e-3f) << when;
        EXPECT_NEAR(most, 6.0f / 144, 1e-3f) << when;
    };

    EXPECT_EQ(moves().first, 0) << "without interpolation, frames without a step show no move";
    body->setInterpolation(RigidbodyInterpolation::interpolate);
    expectSmooth("switched on");
    body->setInterpolation(RigidbodyInterpolation::none);
    EXPECT_EQ(moves().first, 0) << "switched off";
    body->setInterpolation(RigidbodyInterpolation::interpolate);
    expectSmooth("switched on again");

    body->setEnabled(false);
    world.step();
    body->setEnabled(true);
    expectSmooth("the body switched off and on");
    // Interpolated just before it goes, so that its removal must not disturb the body that is
    // still interpolated.
    still->setInterpolation(RigidbodyInterpolation::interpolate);
    destroyNow(still->object());
    expectSmooth("another body gone");
}

}

TEST_F(PhysicsBodies, EachStepWritesEveryMovedBodyBackOnceParentsFirstAsBodiesComeAndGo)
{
    // Far enough apart not to meet, each with a pose that the step alone explains.
    const auto parent = floatingBall(Vec3::zero);
    const auto child = addBody(place<SphereCollider>({0, 0, 10}, parent->transform()));
    child->setUseGravity(false);
    const auto leaving = floatingBall({20, 0, 0});
    parent->setVelocity(Vec3::forward * 2);
    child->setVelocity(Vec3::up * 3);
    leaving->setVelocity(Vec3::down);
    world.step();

    // The expected positions start from the poses after the first step and grow by velocity times
    // step, which holds because each frame has exactly one step.
    Vec3 parentAt = parent->transform()->position();
    Vec3 childAt = child->transform()->position();
    Vec3 leavingAt = leaving->transform()->position();
    Ref<Rigidbody> late;
    for (int frame = 0; frame < 12; ++frame) {
        // Switched off, a body is left where it is; one added moves from the next step on.
        if (frame == 4) leaving->setEnabled(false);
        if (frame == 6) {
            late = floatingBall({-20, 0, 0});
            late->setVelocity(Vec3::right * 4);
        }
        world.step();
        parentAt += Vec3::forward * 2 * step;
        childAt += Vec3::up * 3 * step;
        if (frame < 4) leavingAt += Vec3::down * step;
        // A child written before its parent would be carried by the parent's move as well.
        ASSERT_TRUE(isNear(parent->transform()->position(), parentAt, 1e-4f)) << frame;
        ASSERT_TRUE(isNear(child->transform()->position(), childAt, 1e-4f)) << frame;
        ASSERT_TRUE(isNear(leaving->transform()->position(), leavingAt, 1e-4f)) << frame;
    }
    // Added before the step of frame 6, it moves in frames 6 to 11: six steps at 4 m/s make 0.375
    // m.
    EXPECT_TRUE(isNear(late->transform()->position(), {-20 + 4 * 6 * step, 0, 0}, 1e-4f));
}

}
