/*
 * Puts one animated character in a small world, steps it, and reads its transforms back to check
 * root motion, animator callbacks, inverse kinematics, target matching, look-at and a change of
 * avatar. The fixture builds a fresh world and character for each test. Inverse kinematics
 * requests are made from a probe component's action, which runs while the world steps, so a test
 * first installs the action, then steps, then looks at the bones. The action stays installed after
 * that step and runs again in later ones until it is replaced.
 */
#include "platform/animation/animationProbes.h"
#include "platform/app/AllocationCounter.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr float walkingSpeed = 1.5f;

class Humanoid : public testing::Test {
protected:
    Humanoid()
    {
        animator = world.build<Animator>(R"(
            model: models/characters/hero.glb
            components:
              Animator: {controller: animators/walker, applyRootMotion: true})");
        body = animator->transform();
    }

    Ref<Transform> bone(HumanBone which) const { return animator->boneTransform(which); }

    /// Stands the character still, turned so that its axes are not the world's.
    void standAndSolve(std::function<void()> requests)
    {
        // Away from the origin and turned 70 degrees, a result that confuses local with world axes
        // misses its expected place.
        body->setPose({3, 0, 2}, Quat::euler(0, 70, 0));
        animator->setFloat("Speed", 0);
        // With playback stopped, successive calls solve from the same animated pose, so their
        // results can be compared.
        animator->setSpeed(0);
        // The one probe is reused, so a new action replaces the last; an empty one withdraws the
        // earlier requests.
        animator->object()->getOrAddComponent<InverseKinematicsProbe>()->action = std::move(requests);
        world.step();
    }

    // Declared first, the world is destroyed last, after the references below it.
    TestWorld world;
    Ref<Animator> animator;
    Ref<Transform> body;
};

TEST_F(Humanoid, RootMotionCarriesItAcrossLoopsAtAnyFrameRate)
{
    // Both rates cover four seconds, in 240 steps and in 28. Facing +x at 1.5 m/s, the body should
    // end 6 m along x each time.
    for (double frameRate : {60.0, 7.0}) {
        body->setPose({}, Quat::euler(0, 90, 0));
        world.setFrameRate(frameRate);
        world.step(static_cast<int>(frameRate) * 4);
        EXPECT_TRUE(isNear(body->position(), {4 * walkingSpeed, 0, 0}, 0.05f)) << frameRate;
        // The hips stay over the body; if the clip's travel were also left in the bones, they
        // would run ahead of it.
        EXPECT_LT(Vec3::distance(bone(HumanBone::hips)->position().withY(0), body->position()), 0.2f);
    }

    animator->setFloat("Turn", 1);
    world.run(0.5s);
    // The body already faced +x, so the angle from there is only what the turn added.
    EXPECT_GT(Vec3::signedAngle(Vec3::right, body->forward(), Vec3::up), 10);
}

TEST_F(Humanoid, RootMotionCallbackTakesOverAndAlsoFiresWithRootMotionOff)
{
    Vec3 reported;
    // The callback adds up the motion but never applies it, so the body must stay exactly at the
    // origin while the sum grows by 1.5 m in each of the two runs.
    animator->object()->addComponent<RootMotionProbe>()->action = [&] { reported += animator->deltaPosition(); };
    world.step(60);
    animator->setApplyRootMotion(false);
    world.step(60);

    EXPECT_TRUE(isNear(reported, {0, 0, 2 * walkingSpeed}, 0.05f));
    EXPECT_EQ(body->position(), Vec3::zero);
}

TEST_F(Humanoid, SurvivesBeingReboundFromItsOwnCallback)
{
    // The animator is reset and evaluated again in the middle of its own update. Since this
    // happens in every step, the state's time is still exactly 0 after three.
    animator->object()->addComponent<RootMotionProbe>()->action = [&] {
        animator->rebind();
        animator->advance(0);
    };
    world.step(3);
    EXPECT_EQ(animator->currentStateInfo(0).normalizedTime, 0);
}

TEST_F(Humanoid, ItsCallbacksReachTheComponentsOfItsObjectAsTheyComeAndGo)
{
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name) {
        const Ref<InverseKinematicsProbe> probe = animator->object()->addComponent<InverseKinematicsProbe>();
        // The name is captured by value because the action outlives this call; the list is shared
        // by reference.
        probe->action = [&heard, name] { heard.push_back(name); };
        return probe;
    };
    const auto pass = [&] {
        heard.clear();
        world.step();
        return heard;
    };
    using Heard = std::vector<std::string>;

    const Ref<InverseKinematicsProbe> first = listen("first");
    EXPECT_EQ(pass(), Heard{"first"});
    const Ref<InverseKinematicsProbe> second = listen("second");
    EXPECT_EQ(pass(), (Heard{"first", "second"}));

    // One added by a callback hears the next pass, not this one.
    bool addsThird = true;
    second->action = [&] {
        heard.push_back("second");
        // The exchange yields true once only, so later passes don't add further probes.
        if (std::exchange(addsThird, false)) listen("third");
    };
    EXPECT_EQ(pass(), (Heard{"first", "second"}));
    EXPECT_EQ(pass(), (Heard{"first", "second", "third"}));

    // One destroyed goes as the frame ends, and hears nothing after; one destroyed at once hears nothing more.
    bool destroysSecond = true;
    first->action = [&] {
        heard.push_back("first");
        if (std::exchange(destroysSecond, false)) destroy(second);
    };
    EXPECT_EQ(pass(), (Heard{"first", "second", "third"}));
    EXPECT_EQ(pass(), (Heard{"first", "third"}));

    first->setEnabled(false);
    EXPECT_EQ(pass(), Heard{"third"});
    first->setEnabled(true);
    // This finds the first probe. It was enabled again just before, so its silence in the next
    // pass comes from being destroyed, not from being disabled.
    destroyNow(animator->object()->getComponent<InverseKinematicsProbe>());
    EXPECT_EQ(pass(), Heard{"third"});
    listen("fourth");
    EXPECT_EQ(pass(), (Heard{"third", "fourth"}));
}

