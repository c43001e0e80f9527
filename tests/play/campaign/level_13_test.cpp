// Level 13, the depot's fuse: the shed opens to nothing but the fuse carried to its box. Its route, by keys and by
// thumbs, is played with the others' (levels_test.cpp).
#include "devices/doors/doorSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane::campaign {
namespace {

constexpr int depotFuse = 12;

// Without the fuse the shed stays shut: a player who walks straight to the shutters meets them down, and the side
// doors boarded.
TEST(DepotFuse, WithoutTheFuseTheShedStaysShut)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    ASSERT_TRUE(steps.walkTo({5.5f, 0, 21}));
    ASSERT_TRUE(steps.lookAt({5.5f, 1.4f, 30}));
    steps.keyDown(KeyCode::W);
    world.run(3s);
    steps.keyUp(KeyCode::W);
    EXPECT_LT(steps.position().z, 24);
    EXPECT_TRUE(steps.find("Environment/East Shutter")->getComponent<doorSystem>()->isDoorClosed());
    EXPECT_FALSE(Steps::won());
}

// The fuse set down in its box, the box is no longer a goal: the takings alone are marked, on the compass and the
// minimap too. The box's goal, switched off, had kept its marks on both, beside the takings'.
TEST(DepotFuse, OnceTheFuseIsInTheBoxOnlyTheTakingsAreMarked)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, depotFuse));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<SceneObject> fuse = steps.find("Fuse");
    ASSERT_TRUE(steps.walkThrough({{-4, 0, -6}, {-8.3f, 0, -8.3f}}, 0.4f));
    steps.lookAt(fuse->transform()->position());
    steps.press(KeyCode::B);
    world.run(1s);
    ASSERT_TRUE(steps.walkThrough({{-4, 0, 4}, {0, 0, 20}, {0, 0, 22.6f}}, 0.4f));
    steps.lookAt({0, 1.3f, 24});
    world.run(0.5s);
    steps.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return steps.find("Takings")->activeSelf(); }, 3s)) << "the box took no fuse";
    world.run(1s);

    const Ref<mapSystem> map = findInScene<mapSystem>();
    ASSERT_TRUE(map);
    const Ref<SceneObject> goal = steps.find("Environment/Fuse Box/Goal");
    const Ref<SceneObject> takings = steps.find("Takings");
    const auto iconOf = [&](const Ref<SceneObject>& marked) {
        return map->mapObjects.find([&](const auto& record) { return record->mapObject == marked; });
    };
    const auto boxIcon = iconOf(goal);
    EXPECT_FALSE(boxIcon && boxIcon->compassIcon && boxIcon->compassIcon->iconGameObject &&
                 boxIcon->compassIcon->iconGameObject->activeInHierarchy())
        << "the fuse box is still marked on the compass";
    EXPECT_FALSE(boxIcon && boxIcon->mapIcon && boxIcon->mapIcon->object()->activeInHierarchy())
        << "the fuse box is still marked on the minimap";
    const auto takingsIcon = iconOf(takings);
    EXPECT_TRUE(takingsIcon && takingsIcon->compassIcon) << "the takings are not marked on the compass";
}

}
}
