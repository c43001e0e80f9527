// The ranged attacks of a melee weapon: a sword in the hand that also fires bolts through a light firearm component
// on the character, bound by its id, with the strafe and crouch ids of the fire given back at its end.
#include "character/controller/playerController.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/ranged/meleeWeaponRangeAttacksManager.h"
#include "melee/armed/ranged/meleeWeaponRangeAttacksSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

// Each test starts with the sword in the hand, ranged mode off and the firearm disabled. One kind
// of shot, id 3, stands in two lists that only the id ties together: the sword's list says where
// the shot leaves, the manager's says which firearm fires it and which strafe and crouch ids hold
// meanwhile.
class RangedMeleeAttacks : public testing::Test {
protected:
    RangedMeleeAttacks()
    {
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        melee = world.spawn<grabbedObjectMeleeAttackSystem>("character/character", Vec3::zero);
        melee->mainPlayerController->usedByAI = true;
        sword = world.spawn<grabPhysicalObjectMeleeAttackSystem>("melee/sword", {0, 1, 0.5f});
        world.run(0.1s);

        // The bolt's firearm, one kind of shot of id 3, under the character.
        const auto gun =
            world.build(R"({components: {simpleWeaponSystem: {weaponProjectile: $weapons/projectiles/bullet,
            layer: all, weaponSettings: {Name: Bolt, clipSize: 50, remainAmmo: 50, fireRate: 0.1, projectilesPerShoot: 1,
            projectilePosition: [Own Muzzle]}}}, children: {Own Muzzle: {}}})");
        gun->transform()->setParent(melee->transform());
        bolt = gun->getComponent<simpleWeaponSystem>();
        // The firearm takes its own transform as its camera, so these tests need no camera in the
        // scene.
        bolt->mainCameraTransform = gun->transform();

        // The sword's ranged attack of the same id, fired from a point at its tip.
        tip = createObject("Bolt Muzzle")->transform();
        tip->setParent(sword->transform());
        // The tip is a child of the sword, 0.9 along its local z axis, so it follows the sword
        // into the hand.
        tip->setLocalPosition({0, 0, 0.9f});
        const auto attacks = sword->object()->addComponent<meleeWeaponRangeAttacksSystem>();
        auto attack = makeShared<meleeWeaponRangeAttacksSystem::rangeWeaponInfo>();
        attack->Name = "Bolt";
        attack->rangeWeaponID = 3;
        attack->projectilePosition = {tip};
        attacks->rangeWeaponInfoList.add(attack);

        manager = melee->object()->addComponent<meleeWeaponRangeAttacksManager>();
        manager->mainGrabbedObjectMeleeAttackSystem = melee;
        manager->mainPlayerController = melee->mainPlayerController;
        auto kind = makeShared<meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo>();
        kind->Name = "Bolt";
        kind->rangeWeaponID = 3;
        // The ids 4 and 2 differ from the 7 and 1 that the strafe and crouch test sets beforehand,
        // so a value taken for the fire and a value given back cannot be confused.
        kind->useStrafeMode = true;
        kind->strafeIDUsed = 4;
        kind->setNewCrouchID = true;
        kind->crouchIDUsed = 2;
        kind->mainSimpleWeaponSystem = bolt;
        manager->rangeWeaponSystemInfoList.add(kind);

        // The grab comes after both lists are filled, and it gets 0.3 s to finish before a test
        // uses the held weapon.
        melee->mainGrabObjects->grabPhysicalObjectExternally(sword->object());
        world.run(0.3s);
        // Switched off here so that finding it enabled later proves that ranged mode switched it
        // on.
        bolt->setEnabled(false);
    }

    playerController& controller() const { return *melee->mainPlayerController; }

    // The world is declared first, so it is built before the references below and destroyed after
    // them.
    TestWorld world;
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<grabPhysicalObjectMeleeAttackSystem> sword;
    Ref<simpleWeaponSystem> bolt;
    Ref<Transform> tip;
    Ref<meleeWeaponRangeAttacksManager> manager;
};

}

