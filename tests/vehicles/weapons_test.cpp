/*
 * Checks a vehicle's weapon system from firing to aiming, and the functions that plan a shot and
 * fill a projectile's record. The fixture tests share one turret and follow ammunition between
 * clip, reserve and the auxiliary count that runs beside the reserve; time matters there, because
 * fire rate, reload and shell removal depend on how long the world runs between calls. The aiming
 * tests build their own turret, hand it a camera, activate it and then compare its state after
 * single steps. The shot tests need no world, since they pass plain values in and read plain
 * values out.
 */
#include "support/TestUser.h"
#include "support/testing.h"
#include "vehicles/weapons/internal/vehicleWeaponShot.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {

/// A turret of three weapons on number slots 0, 2 and 5; the first has two muzzles and no projectile, so that a
/// shot only spends ammunition.
class VehicleWeapons : public testing::Test {
protected:
    // The Gun starts with 5 rounds in a clip of 10, 20 in reserve, half a second between shots and
    // a reload of 0.2 s; the counts and waits in the tests follow from these. The Rockets lie 5
    // below their reserve limit of 50.
    VehicleWeapons()
    {
        weapons = world.build<vehicleWeaponSystem>(R"(
name: Turret
components:
  vehicleWeaponSystem:
    hasBaseRotation: false
    weaponsSlotsAmount: 5
    weapons:
      - {Name: Gun, numberKey: 0, enabled: true, ammoPerClip: 10, clipSize: 5, remainAmmo: 20, fireRate: 0.5, reloadTime: 0.2, projectilesPerShoot: 1, projectilePosition: [Left, Right]}
      - {Name: Rockets, numberKey: 2, enabled: true, ammoPerClip: 4, clipSize: 4, useAmmoLimit: true, ammoLimit: 50, remainAmmo: 45, auxRemainAmmo: 45, projectilePosition: [Left]}
      - {Name: Spare, numberKey: 5, enabled: true, ammoPerClip: 1, clipSize: 1, projectilePosition: [Left]}
children:
  Left: {position: [-0.5, 0, 0]}
  Right: {position: [0.5, 0, 0]}
)");
        world.run(1s);  // past the first fire rate
        weapons->changeWeaponState(true);
    }

    // Takes the position in the list, not the number slot: index 1 is the Rockets, which sit on
    // slot 2.
    vehicleWeaponSystem::vehicleWeapons& weapon(int index) { return *weapons->weapons[index]; }

    TestWorld world;
    Ref<vehicleWeaponSystem> weapons;
};

TEST_F(VehicleWeapons, EachMuzzleSpendsOneUnitAndTheFireRateHoldsTheNextShot)
{
    weapons->shootWeapon(true);
    // One unit for each of the two muzzles: 5 - 2 = 3.
    EXPECT_EQ(weapon(0).clipSize, 3);

    // No world time has passed since the first shot, so the half second is still running.
    weapons->shootWeapon(true);
    EXPECT_EQ(weapon(0).clipSize, 3) << "within the fire rate";

    // The release sets the time of the last shot back to 0, which is why the next press need not
    // wait.
    weapons->inputHoldOrReleaseShootWeapon(false);
    EXPECT_FLOAT_EQ(weapons->lastShoot, 0);
    weapons->inputHoldOrReleaseShootWeapon(true);
    EXPECT_EQ(weapon(0).clipSize, 1) << "a release lets the next press fire at once";
}

TEST_F(VehicleWeapons, AnEmptyClipReloadsFromTheReserve)
{
    struct Case {
        int clip, reserve;
        bool removePrevious;
        int clipAfter, reserveAfter;
    };
    // Dropping the old clip takes a full 10 from the reserve: 20 - 10 = 10. Keeping its 3 rounds
    // takes only 7, leaving 13. A reserve of 4 fills the clip only to 4 and ends at 0, not below.
    for (const Case c : {Case{3, 20, true, 10, 10}, Case{3, 20, false, 10, 13}, Case{0, 4, false, 4, 0}}) {
        weapon(0).clipSize = c.clip;
        weapon(0).remainAmmo = c.reserve;
        weapon(0).removePreviousAmmoOnClip = c.removePrevious;
        weapons->autoReload();
        EXPECT_TRUE(weapons->reloading);
        // Longer than the reload time of 0.2 s, so each case is finished before the next one
        // overwrites the counts.
        world.run(0.3s);
        EXPECT_FALSE(weapons->reloading);
        EXPECT_EQ(weapon(0).clipSize, c.clipAfter);
        EXPECT_EQ(weapon(0).remainAmmo, c.reserveAfter);
        // The auxiliary count has to follow the reserve, or later pickups would be measured
        // against an old amount.
        EXPECT_EQ(weapon(0).auxRemainAmmo, c.reserveAfter);
    }
}

