/*
 * Drives grabObjectsPowerSystem through its input methods as a player would: lift what lies
 * around, hold to charge, let go. Every test builds its own Lifter, so no state passes between
 * them. Timing matters as much as order, because a release soon after a lift is ignored, while a
 * later one drops or throws depending on the charge. Results are read from event counts, the
 * power's carrying state and the crates themselves.
 */
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/power/grabObjectsPowerSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// Someone with the power at the origin, looking along +z, two crates beside him and a barrel far off.
struct Lifter {
    Lifter()
    {
        world.build("extends: city/ground");
        power = world.build<grabObjectsPowerSystem>(R"(
            name: Lifter
            layer: player
            components:
              CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
              grabObjectsPowerSystem:
                grabObjectsEnabled: true
                grabRadius: 4
                ableToGrabTags: [box]
                layerToDetectObjects: [Default]
                layerToDamage: [Default]
                carryObjectsTransform: Carry
                carryObjectsTransformThirdPersonList: [Carry/Left, Carry/Right]
                mainCameraTransform: Camera
                mainPlayerCollider: .:CapsuleCollider
                useEventsOnThrowObjects: true
            children:
              Carry:
                children:
                  Left: {position: [-1.2, 2.5, 1]}
                  Right: {position: [1.2, 2.5, 1]}
              Camera: {position: [0, 1.6, 0]}
        )");
        // Each crate is about 2.3 m from the origin, the root of 4 + 0.25 + 1, so it lies inside
        // the grabRadius of 4 and outside the 0.5 that the idle test sets. The barrel at 12 m is
        // beyond both.
        left = world.spawn("grab/crate", {-2, 0.5f, 1});
        right = world.spawn("grab/crate", {2, 0.5f, 1});
        far = world.spawn("grab/barrel", {0, 0.5f, 12});
        world.run(0.5s);
    }

    /// Resting within the reach of its carry point, where it stops steering.
    bool floating(Ref<SceneObject> thing) const
    {
        // Relies on a lift making the carry point the object's parent. Something without a parent
        // gives false before any distance is computed.
        const Ref<Transform> point = thing->transform()->parent();
        return point && Vec3::distance(thing->transform()->position(), point->position()) <= 0.8f &&
               thing->getComponent<Rigidbody>()->velocity() == Vec3::zero;
    }

    // Declared before the references so that it is built first and destroyed last.
    TestWorld world;
    Ref<grabObjectsPowerSystem> power;
    Ref<SceneObject> left, right, far;
};

TEST(LiftingPower, ALiftRaisesWhatIsAroundToTheCarryPoints)
{
    Lifter lifter;
    EventCount lifted(lifter.power->eventOnGrabObject);
    lifter.power->inputGrabObjects();
    EXPECT_EQ(lifted(), 1);
    ASSERT_EQ(lifter.power->grabbedObjectList.size(), 2);
    EXPECT_EQ(lifter.left->transform()->parent()->name(), "Left");
    EXPECT_EQ(lifter.right->transform()->parent()->name(), "Right");
    EXPECT_EQ(lifter.left->getComponent<grabbedObjectState>()->getCurrentHolder(), lifter.power->object());

    lifter.world.run(1.5s);
    EXPECT_TRUE(lifter.floating(lifter.left) && lifter.floating(lifter.right));
    EXPECT_FALSE(lifter.floating(lifter.far));
}

