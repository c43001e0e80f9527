// The pickups station, played by keyboard, mouse and finger: taking, storing, the bar, chests and breaking.
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "inventory/breakables/explosiveBarrel.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/chestSystem.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/pickups/pickUpsScreenInfo.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr int pickupsLot = 8;

Vec2 centreOf(Ref<SceneObject> widget)
{
    return widget->getComponent<RectTransform>()->screenCenter();
}

class PlayPickups : public testing::Test, public PlaySession {
protected:
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();
    Ref<inventoryQuickAccessSlotsSystem> bar = player->getComponent<inventoryQuickAccessSlotsSystem>();
    Ref<pickUpsScreenInfo> lines = player->getComponent<pickUpsScreenInfo>();

    int stored(std::string_view name) const { return inventory->getInventoryObjectAmountByName(name); }

    Shared<inventoryInfo> healthKitSlot() const
    {
        return inventory->inventoryList.find(
            [](const Shared<inventoryInfo>& slot) { return slot->Name == "Health Kit" && slot->amount > 0; });
    }

    /// Walks forward for that long from a spot in front of the row, facing it.
    void walkIntoTheRow(float x, TestWorld::Seconds duration = 1.2s)
    {
        goTo(pickupsLot, {x, 0, -2}, 180);
        user.hold(KeyCode::W, duration);
        world.run(0.8s);
    }
};

TEST_F(PlayPickups, WalkingOverAHealthKitStoresItAndSaysSo)
{
    ASSERT_TRUE(inventory);
    ASSERT_TRUE(lines);
    const int before = std::max(stored("Health Kit"), 0);
    walkIntoTheRow(-6);
    EXPECT_EQ(stored("Health Kit"), before + 1);
    ASSERT_FALSE(lines->textList.empty());
    EXPECT_EQ(lines->textList.last()->pickupText->getComponent<Text>()->text(), "Health Kit x 1 Stored");
    TestUser::screenshot("pickups_row.png");

    // A second kit stacks on the first.
    walkIntoTheRow(-4.5f);
    EXPECT_EQ(stored("Health Kit"), before + 2);
}

// In Spanish, the prompt over a pickup names it in Spanish, as the inventory does.
TEST_F(PlayPickups, InSpanishThePromptNamesThePickupInSpanish)
{
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    user.press(KeyCode::Escape);
    world.run(0.5s);

    goTo(pickupsLot, {1.5f, 0, -8}, 90);
    world.run(0.3s);
    const Ref<Transform> body = player->transform();
    world.spawn("pickups/rifle", body->position() + body->forward() * 0.8f + Vec3::up * 0.1f);
    world.run(1s);
    const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy());
    EXPECT_EQ(findObject("Use Prompt/Use Action")->getComponent<Text>()->text(), "Coger");
    EXPECT_EQ(findObject("Use Prompt/Use Name")->getComponent<Text>()->text(), "Fusil");
}

// A gun on its side, as a fallen gunman drops it: the prompt to take it stands above it, as over any pickup, and not a
// metre along the ground beside it, where at the player's feet it lay over the weapons bar and off the foot of the
// screen.
TEST_F(PlayPickups, ThePromptOverAGunLyingOnItsSideStandsAboveIt)
{
    goTo(pickupsLot, {1.5f, 0, -8}, 90);
    world.run(0.3s);
    const Ref<Transform> body = player->transform();
    const Ref<SceneObject> rifle =
        world.spawn("pickups/rifle", body->position() + body->forward() * 0.8f + Vec3::up * 0.1f);
    rifle->transform()->setRotation(body->rotation() * Quat::euler(0, 90, 90));
    world.run(1s);

    const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "no prompt to take the rifle";
    const Ref<Camera> view = Camera::main();
    const Vec3 at = rifle->transform()->position();
    const float ground = view->worldToScreenPoint(at).y;
    const float metreUp = view->worldToScreenPoint(at + Vec3::up).y - ground;
    ASSERT_GT(metreUp, 20);
    EXPECT_GT(centreOf(prompt).y - ground, metreUp * 0.7f) << "the prompt is not over the rifle";
}

TEST_F(PlayPickups, CoinsGoIntoTheMoney)
{
    const auto money = player->getComponent<currencySystem>();
    ASSERT_TRUE(money);
    const float before = money->getCurrentMoneyAmount();
    walkIntoTheRow(0);
    EXPECT_FLOAT_EQ(money->getCurrentMoneyAmount(), before + 25);
}

