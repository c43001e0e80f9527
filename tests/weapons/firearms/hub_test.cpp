// The weapons hub on a player that owns a pistol (key 1), a rifle (2) and a shotgun (5), and has a sniper rifle (3)
// that it doesn't own. Its guns are drawn and kept at once, so that these tests need no hands.
#include "abilities/powers/launchedObjects.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "character/ragdoll/ragdollActivator.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

struct UnequipFromPair {
    std::string unequipped;
    std::string kept;
    bool rightKeptAsSingle;
};

class WeaponsHub : public testing::Test {
protected:
    WeaponsHub()
    {
        world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        hub = world.spawn<playerWeaponsManager>("tests/armed_player");
        // The player's input wakes up a moment after it starts.
        world.run(0.6s);
    }

    Ref<IKWeaponSystem> weapon(std::string_view name) { return hub->getIKWeaponSystem(name); }
    Ref<playerWeaponSystem> firing(std::string_view name) { return hub->getWeaponSystemByName(name); }
    std::string current() const { return hub->currentIKWeapon ? hub->currentIKWeapon->getWeaponSystemName() : ""; }

    void drawCurrentWeapon()
    {
        hub->inputDrawWeapon();
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 2s);
    }

    // The rifle and the sniper rifle share one place on the body.
    void hangRifleAndSniperRifleOnTheBack()
    {
        auto subPocket = makeShared<playerWeaponsManager::weaponListOnPocket>();
        subPocket->Name = "Back";
        subPocket->weaponList.add(weapon("Rifle")->object());
        subPocket->weaponList.add(weapon("Sniper Rifle")->object());
        auto pocket = makeShared<playerWeaponsManager::weaponPocket>();
        pocket->Name = "Long guns";
        pocket->weaponOnPocketList.add(subPocket);
        hub->weaponPocketList.add(pocket);
    }

    void unequipFromDrawnPair(const UnequipFromPair& c)
    {
        IKWeaponSystem& second = *weapon("Second Pistol");
        second.setWeaponEnabledState(true);
        second.setWeaponConfiguredAsDualWeaponState(true, "Pistol");
        second.usingRightHandDualWeapon = false;
        ASSERT_FALSE(hub->changeToNextWeaponWhenUnequipped);
        hub->changeDualWeapons("Pistol", "Second Pistol");
        ASSERT_TRUE(world.runUntil([&] { return hub->usingDualWeapon && hub->isPlayerCarringWeapon(); }, 3s));

        hub->unequipWeapon(c.unequipped, true, false);
        EXPECT_FALSE(hub->usingDualWeapon);
        EXPECT_FALSE(hub->isUsingWeapons());
        EXPECT_TRUE(hub->usingDualWeaponsPreviously);
        EXPECT_FALSE(weapon(c.unequipped)->weaponEnabled);
        EXPECT_FALSE(weapon(c.kept)->weaponEnabled);
        EXPECT_FALSE(weapon("Pistol")->weaponConfiguredAsDualWeapon);
        EXPECT_FALSE(weapon("Second Pistol")->weaponConfiguredAsDualWeapon);
        EXPECT_TRUE(hub->equipSingleWeaponAfterRemovingDualWeaponActive);
        EXPECT_EQ(hub->weaponNameToEquipAfterRemovingDualWeapon, c.kept);
        EXPECT_EQ(hub->setRightWeaponAsCurrentSingleWeapon, c.rightKeptAsSingle);
        world.run(1s);
        EXPECT_TRUE(world.takeFaults().empty());
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerWeaponsManager> hub;
};

}

TEST_F(WeaponsHub, StartsOnTheLowestKeyWithOneMoreSlotThanNumberKeys)
{
    EXPECT_EQ(hub->weaponListCount, 15);  // The eight guns, the six tools and the phone, owned or not.
    EXPECT_TRUE(hub->anyWeaponAvailable);
    EXPECT_EQ(current(), "Pistol");
    EXPECT_EQ(hub->weaponsSlotsAmount, 10);
    EXPECT_FALSE(weapon("Sniper Rifle")->weaponEnabled);
}

TEST_F(WeaponsHub, NextAndPreviousSkipUnownedKeysAndWrapAround)
{
    const std::vector<std::string> forward{"Rifle", "Shotgun", "Pistol"};
    for (const std::string& expected : forward) {
        hub->chooseNextWeapon(false, true);
        EXPECT_EQ(current(), expected);
    }
    hub->choosePreviousWeapon(false, true);
    EXPECT_EQ(current(), "Shotgun");

    // The key of a weapon that isn't owned is passed over both ways.
    weapon("Sniper Rifle")->setWeaponEnabledState(true);
    hub->chooseNextWeapon(false, true);
    EXPECT_EQ(current(), "Pistol");
    hub->chooseNextWeapon(false, true);
    hub->chooseNextWeapon(false, true);
    EXPECT_EQ(current(), "Sniper Rifle");
}

TEST_F(WeaponsHub, ANumberKeySelectsFirstAndDrawsOnTheSecondPress)
{
    user.press(KeyCode::Alpha2);
    world.step();
    EXPECT_EQ(current(), "Rifle");
    EXPECT_FALSE(hub->isUsingWeapons());

    user.press(KeyCode::Alpha2);
    world.runUntil([&] { return hub->isPlayerCarringWeapon(); }, 2s);
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapon("Rifle")->carryingWeapon);

    // With a weapon drawn, another key changes to its weapon.
    user.press(KeyCode::Alpha5);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Shotgun" && hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_FALSE(weapon("Rifle")->carryingWeapon);

    // A key of a weapon that isn't owned does nothing.
    user.press(KeyCode::Alpha3);
    world.run(0.3s);
    EXPECT_EQ(current(), "Shotgun");
}

TEST_F(WeaponsHub, KeysAreIgnoredJustAfterAReload)
{
    hub->setReloadingWithAnimationActiveState(false);
    user.press(KeyCode::Alpha2);
    world.step();
    EXPECT_EQ(current(), "Pistol");
    world.run(0.6s);
    user.press(KeyCode::Alpha2);
    world.step();
    EXPECT_EQ(current(), "Rifle");
}

TEST_F(WeaponsHub, DrawingAndKeepingFollowTheCarryFlagsAndTheController)
{
    drawCurrentWeapon();
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);
    EXPECT_TRUE(hub->playerManager->playerUsingWeapons);
    EXPECT_TRUE(hub->weaponsHUDActive);
    EXPECT_TRUE(hub->weaponsHUD->activeSelf());

    hub->inputDrawWeapon();
    world.run(0.5s);
    EXPECT_FALSE(hub->isUsingWeapons());
    EXPECT_FALSE(hub->playerManager->playerUsingWeapons);
    EXPECT_FALSE(hub->weaponsHUD->activeSelf());
}

// Switched off, the weapons HUD stays hidden, while the hub still notes each show and hide.
TEST_F(WeaponsHub, AWeaponsHUDSwitchedOffStaysHiddenWhileItsStateFollowsDrawsAndKeeps)
{
    hub->weaponsHUDEnabled = false;
    drawCurrentWeapon();
    EXPECT_TRUE(hub->weaponsHUDActive);
    EXPECT_FALSE(hub->weaponsHUD->activeSelf());

    hub->inputDrawWeapon();
    world.run(0.5s);
    ASSERT_FALSE(hub->isUsingWeapons());
    EXPECT_FALSE(hub->weaponsHUDActive);
    EXPECT_FALSE(hub->weaponsHUD->activeSelf());
}

