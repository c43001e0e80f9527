/*
 * Takes doors through whole movements and checks the state they reach: a leaf that turns on a
 * hinge, and a sliding leaf behind a hologram panel. Each door is built from a text description,
 * then driven by direct calls or by a tagged body moved into its trigger, while the world runs
 * until the door's state or its event count can be read.
 */
#include "devices/doors/doorSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// The starting turn of 12 degrees, the open marker's 100 and the identity all differ, so each
// check tells which one the leaf took.
TEST(Doors, ARotatingLeafThatHasClosedRestsUnturnedOnItsHinge)
{
    TestWorld world;
    const auto door = world.build<doorSystem>(R"(
        components:
          AudioSource: {playOnEnable: false}
          doorSystem:
            doorsInfo: [{doorMesh: Hinge, rotatedPosition: Hinge Open}]
            movementType: rotate
            doorTypeInfo: button
            openSpeed: 14
        children:
          Hinge: {rotation: [0, 12, 0]}  # Turned a little in the scene.
          Hinge Open: {rotation: [0, 100, 0]}
    )");
    const Ref<Transform> leaf = door->transform()->find("Hinge");

    door->openDoors();
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 5s));
    EXPECT_TRUE(isNear(leaf->localRotation(), Quat::euler(0, 100, 0)));

    // It turns back to where it stood at the start; once there, the closing leaves it at the identity rotation.
    door->closeDoors();
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorClosed(); }, 5s));
    EXPECT_TRUE(isNear(leaf->localRotation(), Quat::identity));

    // The next opening turns it from there to the open marker again.
    door->openDoors();
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 5s));
    EXPECT_TRUE(isNear(leaf->localRotation(), Quat::euler(0, 100, 0)));
}

TEST(Doors, AHologramDoorStillOpeningOpensAgainForTheNextOneToComeIn)
{
    TestWorld world;
    const auto door = world.build<doorSystem>(R"(
        components:
          SphereCollider: {radius: 2, isTrigger: true}
          doorSystem:
            doorsInfo: [{doorMesh: Leaf, openedPosition: Leaf Open}]
            doorTypeInfo: hologram
            hologram: Panel
            tagListToOpen: [Player]
            openSpeed: 1
            useEventOnOpenAndClose: true
        children:
          Leaf: {}
          Leaf Open: {position: [0, 3, 0]}
          Panel:
            components:
              hologramDoor: {openOnTrigger: true}
    )");
    EventCount opened(door->openEvent);
    // Starts ten units away, clear of the door's trigger of radius 2. The doubled braces come out
    // of the formatting as single ones.
    const auto visitor = [&](std::string_view name) {
        return world.build(fmt::format(R"(
            name: {}
            tag: Player
            position: [10, 0, 0]
            components:
              Rigidbody: {{isKinematic: true}}
              SphereCollider: {{radius: 0.5}}
        )",
                                       name));
    };
    const auto first = visitor("First");
    const auto second = visitor("Second");

    first->transform()->setPosition(Vec3::zero);
    world.run(0.2s);
    ASSERT_EQ(opened(), 1);
    ASSERT_TRUE(door->isDoorClosing());  // By its state, still closed, and moving.

    // The first visitor is still inside, so the second opening comes from a new entry during the
    // movement, not from a door that closed in between.
    second->transform()->setPosition(Vec3::zero);
    world.run(0.2s);
    EXPECT_EQ(opened(), 2);
}

}
}
