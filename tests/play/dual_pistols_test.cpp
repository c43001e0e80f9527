// A pistol in each hand, played on the shooting range by keyboard and mouse in both views: the pair is formed by
// choosing the second pistol, drawn, raised, fired hand by hand, reloaded, split again and holstered.
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjects.h"
#include "movement/modes/swimSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayDualPistols : public testing::Test, public PlaySession {
protected:
    PlayDualPistols()
    {
        for (const char* name : {"Near Target", "Middle Target", "Far Target"})
            findObject(name)->getComponent<health>()->regenerateHealth = false;
        // Half a metre to the left, so that the over-the-shoulder reticle is on the near target.
        goTo(rangeLot, {-5, 0, -8});
    }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<health> nearTarget = findObject("Near Target")->getComponent<health>();
    playerWeaponSystem& right = *hub->getWeaponSystemByName("Pistol");
    playerWeaponSystem& left = *hub->getWeaponSystemByName("Second Pistol");
    IKWeaponSystem& rightGun = *hub->getIKWeaponSystem("Pistol");
    IKWeaponSystem& leftGun = *hub->getIKWeaponSystem("Second Pistol");

    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool pairDrawn() const
    {
        return hub->usingDualWeapon && hub->isPlayerCarringWeapon() && settled() && !hub->changingWeapon;
    }
    bool nothingDrawn() const { return !hub->isUsingWeapons() && settled() && !hub->changingWeapon; }
    bool singleDrawn() const
    {
        return !hub->usingDualWeapon && hub->isPlayerCarringWeapon() && settled() && !hub->changingWeapon;
    }

    /// Metres between the gun's own hand and its grip.
    static float handGap(const IKWeaponSystem& gun)
    {
        const IKWeaponsPosition& hand =
            *gun.thirdPersonWeaponInfo->dualInfo(gun.usingRightHandDualWeapon).holdingHand();
        return Vec3::distance(hand.handTransform->position(), hand.position->position());
    }

    /// Degrees between the muzzle's axis and the line from the muzzle to what the camera looks at.
    float muzzleError(const IKWeaponSystem& gun) const
    {
        const Ref<Transform> muzzle = gun.weaponSystemManager->transform()->findDescendant("Muzzle");
        const Ref<Transform> camera = hub->getMainCameraTransform();
        const Vec3 aimPoint = camera->position() + camera->forward() * 30;
        return Vec3::angle(muzzle->forward(), aimPoint - muzzle->position());
    }

    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }

    bool handsOnTheirGuns() const
    {
        return hub->usingDualWeapon && rightGun.isRightWeaponHandOnPositionToAim() &&
               leftGun.isLeftWeaponHandOnPositionToAim();
    }

    /// Draws the pistol, then chooses its twin, which makes the pair; by default waits until both are out.
    void formThePair(bool waitUntilDrawn = true)
    {
        user.press(KeyCode::H);
        ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && settled(); }, 3s));
        ASSERT_EQ(hub->getCurrentWeaponName(), "Pistol");
        user.scroll(-1);
        ASSERT_TRUE(world.runUntil([&] { return waitUntilDrawn ? pairDrawn() : handsOnTheirGuns(); }, 5s))
            << hub->getCurrentWeaponName();
        EXPECT_EQ(hub->currentRightWeaponSystem, &right);
        EXPECT_EQ(hub->currentLeftWeaponSystem, &left);
    }

    void fireWith(KeyCode button, int shots)
    {
        for (int shot = 0; shot < shots; ++shot) {
            user.press(button);
            world.run(0.35s);
        }
    }
};

}