TEST_F(WeaponsHub, APutAwayGunLeavesTheBodyOnlyOnceTwoOfItsHandsHaveLetGo)
{
    IKWeaponSystem& pistol = *weapon("Pistol");
    ASSERT_FALSE(hub->firstPersonActive);
    const Ref<Transform> outside =
        hub->temporalParentForWeapons ? hub->temporalParentForWeapons : hub->getPlayerManagersParentObject();
    List<Shared<IKWeaponsPosition>>& hands = pistol.thirdPersonWeaponInfo->handsInfo;
    ASSERT_EQ(hands.size(), 2);
    for (const Shared<IKWeaponsPosition>& hand : hands) hand->HandIKWeight = hand->targetValue = 0;

    // Both weights at 0: out of the body on the frame after they are counted.
    pistol.setWeaponParent(false);
    world.step(3);
    EXPECT_EQ(pistol.transform()->parent(), outside);
    EXPECT_FALSE(pistol.setParentRoutine.isRunning());

    // A gun held by one hand entry never counts two hands let go: it waits, inside the body.
    pistol.transform()->setParent(hub->weaponsParent);
    hands.removeAt(0);
    pistol.setWeaponParent(false);
    world.step(5);
    EXPECT_EQ(pistol.transform()->parent(), hub->weaponsParent);
    EXPECT_TRUE(pistol.setParentRoutine.isRunning());
    pistol.stopSetWeaponParentRoutine();
}

TEST_F(WeaponsHub, TheAmmoTextShowsTheClipAndTheReserve)
{
    drawCurrentWeapon();
    playerWeaponSystem& pistol = *firing("Pistol");
    const std::string ammoText = hub->currentWeaponAmmoText->text();
    EXPECT_EQ(ammoText, "12/60");

    pistol.weaponSettings.infiniteAmmo = true;
    hub->updateAmmo();
    EXPECT_EQ(hub->currentWeaponAmmoText->text(), "12/Inf");

    hub->showRemainAmmoText = false;
    hub->updateAmmo();
    EXPECT_EQ(hub->currentWeaponAmmoText->text(), "12");
    EXPECT_EQ(hub->currentWeaponNameText->text(), "Pistol");
}

TEST_F(WeaponsHub, TheCursorsFollowTheViewAndTheAimAndASightHidesThemAll)
{
    drawCurrentWeapon();
    playerWeaponSystem& pistol = *firing("Pistol");
    pistol.weaponSettings.useAimReticleFirstPerson = true;
    const Ref<SceneObject> regular = hub->weaponCursorRegular;
    const Ref<SceneObject> aiming = hub->weaponCursorAimingInFirstPerson;
    const Ref<SceneObject> unable = hub->weaponCursorUnableToShoot;
    ASSERT_TRUE(regular && aiming && unable);

    struct Case {
        const char* name;
        bool thirdPerson, firstPerson, aimedFirstPerson, sight;
        bool regularShown, aimingShown;
    };
    const Case cases[] = {
        {"drawn in third person", true, false, false, false, true, false},
        {"nothing drawn", false, false, false, false, true, true},
        {"aimed in first person", false, true, true, false, false, true},
        {"aimed through a sight", false, true, true, true, false, false},
        {"carried in first person", false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        regular->setActive(!c.regularShown);
        aiming->setActive(!c.aimingShown);
        unable->setActive(true);
        hub->carryingWeaponInThirdPerson = c.thirdPerson;
        hub->carryingWeaponInFirstPerson = c.firstPerson;
        hub->aimingInFirstPerson = c.aimedFirstPerson;
        hub->firstPersonActive = c.firstPerson;
        pistol.usingSight = c.sight;

        hub->enableOrDisableWeaponCursor(true);
        EXPECT_EQ(regular->activeSelf(), c.regularShown) << c.name;
        EXPECT_EQ(aiming->activeSelf(), c.aimingShown) << c.name;
        EXPECT_EQ(unable->activeSelf(), c.regularShown || c.aimingShown) << c.name;
    }
}

TEST_F(WeaponsHub, AmmunitionGoesToTheNamedWeaponOwnedOrNot)
{
    EXPECT_EQ(hub->getAmmoAmountToMaximumLimit("Sniper Rifle"), -1);
    EXPECT_EQ(hub->getWeaponNameByAmmoName("sniper ammo"), "Sniper Rifle");
    EXPECT_EQ(hub->getWeaponNameByAmmoName("nothing"), "");

    const int sniperReserve = firing("Sniper Rifle")->weaponSettings.remainAmmo;
    hub->AddAmmo(10, "Sniper Rifle");
    EXPECT_EQ(firing("Sniper Rifle")->weaponSettings.remainAmmo, sniperReserve + 10);

    const int pistolReserve = firing("Pistol")->weaponSettings.remainAmmo;
    hub->addAmmoToCurrentWeapon(2.9f);
    EXPECT_EQ(firing("Pistol")->weaponSettings.remainAmmo, pistolReserve + 2);
}

TEST_F(WeaponsHub, StatHooksTruncateTheMagazineSizeTowardZero)
{
    hub->weaponStatIncreaseMagazineExtraSizeStat(2.7f);
    EXPECT_EQ(hub->getMagazineExtraSizeStat(), 2);
    hub->weaponStatIncreaseMagazineExtraSizeStat(-2.7f);
    EXPECT_EQ(hub->getMagazineExtraSizeStat(), 0);

    // An attachment's event with no weapon named changes nothing.
    const float fireRate = firing("Pistol")->weaponSettings.fireRate;
    hub->setFireRate(1);
    EXPECT_EQ(firing("Pistol")->weaponSettings.fireRate, fireRate);
    hub->setCurrentWeaponSystemWithAttachment(firing("Pistol"));
    hub->setProjectileDamageMultiplier(2);
    hub->setProjectileDamageMultiplier(2);
    EXPECT_EQ(firing("Pistol")->weaponSettings.projectileDamage, 36);
}

TEST_F(WeaponsHub, ASingleShotWeaponFiresOncePerPressAndAnAutomaticOneWhileHeld)
{
    // In first person a drawn weapon fires without aiming, and without hands to bring to it.
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(0.5s);
    ASSERT_TRUE(hub->firstPersonActive);
    drawCurrentWeapon();
    ASSERT_TRUE(hub->carryingWeaponInFirstPerson);

    playerWeaponSystem& pistol = *firing("Pistol");
    const int loaded = pistol.getWeaponClipSize();
    hub->inputHoldOrReleaseShootWeapon(true);
    world.run(0.5s);
    hub->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(pistol.getWeaponClipSize(), loaded - 1);

    user.press(KeyCode::Alpha2);
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && hub->isPlayerCarringWeapon(); }, 3s));
    world.run(0.5s);
    playerWeaponSystem& rifle = *firing("Rifle");
    const int rifleLoaded = rifle.getWeaponClipSize();
    hub->inputHoldOrReleaseShootWeapon(true);
    // An automatic weapon's first shot comes with the next physics step, not with the press.
    EXPECT_EQ(rifle.getWeaponClipSize(), rifleLoaded);
    world.run(0.5s);
    hub->inputHoldOrReleaseShootWeapon(false);
    const int afterHold = rifle.getWeaponClipSize();
    EXPECT_LT(afterHold, rifleLoaded - 2);
    world.run(0.3s);
    EXPECT_EQ(rifle.getWeaponClipSize(), afterHold);
}