TEST_F(RangedMeleeAttacks, RangedModeBindsTheSwordsBoltAndFiresItFromTheSwordsTip)
{
    ASSERT_TRUE(melee->carryingObject);
    // The sword is held and its bolt is configured, so the missing mode alone accounts for the
    // clip staying at 50.
    manager->fireCurrentRangeWeapon();
    EXPECT_EQ(bolt->weaponSettings.clipSize, 50) << "nothing fires outside ranged mode";

    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    EXPECT_TRUE(bolt->enabled());
    EXPECT_EQ(manager->currentRangeWeaponID, 3);
    manager->fireCurrentRangeWeapon();
    // An assertion that ends the test, because the next check reads element 0 of this list. No
    // world step lies between the shot and the measurement, so the bolt is still near where it
    // left.
    ASSERT_EQ(bolt->getLastProjectilesSystemListFired().size(), 1);
    EXPECT_LT(Vec3::distance(bolt->getLastProjectilesSystemListFired()[0]->transform()->position(), tip->position()),
              1.0f)
        << "from the sword's muzzle, not the firearm's own";

    manager->setMeleeWeaponRangeAttackManagerActiveState(false);
    EXPECT_FALSE(bolt->enabled());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(RangedMeleeAttacks, TwoFireStartsSaveTheStrafeAndCrouchOnceAndTheStopGivesThemBack)
{
    // These are the values that must come back: crouch 1 and strafe 7, against the 2 and 4 used
    // while firing.
    controller().setCurrentCrouchIDValue(1);
    melee->setStrafeModeState(true, 7);
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);

    manager->startFireCurrentRangeWeapon();
    EXPECT_EQ(controller().currentStrafeID, 4);
    EXPECT_EQ(controller().currentCrouchID, 2);
    EXPECT_TRUE(controller().isPlayerAiming() || controller().playerIsAiming);
    // A second start while the first still runs is the risky step. If it saved the ids again it
    // would save 4 and 2, and the stop would then give those back instead of 7 and 1. One stop
    // ends both starts.
    manager->startFireCurrentRangeWeapon();
    manager->stopFireCurrentRangeWeapon();
    EXPECT_EQ(controller().currentStrafeID, 7) << "the values from before the first start";
    EXPECT_EQ(controller().currentCrouchID, 1);
    EXPECT_FALSE(manager->firingCurrentSimpleWeaponSystem);

    // Nothing saved: the stop sets the crouch id to 0 and strafe off.
    manager->startFireCurrentRangeWeapon();
    // The saved ids are overwritten after the start, since the start itself stores the current 1
    // and 7 in them. The value -1 marks a field with nothing to give back.
    manager->currentRangeWeaponSystemInfo->previousCrouchID = -1;
    manager->currentRangeWeaponSystemInfo->previousStrafeID = -1;
    manager->stopFireCurrentRangeWeapon();
    EXPECT_EQ(controller().currentCrouchID, 0);
    EXPECT_EQ(controller().currentStrafeID, 0);
}

TEST_F(RangedMeleeAttacks, AnIdTheSwordLacksBindsItsFirearmButFiresNothing)
{
    // Id 5 is known to the manager only; the sword's own list still holds just id 3.
    auto other = makeShared<meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo>();
    other->rangeWeaponID = 5;
    other->mainSimpleWeaponSystem = bolt;
    manager->rangeWeaponSystemInfoList.add(other);
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    // The two lookups are separate. The manager's record for 5 becomes the current one, but
    // without a matching attack on the sword no shot is fired and the clip stays at 50.
    manager->fireCurrentRangeWeaponByAttackRangeID(5);
    EXPECT_EQ(manager->currentRangeWeaponSystemInfo, other);
    EXPECT_EQ(bolt->weaponSettings.clipSize, 50);

    // Id 3 is in both lists, so the same firearm now fires one shot, 50 - 1 = 49. That shows the
    // refusal above came from the id and not from the firearm.
    manager->fireCurrentRangeWeaponByAttackRangeID(3);
    EXPECT_EQ(bolt->weaponSettings.clipSize, 49);
}