TEST_F(VehicleWeapons, AWeaponWithoutAutomaticReloadDoesNothingWhenEmpty)
{
    weapon(0).clipSize = 0;
    weapon(0).autoReloadWhenClipEmpty = false;
    weapons->shootWeapon(true);
    EXPECT_FALSE(weapons->reloading);
    // An attempt on an empty clip is not recorded as a shot, so it starts no fire-rate wait.
    EXPECT_FLOAT_EQ(weapons->lastShoot, 0);
}

TEST_F(VehicleWeapons, NextAndPreviousWrapThroughTheUsedSlots)
{
    // The slots run 0, 2, 5 and then 0 again; the unused numbers between them are skipped.
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->currentWeaponName, "Rockets");
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->currentWeaponName, "Spare");
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->currentWeaponName, "Gun");
    weapons->choosePreviousWeapon();
    EXPECT_EQ(weapons->currentWeaponName, "Spare");

    // With each weapon disabled the search has nothing to stop at, so it must end by itself and
    // leave the choice alone.
    for (const auto& entry : weapons->weapons) entry->enabled = false;
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->currentWeaponName, "Spare") << "no enabled weapon: no change";
}

TEST_F(VehicleWeapons, PickupsRespectTheReserveLimit)
{
    EXPECT_TRUE(weapons->checkIfWeaponIsAvailable("Rockets"));
    EXPECT_TRUE(weapons->hasAmmoLimit("Rockets"));
    EXPECT_FALSE(weapons->hasAmmoLimit("Gun"));
    EXPECT_FALSE(weapons->hasMaximumAmmoAmount("Nothing"));

    // A handle to the system's own record, not a copy: the reserve read through it further down
    // shows what getAmmo added.
    const auto rockets = weapons->weapons[1];
    ASSERT_TRUE(weapons->canIncreaseRemainAmmo(rockets));
    // Room for 50 - 45 = 5, so of the 20 on offer only 5 are taken.
    const int taken = Math::min(weapons->ammoAmountToMaximumLimit(rockets), 20);
    EXPECT_EQ(taken, 5);
    // This books the pickup in the auxiliary count, now 50, while the reserve itself is still 45.
    // The check for room goes by the booked count, which keeps two pickups from filling the same
    // gap.
    weapons->addAuxRemainAmmo(rockets, taken);
    EXPECT_FALSE(weapons->canIncreaseRemainAmmo(rockets)) << "a second pickup in the same step takes nothing";

    // Now the booked rounds arrive: 45 + 5 = 50.
    weapons->getAmmo("Rockets", taken);
    EXPECT_EQ(rockets->remainAmmo, 50);
    EXPECT_TRUE(weapons->hasMaximumAmmoAmount("Rockets"));
    EXPECT_EQ(weapons->currentWeaponName, "Gun") << "refilling another weapon keeps the current one";

    // An unknown name is ignored, and the rounds do not fall to the current weapon.
    weapons->getAmmo("Nothing", 10);
    EXPECT_EQ(weapon(0).remainAmmo, 20);
}

