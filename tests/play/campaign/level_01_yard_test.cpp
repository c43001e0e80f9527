// The first level's yard, once the tutorial is done: its gate is the only way out, and the mark over the gate goes
// wherever in the gate the player walks through it.
#include "game/GamePlayManager.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/vendorUISystem.h"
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

// The coins in the yard's east corner buy a health kit at its shop, before the gunmen.
TEST(LevelOneYard, TheCoinsInItsCornerBuyAHealthKitAtItsShop)
{
    TestWorld world;
    TestUser user(world);
    startLevelOne(world);
    const Ref<SceneObject> player = GamePlayManager::Instance->playercontroller;
    const auto money = player->getComponent<currencySystem>();
    const auto inventory = player->getComponent<inventoryManager>();
    const int kits = std::max(0, inventory->getInventoryObjectAmountByName("Health Kit"));

    ASSERT_TRUE(walkThrough(world, user, {{6.5f, 0, -7.5f}, {8, 0, -6}, {6, 0, -3.5f}, {8, 0, -3.5f}}));
    world.run(0.5s);
    EXPECT_EQ(money->currentMoneyAmount, 50);
    TestUser::screenshot("level_01_shop.png");
    user.press(KeyCode::E);
    world.run(1s);
    const auto shop = player->getComponent<vendorUISystem>();
    ASSERT_TRUE(shop->menuOpened);
    user.click("Shop Menu/Details/Buy");
    world.step(2);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Health Kit"), kits + 1);
    EXPECT_EQ(money->currentMoneyAmount, 10);
    user.click("Shop Menu/Close");
    world.run(1s);
    EXPECT_FALSE(shop->menuOpened);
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
