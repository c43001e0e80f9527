/*
 * Tests how an AI looks for a vehicle, walks to it, and gets on or off. The vehicleUser helper
 * wires the behaviour to a brain and a navigation component on one object, and each test sets the
 * starting state by hand. Activation starts a routine that works over the following steps, so
 * tests activate, step the world and then read the flags. The brain and the behaviour each keep a
 * characterOnVehicle flag, and several tests depend on the two being distinct.
 */
#include "ai/behavior/handleVehicleAIBehavior.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "platform/navigation/NavAgent.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

using namespace Torvane;

namespace {

// Returns before any step has run, so a caller can still set options ahead of the components'
// start. Brain and behaviour must share one navigation component, as they steer the same body.
Ref<handleVehicleAIBehavior> vehicleUser(TestWorld& world)
{
    const auto behaviour = world.add<handleVehicleAIBehavior>("Driver");
    behaviour->mainFindObjectivesSystem = behaviour->object()->addComponent<findObjectivesSystem>();
    behaviour->mainAINavmeshManager = behaviour->object()->addComponent<AINavMesh>();
    behaviour->mainFindObjectivesSystem->AINavMeshManager = behaviour->mainAINavmeshManager;
    behaviour->AITransform = behaviour->transform();
    return behaviour;
}

}

TEST(VehicleUse, WithNoFreeVehicleTheSearchStopsAtOnceAndSaysSo)
{
    TestWorld world;
    const auto behaviour = vehicleUser(world);
    behaviour->useEventOnNoVehicleToPickFromScene = true;
    EventCount none(behaviour->eventOnNoVehicleToPickFromScene);
    world.step();

    behaviour->activateAIBehavior();
    // Three steps leave room for a repeat: a search that did not stop would raise the event more
    // than once.
    world.step(3);
    EXPECT_EQ(none(), 1);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_FALSE(behaviour->characterOnVehicle);
}

TEST(VehicleUse, AVehicleDestroyedOnTheWayEndsTheWalkAsIfItWereReached)
{
    TestWorld world;
    const auto behaviour = vehicleUser(world);
    behaviour->stopBehaviorUpdateOnVehicleReached = true;
    const Ref<SceneObject> car = createObject("Car");
    world.step();

    // Puts the AI in the middle of its walk by hand, with both behaviour and brain searching.
    behaviour->searchingVehicle = true;
    behaviour->currentVehicleToGet = car->transform();
    behaviour->mainFindObjectivesSystem->searchingObject = true;
    destroy(car);
    // The car has to be gone before the activation, so that the routine meets a dead reference on
    // its first look.
    world.step();

    behaviour->activateAIBehavior();
    world.step(2);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_TRUE(behaviour->characterOnVehicle);
    EXPECT_FALSE(behaviour->mainFindObjectivesSystem->searchingObject);
}

TEST(VehicleUse, AnAIFoundOnAVehicleWhileLookingGetsOffInTheSameStep)
{
    TestWorld world;
    const auto behaviour = vehicleUser(world);
    const auto driver = createObject("Truck")->addComponent<AINavMesh>();
    // While a target is spotted the look finds nothing and the routine goes on.
    behaviour->ignoreCheckVehicleIfTargetToAttackFound = true;
    world.step();
    // Switched off so that its own updates cannot overwrite the onSpotted and characterOnVehicle
    // values set by hand.
    behaviour->mainFindObjectivesSystem->setEnabled(false);
    behaviour->mainFindObjectivesSystem->onSpotted = true;

    behaviour->activateAIBehavior();
    world.step();
    ASSERT_FALSE(behaviour->characterOnVehicle);
    // The brain has boarded since, and the vehicle's driver has followed a target and stopped.
    behaviour->mainFindObjectivesSystem->characterOnVehicle = true;
    behaviour->currentVehicleAINavMesh = driver;
    behaviour->currentVehicleAINavmeshLocated = true;
    behaviour->followingTargetPreviously = true;
    // Checked after each step, since a flag that was raised for one frame and cleared again would
    // escape a single check at the end.
    for (int frame = 0; frame < 3; frame++) {
        world.step();
        EXPECT_FALSE(behaviour->characterOnVehicle) << "frame " << frame;
    }
    EXPECT_FALSE(behaviour->mainFindObjectivesSystem->characterOnVehicle);
}

TEST(VehicleUse, AVehicleJustAtTheLongestDistanceCountsAndOneBeyondDoesNot)
{
    struct Case {
        float distance;
        bool found;
    };
    // The values lie on both sides of the limit of 10 and exactly on it; a strict comparison would
    // lose the middle one. Each case has its own world, so a horse from an earlier case cannot be
    // found.
    for (const Case& c : {Case{9.5f, true}, Case{10, true}, Case{10.5f, false}}) {
        TestWorld world;
        // The floor reaches 20 m each way with its top at y = 0, so the farthest horse still
        // stands on it and distance alone decides.
        world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}}");
        const auto behaviour = vehicleUser(world);
        behaviour->object()->addComponent<NavAgent>();
        behaviour->mainAINavmeshManager->agent = behaviour->object()->getComponent<NavAgent>();
        behaviour->useMaxDistanceToGetVehicle = true;
        behaviour->maxDistanceToGetVehicle = 10;
        const Ref<SceneObject> horse = createObject("Horse");
        horse->addComponent<TVNSimpleRiderSystem>();
        horse->transform()->setPosition({c.distance, 0, 0});
        world.step();

        // Called directly, so the result does not depend on the timing of a routine.
        behaviour->checkToFindVehicle();
        EXPECT_EQ(behaviour->currentVehicleToGet == horse->transform(), c.found) << "at " << c.distance;
        EXPECT_EQ(behaviour->searchingVehicle, c.found) << "at " << c.distance;
    }
}

TEST(VehicleUse, ASecondActivationRunsBesideTheFirstAndAStopEndsOnlyTheNewer)
{
    TestWorld world;
    const auto behaviour = vehicleUser(world);
    // While a target is spotted each look finds nothing and the routines go on.
    behaviour->ignoreCheckVehicleIfTargetToAttackFound = true;
    world.step();
    behaviour->mainFindObjectivesSystem->setEnabled(false);
    behaviour->mainFindObjectivesSystem->onSpotted = true;

    behaviour->activateAIBehavior();
    behaviour->activateAIBehavior();
    // The handle names the routine started last, so this ends the second and leaves the first
    // running without a handle.
    behaviour->deactivateAIBehavior();
    world.step();
    // The first routine still looks, and finds the brain on a vehicle.
    behaviour->mainFindObjectivesSystem->characterOnVehicle = true;
    world.step(2);
    // The activations and the stop are past, so only a routine that still runs can have copied the
    // brain's flag.
    EXPECT_TRUE(behaviour->characterOnVehicle);

    // Clearing the flag by hand makes the next rise proof of life: it comes back, so the first
    // routine has outlived this stop as well.
    behaviour->characterOnVehicle = false;
    behaviour->stopUpdateRoutine();
    world.step(2);
    EXPECT_TRUE(behaviour->characterOnVehicle) << "a stop ends only the routine the handle names";
}