TEST_F(VehicleWeapons, AmmunitionForAWeaponWithNothingLeftReloadsTheCurrentOne)
{
    // Clip and reserve must both be empty for the pickup to start a reload. The 6 rounds then pass
    // through the reserve into the clip and leave 0 behind.
    weapon(0).clipSize = 0;
    weapon(0).remainAmmo = 0;
    weapons->getAmmo("Gun", 6);
    EXPECT_TRUE(weapons->reloading) << "empty in clip and reserve, and it reloads automatically";
    world.run(0.3s);
    EXPECT_EQ(weapon(0).clipSize, 6);
    EXPECT_EQ(weapon(0).remainAmmo, 0);
    EXPECT_EQ(weapon(0).auxRemainAmmo, 0);

    // One round in reserve is enough to prevent the reload, although the clip is empty. The
    // reserve is therefore judged before the new rounds are added: 1 + 6 = 7.
    weapon(0).clipSize = 0;
    weapon(0).remainAmmo = 1;
    weapons->getAmmo("Gun", 6);
    EXPECT_FALSE(weapons->reloading) << "a reserve was left: no reload";
    EXPECT_EQ(weapon(0).remainAmmo, 7);
    EXPECT_EQ(weapon(0).auxRemainAmmo, 7);
}

TEST_F(VehicleWeapons, AtMostFifteenShellsStayAndAllGoThreeSecondsAfterTheLast)
{
    const Ref<SceneObject> shell = world.build("name: Shell");
    weapon(0).ejectShellOnShot = true;
    weapon(0).shell = shell;
    weapon(0).shellPosition = {findObject("Turret/Left")->transform()};

    // Called directly, so that shells appear without firing, waiting or spending rounds.
    for (int i = 0; i < 15; ++i) weapons->createShells();
    ASSERT_EQ(weapons->shells.size(), 15);
    // Both handles are taken before the next call, because afterwards the list has moved up by
    // one.
    const Ref<SceneObject> oldest = weapons->shells[0];
    const Ref<SceneObject> second = weapons->shells[1];
    weapons->createShells();
    EXPECT_EQ(weapons->shells.size(), 15);
    EXPECT_EQ(weapons->shells[0], second) << "the 16th returns the oldest at once";
    EXPECT_FALSE(weapons->shells.contains(oldest));
    EXPECT_TRUE(weapons->shellsOnSceneToRemove);

    // The sixteen calls ran without world time passing, so the three seconds count from here: at
    // 2.9 s the shells are all there, at 3.1 s none is.
    world.run(2.9s);
    EXPECT_EQ(weapons->shells.size(), 15);
    world.run(0.2s);
    EXPECT_TRUE(weapons->shells.empty());
    EXPECT_FALSE(weapons->shellsOnSceneToRemove);
    // The timer goes back to 0 with the last shell, so the next batch gets its full three seconds.
    EXPECT_FLOAT_EQ(weapons->destroyShellsTimer, 0);
}

TEST_F(VehicleWeapons, AHomingPressLocksAndAReleaseWithoutTargetsFiresNothing)
{
    // For a homing weapon the press only starts locking; a shot can come at the release, so the
    // clip is still at 5 after the press.
    weapon(0).isHommingProjectile = true;
    weapons->shootWeapon(true);
    EXPECT_TRUE(weapons->aimingHomingProjectile);
    EXPECT_EQ(weapon(0).clipSize, 5);

    weapons->shootWeapon(false);
    EXPECT_FALSE(weapons->aimingHomingProjectile);
    EXPECT_EQ(weapon(0).clipSize, 5);
}

TEST_F(VehicleWeapons, AHomingReleaseWithTargetsFiresEachMuzzleButNotWithinTheFireRate)
{
    weapon(0).isHommingProjectile = true;
    const Ref<SceneObject> first = world.build("name: First");
    const Ref<SceneObject> second = world.build("name: Second");

    weapons->shootWeapon(true);
    // The targets are put in by hand between press and release, while the lock is held.
    weapons->locatedEnemies.add(first);
    weapons->locatedEnemies.add(second);
    weapons->shootWeapon(false);
    EXPECT_EQ(weapon(0).clipSize, 3) << "one unit for each muzzle";
    EXPECT_FALSE(weapons->aimingHomingProjectile);
    // The list is emptied by the shot, so the next lock does not begin with old targets.
    EXPECT_TRUE(weapons->locatedEnemies.empty());

    // No time has passed since the release fired, so the half second holds back this press as
    // well.
    weapons->shootWeapon(true);
    EXPECT_FALSE(weapons->aimingHomingProjectile) << "a press within the fire rate does not lock";

    world.run(0.6s);
    weapons->shootWeapon(true);
    ASSERT_TRUE(weapons->aimingHomingProjectile);
    weapons->locatedEnemies.add(first);
    // Puts the last shot at this moment, which brings the fire rate back into force in the middle
    // of a lock.
    weapons->lastShoot = Time::now();
    weapons->shootWeapon(false);
    EXPECT_EQ(weapon(0).clipSize, 3) << "a release within the fire rate is ignored";
    EXPECT_TRUE(weapons->aimingHomingProjectile) << "and locking goes on";
    EXPECT_EQ(weapons->locatedEnemies.size(), 1);

    // The same lock, kept through the ignored release, now fires. There is one target this time
    // and still two units go, 3 - 2 = 1: the cost follows the muzzles, not the targets.
    world.run(0.6s);
    weapons->shootWeapon(false);
    EXPECT_EQ(weapon(0).clipSize, 1);
    EXPECT_FALSE(weapons->aimingHomingProjectile);
}

