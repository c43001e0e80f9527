// What the campaign's player carries: the pistol that the tutorial teaches, and what each level leaves on the way.
#include "game/GamePlayManager.h"
#include "inventory/items/inventoryInfo.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryMenuIconElement.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane::campaign {
namespace {

// Each case loads the same scene in a new world with a different stored level, then checks the
// carried items, the quick access bar, the weapon flags and finally the objects placed in that
// level. The checks on the player are the same for every case; only the pickups differ.
TEST(CampaignLoadout, EachLevelStartsWithThePistolAloneAndTheLaterFightsLeaveMoreGunsOnTheWay)
{
    struct Case {
        int level;
        std::vector<std::string> lying;
    };
    // Levels are counted from zero here but from one in the scene's object names: 6 with "Rifle"
    // looks up "Levels/Level 7/Environment/Rifle". An empty list only means that no pickup is
    // looked for, not that none may be there.
    const Case cases[] = {{0, {}}, {6, {"Rifle"}}, {7, {"Rifle"}}, {11, {"Shotgun", "Rifle"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        // The choice has to be stored before the scene loads, so that the level is already
        // selected when its objects start.
        Preferences::setInt("LevelSelected", each.level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(1s);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        // A failed ASSERT leaves the whole test, so the remaining levels are not tried; a failed
        // EXPECT lets them run.
        ASSERT_TRUE(game);
        const Ref<SceneObject> character = game->playercontroller->object();
        const auto inventory = character->getComponent<inventoryManager>();
        const auto hub = character->getComponent<playerWeaponsManager>();
        const auto bar = character->getComponent<inventoryQuickAccessSlotsSystem>();

        EXPECT_EQ(inventory->getInventoryObjectAmountByName("Pistol"), 1);
        EXPECT_TRUE(inventory->checkIfInventoryObjectEquipped("Pistol"));
        EXPECT_EQ(bar->getCurrentQuickAccessList()[0]->Name, "Pistol");
        EXPECT_EQ(bar->getCurrentQuickAccessList()[1]->Name, "");
        for (const std::string_view gun : {"Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Laser Rifle"}) {
            // Any amount of zero or below counts as not carried.
            EXPECT_LE(inventory->getInventoryObjectAmountByName(gun), 0) << gun;
            EXPECT_FALSE(hub->getIKWeaponSystem(gun)->weaponEnabled) << gun;
        }
        for (const std::string& gun : each.lying) {
            const Ref<SceneObject> pickup =
                findObject(fmt::format("Levels/Level {}/Environment/{}", each.level + 1, gun));
            // The null test comes first, so a wrong path fails with the gun's name instead of
            // dereferencing nothing. An object that exists but is switched off, itself or through
            // a parent, fails too.
            EXPECT_TRUE(pickup && pickup->activeInHierarchy()) << gun << " is not lying in the level";
        }
    }
}

// The bank's player starts turned round, and the level's later ones have turned with the car: the menu's slots
// still face the screen, so that what is taken on the way can be found there and equipped.
TEST(CampaignLoadout, TheInventorysSlotsFaceTheScreenWhicheverWayThePlayerStartsTurned)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 6);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(7s);  // The objective closes by itself.
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(game);
    // This turn of more than 90 degrees gives the test its force: with a player facing world
    // forward, slots that merely followed the player would also pass.
    ASSERT_GT(Vec3::angle(game->playercontroller->transform()->forward(), Vec3::forward), 90);
    const auto inventory = game->playercontroller->getComponent<inventoryManager>();
    user.press(KeyCode::I);
    world.run(0.3s);
    ASSERT_TRUE(inventory->inventoryOpened);
    int slots = 0;
    for (const Shared<inventoryInfo>& slot : inventory->inventoryList) {
        // Entries without an icon have nothing to measure and are left out of the count.
        if (!slot->menuIconElement) continue;
        const Ref<Transform> icon = slot->menuIconElement->transform();
        EXPECT_LT(Vec3::angle(icon->forward(), Vec3::forward), 1) << slot->Name;
        // Forward alone would accept an icon rolled about its own axis, so up is compared as well.
        EXPECT_LT(Vec3::angle(icon->up(), Vec3::up), 1) << slot->Name;
        slots++;
    }
    // Without this count, a list with no icons would pass the loop unchecked.
    EXPECT_GT(slots, 1);
    // The same key closes the menu again.
    user.press(KeyCode::I);
    world.run(0.3s);
    EXPECT_FALSE(inventory->inventoryOpened);
}

}
}