TEST_F(WeaponsHub, ABurstFiresOncePerPressAndHoldingThroughAReloadStopsAutomaticFireUntilANewPress)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(0.5s);
    user.press(KeyCode::Alpha2);
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && hub->isPlayerCarringWeapon(); }, 3s));
    world.run(0.5s);
    playerWeaponSystem& rifle = *firing("Rifle");

    // A burst weapon: the press pulls the trigger once, and the hold steps add nothing.
    rifle.weaponSettings.useBurst = true;
    rifle.weaponSettings.burstAmount = 3;
    const int loaded = rifle.getWeaponClipSize();
    hub->inputHoldOrReleaseShootWeapon(true);
    world.run(1s);
    hub->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(rifle.getWeaponClipSize(), loaded - 3);
    EXPECT_FALSE(hub->holdShootActive);

    // An automatic weapon held into a reload stops there, and holding on after the reload fires nothing.
    rifle.weaponSettings.useBurst = false;
    world.run(0.5s);
    hub->inputHoldOrReleaseShootWeapon(true);
    ASSERT_TRUE(world.runUntil([&] { return weapon("Rifle")->isReloadingWeapon(); }, 5s));
    world.step(2);
    EXPECT_FALSE(hub->holdShootActive);
    ASSERT_TRUE(world.runUntil(
        [&] { return !weapon("Rifle")->isReloadingWeapon() && !rifle.reloading && rifle.getWeaponClipSize() > 0; },
        5s));
    world.step();
    const int reloaded = rifle.getWeaponClipSize();
    world.run(0.5s);
    EXPECT_EQ(rifle.getWeaponClipSize(), reloaded) << "the button is still held, but no new press came";

    hub->inputHoldOrReleaseShootWeapon(false);
    hub->inputHoldOrReleaseShootWeapon(true);
    world.run(0.5s);
    hub->inputHoldOrReleaseShootWeapon(false);
    EXPECT_LT(rifle.getWeaponClipSize(), reloaded);
}

TEST_F(WeaponsHub, ARefusedDropIsNotReportedAsDoneAndDropsAreOneSecondApart)
{
    drawCurrentWeapon();
    weapon("Pistol")->canBeDropped = false;
    EXPECT_FALSE(hub->dropWeaponCheckingMinDelay());
    EXPECT_EQ(hub->lastTimeDropWeapon, 0);
    EXPECT_TRUE(weapon("Pistol")->weaponEnabled);
    EXPECT_TRUE(hub->weaponsMessageWindow->activeSelf());

    weapon("Pistol")->canBeDropped = true;
    EXPECT_TRUE(hub->dropWeaponCheckingMinDelay());
    EXPECT_FALSE(weapon("Pistol")->weaponEnabled);
    ASSERT_TRUE(hub->lastWeaponDroppedObject);

    world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 2s);
    EXPECT_FALSE(hub->dropWeaponCheckingMinDelay());

    // Picked up again by name, whatever the letter case.
    EXPECT_TRUE(hub->pickWeapon("pistol"));
    EXPECT_TRUE(weapon("Pistol")->weaponEnabled);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(WeaponsHub, CancellingTheAttachmentEditorGivesTheCharacterBack)
{
    const Ref<playerController> controller = hub->playerManager;
    hub->editingWeaponAttachments = true;
    hub->openOrCloseWeaponAttachmentEditor(true, true);
    EXPECT_FALSE(controller->canMove);
    EXPECT_FALSE(controller->headTrackCanBeUsed);

    hub->cancelWeaponAttachmentEditor(true);
    EXPECT_FALSE(hub->editingWeaponAttachments);
    EXPECT_TRUE(controller->canMove);
    EXPECT_TRUE(controller->headTrackCanBeUsed);
}

TEST_F(WeaponsHub, TheWeaponsCameraFieldOfViewStopsExactlyAtItsGoal)
{
    const Ref<Camera> camera = world.add<Camera>("Weapons Camera");
    camera->fieldOfView = 60;
    hub->weaponsCamera = camera;
    hub->changeWeaponsCameraFov(true, 50, 10);
    world.run(0.5s);
    EXPECT_GT(camera->fieldOfView, 50);
    world.run(0.6s);
    EXPECT_EQ(camera->fieldOfView, 50);

    // A speed of zero would never arrive: it jumps.
    hub->changeWeaponsCameraFov(true, 40, 0);
    world.step();
    EXPECT_EQ(camera->fieldOfView, 40);
}