TEST_F(PlayDualPistols, InThirdPersonEachHandAimsAndFiresItsOwnPistol)
{
    ASSERT_FALSE(hub->firstPersonActive);
    // The shoot button is held as soon as the hands reach the guns, which are still coming out of their holsters:
    // the guns rise once they are out, and stay drawn.
    formThePair(false);
    user.keyDown(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    EXPECT_TRUE(rightGun.carryingWeapon && leftGun.carryingWeapon);
    EXPECT_TRUE(rightGun.aiming && leftGun.aiming);
    world.run(0.4s);
    user.keyUp(KeyCode::Mouse0);
    world.run(0.3s);
    ASSERT_TRUE(hub->aimingInThirdPerson);
    for (IKWeaponSystem* gun : {&rightGun, &leftGun}) {
        EXPECT_LT(handGap(*gun), 0.03f) << gun->getWeaponSystemName();
        EXPECT_LT(muzzleError(*gun), 8.0f) << gun->getWeaponSystemName();
    }

    const int rightClip = right.getWeaponClipSize();
    const int leftClip = left.getWeaponClipSize();
    const int reserve = right.weaponSettings.remainAmmo;
    // Shots from the hip spread a little, so each hand's volley is judged by what it hits on the reticle's target.
    const float before = nearTarget->healthAmount;
    fireWith(KeyCode::Mouse0, 3);
    snap("dual_pistols_third_person");
    const float afterRight = nearTarget->healthAmount;
    fireWith(KeyCode::Mouse1, 3);
    EXPECT_EQ(right.getWeaponClipSize(), rightClip - 3);
    EXPECT_EQ(left.getWeaponClipSize(), leftClip - 3);
    EXPECT_LT(afterRight, before);
    EXPECT_LT(nearTarget->healthAmount, afterRight);
    EXPECT_EQ(hub->currentRightWeaponAmmoText->text(), right.getCurrentAmmoText());
    EXPECT_EQ(hub->currentLeftWeaponAmmoText->text(), left.getCurrentAmmoText());

    // A reload fills both from their own reserves.
    const int rightShort = right.weaponSettings.ammoPerClip - right.getWeaponClipSize();
    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil(
        [&] {
            return !right.reloading && !left.reloading && right.getWeaponClipSize() == 12 &&
                   left.getWeaponClipSize() == 12;
        },
        5s));
    EXPECT_EQ(right.weaponSettings.remainAmmo, reserve - rightShort);

    // The draw key leaves a drawn pair in the hands.
    ASSERT_TRUE(world.runUntil([&] { return !hub->aimingInThirdPerson && settled(); }, 3s));
    user.press(KeyCode::H);
    world.run(1s);
    EXPECT_TRUE(pairDrawn());
    EXPECT_TRUE(right.carryingWeapon() && left.carryingWeapon());

    // Split, the right pistol stays drawn alone and aims with the aim button again; the draw key then holsters it.
    user.press(KeyCode::LeftAlt);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn(); }, 5s));
    EXPECT_EQ(hub->getCurrentWeaponName(), "Pistol");
    EXPECT_FALSE(left.carryingWeapon());
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    EXPECT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return !hub->aimingInThirdPerson && settled(); }, 3s));
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return nothingDrawn(); }, 4s));
    EXPECT_FALSE(right.carryingWeapon() || left.carryingWeapon());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayDualPistols, InFirstPersonEachHandFiresItsOwnPistol)
{
    goTo(rangeLot, {-4.5f, 0, -8});
    user.press(KeyCode::V);
    world.run(0.8s);
    ASSERT_TRUE(hub->firstPersonActive);
    formThePair();

    const float before = nearTarget->healthAmount;
    fireWith(KeyCode::Mouse0, 2);
    fireWith(KeyCode::Mouse1, 1);
    EXPECT_EQ(right.getWeaponClipSize(), right.weaponSettings.ammoPerClip - 2);
    EXPECT_EQ(left.getWeaponClipSize(), left.weaponSettings.ammoPerClip - 1);
    EXPECT_LT(nearTarget->healthAmount, before);
    snap("dual_pistols_first_person");

    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil(
        [&] { return right.getWeaponClipSize() == 12 && left.getWeaponClipSize() == 12 && !right.reloading; }, 5s));

    // On a gamepad each trigger fires the gun on its side.
    user.plugInGamepad();
    world.run(0.3s);
    for (const GamepadAxis trigger : {GamepadAxis::RightTrigger, GamepadAxis::LeftTrigger}) {
        user.moveAxis(trigger, 1);
        world.run(0.1s);
        user.moveAxis(trigger, 0);
        world.run(0.3s);
    }
    EXPECT_EQ(right.getWeaponClipSize(), 11);
    EXPECT_EQ(left.getWeaponClipSize(), 11);

    // The draw key leaves the pair drawn; split, the right pistol stays, and the draw key holsters it.
    user.press(KeyCode::H);
    world.run(1s);
    EXPECT_TRUE(pairDrawn());
    user.press(KeyCode::LeftAlt);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn(); }, 5s));
    EXPECT_EQ(hub->getCurrentWeaponName(), "Pistol");
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return nothingDrawn(); }, 4s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayDualPistols, AChangeOfViewWithThePairDrawnDrawsItAgainInTheOtherView)
{
    formThePair();
    user.press(KeyCode::V);
    ASSERT_TRUE(world.runUntil([&] { return hub->firstPersonActive && pairDrawn(); }, 4s));
    EXPECT_TRUE(hub->carryingWeaponInFirstPerson);
    fireWith(KeyCode::Mouse1, 1);
    EXPECT_EQ(left.getWeaponClipSize(), left.weaponSettings.ammoPerClip - 1);

    user.press(KeyCode::V);
    ASSERT_TRUE(world.runUntil([&] { return !hub->firstPersonActive && pairDrawn() && handsOnTheirGuns(); }, 4s));
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);
    for (IKWeaponSystem* gun : {&rightGun, &leftGun}) EXPECT_LT(handGap(*gun), 0.03f) << gun->getWeaponSystemName();
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayDualPistols, SplitThePairLeavesTheFistsButtonsAwayWhileTheRightPistolIsDrawn)
{
    formThePair();
    user.press(KeyCode::LeftAlt);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn(); }, 5s));
    EXPECT_FALSE(findObject("Touch Buttons/Close Combat/Punch", Inactive::include)->activeSelf());
    EXPECT_TRUE(findObject("Touch Buttons/Weapons/Shoot", Inactive::include)->activeSelf());

    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return nothingDrawn(); }, 4s));
    EXPECT_TRUE(findObject("Touch Buttons/Close Combat/Punch", Inactive::include)->activeSelf());
    EXPECT_FALSE(findObject("Touch Buttons/Weapons/Shoot", Inactive::include)->activeSelf());
    EXPECT_TRUE(world.takeFaults().empty());
}

