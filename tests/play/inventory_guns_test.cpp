// The player's guns as inventory objects, played by keyboard, mouse and finger: in the menu and on the bar from the
// start, unequipped, dropped, taken back, equipped, moved on the bar, selected, fired, and every gun dropped and taken
// back with its rounds.
#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/items/inventoryObject.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

/// The start guns, in the order of the bar and of their number keys.
const std::vector<std::string> startGuns{"Pistol",           "Rifle",           "Shotgun",     "Sniper Rifle",
                                         "Grenade Launcher", "Homing Launcher", "Laser Rifle", "Second Pistol"};

Vec2 centreOf(Ref<SceneObject> widget)
{
    return widget->getComponent<RectTransform>()->screenCenter();
}

KeyCode numberKey(int slotIndex)
{
    return slotIndex == 9 ? KeyCode::Alpha0 : static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slotIndex);
}

/// What a player checks of a gun: the rounds in its magazine and in its reserve.
struct rounds {
    int clip = 0;
    int reserve = 0;
    bool operator==(const rounds&) const = default;
};

/// Everything the inventory guns are played with: the player's inventory, bar and weapons hub, and the steps.
struct GunPlay {
    GunPlay(TestWorld& world, TestUser& user, Ref<SceneObject> character)
        : world(world), user(user), inventory(character->getComponent<inventoryManager>()),
          bar(character->getComponent<inventoryQuickAccessSlotsSystem>()),
          hub(character->getComponent<playerWeaponsManager>())
    {}

    int held(std::string_view name) const { return std::max(0, inventory->getInventoryObjectAmountByName(name)); }
    std::string onBar(int index) const { return bar->getCurrentQuickAccessList()[index]->Name; }
    Ref<SceneObject> barSlot(int index) const { return bar->getCurrentQuickAccessList()[index]->slot; }
    bool owned(std::string_view gun) const { return hub->getIKWeaponSystem(gun)->weaponEnabled; }
    bool equipped(std::string_view gun) const { return inventory->checkIfInventoryObjectEquipped(gun); }
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool drawn(std::string_view gun) const
    {
        return hub->isPlayerCarringWeapon() && settled() && hub->getCurrentWeaponName() == gun;
    }

    rounds roundsOf(std::string_view gun) const
    {
        const playerWeaponSystem& firing = *hub->getWeaponSystemByName(gun);
        return {firing.getWeaponClipSize(), firing.weaponSettings.remainAmmo};
    }

    /// The grid's button of the first stored stack of that name.
    Ref<SceneObject> gridSlot(std::string_view name) const
    {
        const Shared<inventoryInfo> stack = inventory->inventoryList.find(
            [&](const Shared<inventoryInfo>& slot) { return slot->Name == name && slot->amount > 0; });
        return stack && stack->button ? stack->button->object() : nullptr;
    }

    /// The gun's pickup that lies nearest the player: the station's own pistol lies elsewhere.
    Ref<pickUpObject> lyingPickup(std::string_view gun) const
    {
        const Vec3 here = hub->transform()->position();
        Ref<pickUpObject> nearest;
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>()) {
            const auto kind = pickup->getComponent<weaponPickup>();
            if (!kind || kind->weaponName != gun) continue;
            if (!nearest ||
                (pickup->transform()->position() - here).length() < (nearest->transform()->position() - here).length())
                nearest = pickup;
        }
        return nearest && (nearest->transform()->position() - here).length() < 10 ? nearest : nullptr;
    }

    /// A first press of a gun's key selects it, a second draws it.
    void drawByNumberKey(int slotIndex, std::string_view gun)
    {
        for (int press = 0; press < 3 && !drawn(gun); ++press) {
            user.press(numberKey(slotIndex));
            world.runUntil([&] { return drawn(gun); }, 1.5s);
        }
    }

    /// In third person a gun fires once the hands are on it.
    bool readyToFire()
    {
        return world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s);
    }

    /// Aims, fires for a moment and lowers the gun again.
    void aimAndFire()
    {
        ASSERT_TRUE(readyToFire());
        user.keyDown(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
        world.run(0.3s);
        user.hold(KeyCode::Mouse0, 0.3s);
        world.run(0.8s);
        user.keyUp(KeyCode::Mouse1);
        world.run(0.8s);
    }

    /// Stands just behind what lies on the ground, facing it, and takes it by hand.
    void takeByHand(Ref<pickUpObject> pickup, Ref<playerController> player)
    {
        const Vec3 lying = pickup->transform()->position();
        const Vec3 forward = player->playerTransform->forward();
        player->playerTransform->setPose(lying - forward * 0.6f, player->playerTransform->rotation());
        world.run(0.5s);
        user.press(KeyCode::E);
        world.run(0.5s);
    }

    TestWorld& world;
    TestUser& user;
    Ref<inventoryManager> inventory;
    Ref<inventoryQuickAccessSlotsSystem> bar;
    Ref<playerWeaponsManager> hub;
};