TEST_F(PlayPickups, TheChestOpensOnUseAndLaysOutItsPickups)
{
    // The chest that opens once; its neighbour fills itself again.
    const auto chest =
        findAllInScene<chestSystem>().find([](const Ref<chestSystem>& each) { return !each->refillChestAfterDelay; });
    ASSERT_TRUE(chest);
    goTo(pickupsLot, {-6, 0, 1.6f}, 0);
    world.run(0.5s);
    user.press(KeyCode::E);
    world.run(1s);
    EXPECT_TRUE(chest->opened);
    EXPECT_EQ(chest->numberOfObjects, 5);
    TestUser::screenshot("pickups_chest.png");

    // Standing by it, the player takes the coins that lie within reach.
    const auto money = player->getComponent<currencySystem>();
    EXPECT_TRUE(world.runUntil([&] { return money->getCurrentMoneyAmount() >= 10; }, 3s));
}

// Emptied, the refilling chest is no longer offered, nor opened again by a press, until it has closed and filled
// itself again; then it is offered to the player still standing by it.
TEST_F(PlayPickups, TheRefillingChestIsNotOfferedFromItsEmptyingUntilItHasFilledAgain)
{
    const auto chest =
        findAllInScene<chestSystem>().find([](const Ref<chestSystem>& each) { return each->refillChestAfterDelay; });
    ASSERT_TRUE(chest);
    const auto devices = player->getComponent<usingDevicesSystem>();
    goTo(pickupsLot, {-3.5f, 0, 1.6f}, 0);
    world.run(0.5s);
    ASSERT_EQ(devices->objectToUse, chest->object());

    user.press(KeyCode::E);
    world.run(0.5s);
    EXPECT_GT(chest->numberOfObjects, 0);
    TestUser::screenshot("pickups_refilling_chest_opened.png");

    // Its rounds are taken from where the player stands; emptied, it closes, and a press while it waits opens nothing.
    ASSERT_TRUE(world.runUntil([&] { return !chest->opened; }, 3s));
    EXPECT_FALSE(devices->existInDeviceList(chest->object()));
    EXPECT_NE(devices->objectToUse, chest->object());
    world.run(chest->timeOpenedAfterEmpty * 1s + 1.2s);
    user.press(KeyCode::E);
    world.run(0.2s);
    EXPECT_FALSE(chest->opened);
    EXPECT_NE(devices->objectToUse, chest->object());

    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == chest->object(); }, 4s));
    EXPECT_TRUE(devices->existInDeviceList(chest->object()));
    user.press(KeyCode::E);
    EXPECT_TRUE(chest->chestAnim->isPlaying(chest->openAnimationName));
    EXPECT_GT(chest->chestAnim->state(chest->openAnimationName).speed, 0);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayPickups, AHealthKitDraggedWithTheMouseLandsOnTheBar)
{
    ASSERT_TRUE(bar);
    walkIntoTheRow(-6);
    const Shared<inventoryInfo> kit = healthKitSlot();
    ASSERT_TRUE(kit);

    // Open the menu and drag the kit's grid slot onto the bar's first free slot, after the eight guns, held long
    // enough to start a drag.
    user.press(KeyCode::I);
    world.run(0.3s);
    user.drag(centreOf(kit->button->object()), centreOf(bar->getCurrentQuickAccessList()[8]->slot), 50);
    world.run(0.2s);
    EXPECT_EQ(bar->getCurrentQuickAccessList()[8]->Name, "Health Kit");
    EXPECT_EQ(kit->quickAccessSlotIndex, 8);
    TestUser::screenshot("pickups_bar_in_menu.png");

    // A short press places nothing.
    user.press(KeyCode::I);
    world.run(0.3s);
    EXPECT_EQ(bar->getCurrentQuickAccessList()[9]->Name, "");
}

TEST_F(PlayPickups, KicksBlowABarrelIntoStavesOnce)
{
    goTo(pickupsLot, {7, 0, 4.2f});
    Ref<explosiveBarrel> barrel;
    for (const auto candidate : findAllInScene<explosiveBarrel>())
        if (!barrel || Vec3::distance(candidate->transform()->position(), player->transform()->position()) <
                           Vec3::distance(barrel->transform()->position(), player->transform()->position()))
            barrel = candidate;
    ASSERT_TRUE(barrel);
    const int parts = barrel->transform()->childCount();

    user.press(KeyCode::F);
    world.run(1.1s);
    user.press(KeyCode::F);
    ASSERT_TRUE(world.runUntil([&] { return barrel->exploded; }, 2s));
    world.run(0.1s);
    EXPECT_EQ(barrel->transform()->childCount(), parts + 2);  // one blast, one set of staves
    TestUser::screenshot("pickups_barrel.png");
    world.run(9s);
    EXPECT_FALSE(barrel);
}

}