// The digit of another gun leads from a drawn pair to that gun alone.
TEST_F(PlayDualPistols, ADigitChangesFromThePairToAnotherGun)
{
    formThePair();
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn() && hub->getCurrentWeaponName() == "Rifle"; }, 6s))
        << hub->getCurrentWeaponName();
    EXPECT_FALSE(right.carryingWeapon() || left.carryingWeapon());
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return nothingDrawn(); }, 4s));
    EXPECT_TRUE(world.takeFaults().empty());
}

// A pair drawn from another gun leads back to that gun by its digit, though the pair's guns are not named by it.
TEST_F(PlayDualPistols, ADigitLeadsFromAPairDrawnFromAnotherGunBackToThatGun)
{
    formThePair();
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn() && hub->getCurrentWeaponName() == "Rifle"; }, 6s));

    user.press(KeyCode::Alpha8);
    ASSERT_TRUE(world.runUntil([&] { return pairDrawn(); }, 6s));
    EXPECT_EQ(hub->currentLeftWeaponSystem, &left);

    // Neither the digit of the pair's own gun nor that of the gun it came from puts one pistol away alone.
    user.press(KeyCode::Alpha1);
    world.run(1s);
    EXPECT_TRUE(pairDrawn());
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return singleDrawn() && hub->getCurrentWeaponName() == "Rifle"; }, 6s))
        << hub->getCurrentWeaponName();
    EXPECT_FALSE(right.carryingWeapon() || left.carryingWeapon());
    EXPECT_TRUE(world.takeFaults().empty());
}

// A swim in the pool, walked into from its deck, and the sword taken from the melee station's table by Grab each put
// both pistols of a drawn pair away, and the pair is drawn again out of the water and once the sword is put down.
TEST_F(PlayDualPistols, ThePairGoesAwayForASwimAndTheSwordAndIsDrawnAgainAfter)
{
    const auto bothAway = [&] { return nothingDrawn() && !rightGun.carryingWeapon && !leftGun.carryingWeapon; };
    const auto bothBack = [&] { return pairDrawn() && rightGun.carryingWeapon && leftGun.carryingWeapon; };
    formThePair();

    const Ref<swimSystem> swim = player->getComponent<swimSystem>();
    goTo("Air and Water/Pool", {-5.6f, 2.3f, -6}, 90);
    user.keyDown(KeyCode::W);
    const bool swimming = world.runUntil([&] { return swim->swimSystemActive; }, 4s);
    user.keyUp(KeyCode::W);
    ASSERT_TRUE(swimming) << "into the water";
    EXPECT_TRUE(world.runUntil(bothAway, 3s)) << "a pistol stays in the hand in the water";
    goTo("Air and Water/Pool", {-2.4f, 0, -19});
    ASSERT_TRUE(world.runUntil([&] { return !swim->swimSystemActive; }, 2s));
    EXPECT_TRUE(world.runUntil(bothBack, 4s)) << "the pair is not drawn again out of the water";

    const Ref<grabObjects> hands = player->getComponent<grabObjects>();
    goTo("Melee Station", {-5.2f, 0, 0.2f});
    ASSERT_TRUE(world.runUntil(
        [&] {
            return hands->currentPhysicalObjectToGrabFound &&
                   hands->currentPhysicalObjectToGrabFound->name() == "Sword";
        },
        1s));
    user.press(KeyCode::B);
    EXPECT_TRUE(world.runUntil(bothAway, 3s)) << "a pistol stays in the hand with the sword";
    world.run(0.5s);
    user.press(KeyCode::B);
    EXPECT_TRUE(world.runUntil(bothBack, 4s)) << "the pair is not drawn again once the sword is down";
    EXPECT_TRUE(world.takeFaults().empty());
}

}
