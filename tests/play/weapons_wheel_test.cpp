// The weapons wheel on the shooting range: held open by its key with the mouse pointing, and by a finger on its touch
// button, it takes the gun under its arrow.
#include "core/utilities/TVN_Utils.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/wheel/weaponListManager.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayWeaponsWheel : public testing::Test, public PlaySession {
protected:
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<weaponListManager> wheel = hub->mainWeaponListManager;
    std::string current() const { return hub->getCurrentWeaponName(); }
};

}

TEST_F(PlayWeaponsWheel, HeldByItsKeyTheMouseChoosesTheGunUnderTheArrow)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    ASSERT_TRUE(wheel);
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_EQ(current(), "Pistol");

    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Time::scale(), wheel->timeScaleWhenMenuActive);

    // One slot per owned gun, in the hub's order, a full turn apart; the others stay hidden.
    const int owned = hub->getNumberOfWeaponsAvailable();
    int shown = 0;
    for (const auto& slot : wheel->weaponSlotInfoList) shown += slot->slotActive ? 1 : 0;
    EXPECT_EQ(shown, std::min(owned, wheel->numberOfWeaponSlots));
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 360.0f / owned);

    // A small move is inside the dead zone and chooses nothing.
    user.moveMouseBy({-10, 0});
    world.run(0.2s);
    EXPECT_FALSE(wheel->closestSlot);

    // Pointing left: the third slot, a quarter turn round.
    const std::string target = wheel->weaponSlotInfoList[2]->Name;
    ASSERT_NE(target, "Pistol");
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, target);

    user.keyUp(KeyCode::Tab);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    ASSERT_TRUE(world.runUntil([&] { return current() == target && !hub->currentWeaponIsMoving(); }, 4s)) << current();
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayWeaponsWheel, AWheelThatStopsTimeStartsItAgainAsItCloses)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    ASSERT_TRUE(wheel);
    wheel->slowDownTimeWhenMenuActive = true;
    wheel->timeScaleWhenMenuActive = 0;
    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Time::scale(), 0);
    user.keyUp(KeyCode::Tab);
    world.run(0.3s);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(PlayWeaponsWheel, AWheelWithNoSlotToShowClosesAgainAndSlowsNothing)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    ASSERT_TRUE(wheel);
    wheel->slowDownTimeWhenMenuActive = true;
    wheel->timeScaleWhenMenuActive = 0.2f;
    wheel->weaponSlotInfoList.clear();
    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    user.keyUp(KeyCode::Tab);
    world.run(0.3s);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayWeaponsWheel, InDualModeTheRightHandIsPickedFirstAndTheLeftPickCompletesThePair)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    ASSERT_TRUE(wheel);
    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    ASSERT_GT(hub->getNumberOfWeaponsAvailable(), 2);

    wheel->setRightOrLeftWeapon(true);
    ASSERT_TRUE(wheel->usingDualWepaon);
    EXPECT_TRUE(wheel->selectingRightWeapon);
    EXPECT_EQ(wheel->dualHandIcon->localEulerAngles(), Vec3::zero);
    const auto right = wheel->weaponSlotInfoList[1];
    const auto left = wheel->weaponSlotInfoList[2];
    wheel->closestRightSlot = right;
    wheel->setRightOrLeftWeapon(false);
    EXPECT_FALSE(wheel->selectingRightWeapon);
    EXPECT_NEAR(Math::deltaAngle(wheel->dualHandIcon->localEulerAngles().y, 180), 0, 1e-3f);
    wheel->closestLeftSlot = left;
    wheel->selectWeapon(left);
    EXPECT_EQ(hub->currentRighWeaponName, right->Name);
    EXPECT_EQ(hub->currentLeftWeaponName, left->Name);
    for (const auto& slot : wheel->weaponSlotInfoList)
        if (slot->currentWeaponSelectedIcon) EXPECT_FALSE(slot->currentWeaponSelectedIcon->activeSelf());
    user.keyUp(KeyCode::Tab);
    world.run(0.3s);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Wherever its slot lies round the wheel, a gun's count of rounds lies under its icon, touching neither it nor the