namespace {

/// The station on a phone: the same scene, made after the world has been told that it is one.
class PlayPickupsByTouch : public testing::Test {
protected:
    PlayPickupsByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        const Ref<SceneObject> character = TVN_Utils::findMainPlayerOnScene();
        inventory = character->getComponent<inventoryManager>();
        bar = character->getComponent<inventoryQuickAccessSlotsSystem>();
        life = character->getComponent<health>();
        world.run(0.6s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<inventoryManager> inventory;
    Ref<inventoryQuickAccessSlotsSystem> bar;
    Ref<health> life;
};

}

TEST_F(PlayPickupsByTouch, AHealthKitDraggedOntoTheBarByFingerHealsWhenItsSlotIsTouched)
{
    ASSERT_TRUE(bar && bar->touchPlatform);
    inventory->tryToPickUpObjectByName("Health Kit", 2);
    const Shared<inventoryInfo> kit = inventory->inventoryList.find(
        [](const Shared<inventoryInfo>& slot) { return slot->Name == "Health Kit" && slot->amount > 0; });
    ASSERT_TRUE(kit);

    inventory->openOrCLoseInventoryFromTouch();
    world.run(0.3s);
    user.drag(centreOf(kit->button->object()), centreOf(bar->getCurrentQuickAccessList()[9]->slot), 50);
    world.run(0.2s);
    ASSERT_EQ(bar->getCurrentQuickAccessList()[9]->Name, "Health Kit");
    inventory->openOrCLoseInventoryFromTouch();
    world.run(0.5s);

    life->healthAmount -= 30;
    life->auxHealthAmount = life->healthAmount;
    const int kits = inventory->getInventoryObjectAmountByName("Health Kit");
    const Vec2 slot = centreOf(bar->getCurrentQuickAccessList()[9]->slot);
    user.fingerDown(1, slot);
    user.fingerUp(1);
    world.run(0.3s);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Health Kit"), kits - 1);
    EXPECT_NEAR(life->healthAmount, life->maxHealthAmount - 5, 0.01f);
    TestUser::screenshot("pickups_bar.png");
}

// The lines that say what was just taken, as many as a walk along the row of rounds leaves at once, lie clear of the
// rest of the HUD: on a phone of the touch buttons and the movement stick, on a desktop of the panels.
class PickupLinesPlace : public testing::TestWithParam<bool>, public PlaySession {
protected:
    PickupLinesPlace() : PlaySession(60, GetParam()) {}
};

TEST_P(PickupLinesPlace, TheLinesOfARowOfRoundsLieClearOfTheRestOfTheHud)
{
    const bool phone = GetParam();
    const auto lines = player->getComponent<pickUpsScreenInfo>();
    goTo(pickupsLot, {1.5f, 0, -8}, 90);
    world.run(0.3s);
    // Forward, by the W key or by the thumb on the stick.
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    if (phone) {
        user.fingerDown(0, thumb);
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
            world.step();
        }
    } else {
        user.keyDown(KeyCode::W);
    }
    ASSERT_TRUE(world.runUntil([&] { return lines->textList.size() >= 5; }, 5s)) << lines->textList.size();
    if (phone)
        user.fingerUp(0);
    else
        user.keyUp(KeyCode::W);
    world.step(2);
    TestUser::screenshot(phone ? "pickups_lines_phone.png" : "pickups_lines_desktop.png");

    std::vector<campaign::Box> others;
    if (phone) {
        for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
            others.push_back(campaign::boxOf(button->object()));
        for (const Ref<touchJoystick>& stick : findAllInScene<touchJoystick>())
            if (stick->showJoystick && stick->stickBase && stick->stickBase->activeInHierarchy())
                others.push_back(campaign::boxOf(stick->stickBase));
    }
    for (const char* name : {"Status Bars", "Compass", "Weapons HUD", "Map Window", "Quick Access Slots"})
        if (const Ref<SceneObject> panel = findObject(name); panel && panel->activeInHierarchy())
            others.push_back(campaign::boxOf(panel));
    ASSERT_GT(others.size(), phone ? 10u : 3u);

    for (const auto& line : lines->textList)
        for (const Ref<RectTransform>& part : {line->pickupText, line->pickupIcon}) {
            if (!part) continue;
            const campaign::Box box = campaign::boxOf(part->object());
            for (const campaign::Box& other : others)
                EXPECT_FALSE(box.overlaps(other)) << box.name << " lies over " << other.name;
        }
}

INSTANTIATE_TEST_SUITE_P(Devices, PickupLinesPlace, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Desktop"; });

}