TEST_F(RangedMeleeAttacks, ASecondAttackChosenByItsIdFiresFromItsOwnMuzzleAndLeavesTheModesIdAsItWas)
{
    // The sword's second ranged attack, id 5, fired from its pommel by the same firearm.
    const Ref<Transform> pommel = createObject("Pommel Muzzle")->transform();
    pommel->setParent(sword->transform());
    // The pommel lies at -0.3 and the tip at 0.9 on the same local axis, 1.2 apart, so the limit
    // of 0.5 used below tells the two muzzles from each other.
    pommel->setLocalPosition({0, 0, -0.3f});
    auto second = makeShared<meleeWeaponRangeAttacksSystem::rangeWeaponInfo>();
    second->Name = "Pommel Bolt";
    second->rangeWeaponID = 5;
    second->projectilePosition = {pommel};
    sword->getComponent<meleeWeaponRangeAttacksSystem>()->rangeWeaponInfoList.add(second);
    auto kind = makeShared<meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo>();
    kind->rangeWeaponID = 5;
    kind->mainSimpleWeaponSystem = bolt;
    manager->rangeWeaponSystemInfoList.add(kind);

    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    ASSERT_EQ(manager->currentRangeWeaponID, 3);
    manager->fireCurrentRangeWeaponByAttackRangeID(5);
    EXPECT_EQ(manager->currentRangeWeaponSystemInfo, kind);
    // This is a position in the sword's list and not an id: the attack with id 3 sits at 0, the
    // one with id 5 at 1.
    EXPECT_EQ(manager->currentRangeWeaponInfo, 1);
    EXPECT_EQ(manager->currentRangeWeaponID, 3) << "only switching ranged mode on sets the id";
    ASSERT_EQ(bolt->getLastProjectilesSystemListFired().size(), 1);
    EXPECT_LT(Vec3::distance(bolt->getLastProjectilesSystemListFired()[0]->transform()->position(), pommel->position()),
              0.5f);
}

TEST_F(RangedMeleeAttacks, SwitchingRangedModeOffWhileFiringStopsTheFireAndTellsOfTheAimOnlyWhenAsked)
{
    // The counter lives across both passes, so it must read 0 after the pass without events and 1
    // after the pass with them.
    const EventCount stopsAiming(manager->eventOnStopAiming);
    for (const bool callEvents : {false, true}) {
        manager->callEventsOnDisableRangeAttacksState = callEvents;
        manager->setMeleeWeaponRangeAttackManagerActiveState(true);
        manager->startFireCurrentRangeWeapon();
        // The mode goes off with no stop call before it, so switching off has to end the fire
        // itself and give the strafe id back. The test never set a strafe id, so that is 0 and not
        // the 4 used while firing.
        manager->setMeleeWeaponRangeAttackManagerActiveState(false);
        EXPECT_FALSE(manager->firingCurrentSimpleWeaponSystem);
        EXPECT_FALSE(bolt->enabled());
        EXPECT_EQ(controller().currentStrafeID, 0);
        EXPECT_EQ(stopsAiming(), callEvents ? 1 : 0);
    }
}

TEST_F(RangedMeleeAttacks, AWeaponWithoutRangedAttacksLeavesRangedModeWithNothingToFire)
{
    // Removed at once and not at the end of a frame, so the very next line already meets a sword
    // without ranged attacks. Switching on, firing, starting and stopping must then all pass
    // without a fault or a spent round.
    destroyNow(sword->getComponent<meleeWeaponRangeAttacksSystem>());
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    manager->fireCurrentRangeWeapon();
    manager->startFireCurrentRangeWeapon();
    manager->stopFireCurrentRangeWeapon();
    EXPECT_EQ(bolt->weaponSettings.clipSize, 50);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