TEST_F(VehicleWeapons, ASwipeLongerThanItsLeastLengthChangesWeaponWhateverTheFrameTheFingerReachedThePanel)
{
    // Gun is on slot 0; to the right is the previous weapon (wrapping to Spare), to the left the next (Rockets).
    struct Case {
        float distance;
        const char* after;
    };
    // The least length is 20 and has to be exceeded: a swipe of exactly 20 changes nothing in
    // either direction, and 21 does.
    for (const Case& each : {Case{20, "Gun"}, Case{-20, "Gun"}, Case{21, "Spare"}, Case{-21, "Rockets"}}) {
        // An earlier case may have changed the weapon, so each one goes back to the Gun first.
        weapons->choosedWeapon = 0;
        weapons->weaponChanged();
        const auto hud = world.add<playerHUDManager>("HUD");
        weapons->vehicleHUDInfoManager = hud;
        weapons->touchEnabled = true;

        TestUser user(world);
        user.moveMouseTo({100, 100});
        user.keyDown(KeyCode::Mouse0);
        hud->setTouchingMenuPanelState(true);  // the panel reports the finger a frame after it went down
        world.step();
        user.moveMouseTo({100 + each.distance, 100});
        user.keyUp(KeyCode::Mouse0);
        EXPECT_EQ(weapons->currentWeaponName, each.after) << each.distance;
        // The touch has to end whether or not the swipe was long enough, or the next finger would
        // continue an old one.
        EXPECT_FALSE(weapons->touching);
        EXPECT_FALSE(hud->isFingerPressingTouchPanel());
    }
}

// The default window: down to 25 degrees and up from 315 (45 up) aims; any yaw does. A pitch outside it keeps the
// last one that aimed, and the yaw part is turned by the yaw, the pitch part by the pitch.
TEST(VehicleWeaponAim, CountsOnlyPitchesWithinItsWindowAndKeepsTheLastThatWas)
{
    struct Case {
        Vec3 look;  ///< Euler angles of the camera.
        bool aiming;
        float pitch;
        float yaw;
    };
    // The order matters, because a rejected pitch shows the one before it: 30 leaves 10 standing,
    // and -46, which is 314, leaves 316. The 25 lies on the edge and still aims.
    const Case cases[] = {
        {{10, 0, 0}, true, 10, 0},   {{30, 0, 0}, false, 10, 0},   {{25, 0, 0}, true, 25, 0},
        {{-44, 0, 0}, true, 316, 0}, {{-46, 0, 0}, false, 316, 0}, {{0, 200, 0}, true, 0, 200},
    };
    TestWorld world;
    const auto weapons = world.build<vehicleWeaponSystem>(R"(
name: Turret
components:
  vehicleWeaponSystem:
    weaponLookDirection: Look
    weapons: [{Name: Gun, numberKey: 0, enabled: true, ammoPerClip: 10, clipSize: 5, projectilePosition: [Look]}]
children:
  Look: {}
  Camera: {}
)");
    const Ref<Transform> camera = weapons->transform()->find("Camera");
    // The flag says that the camera turns with look input, so the weapons follow its angles; the
    // cursor test further down passes false.
    weapons->getCameraInfo(camera, true);
    weapons->changeWeaponState(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.look.x << ", " << c.look.y);
        camera->setRotation(Quat::euler(c.look));
        world.step();
        EXPECT_EQ(weapons->aimingCorrectly, c.aiming);
        // Angles are kept between 0 and 360, so a look of -44 reads as 316.
        EXPECT_NEAR(weapons->rotationX, c.pitch, 1e-3f);
        EXPECT_NEAR(weapons->rotationY, c.yaw, 1e-3f);
        // The X target turns about the y axis and the Y target about the x axis: the letters do
        // not name the axis of rotation.
        EXPECT_TRUE(isNear(weapons->baseXTargetRotation, {0, c.yaw, 0}, 1e-3f));
        EXPECT_TRUE(isNear(weapons->baseYTargetRotation, {c.pitch, 0, 0}, 1e-3f));
    }
}

