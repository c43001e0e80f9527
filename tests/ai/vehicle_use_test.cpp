#include "ai/behavior/handleVehicleAIBehavior.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "support/EventCount.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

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
    world.step(3);
    EXPECT_EQ(none(), 1);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_FALSE(behaviour->characterOnVehicle);
}

TEST(VehicleUse, AVehicleDestroyedOnTheWayEndsTheWalkWithoutBoarding)
{
    TestWorld world;
    const auto behaviour = vehicleUser(world);
    behaviour->stopBehaviorUpdateOnVehicleReached = true;
    const Ref<SceneObject> car = createObject("Car");
    world.step();

    behaviour->searchingVehicle = true;
    behaviour->currentVehicleToGet = car->transform();
    behaviour->mainFindObjectivesSystem->searchingObject = true;
    destroy(car);
    world.step();

    behaviour->activateAIBehavior();
    world.step(2);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_FALSE(behaviour->characterOnVehicle);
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
    for (int frame = 0; frame < 3; frame++) {
        world.step();
        EXPECT_FALSE(behaviour->characterOnVehicle) << "frame " << frame;
    }
    EXPECT_FALSE(behaviour->mainFindObjectivesSystem->characterOnVehicle);
}
