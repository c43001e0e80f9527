/*
 * Tests a turret as two cooperating parts: the manageAITarget senses pick up and drop targets, and
 * AITurret turns, fires and falls. The fixture gives its tests a faction table, a ground and one
 * spawned turret, and they place raiders or cars around it. Many tests let the world run, so that
 * detection, turning and damage come about through physics and updates, while others call one
 * method directly to pin down a single decision. Where several turrets share a world they stand 60
 * m apart, so that they do not disturb one another.
 */
#include "ai/factions/characterFactionManager.h"
#include "ai/factions/factionSystem.h"
#include "ai/turrets/AITurret.h"
#include "ai/turrets/manageAITarget.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "support/testing.h"
#include "vehicles/car/carController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

using namespace Torvane;
using relationType = factionSystem::relationInfo::relationType;

namespace {

/// The shipped turret at the origin, looking along +z, and raiders to place around it.
class Turret : public testing::Test {
protected:
    // Builds the surroundings in order: the faction table first, then the ground, then the turret
    // that has to find its place among them.
    void SetUp() override
    {
        const auto table = world.add<factionSystem>("Faction System");
        for (const char* name : {"Player", "Guards", "Raiders", "Friend Turrets"}) {
            auto faction = makeShared<factionSystem::factionInfo>();
            faction->Name = name;
            table->factionList.add(faction);
        }
        // Index 1 is Guards, by the order of the names above, so a name put in before it would
        // move these relations to another faction. The other factions get no relations of their
        // own.
        table->factionList[1]->relationWithFactions.add(
            share(factionSystem::relationInfo{.factionName = "Raiders", .relation = relationType::enemy}));
        table->factionList[1]->relationWithFactions.add(
            share(factionSystem::relationInfo{.factionName = "Player", .relation = relationType::friend_}));

        // The box is 1 thick with its centre at -0.5, which puts its top face at y = 0, the height
        // at which turrets and raiders are placed.
        const auto ground = createObject("Ground")->addComponent<BoxCollider>();
        ground->setSize({400, 1, 60});
        ground->transform()->setPosition({0, -0.5f, 0});

        turret = world.spawn<AITurret>("ai/turret");
        senses = turret->targetManager;
    }

    /// One more turret, far enough from the others to see none of them.
    Ref<manageAITarget> turretAt(Vec3 position) { return world.spawn<AITurret>("ai/turret", position)->targetManager; }

    // A raider is a bare box with a layer and a faction. The box is 2 high and centred at 1, so
    // the given position is where its feet stand. It has no rigidbody or behaviour of its own and
    // stays where a test puts it.
    Ref<SceneObject> raider(Vec3 position, const char* factionName = "Raiders")
    {
        const Ref<SceneObject> body = createObject("Raider");
        body->setLayer(Layers::indexOf("npc"));
        body->transform()->setPosition(position);
        const auto shape = body->addComponent<BoxCollider>();
        shape->setSize({0.6f, 2, 0.6f});
        shape->setCenter({0, 1, 0});
        body->addComponent<characterFactionManager>()->factionName = factionName;
        return body;
    }

    TestWorld world;
    Ref<AITurret> turret;
    Ref<manageAITarget> senses;
};

}

TEST_F(Turret, SpotsAHostileInItsConeTurnsToItAndBurnsItUntilItLeaves)
{
    const auto beam = turret->laserBeam;
    raider({3, 0, 6});
    world.run(2s);

    ASSERT_TRUE(senses->onSpotted);
    EXPECT_TRUE(beam->activeSelf());
    const Vec3 facing = turret->rotatingBase->transform()->forward();
    // The turret starts along +z, where the dot product with this direction is 6 / sqrt(45), about
    // 0.89. A turret that had not turned would therefore fail the 0.95 limit.
    EXPECT_GT(Vec3::dot(facing, Vec3(3, 0, 6).normalized()), 0.95f);

    // Out of the view trigger, grown a little around the target: the last target is gone.
    senses->enemies[0]->transform()->setPosition({0, 0, 40});
    world.run(0.5s);
    EXPECT_FALSE(senses->onSpotted);
    EXPECT_FALSE(beam->activeSelf());
    // Letting go must also undo the growth of the view, or the turret would keep a longer reach
    // after each target.
    EXPECT_FLOAT_EQ(senses->fovTrigger->radius(), senses->originalFOVRadius);
}

