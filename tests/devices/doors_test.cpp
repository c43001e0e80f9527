#include "devices/doors/doorSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(Doors, ARotatingLeafClosesToTheStoredPoseOfItsScene)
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

    door->closeDoors();
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorClosed(); }, 5s));
    EXPECT_TRUE(isNear(leaf->localRotation(), Quat::euler(0, 12, 0)));
}

}
}
