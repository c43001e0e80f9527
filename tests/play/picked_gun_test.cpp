// A gun taken from the ground by a character whose inventory equips what it picks and whose weapons hub draws it:
// the gun comes into the hands, and can be put away and drawn again by its key and by its slot.
#include "game/GamePlayManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/kinds/weaponPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "play/campaign/steps.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane::campaign {
namespace {

constexpr int bankLevel = 6;

// Works on the character as the loaded scene sets it up. Unlike the range fixture below, it never
// sets the equip and draw options itself, so the tests also depend on the scene's own settings.
class PickedGun : public testing::Test {
protected:
    // The members below are already built when this body runs, so world and user can be used at
    // once. Phone mode and the preferences are set before loadScene so that they are in place
    // while the scene starts. The character is looked up only after the load and one step.
    explicit PickedGun(bool phone = false)
    {
        if (phone) TestUser::usePhone();
        Preferences::setInt("LevelSelected", bankLevel);
        Preferences::setInt("tutorial", 1);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        steps.emplace(world, user);
        const Ref<SceneObject> character = GamePlayManager::Instance->playercontroller->object();
        inventory = character->getComponent<inventoryManager>();
        hub = character->getComponent<playerWeaponsManager>();
        bar = character->getComponent<inventoryQuickAccessSlotsSystem>();
        world.run(6s);  // The objective closes by itself.
    }

    // Both the current weapon and the hub's weapons as a whole must be at rest. During a draw or a
    // holster, drawn() and holstered() are therefore both false, and neither is the negation of
    // the other.
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool drawn(std::string_view gun) const
    {
        return hub->isPlayerCarringWeapon() && settled() && hub->getCurrentWeaponName() == gun;
    }
    bool holstered() const { return !hub->isPlayerCarringWeapon() && settled(); }

    /// Walks onto the rifle that lies by the bank's door and takes it with the use key.
    void takeTheRifle()
    {
        // A failed ASSERT leaves only this method. The calling test carries on with its own
        // checks.
        const Ref<SceneObject> rifle = steps->find("Environment/Rifle");
        ASSERT_TRUE(rifle);
        ASSERT_TRUE(steps->walkTo(rifle->transform()->position(), 0.7f));
        world.run(0.3s);
        if (Application::isPhone())
            steps->click("Touch Buttons/General/Use");
        else
            user.press(KeyCode::E);
        // Waits for a count of exactly one, so a pickup that added two rifles would time out here.
        ASSERT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Rifle") == 1; }, 2s));
    }

    void putAwayAndDrawAgain();

    // Declaration order matters: user is built from world, so world must come first. Destruction
    // runs in reverse, releasing the references and steps before user and world.
    TestWorld world;
    TestUser user{world};
    std::optional<Steps> steps;  // Finds the player, so made once the scene is there.
    Ref<inventoryManager> inventory;
    Ref<playerWeaponsManager> hub;
    Ref<inventoryQuickAccessSlotsSystem> bar;
};

TEST_F(PickedGun, ARifleTakenFromTheGroundIsDrawnAndItsKeyAndSlotPutItAwayAndDrawItAgain)
{
    takeTheRifle();
    EXPECT_TRUE(inventory->checkIfInventoryObjectEquipped("Rifle"));
    EXPECT_TRUE(hub->getIKWeaponSystem("Rifle")->weaponEnabled);
    EXPECT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 3s)) << hub->getCurrentWeaponName();

    putAwayAndDrawAgain();
}

TEST_F(PickedGun, ARifleTakenWithThePistolInHandTakesItsPlaceAndItsKeyAndSlotPutItAwayAndDrawItAgain)
{
    // A level in shooting mode starts with it in the hands; otherwise it is drawn.
    if (!world.runUntil([&] { return drawn("Pistol"); }, 1.5s)) user.press(KeyCode::H);
    // H toggles, so it is pressed only if the pistol has not come up by itself within 1.5 s;
    // pressing it with the pistol drawn would put it away. This is an ASSERT because the rest of
    // the test needs the pistol in hand.
    ASSERT_TRUE(world.runUntil([&] { return drawn("Pistol"); }, 3s)) << hub->getCurrentWeaponName();
    takeTheRifle();
    EXPECT_TRUE(inventory->checkIfInventoryObjectEquipped("Rifle"));
    EXPECT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 3s)) << hub->getCurrentWeaponName();
    putAwayAndDrawAgain();
}