TEST_F(Turret, NoticesOnlyHostilesThatItCanSeeOrThatStandRightBesideIt)
{
    struct Case {
        const char* what;
        Vec3 position;
        const char* faction;
        bool wall;
        bool spotted;
    };
    // The rows differ from the first in one respect each: a wall, the position or the faction. The
    // two rows behind the turret share a direction and differ in distance, 6 against 2, so
    // closeness alone makes the second one noticed.
    const List<Case> cases = {Case{"in the cone", {0, 0, 8}, "Raiders", false, true},
                              Case{"behind a wall", {0, 0, 8}, "Raiders", true, false},
                              Case{"behind its back", {0, 0, -6}, "Raiders", false, false},
                              Case{"right beside it", {0, 0, -2}, "Raiders", false, true},
                              Case{"a friend of the guards", {0, 0, 8}, "Player", false, false}};
    List<Ref<manageAITarget>> turrets;
    for (int i = 0; i < cases.size(); i++) {
        // Origins start at 60, which leaves x = 0 to the fixture's own turret.
        const Vec3 origin(60.0f * (i + 1), 0, 0);
        turrets.add(turretAt(origin));
        // The wall stands halfway to the raider at z = 8. It is 4 wide and reaches up to y = 3, a
        // metre above the raider's head.
        if (cases[i].wall) {
            const auto wall = createObject("Wall")->addComponent<BoxCollider>();
            wall->setSize({4, 4, 0.3f});
            wall->transform()->setPosition(origin + Vec3(0, 1, 4));
        }
        raider(origin + cases[i].position, cases[i].faction);
    }
    // One run serves all the cases, since each has its own turret.
    world.run(1s);
    for (int i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(turrets[i]->onSpotted, cases[i].spotted);
    }
}

TEST_F(Turret, AShotFromBehindTurnsItOnItsAttacker)
{
    const auto attacker = raider({0, 0, -6});
    world.run(0.5s);
    // Shows that the raider goes unnoticed by itself, so the spotting below can only come from the
    // reported shot.
    EXPECT_FALSE(senses->onSpotted);

    senses->checkShootOrigin(attacker);
    world.run(0.5s);
    EXPECT_TRUE(senses->onSpotted);
    EXPECT_EQ(senses->enemyToShoot, attacker);
}

TEST_F(Turret, AHackMakesItAFriendAndForgetsItsEnemies)
{
    raider({0, 0, 8});
    world.run(0.5s);
    ASSERT_TRUE(senses->onSpotted);

    senses->activateHack();
    senses->setCorrectlyHackedState();
    EXPECT_EQ(turret->object()->tag(), "friend");
    EXPECT_EQ(senses->factionManager->factionName, senses->factionToChangeName);
    EXPECT_TRUE(senses->fullEnemyList.empty());
    // The raider has not moved from the cone. If the senses still took it for hostile under the
    // new faction, they would spot it again within this time.
    world.run(0.5s);
    EXPECT_FALSE(senses->onSpotted);
}

TEST(TurretWeapons, CycleThroughAllThreeAndSlowDownToTheMultiplierItself)
{
    TestWorld world;
    const auto turret = world.spawn<AITurret>("ai/turret");
    world.step();
    // The weapon is set by hand so that the cycle starts from a known place, whatever the prefab
    // has chosen.
    turret->currentWeapon = AITurret::weaponType::machineGun;
    turret->chooseNextWeapon();
    EXPECT_EQ(turret->currentWeapon, AITurret::weaponType::cannon);
    turret->choosePreviousWeapon();
    EXPECT_EQ(turret->currentWeapon, AITurret::weaponType::machineGun);
    // The fire rate has to follow the weapon on the way back too, or the machine gun would fire at
    // the cannon's pace.
    EXPECT_FLOAT_EQ(turret->shootTimerLimit, turret->machineGunFireRate);

    // The argument replaces the speed instead of scaling it: with a rotationSpeed of 6 the result
    // is 0.25, not 1.5.
    turret->setReducedVelocity(0.25f);
    EXPECT_FLOAT_EQ(turret->currentRotationSpeed, 0.25f);
    turret->setNormalVelocity();
    EXPECT_FLOAT_EQ(turret->currentRotationSpeed, turret->rotationSpeed);

    // Manual fire waits for the weapons to warm up.
    turret->inputSetWeaponsState();
    turret->inputSetShootState(true);
    EXPECT_FALSE(turret->shootingWeapons);
    world.run(0.7s);
    // The request is made a second time because the early one was turned down during the warm-up.
    turret->inputSetShootState(true);
    EXPECT_TRUE(turret->shootingWeapons);
}