// Without look input the weapons aim under the weapon cursor: on the 1280 x 720 test screen a 40 x 40 cursor stays
// within 40 to 1240 and 40 to 680, or within the limits of its anchored position when those are asked for, and a ray
// that finds nothing aims at the point under the cursor at the weapon's height.
TEST(VehicleWeaponAim, WithoutLookInputTheCursorStaysOnTheScreenAndAimsUnderItself)
{
    TestWorld world;
    const auto root = world.build(R"(
children:
  Turret:
    components:
      vehicleWeaponSystem:
        weaponLookDirection: Look
        noInputWeaponDirection: Aim
        canRotateWeaponsWithNoCameraInput: true
        weaponCursorRaycastLayer: [Default]
        weaponCursorHorizontalLimit: 100
        weaponCursorVerticalLimit: 50
        weapons: [{Name: Gun, numberKey: 0, enabled: true, ammoPerClip: 10, clipSize: 5, projectilePosition: [Look]}]
    children:
      Look: {position: [0, 1.5, 0]}
      Aim: {position: [0, 1.5, 0]}
  Eye: {position: [0, 30, 0], rotation: [90, 0, 0], components: {Camera: {}}}
  Screen:
    extends: ui/canvas
    children:
      Cursor: {extends: ui/image, with: {size: 40}}
)");
    const auto weapons = root->transform()->find("Turret")->object()->getComponent<vehicleWeaponSystem>();
    const auto eye = root->transform()->find("Eye")->object()->getComponent<Camera>();
    const auto cursor = root->transform()->find("Screen/Cursor")->object()->getComponent<RectTransform>();
    weapons->getCameraInfo(eye->transform(), false);
    weapons->changeWeaponState(true);
    weapons->mainCamera = eye;
    weapons->weaponCursor = cursor;
    weapons->currentLockedCameraCursorSize = {40, 40};
    // The upper bounds are the screen less one cursor size, 1240 and 680; the cursor size itself
    // gives the lower bound of 40. They are set by hand along with the cursor and the camera.
    weapons->horizontaLimit = 1280 - 40;
    weapons->verticalLimit = 720 - 40;

    // Outside on two sides at once: x is raised from 5 to 40 and y lowered from 700 to 680.
    cursor->setPosition({5, 700, 0});
    world.step();
    EXPECT_TRUE(weapons->usingCameraWithNoInput);
    EXPECT_TRUE(isNear(cursor->position(), {40, 680, 0}, 1e-3f));
    const Ray ray = eye->screenPointToRay({40, 680});
    // Nothing lies under the cursor yet, so the target takes x and z from the ray's origin and its
    // height, 1.5, from the weapon.
    EXPECT_TRUE(isNear(weapons->pointTargetPosition, {ray.origin.x, 1.5f, ray.origin.z}, 1e-3f));
    EXPECT_TRUE(isNear(weapons->currentMainCameraPosition, weapons->pointTargetPosition));
    EXPECT_TRUE(isNear(weapons->projectileDirectionToLook, weapons->pointTargetPosition - Vec3(0, 1.5f, 0), 1e-3f));

    // The slab's top lies at y = 0, which gives the same ray something to hit.
    const auto ground = world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}");
    world.step(2);
    const Ray down = eye->screenPointToRay({40, 680});
    // How far along the ray the plane y = 0 is reached: a ray straight down from a height of 30
    // would give 30.
    const float toGround = (down.origin.y - 0) / -down.direction.y;
    EXPECT_TRUE(isNear(weapons->pointTargetPosition, down.origin + down.direction * toGround, 1e-2f));
    EXPECT_EQ(weapons->currentDetectedSurface, ground);

    weapons->useWeaponCursorScreenLimit = true;
    // Beyond both limits, x to the right and y downwards, so each sign is cut to its own side: 500
    // to 100 and -300 to -50.
    cursor->setAnchoredPosition({500, -300});
    world.step();
    EXPECT_EQ(cursor->anchoredPosition(), Vec2(100, -50));
    EXPECT_FLOAT_EQ(weapons->posX, 100);
    EXPECT_FLOAT_EQ(weapons->posY, -50);
}