TEST_F(Humanoid, KeepsItsBonesWhenReboundWhileTheyAreDetached)
{
    const Ref<Transform> hips = bone(HumanBone::hips);
    hips->parent()->setParent(nullptr);
    animator->rebind();
    EXPECT_EQ(bone(HumanBone::hips), hips);
}

TEST_F(Humanoid, BlendingFadingAndReachingAllocateNothing)
{
    // This first solve also does the setup, such as adding the probe, before the counting begins.
    standAndSolve([&] {
        animator->setIKPosition(LimbGoal::leftHand, Vec3::one);
        animator->setIKPositionWeight(LimbGoal::leftHand, 1);
    });
    // standAndSolve() stopped playback; the counted frames need it running. The hand's request
    // stays in force through them.
    animator->setSpeed(1);

    const AllocationCounter allocations;
    for (int frame = 0; frame < 60; ++frame) {
        animator->setFloat("Speed", 4, 0.3f, 0.02f);
        animator->setFloat("Turn", 0.4f);
        // Started anew each frame, the 0.2 s fade is under way throughout the loop.
        animator->crossFadeInFixedTime("Locomotion", 0.2f);
        world.step();
    }
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(Humanoid, TargetMatchingPutsTheRootOnThePoseAtTheEndTime)
{
    const Quat facing = Quat::euler(0, 60, 0);
    animator->matchTarget(
        {.position = {1, 2, 3}, .rotation = facing, .rotationWeight = 1, .startTime = 0.3f, .endTime = 0.8f});
    world.step(10);
    // Height is the telling axis: walking leaves it at 0, and only matching would raise it towards
    // 2.
    EXPECT_NEAR(body->position().y, 0, 1e-4) << "nothing happens before the start time";

    ASSERT_TRUE(world.runUntil([&] { return !animator->isMatchingTarget(); }));
    EXPECT_NEAR(animator->currentStateInfo(0).normalizedTime, 0.8, 0.03);
    EXPECT_TRUE(isNear(body->position(), {1, 2, 3}, 0.03f));
    EXPECT_TRUE(isNear(body->rotation(), facing));
}

TEST_F(Humanoid, TargetMatchingPlacesAHandAlongTheWeightedAxesOnly)
{
    // The x weight is 0, so the target's 5 is ignored: the hand is compared in y and z only, and
    // the body must not drift in x.
    animator->matchTarget(
        {.position = {5, 3, 2}, .part = AvatarTarget::rightHand, .positionWeight = {0, 1, 1}, .endTime = 0.6f});
    ASSERT_TRUE(world.runUntil([&] { return !animator->isMatchingTarget(); }));

    EXPECT_TRUE(isNear(bone(HumanBone::rightHand)->position().withX(0), {0, 3, 2}, 0.06f));
    EXPECT_NEAR(body->position().x, 0, 1e-3);
}

TEST_F(Humanoid, HandReachesItsGoalAndLetsGoWhenNoLongerAsked)
{
    standAndSolve([] {});
    const Ref<Transform> hand = bone(HumanBone::rightHand);
    const Vec3 animated = hand->position();
    // At 0.35 m from the shoulder the goal is near enough to keep the elbow bent, which leaves the
    // hint to choose the side.
    const Vec3 goal = bone(HumanBone::rightUpperArm)->position() + body->forward() * 0.35f;
    const auto reachWith = [&](float weight, Vec3 hint) {
        standAndSolve([=, this] {
            // Inside the callback the goal reads as the animated hand, not as the place an earlier
            // solve moved it to.
            EXPECT_TRUE(isNear(animator->ikPosition(LimbGoal::rightHand), animated));
            animator->setIKPosition(LimbGoal::rightHand, goal);
            animator->setIKPositionWeight(LimbGoal::rightHand, weight);
            animator->setIKRotation(LimbGoal::rightHand, body->rotation());
            animator->setIKRotationWeight(LimbGoal::rightHand, weight);
            animator->setIKHintPosition(LimbHint::rightElbow, goal + hint);
            animator->setIKHintPositionWeight(LimbHint::rightElbow, weight);
        });
    };

    for (Vec3 hint : {Vec3::down, body->right()}) {
        reachWith(1, hint);
        EXPECT_TRUE(isNear(hand->position(), goal));
        EXPECT_TRUE(isNear(hand->right(), body->forward())) << "the fingers point along the goal's forward axis";
        // Both hints are at right angles to the line from shoulder to goal, so this measures only
        // how far the elbow bows out.
        EXPECT_GT(Vec3::dot(bone(HumanBone::rightLowerArm)->position() - goal, hint), 0.15f);
    }

    reachWith(0.5f, Vec3::down);
    EXPECT_TRUE(isNear(hand->position(), Vec3::lerp(animated, goal, 0.5f)));

    // A reach isn't remembered: without a request in the pass, the hand returns to its animation.
    standAndSolve([] {});
    EXPECT_TRUE(isNear(hand->position(), animated));
}

TEST_F(Humanoid, LiftedFootBendsTheKneeForwardsAndAFarGoalOnlyStraightensTheLeg)
{
    const auto moveFootBy = [&](Vec3 offset) {
        standAndSolve([=, this] {
            // The offset is added to the animated foot, so it doesn't build up from one solve to
            // the next.
            animator->setIKPosition(LimbGoal::leftFoot, animator->ikPosition(LimbGoal::leftFoot) + offset);
            animator->setIKPositionWeight(LimbGoal::leftFoot, 1);
        });
    };
    moveFootBy({0, 0.3f, 0});
    EXPECT_GT(body->inverseTransformPoint(bone(HumanBone::leftLowerLeg)->position()).z, 0.2f);

    // Five metres down is out of reach, so the foot must stay near the ground rather than stretch
    // the leg to the goal.
    moveFootBy({0, -5, 0});
    EXPECT_NEAR(bone(HumanBone::leftFoot)->position().y, 0, 0.15f);
}

TEST_F(Humanoid, LookAtTurnsHeadAndBodyWithinTheClamp)
{
    struct Case {
        float targetYaw, bodyWeight, clampWeight, headYaw, chestYaw;
    };
    // In turn: the head alone turns 50 degrees; a body weight of 0.5 gives the chest half of -60;
    // and a clamp weight of 0.5 stops a look at 150 degrees at 90.
    for (const Case& look : {Case{50, 0, 0.5f, 50, 0}, {-60, 0.5f, 0.5f, -60, -30}, {150, 0, 0.5f, 90, 0}}) {
        standAndSolve([&] {
            const Vec3 direction = body->rotation() * Quat::euler(0, look.targetYaw, 0).forward();
            // The target is level with the head, so the look asks for yaw alone.
            animator->setLookAtPosition(bone(HumanBone::head)->position() + direction * 20);
            animator->setLookAtWeight(1, look.bodyWeight, 1, 0, look.clampWeight);
        });
        const auto yawOf = [&](HumanBone which) {
            return Vec3::signedAngle(body->forward(), bone(which)->forward().withY(0), Vec3::up);
        };
        EXPECT_NEAR(yawOf(HumanBone::head), look.headYaw, 6);
        EXPECT_NEAR(yawOf(HumanBone::chest), look.chestYaw, 6);
    }
}

TEST_F(Humanoid, ALookWhoseWeightsTurnNeitherBodyNorHeadLeavesEveryBoneAsAnimatedToTheBit)
{
    const HumanBone bones[] = {HumanBone::spine, HumanBone::chest, HumanBone::neck, HumanBone::head,
                               HumanBone::rightHand};
    standAndSolve([] {});
    std::vector<Quat> animated;
    for (HumanBone which : bones) animated.push_back(bone(which)->rotation());

    standAndSolve([&] {
        // The target is a full 90 degrees to the side, so any weight wrongly applied would show.
        animator->setLookAtPosition(bone(HumanBone::head)->position() + body->right() * 20);
        animator->setLookAtWeight(1, 0, 0);
    });
    // Compared exactly, because even a turn by nothing could change the last bits through
    // rounding.
    for (size_t i = 0; i < animated.size(); ++i)
        EXPECT_TRUE(bone(bones[i])->rotation().equalsExactly(animated[i])) << humanBoneName(bones[i]);
}

TEST_F(Humanoid, AvatarMovesTheAnimationToAnotherBodyInPlay)
{
    const Ref<SceneObject> other = world.build("{name: Other, model: models/characters/dummy.glb}");
    other->transform()->setParent(body);
    const Ref<Transform> firstLeg = bone(HumanBone::leftUpperLeg);
    const Ref<Transform> otherLeg = other->transform()->findDescendant("LeftUpperLeg");
    world.step(10);
    // Taken while the first body is still animated; the leg must keep this rotation once the
    // avatar moves the animation to the other.
    const Quat leftAt = firstLeg->localRotation();

    const Ref<Avatar> avatar = Assets::create<Avatar>();
    avatar->skeleton = "Other";
    animator->setAvatar(avatar);
    world.step(20);

    EXPECT_EQ(bone(HumanBone::leftUpperLeg), otherLeg);
    EXPECT_NE(otherLeg->localRotation(), Quat::identity);
    EXPECT_EQ(firstLeg->localRotation(), leftAt);
}

}
}