// icon of a slot beside it.
TEST_F(PlayWeaponsWheel, EachCountOfRoundsLiesUnderItsIconAndClearOfTheOthers)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    TestUser::screenshot("weapons_wheel.png");

    std::vector<campaign::Box> icons, counts;
    for (const auto& slot : wheel->weaponSlotInfoList) {
        if (!slot->slotActive) continue;
        icons.push_back(campaign::boxOf(slot->weaponIcon->object()));
        counts.push_back(campaign::boxOf(slot->weaponAmmoText->object()));
        EXPECT_FALSE(slot->weaponAmmoText->text().empty()) << slot->Name;
    }
    ASSERT_GE(icons.size(), 6u);
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_LE(counts[i].max.y, icons[i].min.y) << counts[i].name << " is not under its icon";
        EXPECT_LT(Math::abs((counts[i].min.x + counts[i].max.x) - (icons[i].min.x + icons[i].max.x)) / 2, 1)
            << counts[i].name << " is not under its icon";
        for (const campaign::Box& icon : icons)
            EXPECT_FALSE(counts[i].overlaps(icon)) << counts[i].name << " lies over " << icon.name;
    }
    user.keyUp(KeyCode::Tab);
    world.run(0.2s);
}

namespace {

class PlayWeaponsWheelByTouch : public testing::Test {
protected:
    PlayWeaponsWheelByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        hub = TVN_Utils::findMainPlayerOnScene()->getComponent<playerWeaponsManager>();
        wheel = hub->mainWeaponListManager;
        world.run(0.8s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerWeaponsManager> hub;
    Ref<weaponListManager> wheel;
};

}

TEST_F(PlayWeaponsWheelByTouch, OneFingerHoldsTheButtonAndSlidesToAGun)
{
    ASSERT_TRUE(wheel);
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));

    // A single finger: the wheel starts where that finger is, not at a second touch that does not exist.
    const Vec2 button = TestUser::centreOf("Touch Buttons/Weapons/Weapon Wheel");
    user.fingerDown(0, button);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_EQ(Vec2(wheel->initialTouchPosition.x, wheel->initialTouchPosition.y), button);

    // Slid to the right of the screen's centre from above it: the slot on the right, three quarters round.
    const Vec2 centre = Screen::size() * 0.5f;
    const std::string target = wheel->weaponSlotInfoList[6]->Name;
    for (int step = 1; step <= 10; step++) {
        user.fingerMove(0, Vec2::lerp(button, centre + Vec2(300, 0), step / 10.0f));
        world.step();
    }
    world.run(0.2s);
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, target);

    user.fingerUp(0);
    world.run(0.2s);
    EXPECT_FALSE(wheel->selectingWeapon);
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == target; }, 4s))
        << hub->getCurrentWeaponName();
    EXPECT_TRUE(world.takeFaults().empty());
}

// Chosen on the wheel with no gun in hand, the gun was only marked as the next to draw: nothing showed that the choice
// had been taken, neither in the player's hands nor on the weapons bar. It is drawn at once, as a gun chosen with one
// in hand takes its place.
TEST_F(PlayWeaponsWheel, AGunChosenWithNoneInHandIsDrawn)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    ASSERT_TRUE(wheel);
    world.run(0.5s);
    ASSERT_FALSE(hub->isPlayerCarringWeapon());

    user.keyDown(KeyCode::Tab);
    world.run(0.3s);
    ASSERT_TRUE(wheel->selectingWeapon);
    const std::string target = wheel->weaponSlotInfoList[2]->Name;
    user.moveMouseBy({-200, 0});
    world.run(0.3s);
    ASSERT_TRUE(wheel->closestSlot);
    ASSERT_EQ(wheel->closestSlot->Name, target);
    user.keyUp(KeyCode::Tab);

    EXPECT_TRUE(world.runUntil(
        [&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving() && current() == target; }, 4s))
        << current() << (hub->isPlayerCarringWeapon() ? " in hand" : " not drawn");
    EXPECT_TRUE(world.takeFaults().empty());
}

}