TEST(VehicleWeaponShot, TheRayShotStartsFromTheCameraOnlyWhenAimingCorrectly)
{
    vehicleWeaponShot::aimInfo aim{.aimingCorrectly = true,
                                   .cameraUsesRotationInput = true,
                                   .cameraPosition = {0, 5, 0},
                                   .aimDirection = Vec3::forward,
                                   .muzzlePosition = {1, 1, 1},
                                   .weaponForward = Vec3::right};
    EXPECT_EQ(vehicleWeaponShot::rayShot(aim).origin, Vec3(0, 5, 0));

    // Off aim, the shot leaves the muzzle along the weapon's own forward, so camera position and
    // aim direction drop out.
    aim.aimingCorrectly = false;
    const auto plan = vehicleWeaponShot::rayShot(aim);
    EXPECT_EQ(plan.origin, Vec3(1, 1, 1));
    EXPECT_EQ(plan.direction, Vec3::right);

    // Without rotation input the look position takes the muzzle's place as the origin, even though
    // the aim is still marked as wrong.
    aim.cameraUsesRotationInput = false;
    aim.lookPosition = {2, 2, 2};
    EXPECT_EQ(vehicleWeaponShot::rayShot(aim).origin, Vec3(2, 2, 2));
}

}

TEST(VehicleWeaponShot, TheProjectileRecordCopiesGroupedSettingsOnlyUnderTheirSwitches)
{
    vehicleWeaponSystem::vehicleWeapons weapon;
    weapon.projectileDamage = 12;
    weapon.explosionRadius = 4;
    weapon.impactDecalIndex = 2;
    weapon.numberOfImpacts = 5;
    weapon.damageReactionID = 3;
    weapon.sedateDuration = 6;
    weapon.remoteEventNameList = {"Alarm"};

    // Damage, explosion radius and decal index are copied without a switch. The other values are
    // set on the weapon too, but their switches are off, so the record keeps 0, -1 and an empty
    // list.
    projectileInfo plain;
    vehicleWeaponShot::fillProjectileInfo(weapon, plain);
    EXPECT_FLOAT_EQ(plain.projectileDamage, 12);
    EXPECT_FLOAT_EQ(plain.explosionRadius, 4);
    EXPECT_EQ(plain.impactDecalIndex, 2);
    EXPECT_EQ(plain.numberOfImpacts, 0);
    EXPECT_EQ(plain.damageReactionID, -1);
    EXPECT_FLOAT_EQ(plain.sedateDuration, 0);
    EXPECT_TRUE(plain.remoteEventNameList.empty());

    // The four switches go on together, so this half shows that the grouped values arrive, not
    // which switch brings which value.
    weapon.breakThroughObjects = true;
    weapon.ignoreShield = true;
    weapon.sedateCharacters = true;
    weapon.useRemoteEventOnObjectsFound = true;
    projectileInfo flagged;
    vehicleWeaponShot::fillProjectileInfo(weapon, flagged);
    EXPECT_TRUE(flagged.breakThroughObjects);
    EXPECT_EQ(flagged.numberOfImpacts, 5);
    EXPECT_EQ(flagged.damageReactionID, 3);
    EXPECT_FLOAT_EQ(flagged.sedateDuration, 6);
    // Asserted before the first element is read, since an empty list has none.
    ASSERT_EQ(flagged.remoteEventNameList.size(), 1);
    EXPECT_EQ(flagged.remoteEventNameList[0], "Alarm");
}

}