TEST_F(WeaponsHub, ThePairsKeyDrawsBothPistolsAndKeepingThemLeavesTheRightOne)
{
    IKWeaponSystem& second = *weapon("Second Pistol");
    second.setWeaponEnabledState(true);
    second.setWeaponConfiguredAsDualWeaponState(true, "Pistol");
    second.usingRightHandDualWeapon = false;
    user.press(KeyCode::Alpha8);
    world.step();
    EXPECT_EQ(hub->chooseDualWeaponIndex, 8);
    EXPECT_FALSE(hub->usingDualWeapon);

    user.press(KeyCode::Alpha8);
    ASSERT_TRUE(world.runUntil([&] { return hub->usingDualWeapon && hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_EQ(hub->currentRighWeaponName, "Pistol");
    EXPECT_EQ(hub->currentLeftWeaponName, "Second Pistol");
    EXPECT_TRUE(weapon("Pistol")->carryingWeapon);
    EXPECT_TRUE(weapon("Second Pistol")->carryingWeapon);

    hub->keepDualWeapons();
    ASSERT_TRUE(world.runUntil([&] { return !hub->usingDualWeapon && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_EQ(current(), "Pistol");
    EXPECT_TRUE(world.takeFaults().empty());
}

// Unequipping one gun of a drawn pair puts the pair away and leaves the other to be equipped alone, whatever the
// option to change to the next weapon says; that option is the single weapon's.
TEST_F(WeaponsHub, UnequippingTheLeftGunOfADrawnPairPutsThePairAway)
{
    unequipFromDrawnPair({"Second Pistol", "Pistol", true});
}

TEST_F(WeaponsHub, UnequippingTheRightGunOfADrawnPairKeepsTheLeftOne)
{
    unequipFromDrawnPair({"Pistol", "Second Pistol", false});
}

TEST_F(WeaponsHub, UnequippingOneGunOfAPairNotInUseUndoesThePair)
{
    IKWeaponSystem& second = *weapon("Second Pistol");
    second.setWeaponEnabledState(true);
    second.setWeaponConfiguredAsDualWeaponState(true, "Pistol");
    weapon("Pistol")->setWeaponConfiguredAsDualWeaponState(true, "Second Pistol");

    hub->unequipWeapon("Second Pistol", true, false);
    EXPECT_FALSE(second.weaponEnabled);
    EXPECT_FALSE(second.weaponConfiguredAsDualWeapon);
    EXPECT_FALSE(weapon("Pistol")->weaponConfiguredAsDualWeapon);
    EXPECT_TRUE(weapon("Pistol")->weaponEnabled);
    EXPECT_FALSE(hub->equipSingleWeaponAfterRemovingDualWeaponActive);
}

// A picked-up gun that is not drawn shows on the body only where the body's guns are seen: in third person.
TEST_F(WeaponsHub, APickedUpGunShowsItsMeshOnlyInThirdPerson)
{
    for (const bool firstPerson : {true, false}) {
        SCOPED_TRACE(firstPerson ? "first person" : "third person");
        const Ref<playerWeaponSystem> sniper = firing("Sniper Rifle");
        weapon("Sniper Rifle")->setWeaponEnabledState(false);
        sniper->enableOrDisableWeaponMesh(false);
        hub->isThirdPersonView = !firstPerson;

        EXPECT_TRUE(hub->pickWeapon("Sniper Rifle"));
        EXPECT_TRUE(weapon("Sniper Rifle")->weaponEnabled);
        EXPECT_EQ(sniper->weaponSettings.weaponMesh->activeSelf(), !firstPerson);
    }
}

TEST_F(WeaponsHub, AGunHungFromTheSkeletonTakesTheHipsUnlessItNamesABone)
{
    const Ref<Animator> body = hub->playerManager->animator;
    ASSERT_TRUE(body);

    const Ref<playerWeaponSystem> unnamed = world.add<playerWeaponSystem>("Loose Gun");
    unnamed->useHumanBodyBonesEnum = true;
    unnamed->setWeaponParent(nullptr, body);
    EXPECT_EQ(unnamed->weaponSettings.weaponParent, body->boneTransform(HumanBone::hips));

    // The pistol's hold hangs it from the right thigh.
    playerWeaponSystem& pistol = *firing("Pistol");
    pistol.setWeaponParent(nullptr, body);
    EXPECT_EQ(pistol.weaponSettings.weaponParent, body->boneTransform(HumanBone::rightUpperLeg));
}

}

namespace Torvane {

namespace {

void emptyWeapon(playerWeaponSystem& weaponSystem)
{
    weaponInfo& settings = weaponSystem.weaponSettings;
    settings.weaponUsesAmmo = true;
    settings.infiniteAmmo = false;
    settings.clipSize = 0;
    settings.remainAmmo = 0;
}

}

// Running dry, the hub looks for the next key on from the current one whose weapon still has rounds, wrapping round the
// slots; with none, it gives up and the dry weapon stays selected.
TEST_F(WeaponsHub, ADryWeaponChangesToTheNextKeyThatStillHasAmmunition)
{
    for (const Ref<IKWeaponSystem>& listed : hub->weaponsList)
        if (listed->getWeaponSystemManager()) emptyWeapon(*listed->getWeaponSystemManager());
    firing("Shotgun")->weaponSettings.remainAmmo = 4;

    hub->changeToNextWeaponWithAmmo();
    EXPECT_EQ(hub->choosedWeapon, hub->getWeaponIndexByName("Shotgun"));
    ASSERT_TRUE(world.runUntil([&] { return current() == "Shotgun" && !hub->weaponsAreMoving(); }, 3s));

    emptyWeapon(*firing("Shotgun"));
    const int chosen = hub->choosedWeapon;
    hub->changeToNextWeaponWithAmmo();
    EXPECT_EQ(hub->choosedWeapon, chosen);
    EXPECT_EQ(current(), "Shotgun");
    EXPECT_TRUE(weapon("Shotgun")->currentWeapon);
    EXPECT_FALSE(hub->changingWeapon);
}

// The weapon's yaw offset moves the fraction t (the time so far, up to 1 s) of the remaining way to its goal each
// frame.
TEST_F(WeaponsHub, TheAimYawOffsetReachesItsGoalWithinASecond)
{
    struct Case {
        float target;
        float start;
        bool aiming;
        float expected;
    };
    const std::vector<Case> cases{
        {0, 30, true, 30},  // no offset to take: aiming starts nothing
        {0, 30, false, 0},  // lowering brings it back
        {20, 0, true, 20},  // aiming turns it to the weapon's offset
        {20, 20, false, 0},  // and lowering back to none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " from " << c.start << (c.aiming ? " aiming" : " lowering"));
        hub->targetRotation = c.target;
        hub->extraRotation = c.start;
        hub->checkSetExtraRotationRoutine(c.aiming);
        world.run(1.1s);
        EXPECT_FLOAT_EQ(hub->extraRotation, c.expected);
    }
}

// Unless the hub allows it, a gun aimed in third person keeps the character on the ground until it is lowered or put
// away.
TEST_F(WeaponsHub, NoJumpWhileAimedInThirdPersonUnlessTheHubAllowsIt)
{
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "jumping allowed while aiming" : "no jumping while aiming");
        hub->canJumpWhileAimingThirdPerson = allowed;
        drawCurrentWeapon();

        hub->inputStartOrStopAimWeapon(true);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 1s));
        EXPECT_EQ(hub->playerManager->canJumpActive, allowed);
        hub->inputStartOrStopAimWeapon(false);
        EXPECT_FALSE(hub->aimingInThirdPerson);
        EXPECT_TRUE(hub->playerManager->canJumpActive);

        hub->inputStartOrStopAimWeapon(true);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 1s));
        EXPECT_EQ(hub->playerManager->canJumpActive, allowed);
        hub->disableCurrentWeapon();
        EXPECT_FALSE(hub->isUsingWeapons());
        EXPECT_TRUE(hub->playerManager->canJumpActive);
        hub->setAimWeaponState(false);
        world.run(0.5s);
    }
}

// After an action, a gun with draw animations comes back only once the weapons input has been held off for 0.6 s.
TEST_F(WeaponsHub, TheDrawAfterAnActionWaitsSixTenthsOfASecondWithTheInputOff)
{
    ASSERT_FALSE(hub->isUsingWeapons());
    hub->activateWaitOnDrawWeaponWithAnimationOnThirdPerson = true;
    hub->checkIfDrawSingleOrDualWeapon();
    EXPECT_FALSE(hub->activateWaitOnDrawWeaponWithAnimationOnThirdPerson);
    EXPECT_FALSE(hub->generalWeaponsInputActive);

    world.run(0.5s);
    EXPECT_FALSE(hub->generalWeaponsInputActive);
    EXPECT_FALSE(hub->isUsingWeapons());

    world.run(0.2s);
    EXPECT_TRUE(hub->generalWeaponsInputActive);
    EXPECT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon(); }, 2s));
}