TEST_F(Turret, ItsBeamWearsDownTheHealthOfWhatItBurns)
{
    const auto target = world.spawn<health>("melee/training_dummy", {0, 0, 6}, Quat::euler(0, 180, 0));
    target->object()->addComponent<characterFactionManager>()->factionName = "Raiders";
    const float before = target->healthAmount;
    // The alert hands the target to the senses directly, so the test does not hinge on how the
    // dummy would be detected. The health is read before this, while the beam cannot have touched
    // it yet.
    senses->enemyAlert(target->object());
    world.run(2s);
    ASSERT_TRUE(senses->onSpotted);
    EXPECT_LT(target->healthAmount, before);
}

TEST_F(Turret, DropsAnEmptyEntryAndScansOnFromTheSecondEntryOfTheShortenedList)
{
    // Lets the turret start up before the raiders exist. No step follows, so the list changes only
    // through the direct calls below.
    world.step();
    const auto near = raider({0, 0, 3});
    const auto far = raider({0, 0, 9});
    struct Case {
        const char* what;
        List<Ref<SceneObject>> entries;
        // For "empty first", removing index 0 leaves {near, far} and the scan goes on at index 1,
        // so far wins at 9 although near stands at 3. In the other two cases near is at index 1 of
        // the shortened list and is compared as usual.
        Ref<SceneObject> chosen;
    };
    // The entry that moves to the front is passed over; the others are still compared.
    const List<Case> cases = {Case{"empty first", {nullptr, near, far}, far},
                              Case{"empty second", {far, nullptr, near}, near},
                              Case{"empty last", {far, near, nullptr}, near}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        senses->enemies = test.entries;
        // Cleared so that the choice made in one case cannot colour the next.
        senses->previousEnemy = nullptr;
        senses->closestTarget();
        EXPECT_EQ(senses->enemyToShoot, test.chosen);
        EXPECT_EQ(senses->enemies.size(), 2);
    }
}

TEST_F(Turret, SeesAVehicleOnlyWhereItsRayMeetsOneOfTheVehiclesOwnParts)
{
    const auto car = world.spawn<carController>("vehicles/offroader", {0, 0.2f, 8});
    world.step();
    const auto hub = applyDamage::getVehicleHUDManager(car->object());
    ASSERT_TRUE(hub);
    senses->targetIsVehicle = true;
    // Must hold before the parts are cleared: it proves that the ray reaches the car, so the
    // refusal below comes from the part list and not from a missed ray.
    ASSERT_TRUE(senses->checkIfTargetIsPhysicallyVisible(car->object(), false));

    // A body that the hub does not count as its own hides the vehicle, unless the vehicle itself is the suspect.
    hub->colliderParts.clear();
    EXPECT_FALSE(senses->checkIfTargetIsPhysicallyVisible(car->object(), false));
    // Here the hub's own object is passed as the suspect, and the emptied part list no longer
    // matters.
    EXPECT_TRUE(senses->checkIfTargetIsPhysicallyVisible(hub->object(), true));
}

// A lookout's alert names a car by its root, which the view trigger never reports: the car still goes out of reach
// with the body that the trigger saw leave, and the turret lets go of it.
TEST_F(Turret, LetsGoOfACarThatItsFactionNamedOnceTheCarHasDrivenOff)
{
    const auto car = world.spawn<carController>("vehicles/offroader", {0, 0.2f, 8});
    world.step();
    const auto hub = applyDamage::getVehicleHUDManager(car->object());
    ASSERT_TRUE(hub && hub->IKDrivingManager);
    const auto seat = hub->IKDrivingManager->IKVehiclePassengersList.find(
        [](const auto& each) { return each->vehicleSeatInfo->isDriverSeat; });
    ASSERT_TRUE(seat);
    // The driver stands 20 m behind the turret, outside its 14 m view, so it counts only as the
    // occupant of the seat. Seat and hub are filled in by hand, as nobody really boards.
    seat->vehicleSeatInfo->currentPassenger = raider({0, 0, -20});
    seat->vehicleSeatInfo->seatIsFree = false;
    hub->isBeingDriven = true;

    senses->enemyAlert(hub->object());
    world.run(1s);
    ASSERT_TRUE(senses->onSpotted);
    // The list holds the hub's object, the root that the alert named. This is the entry that has
    // to go once the car is away.
    ASSERT_TRUE(senses->enemies.contains(hub->object()));

    // Body and transform are moved together so that both agree on the new place.
    car->mainRigidbody->setPosition({0, 0.2f, 60});
    car->transform()->setPosition({0, 0.2f, 60});
    world.run(0.5s);
    EXPECT_FALSE(senses->onSpotted);
    EXPECT_TRUE(senses->enemies.empty());
}

