// The first level's yard, once the tutorial is done: its gate is the only way out, and the mark over the gate goes
// wherever in the gate the player walks through it.
#include "game/GamePlayManager.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane::campaign {
namespace {

Vec3 playerPosition()
{
    return GamePlayManager::Instance->playercontroller->transform()->position();
}

bool insideTheYard(Vec3 at)
{
    return Math::abs(at.x) < 12.4f && at.z > -12.4f && at.z < 12.6f;
}

/// Level 1 with the tutorial already done, the objective closed by itself.
void startLevelOne(TestWorld& world)
{
    Preferences::setInt("LevelSelected", 0);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);
}

TEST(LevelOneYard, ItsSouthCornersLetNobodyThrough)
{
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "south east" : "south west");
        TestWorld world;
        TestUser user(world);
        startLevelOne(world);
        // Pressed into the corner from inside, along the diagonal that slips between the two fences' ends.
        ASSERT_TRUE(walkThrough(world, user, {{side * 10, 0, -10}}));
        walkThrough(world, user, {{side * 15, 0, -15}}, {.limit = 4s, .mustArrive = false});
        EXPECT_TRUE(insideTheYard(playerPosition())) << toText(playerPosition());
    }
}

TEST(LevelOneYard, TheWayOutIsMarkedUntilThePlayerIsThroughTheGate)
{
    // Through the gate close by either of its posts, three metres from its middle.
    for (const float along : {7.0f, 12.2f}) {
        SCOPED_TRACE(along);
        TestWorld world;
        TestUser user(world);
        startLevelOne(world);
        const Ref<SceneObject> gate = findObject("Levels/Level 1/Environment/Gate");
        ASSERT_TRUE(gate && gate->getComponent<mapObjectInformation>());

        ASSERT_TRUE(walkThrough(world, user, {{-9, 0, along}, {-15, 0, along}}));
        EXPECT_FALSE(insideTheYard(playerPosition()));
        world.run(0.5s);
        EXPECT_FALSE(gate->getComponent<mapObjectInformation>()) << "the gate is still marked";
    }
}

}
}
