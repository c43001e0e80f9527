/*
 * Tests four small AI components, each in its own TestWorld, so no test leans on what another left
 * behind. The objects come from inline scene text or a shipped prefab. A test then sets a field or
 * calls a method, lets the world run where physics has to act, and reads back the event counts or
 * public fields.
 */
#include "ai/components/AIHidePositionsManager.h"
#include "ai/components/brainwashAIState.h"
#include "ai/navigation/AIViewTriggerSystem.h"
#include "ai/navigation/animalAINavmesh.h"
#include "input/actions/inputActionManager.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(AIViewTriggerSystem, PassesOnOnlyTheKindsOfContactItIsSetFor)
{
    TestWorld world;
    const auto view = world.build<AIViewTriggerSystem>(R"(
        components:
          SphereCollider: {radius: 2, isTrigger: true}
          AIViewTriggerSystem: {useEvents: true, useOnTriggerEnterEventWithObject: true, onTriggerExit: true}
    )");
    EventCount entered(view->onTriggerEnterEvent);
    EventCount enteredWith(view->onTriggerEnterEventWithObject);
    EventCount left(view->onTriggerExitEvent);
    const auto visitor = world.build(R"(
        position: [10, 0, 0]
        components:
          Rigidbody: {isKinematic: true}
          SphereCollider: {radius: 0.5}
    )");

    // The visitor starts 10 away, beyond the summed radii of 2 + 0.5, so this is a real entry. It
    // still goes unreported, because onTriggerEnter_ is off even though the with-object flag is
    // on.
    visitor->transform()->setPosition(Vec3::zero);
    world.run(0.1s);
    EXPECT_EQ(entered(), 0);
    EXPECT_EQ(enteredWith(), 0);

    // Contact is already made, so the visitor has to leave and come back before the new flag can
    // show.
    view->onTriggerEnter_ = true;
    visitor->transform()->setPosition({10, 0, 0});
    world.run(0.1s);
    EXPECT_EQ(left(), 1);
    visitor->transform()->setPosition(Vec3::zero);
    world.run(0.1s);
    EXPECT_EQ(entered(), 1);
    EXPECT_EQ(enteredWith(), 1);

    // With the check off, a further leave adds nothing to the one exit already counted.
    view->setCheckTriggerEnabledState(false);
    visitor->transform()->setPosition({10, 0, 0});
    world.run(0.1s);
    EXPECT_EQ(left(), 1);
}

TEST(AnimalAINavmesh, DrivesItsBodyThroughTheInputManagerAndReleasesIt)
{
    TestWorld world;
    const auto animal = world.build<animalAINavmesh>(R"(
        components:
          inputActionManager: {}
          animalAINavmesh: {mainInputActionManager: auto}
    )");
    const auto input = animal->getComponent<inputActionManager>();
    // Ground x and z become input x and y: (0.6, 0, 0.8) gives (0.6, 0.8).
    animal->moveNavMesh({0.6f, 0, 0.8f}, false, false);
    EXPECT_TRUE(input->overrideInputValuesActive);
    EXPECT_FLOAT_EQ(animal->moveInput.x, 0.6f);
    EXPECT_FLOAT_EQ(animal->moveInput.y, 0.8f);

    animal->disableOverrideInputValues();
    EXPECT_FALSE(input->overrideInputValuesActive);
}

TEST(AIHidePositionsManager, LaysEachNewPositionAheadOfTheLast)
{
    TestWorld world;
    const auto manager = world.build<AIHidePositionsManager>(R"(
        position: [2, 0, 0]
        components:
          AIHidePositionsManager: {}
    )");
    // Names count from 1. The first position lies at the manager itself, the second one unit
    // further along z.
    manager->addNewWayPoint();
    manager->addNewWayPoint();
    ASSERT_EQ(manager->hidePositionList.size(), 2);
    EXPECT_EQ(manager->hidePositionList[1]->name(), "2");
    EXPECT_TRUE(isNear(manager->hidePositionList[0]->position(), {2, 0, 0}));
    EXPECT_TRUE(isNear(manager->hidePositionList[1]->position(), {2, 0, 1}));
}

TEST(BrainwashAIState, TurnsAGuardToTheNamedSide)
{
    TestWorld world;
    const auto guard = world.spawn("ai/gunman");
    const auto character = guard->transform()->find("Character")->object();
    const auto state = world.add<brainwashAIState>("Brainwash");
    state->factionToConfigure = "Player";
    state->setPlayerAsPartner = false;
    world.step();

    state->activateState();
    EXPECT_EQ(character->tag(), "enemy");  // Nothing happens before the character is set.

    state->characterToConvert = character;
    // The same call with the same settings now works, so the missing character was all that held
    // the first one back.
    state->activateState();
    EXPECT_EQ(character->tag(), "friend");
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