// A turret knocked over and let go looks for the ground straight below it, not below its own tilted base.
TEST_F(Turret, ALoosenedTurretOnItsSideSettlesUprightOnTheGroundBelow)
{
    world.step();
    // The ground was created without a layer of its own, so the search for it has to include
    // Default.
    turret->layerForGravity = LayerMask::named({"Default"});
    // This pitch lays the turret's own up axis along the horizontal. A ray along its own down axis
    // would run level with the ground and never meet it.
    turret->transform()->setPose({0, 0.6f, 0}, Quat::euler(90, 0, 0));
    // Loosens the body by hand; the kinematic check at the end shows that settling has fixed it
    // again.
    turret->mainRigidbody->setKinematic(false);
    turret->dropCharacter(true);

    world.run(1s);
    EXPECT_TRUE(turret->mainRigidbody->isKinematic());
    EXPECT_FALSE(turret->kinematicActive);
    EXPECT_TRUE(isNear(turret->transform()->up(), Vec3::up));
    EXPECT_EQ(turret->object()->layer(), 0);
}

// The head that lost its target and the untagged turret as a whole go back to rest side by side.
TEST_F(Turret, TheHeadAndTheWholeTurretReturnToRestTogether)
{
    world.step();
    const auto head = turret->head->transform();
    // The head is put a quarter turn off its rest, and losing the target then starts its way back.
    head->setLocalRotation(Quat::euler(0, 90, 0));
    turret->setOnSpottedState(false);
    world.step();

    // This second return starts one step after the head's, while that one is still under way. If
    // either cancelled the other, one of the two final rotations would stay off.
    turret->object()->setTag("Untagged");
    turret->transform()->setRotation(Quat::euler(0, 0, 20));
    turret->mainRigidbody->setKinematic(false);
    world.run(1s);

    EXPECT_TRUE(head->localRotation() == Quat::identity);
    EXPECT_TRUE(turret->transform()->localRotation() == Quat::identity);
}

TEST_F(Turret, SweepsThreeTimesItsTurnRateInDegreesASecondWhileNobodyIsAbout)
{
    world.step();
    const auto base = turret->rotatingBase->transform();
    // The angle between two rotations says nothing of full turns, so the run is kept short: 18
    // degrees is far below the 180 where the measure would become ambiguous.
    const Quat before = base->rotation();
    world.run(1s);
    // The shipped turret turns at 6: 18 degrees in a second.
    EXPECT_NEAR(Quat::angle(before, base->rotation()), 3 * turret->rotationSpeed, 0.5f);
}

TEST_F(Turret, ItsViewGrowsToTheSpottedTargetsDistanceAndItsMarginButNeverShrinks)
{
    struct Case {
        float distance;
        // At 12 m the view needs 12 + 4 = 16, more than 14, and grows. At 8 m it would need 12,
        // less than it has, and stays at 14.
        float radius;
    };
    // The shipped view reaches 14 m, and grows 4 m beyond a spotted target.
    const List<Case> cases = {Case{12, 16}, Case{8, 14}};
    List<Ref<manageAITarget>> turrets;
    for (int i = 0; i < cases.size(); i++) {
        const Vec3 origin(60.0f * (i + 1), 0, 0);
        turrets.add(turretAt(origin));
        raider(origin + Vec3(0, 0, cases[i].distance));
    }
    world.run(1s);
    for (int i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].distance);
        ASSERT_TRUE(turrets[i]->onSpotted);
        EXPECT_NEAR(turrets[i]->fovTrigger->radius(), cases[i].radius, 0.01f);
    }
}

// Manual control pauses the senses and turns at its own rate; its delayed release waits in real time, so it also ends
// while the game stands still.
TEST_F(Turret, ADelayedReleaseOfManualControlElapsesAtTimeScaleZero)
{
    world.step();
    // Differs from the turret's usual 6, so the checks can tell which of the two rates is in
    // force.
    turret->overrideRotationSpeed = 10;
    turret->overrideTurretControlState(true);
    EXPECT_TRUE(senses->paused);
    EXPECT_FLOAT_EQ(turret->currentRotationSpeed, 10);

    turret->disableOverrideAfterDelay(1);
    world.setTimeScale(0);
    // 0.8 s is short of the delay of 1, and the further 0.4 s brings the total to 1.2. The release
    // then has to undo the flag, the pause and the turn rate together.
    world.run(0.8s);
    EXPECT_TRUE(turret->controlOverriden);
    world.run(0.4s);
    EXPECT_FALSE(turret->controlOverriden);
    EXPECT_FALSE(senses->paused);
    EXPECT_FLOAT_EQ(turret->currentRotationSpeed, turret->rotationSpeed);
    world.setTimeScale(1);
}
