// The hook's parts on their own: the crate that it pulls, held slow after arriving and given part of its speed back;
// and the rope, which starts at the hand and is out to the tip a sixth of a second after the shot.
#include "abilities/grappling_hook/grapplingHookEffect.h"
#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "abilities/grappling_hook/grapplingHookTargetsSystem.h"
#include "abilities/grappling_hook/objectToAttractWithGrapplingHook.h"
#include "support/testing.h"

namespace Torvane {

TEST(ObjectToAttractWithGrapplingHook, ItsGravityIsOffWhilePulledAndAnArrivalHoldsItSlowThenGivesBackASpeed)
{
    TestWorld world;
    const Ref<objectToAttractWithGrapplingHook> crate =
        world.spawn<objectToAttractWithGrapplingHook>("stations/hook_crate", {0, 20, 0});
    const Ref<Rigidbody> body = crate->mainRigidbody;

    EXPECT_TRUE(crate->setAttractObjectState(true));
    EXPECT_FALSE(body->useGravity());
    body->setVelocity({10, 0, 0});

    crate->setAttractionHookRemovedByDistanceState(true);
    EXPECT_FALSE(crate->setAttractObjectState(false));
    EXPECT_TRUE(body->useGravity());
    world.step();
    EXPECT_TRUE(crate->reducedSpeedInProcess);
    EXPECT_NEAR(body->velocity().x, crate->maxReducedSpeed, 0.3f) << "held slow";

    EXPECT_TRUE(world.runUntil([&] { return !crate->reducedSpeedInProcess; }, 1s));
    EXPECT_NEAR(body->velocity().x, 10 * crate->newSpeedAfterReducedDurationMultiplier, 0.3f) << "part given back";
    EXPECT_FALSE(crate->attractionHookRemovedByDistance);
}

TEST(ObjectToAttractWithGrapplingHook, APullThatEndsShortOfItDoesNotBrakeAndASwitchedOffOneIsNeverPulled)
{
    TestWorld world;
    const Ref<objectToAttractWithGrapplingHook> crate =
        world.spawn<objectToAttractWithGrapplingHook>("stations/hook_crate", {0, 20, 0});
    crate->setAttractObjectState(true);
    crate->setAttractObjectState(false);
    world.step();
    EXPECT_FALSE(crate->reducedSpeedInProcess);

    crate->attractObjectEnabled = false;
    EXPECT_FALSE(crate->setAttractObjectState(true));
    EXPECT_FALSE(crate->attractingObjectActive);
    EXPECT_TRUE(crate->mainRigidbody->useGravity());
}

// A brake of no duration holds the crate slow for one frame and then gives it its speed back, times the factor.
TEST(ObjectToAttractWithGrapplingHook, ABrakeOfNoDurationLastsOneFrame)
{
    TestWorld world;
    const Ref<objectToAttractWithGrapplingHook> crate =
        world.spawn<objectToAttractWithGrapplingHook>("stations/hook_crate", {0, 20, 0});
    crate->useReducedVelocityOnDisableAttract = true;
    crate->reducedSpeedDuration = 0;
    crate->maxReducedSpeed = 1;
    crate->newSpeedAfterReducedDurationMultiplier = 2;
    const Ref<Rigidbody> body = crate->mainRigidbody;

    crate->setAttractObjectState(true);
    body->setVelocity({10, 0, 0});
    crate->setAttractionHookRemovedByDistanceState(true);
    crate->setAttractObjectState(false);
    EXPECT_TRUE(crate->reducedSpeedInProcess);
    EXPECT_NEAR(body->velocity().x, 1, 0.01f);
    world.step();
    EXPECT_FALSE(crate->reducedSpeedInProcess);
    EXPECT_NEAR(body->velocity().x, 20, 0.01f);
}

// The bake call that finds an object's bodies takes those below its root that have a solid collider, the first as the
// main one, and skips the root's own body and bodies with only triggers.
TEST(ObjectToAttractWithGrapplingHook, ItsBodySearchTakesTheSolidBodiesBelowTheRoot)
{
    TestWorld world;
    const Ref<SceneObject> root = createObject("Cart");
    root->addComponent<Rigidbody>();
    const Ref<objectToAttractWithGrapplingHook> cart = root->addComponent<objectToAttractWithGrapplingHook>();
    const auto child = [&](const char* name, bool trigger) {
        const Ref<SceneObject> part = createObject(name);
        part->transform()->setParent(root->transform());
        part->addComponent<BoxCollider>()->setTrigger(trigger);
        return part->addComponent<Rigidbody>();
    };
    const Ref<Rigidbody> front = child("Front", false);
    child("Sensor", true);
    const Ref<Rigidbody> back = child("Back", false);
    cart->rigidbodyList.add(root->getComponent<Rigidbody>());

    cart->searchRigidbodyElements();
    EXPECT_TRUE(cart->useRigidbodyList);
    EXPECT_EQ(cart->mainTransform, root->transform());
    EXPECT_EQ(cart->mainRigidbody, front);
    ASSERT_EQ(cart->rigidbodyList.size(), 2);
    EXPECT_EQ(cart->rigidbodyList[0], front);
    EXPECT_EQ(cart->rigidbodyList[1], back);

    // Pulled, every listed body loses its gravity, and gets it back after.
    cart->setAttractObjectState(true);
    EXPECT_FALSE(front->useGravity());
    EXPECT_FALSE(back->useGravity());
    EXPECT_TRUE(root->getComponent<Rigidbody>()->useGravity());
    cart->setAttractObjectState(false);
    EXPECT_TRUE(back->useGravity());
}

TEST(GrapplingHookEffect, TheRopeStartsAtTheHandAndReachesItsFullLengthAfterASixthOfASecond)
{
    TestWorld world;
    const Ref<LineRenderer> line = world.add<LineRenderer>("Rope");
    const Ref<grapplingHookEffect> rope = line->object()->addComponent<grapplingHookEffect>();
    const Ref<Transform> hand = createObject("Hand")->transform();
    const Ref<Transform> tip = createObject("Tip")->transform();
    tip->setPosition({0, 0, 12});
    rope->lineRenderer = line;
    rope->lineRendererOriginPositionTransform = hand;
    rope->lineRendererTargetPositionTransform = tip;
    rope->Strength = 0;
    rope->Segments = 10;

    rope->DoGrapple(tip->position());
    rope->grapplingHookEffectActive = true;
    ASSERT_EQ(line->positionCount(), 10);
    world.step();
    // The first update is taken at the clock's 0: every point lies at the hand.
    for (int i = 0; i < 10; ++i) EXPECT_LT(line->position(i).length(), 1e-3f) << i;

    world.run(0.2s);
    EXPECT_GE(rope->scaledTimeOffset * rope->DistanceSpeed, 1);
    const float spiral = rope->spiralTimeOffset;
    EXPECT_NEAR(line->position(9).z, 12 * 0.9f, 1e-3f) << "one segment short of the tip";
    world.run(0.1s);
    EXPECT_EQ(rope->spiralTimeOffset, spiral) << "the spiral stops once the rope is out";

    // Without a tip the rope is put away.
    destroy(tip->object());
    world.step(2);
    EXPECT_FALSE(rope->grapplingHookEffectActive);
    EXPECT_FALSE(line->enabled());
}

// The targets' register: each registration makes a named icon under the icons' parent; unregistering the last one
// takes the hooks' target away, and unregistering a target that is not listed changes nothing at all.
TEST(GrapplingHookTargets, TheLastTargetUnregisteredTakesTheHooksTargetAndAnUnknownOneChangesNothing)
{
    TestWorld world;
    const auto owner = world.build(R"(
        name: Character
        components:
          grapplingHookSystem: {}
          grapplingHookTargetsSystem:
            {enabled: false, grapplingHookTargetIconsParent: Icons, grapplingHookSystemList: [Character:grapplingHookSystem]}
        children:
          Icons: {}
    )");
    const auto targets = owner->getComponent<grapplingHookTargetsSystem>();
    const auto hook = owner->getComponent<grapplingHookSystem>();
    targets->grapplingHookTargetIconPrefab = world.build("{name: Icon, components: {RectTransform: {}}}");
    const Ref<Transform> ring = world.build("{name: Ring}")->transform();
    const Ref<Transform> post = world.build("{name: Post}")->transform();

    targets->addNewGrapplingHookTarget(ring);
    targets->addNewGrapplingHookTarget(post);
    ASSERT_EQ(targets->grapplingHookTargetInfoList.size(), 2);
    EXPECT_EQ(targets->grapplingHookTargetInfoList[1]->targetRectTransform->object()->name(),
              "Grappling Hook Target 1");
    EXPECT_EQ(targets->grapplingHookTargetInfoList[1]->targetRectTransform->parent(),
              owner->transform()->find("Icons"));

    hook->currentGrapplingHookTarget = post;
    targets->removeNewGrapplingHookTarget(ring);
    EXPECT_EQ(hook->currentGrapplingHookTarget, post) << "a target stays listed";
    targets->removeNewGrapplingHookTarget(post);
    EXPECT_FALSE(hook->currentGrapplingHookTarget);
    EXPECT_FALSE(targets->hookTargetsDetected);

    hook->currentGrapplingHookTarget = ring;
    targets->removeNewGrapplingHookTarget(post);
    EXPECT_EQ(hook->currentGrapplingHookTarget, ring) << "a target that is not listed changes nothing";
}

}
