// What the campaign's player carries: the pistol that the tutorial teaches, and what each level leaves on the way.
#include "game/GamePlayManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "support/testing.h"
#include "weapons/firearms/hub/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane::campaign {
namespace {

TEST(CampaignLoadout, EachLevelStartsWithThePistolAloneAndTheLaterFightsLeaveMoreGunsOnTheWay)
{
    struct Case {
        int level;
        std::vector<std::string> lying;
    };
    const Case cases[] = {{0, {}}, {6, {"Rifle"}}, {7, {"Rifle"}}, {11, {"Shotgun", "Rifle"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        Preferences::setInt("LevelSelected", each.level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.run(1s);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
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
            EXPECT_LE(inventory->getInventoryObjectAmountByName(gun), 0) << gun;
            EXPECT_FALSE(hub->getIKWeaponSystem(gun)->weaponEnabled) << gun;
        }
        for (const std::string& gun : each.lying) {
            const Ref<SceneObject> pickup =
                findObject(fmt::format("Levels/Level {}/Environment/{}", each.level + 1, gun));
            EXPECT_TRUE(pickup && pickup->activeInHierarchy()) << gun << " is not lying in the level";
        }
    }
}

}
}