// Two weapons that share a place on the body: owning one gives the other up, which falls to the ground as a loose copy.
TEST_F(WeaponsHub, PickingUpAGunWhosePocketHoldsAnotherGivesThatOneUp)
{
    hangRifleAndSniperRifleOnTheBack();

    EXPECT_TRUE(hub->checkIfWeaponIsOnSamePocket("Rifle", "Sniper Rifle"));
    EXPECT_FALSE(hub->checkIfWeaponIsOnSamePocket("Rifle", "Pistol"));
    EXPECT_FALSE(hub->checkIfWeaponIsOnSamePocket("Rifle", "No Such Gun"));

    ASSERT_TRUE(weapon("Rifle")->weaponEnabled);
    EXPECT_TRUE(hub->pickWeapon("SNIPER RIFLE"));
    EXPECT_TRUE(weapon("Sniper Rifle")->weaponEnabled);
    EXPECT_FALSE(weapon("Rifle")->weaponEnabled);
    EXPECT_TRUE(hub->lastWeaponDroppedObject);
    // With nothing drawn the picked gun is the one selected.
    EXPECT_EQ(current(), "Sniper Rifle");

    // A gun of the pocket that can't be dropped keeps the new one from being picked up.
    weapon("Sniper Rifle")->canBeDropped = false;
    EXPECT_FALSE(hub->pickWeapon("Rifle"));
    EXPECT_FALSE(weapon("Rifle")->weaponEnabled);
    EXPECT_TRUE(weapon("Sniper Rifle")->weaponEnabled);
    EXPECT_TRUE(hub->weaponsMessageWindow->activeSelf());
    EXPECT_FALSE(hub->pickWeapon("No Such Gun"));
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// Held, the drop button gathers force up to its ceiling and the thrown gun hurts what it hits; a tap under 0.2 s throws
// it with the view's own force.
TEST_F(WeaponsHub, HoldingTheDropButtonThrowsTheGunHarderAndATapDoesNot)
{
    hub->holdDropButtonToIncreaseForce = true;
    hub->dropIncreaseForceSpeed = 100;
    hub->maxDropForce = 150;

    drawCurrentWeapon();
    hub->inputPressDownOrReleaseDropWeapon(true);
    EXPECT_TRUE(weapon("Pistol")->weaponEnabled);
    EXPECT_EQ(hub->currentDropForce, 0);
    for (int frame = 0; frame < 120; frame++) {
        hub->inputHoldDropWeapon();
        world.step();
    }
    EXPECT_FLOAT_EQ(hub->currentDropForce, 150);
    hub->inputPressDownOrReleaseDropWeapon(false);
    EXPECT_FALSE(hub->holdingDropButtonToIncreaseForce);
    EXPECT_FALSE(weapon("Pistol")->weaponEnabled);
    ASSERT_TRUE(hub->lastWeaponDroppedObject);
    EXPECT_TRUE(hub->lastWeaponDroppedObject->getComponent<launchedObjects>());

    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    const std::string tapped = current();
    hub->inputPressDownOrReleaseDropWeapon(true);
    world.step();
    hub->inputPressDownOrReleaseDropWeapon(false);
    EXPECT_FALSE(weapon(tapped)->weaponEnabled);
    ASSERT_TRUE(hub->lastWeaponDroppedObject);
    EXPECT_FALSE(hub->lastWeaponDroppedObject->getComponent<launchedObjects>());
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// Two owned weapons on one key: next takes the later of them in the list, previous the earlier.
TEST_F(WeaponsHub, TwoWeaponsOnOneKeyAreReachedFromEitherEnd)
{
    weapon("Sniper Rifle")->setWeaponEnabledState(true);
    firing("Sniper Rifle")->setNumberKey(2);
    const bool sniperLater = hub->getWeaponIndexByName("Sniper Rifle") > hub->getWeaponIndexByName("Rifle");
    const std::string later = sniperLater ? "Sniper Rifle" : "Rifle";
    const std::string earlier = sniperLater ? "Rifle" : "Sniper Rifle";

    hub->chooseNextWeapon(false, true);
    EXPECT_EQ(current(), later);

    hub->chooseNextWeapon(false, true);
    EXPECT_EQ(current(), "Shotgun");
    hub->choosePreviousWeapon(false, true);
    EXPECT_EQ(current(), earlier);
}

}

namespace Torvane {

// Unequipping the drawn gun selects the owned gun on the next key; only the option to change on unequip draws it.
TEST_F(WeaponsHub, UnequippingTheDrawnGunSelectsTheNextOneAndDrawsItOnlyWhenAsked)
{
    for (const bool drawNext : {false, true}) {
        SCOPED_TRACE(drawNext ? "changing to the next weapon" : "only selecting it");
        weapon("Pistol")->setWeaponEnabledState(true);
        hub->setWeaponByName("Pistol");
        hub->changeToNextWeaponWhenUnequipped = drawNext;
        drawCurrentWeapon();
        ASSERT_TRUE(hub->isPlayerCarringWeapon());

        hub->unequipWeapon("Pistol", false, false);
        EXPECT_FALSE(weapon("Pistol")->weaponEnabled);
        EXPECT_FALSE(weapon("Pistol")->currentWeapon);
        EXPECT_EQ(current(), "Rifle");
        EXPECT_EQ(hub->chooseDualWeaponIndex, 2);
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 2s);
        EXPECT_EQ(hub->isUsingWeapons(), drawNext);

        if (hub->isUsingWeapons()) {
            hub->inputDrawWeapon();
            world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 2s);
        }
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// Equipped from the inventory, a gun is only selected, unless a gun is drawn; with the option to change on equip, a
// drawn gun changes to it.
TEST_F(WeaponsHub, EquippingAGunSelectsItOrChangesToItAsTheHubIsSet)
{
    struct Case {
        bool changeOnEquip;
        bool drawnBefore;
        std::string currentAfter;
        bool drawnAfter;
    };
    const std::vector<Case> cases{
        {false, false, "Sniper Rifle", false},
        {false, true, "Pistol", true},
        {true, true, "Sniper Rifle", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "change on equip " << c.changeOnEquip << ", drawn " << c.drawnBefore);
        weapon("Sniper Rifle")->setWeaponEnabledState(false);
        hub->setWeaponByName("Pistol");
        hub->changeToNextWeaponWhenEquipped = c.changeOnEquip;
        if (c.drawnBefore) drawCurrentWeapon();

        EXPECT_EQ(hub->equipWeapon("Sniper Rifle", false, false, "", ""), weapon("Sniper Rifle"));
        EXPECT_TRUE(weapon("Sniper Rifle")->weaponEnabled);
        world.runUntil([&] { return !hub->weaponsAreMoving() && !hub->currentWeaponIsMoving(); }, 3s);
        EXPECT_EQ(current(), c.currentAfter);
        EXPECT_EQ(hub->isUsingWeapons(), c.drawnAfter);

        if (hub->isUsingWeapons()) {
            hub->inputDrawWeapon();
            world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 2s);
        }
    }
    EXPECT_EQ(hub->equipWeapon("No Such Gun", false, false, "", ""), nullptr);
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// The gun meshes go on the weapons layer in first person, which only the weapons camera draws, and back on "Default".
TEST_F(WeaponsHub, GunMeshesTakeTheLayerOfTheView)
{
    const Ref<SceneObject> mesh = firing("Rifle")->weaponSettings.weaponMesh;
    ASSERT_TRUE(mesh);
    ASSERT_GE(Layers::indexOf(hub->weaponsLayer), 0);
    hub->setWeaponsParent(true, false, false);
    EXPECT_EQ(mesh->layer(), Layers::indexOf(hub->weaponsLayer));
    hub->setWeaponsParent(false, false, false);
    EXPECT_EQ(mesh->layer(), Layers::indexOf("Default"));
}

// Blocked by a wall, the gun's usual cursors give way to the unable-to-shoot one, and come back as they were.
TEST_F(WeaponsHub, TheUnableToShootCursorGivesBackTheCursorsAsTheyWere)
{
    hub->weaponCursorRegular = createObject("Regular Cursor");
    hub->weaponCursorAimingInFirstPerson = createObject("Aim Cursor");
    hub->weaponCursorUnableToShoot = createObject("Unable Cursor");
    hub->carryingWeaponInThirdPerson = true;

    for (const bool regularShown : {true, false}) {
        SCOPED_TRACE(regularShown ? "regular cursor shown" : "aim cursor shown");
        hub->weaponCursorRegular->setActive(regularShown);
        hub->weaponCursorAimingInFirstPerson->setActive(!regularShown);

        hub->enableOrDisableWeaponCursorUnableToShoot(true);
        EXPECT_FALSE(hub->weaponCursorRegular->activeSelf());
        EXPECT_FALSE(hub->weaponCursorAimingInFirstPerson->activeSelf());
        EXPECT_TRUE(hub->weaponCursorUnableToShoot->activeSelf());

        hub->enableOrDisableWeaponCursorUnableToShoot(false);
        EXPECT_EQ(hub->weaponCursorRegular->activeSelf(), regularShown);
        EXPECT_EQ(hub->weaponCursorAimingInFirstPerson->activeSelf(), !regularShown);
        EXPECT_FALSE(hub->weaponCursorUnableToShoot->activeSelf());
    }

    // In first person the unable-to-shoot cursor is off by default.
    hub->carryingWeaponInThirdPerson = false;
    hub->carryingWeaponInFirstPerson = true;
    hub->enableOrDisableWeaponCursorUnableToShoot(true);
    EXPECT_FALSE(hub->weaponCursorUnableToShoot->activeSelf());
}

}

namespace Torvane {

namespace {

/// A box of the given tag in the "npc" layer, `distance` ahead of the main camera and square to it.
Ref<SceneObject> boxAhead(TestWorld& world, playerWeaponsManager& hub, std::string_view tag, float distance)
{
    const Ref<Transform> camera = hub.getMainCameraTransform();
    auto box =
        world.build("{tag: " + std::string(tag) + ", layer: npc, components: {BoxCollider: {size: [2, 2, 0.2]}}}");
    box->transform()->setPose(camera->position() + camera->forward() * distance, camera->rotation());
    return box;
}

TEST_F(WeaponsHub, TheColliderThatFollowsTheGunInFullBodyAwarenessRestsWhileLookingSteeplyDown)
{
    drawCurrentWeapon();
    ASSERT_TRUE(hub->carryingWeaponInThirdPerson);
    auto collider = world.build("{components: {BoxCollider: {size: [0.1, 0.1, 0.6]}}}");
    auto pivot = createObject("Pivot")->transform();
    hub->fullBodyAwarenessActive = true;
    hub->extraColliderOnFireWeaponOnFBAActive = true;
    hub->extraColliderOnFireWeaponOnFBA = collider->getComponent<BoxCollider>();
    hub->extraColliderOnFireWeaponOnFBATransform = collider->transform();
    hub->currentPivotCameraTransform = pivot;

    // Steep lies strictly between 40 and 100 degrees of pitch while standing; looking up is never steep.
    for (const auto& [pitch, active] :
         std::vector<std::pair<float, bool>>{{39, true}, {41, false}, {39, true}, {-30, true}, {80, false}}) {
        pivot->setLocalRotation(Quat::euler(pitch, 0, 0));
        world.step(1);
        EXPECT_EQ(collider->activeSelf(), active) << pitch;
        EXPECT_EQ(hub->extraColliderOnFireWeaponOnFBAActivePaused, !active) << pitch;
    }
}

// A set-up tool: every gun of the list takes the rifle's full-body-awareness offsets.
TEST_F(WeaponsHub, TheFullBodyPresetOfTheHubGivesEveryGunOfItsListTheRifleOffsets)
{
    const List<Ref<IKWeaponSystem>>& guns = hub->getPlayerWeaponList();
    ASSERT_GE(guns.size(), 2);
    weapon("Pistol")->updateFBAValues(false);
    for (const Ref<IKWeaponSystem>& gun : guns) gun->thirdPersonWeaponInfo->overrideFBAValuesForOffset = false;

    hub->updateFBAValues();
    for (const Ref<IKWeaponSystem>& gun : guns) {
        const IKWeaponInfo& view = *gun->thirdPersonWeaponInfo;
        const std::string name = gun->getWeaponSystemName();
        EXPECT_TRUE(isNear(view.FBAWalkPositionOffset, {0.22f, 1.499f, 0.255f})) << name;
        EXPECT_TRUE(isNear(view.FBACrouchRecoilPositionOffset, {0.22f, 1.46f, 0.2f})) << name;
        EXPECT_TRUE(isNear(view.FBAJumpStartRotationOffset, {-9.5f, -20, 0})) << name;
        EXPECT_TRUE(isNear(gun->extraColliderScaleOnFireWeaponOnFBA, {0.1f, 0.24f, 0.7f})) << name;
        EXPECT_TRUE(view.overrideFBAValuesForOffset) << name;
    }
}

// The collider that follows the gun in full-body awareness takes the gun's size and centre, and a gun of no size
// never switches it on.
TEST_F(WeaponsHub, TheFullBodyColliderTakesTheGunsSizeAndStaysOffForAGunOfNoSize)
{
    drawCurrentWeapon();
    const auto collider = world.build("{active: false, components: {BoxCollider: {size: [1, 1, 1]}}}");
    hub->useExtraColliderOnFireWeaponOnFBA = true;
    hub->extraColliderOnFireWeaponOnFBA = collider->getComponent<BoxCollider>();
    IKWeaponSystem& gun = *hub->currentIKWeapon;

    gun.extraColliderScaleOnFireWeaponOnFBA = Vec3::zero;
    hub->checkExtraColliderOnFireWeaponOnFBA(true);
    EXPECT_FALSE(collider->activeSelf());
    EXPECT_FALSE(hub->extraColliderOnFireWeaponOnFBAActive);

    gun.extraColliderScaleOnFireWeaponOnFBA = {0.1f, 0.2f, 0.7f};
    gun.extraColliderCenterOnFireWeaponOnFBA = {0, 0, 0.3f};
    hub->checkExtraColliderOnFireWeaponOnFBA(true);
    EXPECT_TRUE(collider->activeSelf());
    EXPECT_TRUE(hub->extraColliderOnFireWeaponOnFBAActive);
    EXPECT_TRUE(isNear(hub->extraColliderOnFireWeaponOnFBA->size(), {0.1f, 0.2f, 0.7f}));
    EXPECT_TRUE(isNear(hub->extraColliderOnFireWeaponOnFBA->center(), {0, 0, 0.3f}));

    hub->checkExtraColliderOnFireWeaponOnFBA(false);
    EXPECT_FALSE(collider->activeSelf());
    EXPECT_FALSE(hub->extraColliderOnFireWeaponOnFBAActive);
}

TEST_F(WeaponsHub, AGunIsNotDrawnCrouchedUnderALowCeilingWhenWeaponsWantTheCharacterStanding)
{
    playerController& body = *hub->playerManager;
    body.crouch();
    ASSERT_TRUE(body.crouching);
    const float top = body.capsuleHeightOnCrouch + 0.15f;
    auto ceiling = world.build("{components: {BoxCollider: {size: [4, 0.2, 4]}}}");
    ceiling->transform()->setPosition(body.transform()->position() + Vec3{0, top + 0.1f, 0});
    body.canCrouchWhenUsingWeaponsOnThirdPerson = false;
    world.run(0.2s);

    hub->inputDrawWeapon();
    world.run(0.5s);
    EXPECT_TRUE(body.crouching);
    EXPECT_FALSE(hub->isPlayerCarringWeapon());

    // With room to stand, the draw stands the character up first.
    destroyNow(ceiling);
    world.run(0.2s);
    drawCurrentWeapon();
    EXPECT_FALSE(body.crouching);
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);
}

TEST_F(WeaponsHub, ATargetUnderTheCrosshairIsMarkedOnceAndAgainOnlyAfterItsMarkWentAway)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(0.5s);
    drawCurrentWeapon();
    ASSERT_TRUE(hub->playerScreenObjectivesManager);
    playerWeaponSystem& pistol = *firing("Pistol");
    pistol.canMarkTargets = true;
    pistol.canMarkTargetsOnFirstPerson = true;
    pistol.markTargetsLayer = LayerMask::named({"npc"});
    pistol.tagListToMarkTargets = {Tag("enemy")};
    pistol.maxDistanceToMarkTargets = 20;
    pistol.markTargetName = "Enemy";
    hub->canMarkTargets = true;
    hub->getCurrentWeaponRotation(hub->currentIKWeapon);

    // The scene's markers and their panel, which this player has no HUD for.
    playerScreenObjectivesSystem& markers = *hub->playerScreenObjectivesManager;
    markers.screenObjectivesManager = world.spawn<screenObjectivesSystem>("managers/screen_objectives");
    markers.screenObjectivesManager->addNewPlayer(&markers);
    markers.objectiveIconParent = createObject("Markers")->transform();
    markers.mainPanelParentChecked = false;

    const Ref<Transform> camera = hub->getMainCameraTransform();
    const auto ahead = [&](Ref<SceneObject> box, float distance) {
        box->transform()->setPose(camera->position() + camera->forward() * distance, camera->rotation());
    };
    const auto behind = [&](Ref<SceneObject> box) {
        box->transform()->setPosition(camera->position() - camera->forward() * 6);
    };
    auto enemy = world.build("{tag: enemy, layer: npc, components: {BoxCollider: {size: [2, 2, 0.2]}, health: {}}}");
    auto wall = world.build("{layer: npc, components: {BoxCollider: {size: [2, 2, 0.2]}}}");
    behind(wall);
    ahead(enemy, 6);
    world.run(0.1s);
    ASSERT_TRUE(markers.objectAlreadyOnList(enemy));
    world.run(0.3s);
    int marks = 0;
    for (const auto& marker : markers.objectiveList) marks += marker->mapObject == enemy;
    EXPECT_EQ(marks, 1);

    // Taken off the list while under the crosshair, it is marked again only once the aim has met something else.
    markers.removeElementFromListByPlayer(enemy);
    world.run(0.1s);
    EXPECT_FALSE(markers.objectAlreadyOnList(enemy));
    behind(enemy);
    world.run(0.1s);
    ahead(enemy, 6);
    world.run(0.1s);
    EXPECT_FALSE(markers.objectAlreadyOnList(enemy)) << "the aim that met nothing meanwhile still holds it";
    ahead(wall, 3);
    world.run(0.1s);
    behind(wall);
    world.run(0.1s);
    EXPECT_TRUE(markers.objectAlreadyOnList(enemy));
}

TEST_F(WeaponsHub, AListedTagUnderTheAimHoldsTheTriggerAndAnotherPullsItWhileAimedAt)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(0.5s);
    drawCurrentWeapon();
    ASSERT_TRUE(hub->carryingWeaponInFirstPerson);
    auto& settings = firing("Pistol")->weaponSettings;

    settings.avoidShootAtTag = true;
    settings.layertToAvoidShoot = LayerMask::named({"npc"});
    settings.avoidShootTagList = {Tag("friend")};
    settings.avoidShootMaxDistanceToRaycast = 20;
    hub->getCurrentWeaponRotation(hub->currentIKWeapon);
    auto friendly = boxAhead(world, *hub, "friend", 6);
    world.run(0.1s);
    EXPECT_FALSE(hub->shootWeaponEnabled);
    const int loaded = firing("Pistol")->getWeaponClipSize();
    hub->inputHoldOrReleaseShootWeapon(true);
    hub->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(firing("Pistol")->getWeaponClipSize(), loaded);

    // Out of the way, the trigger is free again.
    destroyNow(friendly);
    world.run(0.1s);
    EXPECT_TRUE(hub->shootWeaponEnabled);
    settings.avoidShootAtTag = false;

    settings.autoShootOnTag = true;
    settings.layerToAutoShoot = LayerMask::named({"npc"});
    settings.autoShootTagList = {Tag("enemy")};
    settings.maxDistanceToRaycast = 20;
    hub->getCurrentWeaponRotation(hub->currentIKWeapon);
    auto enemy = boxAhead(world, *hub, "enemy", 6);
    world.run(0.5s);
    EXPECT_TRUE(hub->autoShootOnTagActive);
    EXPECT_LT(firing("Pistol")->getWeaponClipSize(), loaded);

    // Losing the target lets go of the trigger.
    destroyNow(enemy);
    world.run(0.1s);
    EXPECT_FALSE(hub->autoShootOnTagActive);
    EXPECT_FALSE(hub->shootingSingleWeapon);
}

}

}