TEST(LiftingPower, ALetGoTooSoonDoesNothingAndOneWithoutChargeDrops)
{
    Lifter lifter;
    lifter.power->inputGrabObjects();
    // Half a second after the lift is still too soon, so this release is ignored. The further
    // second below brings the total to 1.5 s, when a release counts.
    lifter.world.run(0.5s);
    lifter.power->inputReleaseToLaunchObjects();
    EXPECT_TRUE(lifter.power->carryingObjects);

    lifter.world.run(1s);
    EventCount dropped(lifter.power->eventOnDropObjects);
    // No inputHoldToLaunchObjects came before, so there is no charge and the crates are dropped,
    // not thrown.
    lifter.power->inputReleaseToLaunchObjects();
    EXPECT_EQ(dropped(), 1);
    EXPECT_FALSE(lifter.power->carryingObjects);
    EXPECT_FALSE(lifter.left->getComponent<grabbedObjectState>());
    EXPECT_EQ(lifter.left->tag(), "box");
    EXPECT_TRUE(lifter.left->getComponent<Rigidbody>()->useGravity());
    EXPECT_TRUE(lifter.world.runUntil([&] { return lifter.left->transform()->position().y < 0.6f; }, 3s));
}

TEST(LiftingPower, AChargedLetGoThrowsAlongTheViewWhenItAimsAtNothing)
{
    Lifter lifter;
    lifter.power->mainCameraTransform->setRotation(Quat::euler(-30, 0, 0));  // Up into the empty sky.
    lifter.power->inputGrabObjects();
    lifter.world.run(1.2s);
    EventCount thrown(lifter.power->eventOnThrowObjects);
    // The charge builds by frames, so the input is repeated before each step, 30 times, to bring
    // the force above its minimum.
    for (int frame = 0; frame < 30; frame++) {
        lifter.power->inputHoldToLaunchObjects();
        lifter.world.step();
    }
    EXPECT_GT(lifter.power->currentForceToLaunchObjects, lifter.power->minForceToLaunchObjects);
    lifter.power->inputReleaseToLaunchObjects();
    EXPECT_EQ(thrown(), 1);

    // Read once the physics has taken up the throw but before gravity can bend the path much. A
    // dot product of 0.95 allows about 18 degrees off the view.
    lifter.world.step(2);
    const Vec3 velocity = lifter.left->getComponent<Rigidbody>()->velocity();
    const Vec3 view = lifter.power->mainCameraTransform->forward();
    EXPECT_GT(Vec3::dot(velocity.normalized(), view), 0.95f);
}

TEST(LiftingPower, AMarkerMadeToStayOutlivesTheDropAndServesTheNextLift)
{
    Lifter lifter;
    const auto marker = lifter.left->addComponent<grabbedObjectState>();
    // With this off, a drop only ends the marker's grabbed state. The marker that a lift adds by
    // itself is gone after the drop, as the test of the uncharged release checks.
    marker->removeComponentOnDropObject = false;
    lifter.power->inputGrabObjects();
    EXPECT_TRUE(marker->isGrabbed());
    lifter.world.run(1.2s);
    lifter.power->inputReleaseToLaunchObjects();
    lifter.world.step();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->isGrabbed());

    lifter.power->inputGrabObjects();
    EXPECT_EQ(lifter.left->getComponents<grabbedObjectState>().size(), 1);
    EXPECT_TRUE(marker->isGrabbed());
}

TEST(LiftingPower, NothingAroundLeavesItIdle)
{
    Lifter lifter;
    lifter.power->grabRadius = 0.5f;
    EventCount lifted(lifter.power->eventOnGrabObject);
    lifter.power->inputGrabObjects();
    EXPECT_FALSE(lifter.power->carryingObjects);
    EXPECT_EQ(lifted(), 0);
}

TEST(LiftingPower, ItLiftsNothingWhileSomethingIsCarriedInTheHands)
{
    Lifter lifter;
    const auto hands = lifter.power->object()->addComponent<grabObjects>();
    // Only the flag is set and nothing is really held: the power learns of it through
    // grabObjectsManager, so both are assigned before the input.
    hands->carryingPhysicalObject = true;
    lifter.power->grabObjectsManager = hands;
    lifter.power->inputGrabObjects();
    EXPECT_FALSE(lifter.power->carryingObjects);
    EXPECT_TRUE(lifter.power->grabbedObjectList.empty());
}

}
}