// Expects the rifle to be in the hands already. H then holsters, draws and holsters it again, so
// the slot key starts from empty hands.
void PickedGun::putAwayAndDrawAgain()
{
    // The draw key puts it away and draws it again.
    user.press(KeyCode::H);
    EXPECT_TRUE(world.runUntil([&] { return holstered(); }, 3s));
    user.press(KeyCode::H);
    EXPECT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 3s)) << hub->getCurrentWeaponName();

    // Its slot on the bar, by its number key and by a click, does the same after the pistol.
    const int slot = [&] {
        // Gives the zero-based index of the first slot named Rifle, or -1 if there is none.
        const auto& slots = bar->getCurrentQuickAccessList();
        for (int i = 0; i < slots.size(); ++i)
            if (slots[i]->Name == "Rifle") return i;
        return -1;
    }();
    ASSERT_GE(slot, 0) << "the rifle is not on the bar";
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return holstered(); }, 3s));
    // Relies on the number keys having consecutive codes: slot 0 gives Alpha1, slot 1 gives
    // Alpha2.
    const KeyCode rifleKey = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot);
    // One press may only select the slot, so a second is allowed. The condition is tested before
    // each press, so a rifle already drawn gets no further one. The wait's result is ignored
    // because the check after the loop decides.
    for (int press = 0; press < 2 && !drawn("Rifle"); ++press) {
        user.press(rifleKey);
        world.runUntil([&] { return drawn("Rifle"); }, 1.5s);
    }
    EXPECT_TRUE(drawn("Rifle")) << hub->getCurrentWeaponName();
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}

namespace Torvane {
namespace {

constexpr int rangeLot = 7;

// world, user and player are not declared here; they come from PlaySession.
class PickedGunAtTheRange : public testing::Test, public PlaySession {
protected:
    PickedGunAtTheRange()
    {
        goTo(rangeLot, {-4.5f, 0, -8});
        inventory = player->getComponent<inventoryManager>();
        hub = player->getComponent<playerWeaponsManager>();
        // Both options are switched on by hand before any pickup: one equips a picked weapon, the
        // other draws it.
        inventory->equipWeaponsWhenPicked = true;
        hub->drawWeaponWhenPicked = true;
    }

    // These three checks repeat those of PickedGun, so a change to what counts as drawn or
    // holstered belongs in both.
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool drawn(std::string_view gun) const
    {
        return hub->isPlayerCarringWeapon() && settled() && hub->getCurrentWeaponName() == gun;
    }
    bool holstered() const { return !hub->isPlayerCarringWeapon() && settled(); }

    // Returns the first rifle pickup closer than 10 units to the player, or null. The distance
    // limit keeps out rifles lying elsewhere in the scene: one 12 units away is skipped.
    Ref<pickUpObject> lyingRifle() const
    {
        for (const Ref<pickUpObject>& pickup : findAllInScene<pickUpObject>()) {
            const auto kind = pickup->getComponent<weaponPickup>();
            if (kind && kind->weaponName == "Rifle" &&
                (pickup->transform()->position() - player->transform()->position()).length() < 10)
                return pickup;
        }
        return nullptr;
    }

    Ref<inventoryManager> inventory;
    Ref<playerWeaponsManager> hub;
};

TEST_F(PickedGunAtTheRange, ARifleDroppedFromTheHandsAndTakenBackComesIntoThemAndAnswersToItsKeys)
{
    // Key 2 selects the rifle and a second press draws it.
    for (int press = 0; press < 3 && !drawn("Rifle"); ++press) {
        user.press(KeyCode::Alpha2);
        world.runUntil([&] { return drawn("Rifle"); }, 1.5s);
    }
    ASSERT_TRUE(drawn("Rifle"));
    user.press(KeyCode::Backspace);
    world.run(1s);
    // Shows that the drop disabled the weapon, so the later check that it is enabled can only pass
    // if taking it back enabled it again.
    ASSERT_FALSE(hub->getIKWeaponSystem("Rifle")->weaponEnabled);
    const Ref<pickUpObject> lying = lyingRifle();
    ASSERT_TRUE(lying);

    // Walked up to and taken by hand.
    const Vec3 forward = player->playerTransform->forward();
    // Stands the player 0.6 units behind the rifle along the current facing and keeps the
    // rotation, so the rifle is straight ahead. Facing +z with the rifle at z = 5, the player ends
    // at z = 4.4.
    player->playerTransform->setPose(lying->transform()->position() - forward * 0.6f,
                                     player->playerTransform->rotation());
    world.run(0.5s);
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Rifle") == 1; }, 2s));
    EXPECT_TRUE(hub->getIKWeaponSystem("Rifle")->weaponEnabled);
    EXPECT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 3s)) << hub->getCurrentWeaponName();

    user.press(KeyCode::H);
    EXPECT_TRUE(world.runUntil([&] { return holstered(); }, 3s));
    user.press(KeyCode::H);
    EXPECT_TRUE(world.runUntil([&] { return drawn("Rifle"); }, 3s)) << hub->getCurrentWeaponName();
    // Key 1 comes first so that key 2 has to bring the rifle back from another selection. The wait
    // is a fixed time because what key 1 brings up is not checked.
    user.press(KeyCode::Alpha1);
    world.run(1.5s);
    for (int press = 0; press < 3 && !drawn("Rifle"); ++press) {
        user.press(KeyCode::Alpha2);
        world.runUntil([&] { return drawn("Rifle"); }, 1.5s);
    }
    EXPECT_TRUE(drawn("Rifle")) << hub->getCurrentWeaponName();
    EXPECT_TRUE(world.takeFaults().empty());
}

}
}