class PlayInventoryGuns : public testing::Test, public PlaySession {
protected:
    PlayInventoryGuns() { goTo(rangeLot, {-4.5f, 0, -8}); }

    GunPlay guns{world, user, player->object()};
};

}

TEST_F(PlayInventoryGuns, TheStartGunsAreStoredEquippedAndOnTheBarByTheirNumberKeys)
{
    for (int index = 0; index < static_cast<int>(startGuns.size()); ++index) {
        const std::string& gun = startGuns[index];
        EXPECT_EQ(guns.held(gun), 1) << gun;
        EXPECT_TRUE(guns.equipped(gun)) << gun;
        EXPECT_TRUE(guns.owned(gun)) << gun;
        EXPECT_EQ(guns.onBar(index), gun);
        EXPECT_EQ(guns.hub->getWeaponSystemByName(gun)->getWeaponNumberKey(), index + 1) << gun;
    }
    // The container's first child is the template: child 1 is the first gun's slot.
    EXPECT_EQ(guns.barSlot(0)->transform()->siblingIndex(), 1);
    EXPECT_EQ(guns.onBar(8), "");
    EXPECT_FALSE(guns.hub->changeWeaponsWithNumberKeysActive);

    // Keys 1 and 3 draw their guns: the first press selects, the second draws.
    user.press(KeyCode::Alpha3);
    world.run(0.6s);
    EXPECT_EQ(guns.hub->getCurrentWeaponName(), "Shotgun");
    user.press(KeyCode::Alpha3);
    EXPECT_TRUE(world.runUntil([&] { return guns.drawn("Shotgun"); }, 3s));
    world.run(0.5s);
    guns.drawByNumberKey(0, "Pistol");
    EXPECT_TRUE(guns.drawn("Pistol"));
    TestUser::screenshot("inventory_guns_bar.png");

    // Q steps along the bar to the next gun, and the left bracket back.
    user.press(KeyCode::Q);
    EXPECT_TRUE(world.runUntil([&] { return guns.drawn("Rifle"); }, 3s)) << guns.hub->getCurrentWeaponName();
    world.run(0.5s);
    user.press(KeyCode::LeftBracket);
    EXPECT_TRUE(world.runUntil([&] { return guns.drawn("Pistol"); }, 3s)) << guns.hub->getCurrentWeaponName();
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayInventoryGuns, ByMouseAGunIsUnequippedDroppedTakenBackEquippedMovedOnTheBarSelectedAndFired)
{
    // Unequipped from the menu, the shotgun leaves the hub and the bar but stays in the inventory.
    user.press(KeyCode::I);
    world.run(0.3s);
    ASSERT_TRUE(guns.inventory->inventoryOpened);
    TestUser::screenshot("inventory_guns_menu.png");
    user.clickAt(centreOf(guns.gridSlot("Shotgun")));
    ASSERT_EQ(guns.inventory->getCurrentInventoryObjectInfo()->Name, "Shotgun");
    user.click("Inventory Menu/Actions/Unequip");
    EXPECT_FALSE(guns.owned("Shotgun"));
    EXPECT_FALSE(guns.equipped("Shotgun"));
    EXPECT_EQ(guns.onBar(2), "");
    EXPECT_EQ(guns.held("Shotgun"), 1);

    // Dropped from the menu, it lies in the world as its pickup.
    user.click("Inventory Menu/Actions/Drop");
    world.run(0.5s);
    EXPECT_EQ(guns.held("Shotgun"), 0);
    const Ref<pickUpObject> lying = guns.lyingPickup("Shotgun");
    ASSERT_TRUE(lying);
    user.press(KeyCode::I);
    world.run(0.3s);

    // Taken back by hand, it waits in the inventory, not equipped.
    guns.takeByHand(lying, player);
    EXPECT_EQ(guns.held("Shotgun"), 1);
    EXPECT_FALSE(guns.equipped("Shotgun"));
    EXPECT_FALSE(guns.lyingPickup("Shotgun"));

    // Equipped from the menu, it is owned again and takes the first free slot of the bar.
    user.press(KeyCode::I);
    world.run(0.3s);
    user.clickAt(centreOf(guns.gridSlot("Shotgun")));
    user.click("Inventory Menu/Actions/Equip");
    EXPECT_TRUE(guns.owned("Shotgun"));
    EXPECT_EQ(guns.onBar(2), "Shotgun");

    // Dragged to the ninth slot, it answers to key 9.
    user.drag(centreOf(guns.gridSlot("Shotgun")), centreOf(guns.barSlot(8)), 50);
    world.run(0.2s);
    EXPECT_EQ(guns.onBar(8), "Shotgun");
    EXPECT_EQ(guns.onBar(2), "");
    EXPECT_EQ(guns.hub->getWeaponSystemByName("Shotgun")->getWeaponNumberKey(), 9);
    TestUser::screenshot("inventory_guns_dragged.png");
    user.press(KeyCode::I);
    world.run(0.3s);
    ASSERT_FALSE(guns.inventory->inventoryOpened);

    // Selected by its key, drawn and fired: one shell fewer.
    guns.drawByNumberKey(8, "Shotgun");
    ASSERT_TRUE(guns.drawn("Shotgun"));
    const rounds before = guns.roundsOf("Shotgun");
    guns.aimAndFire();
    EXPECT_EQ(guns.roundsOf("Shotgun").clip, before.clip - 1);

    // Dropped from the hands, it leaves the inventory and the bar, and comes back with its rounds.
    const rounds fired = guns.roundsOf("Shotgun");
    user.press(KeyCode::Backspace);
    world.run(1s);
    EXPECT_FALSE(guns.owned("Shotgun"));
    EXPECT_EQ(guns.held("Shotgun"), 0);
    EXPECT_EQ(guns.onBar(8), "");
    const Ref<pickUpObject> droppedGun = guns.lyingPickup("Shotgun");
    ASSERT_TRUE(droppedGun);
    guns.takeByHand(droppedGun, player);
    ASSERT_EQ(guns.held("Shotgun"), 1);
    user.press(KeyCode::I);
    world.run(0.3s);
    user.clickAt(centreOf(guns.gridSlot("Shotgun")));
    user.click("Inventory Menu/Actions/Equip");
    EXPECT_EQ(guns.roundsOf("Shotgun"), fired);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayInventoryGuns, EveryGunIsDroppedFromTheHandsAndFromTheMenuAndTakenBackWithItsRounds)
{
    // The seven guns; the second pistol is drawn with the first, as a pair.
    for (int index = 0; index < 7; ++index) {
        const std::string& gun = startGuns[index];
        SCOPED_TRACE(gun);
        // A grenade's blast may still have the player on the ground.
        ASSERT_TRUE(world.runUntil([&] { return guns.hub->canMove; }, 8s));
        goTo(rangeLot, {-4.5f, 0, -8});
        guns.drawByNumberKey(index, gun);
        ASSERT_TRUE(guns.drawn(gun));
        world.run(1s);
        guns.aimAndFire();
        // A grenade bounces before it bursts: not one to walk onto.
        world.run(2s);
        const rounds before = guns.roundsOf(gun);

        // Dropped, it lies as its pickup; taken back by hand and equipped, it has its rounds and its slot again.
        const auto dropAndTakeBack = [&](auto&& drop) {
            drop();
            world.run(1s);
            ASSERT_FALSE(guns.owned(gun));
            ASSERT_EQ(guns.held(gun), 0);
            const Ref<pickUpObject> lying = guns.lyingPickup(gun);
            ASSERT_TRUE(lying);
            guns.takeByHand(lying, player);
            ASSERT_EQ(guns.held(gun), 1);
            guns.inventory->equipObjectByName(gun);
            ASSERT_TRUE(guns.owned(gun));
            EXPECT_EQ(guns.roundsOf(gun), before);
            EXPECT_EQ(guns.onBar(index), gun);
        };
        dropAndTakeBack([&] { user.press(KeyCode::Backspace); });
        if (HasFatalFailure()) return;
        dropAndTakeBack([&] {
            guns.inventory->currentInventoryObject = guns.inventory->inventoryList.findByName(gun);
            guns.inventory->dropCurrentObject(true);
        });
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

namespace {

/// The range on a phone.
class PlayInventoryGunsByTouch : public testing::Test {
protected:
    PlayInventoryGunsByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        world.run(0.6s);
        play = std::make_unique<GunPlay>(world, user, TVN_Utils::findMainPlayerOnScene());
        const Ref<Transform> lot = findObject("Lot " + std::to_string(rangeLot))->transform();
        const Vec3 place = lot->transformPoint({-4.5f, 0, -8});
        play->hub->playerManager->playerTransform->setPose(place, lot->rotation());
        play->hub->playerManager->playerCameraTransform->setPose(place, lot->rotation());
        world.run(0.2s);
    }

    TestWorld world;
    TestUser user{world};
    std::unique_ptr<GunPlay> play;
};

}

TEST_F(PlayInventoryGunsByTouch, ByFingerAGunIsUnequippedDroppedTakenBackEquippedDraggedToTheBarDrawnAndFired)
{
    GunPlay& guns = *play;
    user.click("Touch Buttons/General/Inventory");
    ASSERT_TRUE(guns.inventory->inventoryOpened);
    user.clickAt(centreOf(guns.gridSlot("Rifle")));
    user.click("Inventory Menu/Actions/Unequip");
    EXPECT_FALSE(guns.owned("Rifle"));
    EXPECT_EQ(guns.onBar(1), "");
    user.click("Inventory Menu/Actions/Equip");
    EXPECT_TRUE(guns.owned("Rifle"));
    EXPECT_EQ(guns.onBar(1), "Rifle");

    // Dropped by finger and taken back with the use button.
    user.click("Inventory Menu/Actions/Drop");
    world.run(0.5s);
    ASSERT_EQ(guns.held("Rifle"), 0);
    const Ref<pickUpObject> lying = guns.lyingPickup("Rifle");
    ASSERT_TRUE(lying);
    user.click("Inventory Menu/Close");
    const Ref<Transform> body = guns.hub->playerManager->playerTransform;
    body->setPose(lying->transform()->position() - body->forward() * 0.6f, body->rotation());
    world.run(0.5s);
    user.click("Touch Buttons/General/Use");
    world.run(0.5s);
    ASSERT_EQ(guns.held("Rifle"), 1);
    user.click("Touch Buttons/General/Inventory");
    ASSERT_TRUE(guns.inventory->inventoryOpened);
    user.clickAt(centreOf(guns.gridSlot("Rifle")));
    user.click("Inventory Menu/Actions/Equip");
    ASSERT_TRUE(guns.owned("Rifle"));

    user.drag(centreOf(guns.gridSlot("Rifle")), centreOf(guns.barSlot(9)), 50);
    world.run(0.2s);
    EXPECT_EQ(guns.onBar(9), "Rifle");
    EXPECT_EQ(guns.hub->getWeaponSystemByName("Rifle")->getWeaponNumberKey(), 0);
    user.click("Inventory Menu/Close");
    ASSERT_FALSE(guns.inventory->inventoryOpened);
    world.run(0.5s);

    // Touching its slot selects it; touching it again draws it.
    for (int touch = 0; touch < 3 && !guns.drawn("Rifle"); ++touch) {
        user.clickAt(centreOf(guns.barSlot(9)));
        world.runUntil([&] { return guns.drawn("Rifle"); }, 1.5s);
    }
    ASSERT_TRUE(guns.drawn("Rifle"));
    ASSERT_TRUE(guns.readyToFire());
    const rounds before = guns.roundsOf("Rifle");
    const Vec2 shoot = TestUser::centreOf("Touch Buttons/Weapons/Shoot");
    user.fingerDown(1, shoot);
    world.run(0.4s);
    user.fingerUp(1);
    world.run(0.3s);
    EXPECT_LT(guns.roundsOf("Rifle").clip, before.clip);
    TestUser::screenshot("inventory_guns_touch.png");
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

namespace {

/// The gun pickups lying in the scene, by the gun they give.
std::map<std::string, int> lyingGuns()
{
    std::map<std::string, int> lying;
    for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
        if (const auto kind = pickup->getComponent<weaponPickup>()) ++lying[kind->weaponName];
    return lying;
}

}

TEST_F(PlayInventoryGuns, NoGunIsMadeOrLostOverManyRandomOperations)
{
    inventoryManager& inventory = *guns.inventory;
    playerWeaponsManager& hub = *guns.hub;
    world.run(0.5s);

    std::map<std::string, int> total = lyingGuns();  // The station's own pistol lies in the world from the start.
    for (const std::string& gun : startGuns) total[gun] += guns.held(gun);

    const auto gunSlots = [&](auto&& wanted) {
        std::vector<Shared<inventoryInfo>> found;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList)
            if (slot->amount > 0 && slot->isWeapon && wanted(*slot)) found.push_back(slot);
        return found;
    };
    const auto pickOne = [](const auto& candidates) {
        return candidates[Random::range(0, static_cast<int>(candidates.size()))];
    };

    int stored = guns.held("Rifle Ammo");
    for (int operation = 0; operation < 2000; ++operation) {
        switch (Random::range(0, 7)) {
        case 0: {  // Dropped from the hands of the hub.
            std::vector<Ref<IKWeaponSystem>> owned;
            for (const Ref<IKWeaponSystem>& weapon : hub.weaponsList)
                if (weapon->weaponEnabled) owned.push_back(weapon);
            if (!owned.empty()) hub.dropCurrentWeapon(pickOne(owned), false, false, false, false);
            break;
        }
        case 1: {  // Dropped or discarded from the menu: a discarded gun is gone for good.
            const auto candidates = gunSlots([](const inventoryInfo&) { return true; });
            if (candidates.empty()) break;
            const Shared<inventoryInfo> chosen = pickOne(candidates);
            const std::string name = chosen->Name;
            inventory.currentInventoryObject = chosen;
            inventory.numberOfObjectsToUse = Random::range(1, 3);
            const bool toWorld = Random::range(0, 4) > 0;
            const int before = guns.held(name);
            inventory.dropCurrentObject(toWorld);
            if (!toWorld) total[name] -= before - guns.held(name);
            break;
        }
        case 2: {  // Taken back by hand.
            std::vector<Ref<pickUpObject>> lying;
            for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>())
                if (pickup->getComponent<weaponPickup>()) lying.push_back(pickup);
            if (lying.empty()) break;
            const Ref<pickUpObject> pickup = pickOne(lying);
            pickup->checkTriggerInfoByGameObject(player->object());
            pickup->pickObjectByButton();
            break;
        }
        case 3: {
            const auto candidates = gunSlots([](const inventoryInfo& slot) { return !slot.isEquipped; });
            if (candidates.empty()) break;
            inventory.currentInventoryObject = pickOne(candidates);
            inventory.equipCurrentObject();
            break;
        }
        case 4: {
            const auto candidates = gunSlots([](const inventoryInfo& slot) { return slot.isEquipped; });
            if (candidates.empty()) break;
            inventory.currentInventoryObject = pickOne(candidates);
            inventory.unEquipCurrentObject();
            break;
        }
        case 5: stored += guns.inventory->tryToPickUpObjectByName("Rifle Ammo", Random::range(1, 40)); break;
        case 6: {
            const int amount = Random::range(1, 30);
            if (inventory.removeObjectAmountFromInventoryByName("Rifle Ammo", amount)) stored -= amount;
            break;
        }
        }
        world.step();

        const std::map<std::string, int> lying = lyingGuns();
        for (const std::string& gun : startGuns) {
            const int lyingOf = lying.contains(gun) ? lying.at(gun) : 0;
            ASSERT_EQ(guns.held(gun) + lyingOf, total[gun]) << gun << " after operation " << operation;
            // The hub owns a gun exactly while the inventory holds it equipped.
            ASSERT_EQ(guns.owned(gun), guns.equipped(gun)) << gun << " after operation " << operation;
        }
        ASSERT_EQ(guns.held("Rifle Ammo"), stored) << "after operation " << operation;
        for (const auto& slot : guns.bar->getCurrentQuickAccessList())
            if (slot->slotActive) ASSERT_GT(guns.held(slot->Name), 0) << slot->Name << " after operation " << operation;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

TEST_F(PlayInventoryGuns, AmmunitionJoinsTheReserveOfItsGunCarriedOrStoredAndWaitsWithoutIt)
{
    const auto spawnAhead = [&](std::string_view pickup) {
        const Ref<Transform> body = player->playerTransform;
        return world
            .spawn(fmt::format("pickups/{}", pickup), body->position() + body->forward() * 1.2f + Vec3(0, 0.2f, 0))
            ->getComponent<pickUpObject>();
    };

    // Carried: the rifle's tin goes into its reserve.
    const int rifleReserve = guns.roundsOf("Rifle").reserve;
    guns.takeByHand(spawnAhead("rifle_ammo"), player);
    EXPECT_EQ(guns.roundsOf("Rifle").reserve, rifleReserve + 60);
    EXPECT_EQ(guns.held("Rifle Ammo"), 0);

    // Only stored, not equipped: the shells still go to the shotgun.
    guns.inventory->currentInventoryObject = guns.inventory->inventoryList.findByName("Shotgun");
    guns.inventory->unEquipCurrentObject();
    ASSERT_FALSE(guns.owned("Shotgun"));
    const int shells = guns.roundsOf("Shotgun").reserve;
    guns.takeByHand(spawnAhead("shotgun_shells"), player);
    EXPECT_EQ(guns.roundsOf("Shotgun").reserve, shells + 12);

    // Without the gun, the rounds stay where they lie.
    guns.inventory->currentInventoryObject = guns.inventory->inventoryList.findByName("Sniper Rifle");
    guns.inventory->discardCurrentObject();
    ASSERT_EQ(guns.held("Sniper Rifle"), 0);
    const int sniperReserve = guns.roundsOf("Sniper Rifle").reserve;
    const Ref<pickUpObject> refused = spawnAhead("sniper_ammo");
    guns.takeByHand(refused, player);
    EXPECT_TRUE(refused);
    EXPECT_EQ(guns.roundsOf("Sniper Rifle").reserve, sniperReserve);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