namespace Torvane {

// Putting a drawn pair away leaves the right or the left gun as the single one, as the hub is set; the left side's key
// puts both away and draws the left gun alone; a pair whose left gun isn't owned is never drawn.
TEST_F(WeaponsHub, APairPutAwayLeavesTheChosenSideAndAPairWithoutItsLeftGunIsNotDrawn)
{
    IKWeaponSystem& second = *weapon("Second Pistol");
    second.setWeaponEnabledState(true);
    auto drawPair = [&] {
        hub->changeDualWeapons("Pistol", "Second Pistol");
        return world.runUntil([&] { return hub->usingDualWeapon && hub->isPlayerCarringWeapon(); }, 3s);
    };

    ASSERT_TRUE(drawPair());
    hub->setRightWeaponAsCurrentSingleWeapon = false;
    hub->keepDualWeapons();
    ASSERT_TRUE(world.runUntil([&] { return !hub->usingDualWeapon && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_EQ(current(), "Second Pistol");
    EXPECT_FALSE(weapon("Pistol")->currentWeapon);
    EXPECT_TRUE(hub->setRightWeaponAsCurrentSingleWeapon);

    ASSERT_TRUE(drawPair());
    hub->inputDrawLeftWeapon();
    ASSERT_TRUE(world.runUntil([&] { return !hub->weaponsAreMoving() && hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_FALSE(hub->usingDualWeapon);
    EXPECT_EQ(current(), "Second Pistol");
    EXPECT_TRUE(second.carryingWeapon);
    EXPECT_FALSE(weapon("Pistol")->carryingWeapon);
    hub->inputDrawWeapon();
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 2s));

    second.setWeaponEnabledState(false);
    world.forgetLog();
    hub->changeDualWeapons("Pistol", "Second Pistol");
    EXPECT_TRUE(world.logged("Warning: dual weapon selected not located for left weapon"));
    EXPECT_FALSE(world.logged("Warning: dual weapon selected not located for right weapon"));
    world.run(2s);
    EXPECT_FALSE(hub->weaponsAreMoving());
    EXPECT_FALSE(hub->isPlayerCarringWeapon());
    EXPECT_FALSE(weapon("Pistol")->carryingWeapon);
    EXPECT_FALSE(second.carryingWeapon);
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// With the mode switch drawing and keeping, leaving weapons mode puts the drawn gun, or both guns of a drawn pair,
// away, and coming back draws the same again.
TEST_F(WeaponsHub, LeavingWeaponsModePutsTheGunsAwayAndComingBackDrawsTheSameAgain)
{
    hub->drawKeepWeaponWhenModeChanged = true;
    drawCurrentWeapon();
    ASSERT_TRUE(hub->carryingWeaponInThirdPerson);
    hub->setWeaponsModeActive(false);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_FALSE(weapon("Pistol")->carryingWeapon);
    hub->setWeaponsModeActive(true);
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_EQ(current(), "Pistol");
    hub->inputDrawWeapon();
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 3s));

    weapon("Second Pistol")->setWeaponEnabledState(true);
    hub->changeDualWeapons("Pistol", "Second Pistol");
    ASSERT_TRUE(world.runUntil([&] { return hub->usingDualWeapon && hub->isPlayerCarringWeapon(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return !hub->currentWeaponIsMoving(); }, 2s));

    hub->setWeaponsModeActive(false);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_TRUE(hub->usingDualWeaponsPreviously);
    EXPECT_FALSE(weapon("Pistol")->carryingWeapon);
    EXPECT_FALSE(weapon("Second Pistol")->carryingWeapon);

    hub->setWeaponsModeActive(true);
    ASSERT_TRUE(world.runUntil([&] { return hub->usingDualWeapon && hub->isPlayerCarringWeapon(); }, 3s));
    EXPECT_FALSE(hub->usingDualWeaponsPreviously);
    EXPECT_EQ(hub->currentRighWeaponName, "Pistol");
    EXPECT_EQ(hub->currentLeftWeaponName, "Second Pistol");
    EXPECT_TRUE(weapon("Pistol")->carryingWeapon);
    EXPECT_TRUE(weapon("Second Pistol")->carryingWeapon);
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// Picking up a gun whose place on the body holds the drawn one throws the drawn one down before the new one is owned;
// a hub that takes up what it picks then changes to the new gun and draws it.
TEST_F(WeaponsHub, APickedGunWhosePocketHoldsTheDrawnOneIsDrawnInItsPlace)
{
    hangRifleAndSniperRifleOnTheBack();
    hub->setWeaponWhenPicked = true;

    user.press(KeyCode::Alpha2);
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && hub->isPlayerCarringWeapon(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return !hub->currentWeaponIsMoving(); }, 2s));

    EXPECT_TRUE(hub->pickWeapon("Sniper Rifle"));
    EXPECT_FALSE(weapon("Rifle")->weaponEnabled);
    EXPECT_FALSE(weapon("Rifle")->carryingWeapon);
    ASSERT_TRUE(hub->lastWeaponDroppedObject);
    EXPECT_TRUE(weapon("Sniper Rifle")->weaponEnabled);
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_EQ(current(), "Sniper Rifle");
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapon("Rifle")->currentWeapon);
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// A view change with a gun drawn puts it away in the old view and draws it in the new one: into first person through
// the change sequence, the body's guns hidden; back into third person at once, where a kept gun shows on the body
// unless it hides while kept.
TEST_F(WeaponsHub, ADrawnGunFollowsTheViewChangeAndKeptGunsShowOnlyInThirdPerson)
{
    drawCurrentWeapon();
    ASSERT_TRUE(hub->carryingWeaponInThirdPerson);
    auto meshShown = [&](const char* name) { return firing(name)->weaponSettings.weaponMesh->activeSelf(); };

    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    ASSERT_TRUE(world.runUntil(
        [&] { return hub->carryingWeaponInFirstPerson && !hub->weaponsAreMoving() && !hub->currentWeaponIsMoving(); },
        3s));
    EXPECT_FALSE(hub->carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapon("Pistol")->carryingWeapon);
    EXPECT_TRUE(meshShown("Pistol"));
    EXPECT_FALSE(meshShown("Rifle"));
    EXPECT_FALSE(meshShown("Shotgun"));

    weapon("Rifle")->hideWeaponIfKeptInThirdPerson = false;
    ASSERT_TRUE(weapon("Shotgun")->hideWeaponIfKeptInThirdPerson);
    hub->playerCameraManager->changeCameraToThirdOrFirstView(false);
    ASSERT_TRUE(world.runUntil([&] { return hub->carryingWeaponInThirdPerson && !hub->currentWeaponIsMoving(); }, 3s));
    EXPECT_FALSE(hub->carryingWeaponInFirstPerson);
    EXPECT_TRUE(weapon("Pistol")->carryingWeapon);
    EXPECT_TRUE(meshShown("Pistol"));
    EXPECT_TRUE(meshShown("Rifle"));
    EXPECT_FALSE(meshShown("Shotgun"));
    EXPECT_FALSE(meshShown("Sniper Rifle"));
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane {

// Dying with every gun to be dropped throws each owned gun off the body, pushed by a force of 1 away from it, and the
// copies pass through the ragdoll's own limbs.
TEST_F(WeaponsHub, DyingWithAllGunsToDropThrowsEachAwayFromTheBodyPastTheRagdoll)
{
    ASSERT_TRUE(hub->ragdollManager);
    hub->dropAllWeaponsWhenDie = true;
    drawCurrentWeapon();

    hub->setDeadState(true);
    for (const char* name : {"Pistol", "Rifle", "Shotgun"}) EXPECT_FALSE(weapon(name)->weaponEnabled) << name;
    EXPECT_FALSE(hub->isUsingWeapons());
    ASSERT_TRUE(hub->lastWeaponDroppedObject);

    const Ref<SceneObject> copy = hub->lastWeaponDroppedObject;
    const Ref<Collider> copyCollider = copy->getComponentInChildren<Collider>();
    ASSERT_TRUE(copyCollider);
    for (const Ref<Collider>& limb : hub->ragdollManager->getBodyColliderList())
        if (limb) EXPECT_TRUE(Physics::ignoresCollision(copyCollider, limb)) << limb->object()->name();

    // Far from the ground and the other copies, with nothing else acting on it, the push shows whole in the velocity
    // of the first physics step.
    Rigidbody& body = *copy->getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setDrag(0);
    const Vec3 away = (copy->transform()->position() - hub->transform()->position()).normalized();
    copy->transform()->setPosition(copy->transform()->position() + Vec3(0, 100, 0));
    ASSERT_TRUE(world.runUntil([&] { return body.velocity() != Vec3::zero; }, 0.1s));
    const Vec3 push = body.velocity() * body.mass() / Time::physicsStep();
    EXPECT_NEAR(push.length(), 1, 0.05f);
    EXPECT_GT(Vec3::dot(push.normalized(), away), 0.99f);
    EXPECT_TRUE(world.takeFaults().empty());
}

// A weapon taken off the list leaves the other weapon of its sub-pocket there; a list rebuilt from the hub's weapon
// objects skips the inactive ones.
TEST_F(WeaponsHub, TheListToolsTakeOneWeaponOffAndRebuildFromActiveObjectsOnly)
{
    hangRifleAndSniperRifleOnTheBack();
    const int count = hub->weaponsList.size();
    int rifleIndex = -1;
    for (int i = 0; i < count; i++)
        if (hub->weaponsList[i]->getWeaponSystemName() == "Rifle") rifleIndex = i;
    ASSERT_GE(rifleIndex, 0);
    const std::string rifleObjectName = hub->weaponsList[rifleIndex]->object()->name();

    hub->removeWeaponFromList(rifleIndex);
    EXPECT_EQ(hub->weaponsList.size(), count - 1);
    EXPECT_FALSE(weapon("Rifle"));
    const auto& back = hub->weaponPocketList.last()->weaponOnPocketList[0]->weaponList;
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0], weapon("Sniper Rifle")->object());
    EXPECT_TRUE(world.logged("Weapon " + rifleObjectName + " removed from weapon list"));

    ASSERT_FALSE(hub->useUsableWeaponTemplateInfoList);
    hub->enableOrDisableWeaponObjectList(false);
    EXPECT_TRUE(hub->weaponsList.empty());
    EXPECT_TRUE(hub->avaliableWeaponList.empty());
    EXPECT_TRUE(world.logged("0 weapons available to use"));
}

// An attachment picked up for a gun the character does not have goes, with universal attachments, to the gun in hand.
TEST_F(WeaponsHub, AnAttachmentForAGunNotCarriedGoesToTheCurrentGunOnlyWithUniversalAttachments)
{
    hub->selectWeaponByName("Rifle", false);
    world.run(0.3s);
    ASSERT_EQ(current(), "Rifle");
    weaponAttachmentSystem& attachments = *weapon("Rifle")->getWeaponAttachmentSystem();
    weaponAttachmentSystem::attachmentInfo& laser = *attachments.attachmentInfoList[2]->attachmentPlaceInfoList[1];
    ASSERT_EQ(laser.Name, "Laser Sight");
    laser.attachmentEnabled = false;

    EXPECT_FALSE(hub->pickupAttachment("Crossbow", "Laser Sight"));
    EXPECT_FALSE(laser.attachmentEnabled);

    hub->useUniversalAttachments = true;
    EXPECT_TRUE(hub->pickupAttachment("Crossbow", "Laser Sight"));
    EXPECT_TRUE(laser.attachmentEnabled);
    EXPECT_FALSE(hub->pickupAttachment("Rifle", "Laser Sight")) << "already selected on it";
}

}
