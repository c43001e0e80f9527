// What the campaign's HUD shows at a level's start: the quick-access bar where the inventory has built it, and the
// start weapon's slot marked in the levels that start armed.
#include "game/GamePlayManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

Ref<inventoryQuickAccessSlotsSystem> startLevel(TestWorld& world, int level)
{
    Preferences::setInt("LevelSelected", level);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    return GamePlayManager::Instance->playercontroller->getComponent<inventoryQuickAccessSlotsSystem>();
}

TEST(CampaignHud, TheBarShowsItsSlotsWhereTheInventoryIsOnAndNothingWhereAPlayerModeSwitchesItOff)
{
    struct Case {
        int level;
        bool bar;
    };
    // The shooting range, the fist fight, the lookouts, the rescue (after its cut-scene) and the bank.
    const Case cases[] = {{0, true}, {1, false}, {3, false}, {4, false}, {6, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        const Ref<inventoryQuickAccessSlotsSystem> bar = startLevel(world, each.level);
        world.run(8s);
        const Ref<SceneObject> slots = bar->inventoryQuickAccessSlots;
        ASSERT_TRUE(slots);
        // The level controller's start weapon is the container's slot 1.
        EXPECT_EQ(GamePlayManager::Instance->weaponcontent, slots);
        EXPECT_EQ(slots->activeInHierarchy(), each.bar);
        // The template, the container's first child, never shows: its copies are the slots.
        EXPECT_FALSE(slots->transform()->child(0)->object()->activeInHierarchy());
        if (each.bar) EXPECT_EQ(slots->transform()->childCount(), 11);
    }
}

TEST(CampaignHud, TheLevelsThatStartArmedMarkTheFirstSlotOnceTheObjectiveCloses)
{
    struct Case {
        int level;
        bool marked;
    };
    // The range and the bank start with the pistol chosen; the drive through the gates starts in the car.
    const Case cases[] = {{0, true}, {6, true}, {2, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        const Ref<inventoryQuickAccessSlotsSystem> bar = startLevel(world, each.level);
        const auto firstSlotMarked = [&] {
            const Ref<SceneObject> ring = bar->getCurrentQuickAccessList()[0]->currentlySelectedIcon;
            return ring && ring->activeInHierarchy();
        };
        world.run(4s);
        EXPECT_FALSE(firstSlotMarked());
        world.run(3s);
        EXPECT_EQ(firstSlotMarked(), each.marked);
        if (each.marked) {
            EXPECT_EQ(bar->currentSlotIndex, 0);
            EXPECT_EQ(bar->getCurrentQuickAccessList()[0]->Name, "Pistol");
        }
    }
}

}
}
