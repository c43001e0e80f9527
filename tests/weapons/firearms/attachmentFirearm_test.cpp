// The rifle's underbarrel launcher, an attachment firearm, on a player who has drawn the rifle and aims it in third
// person: its shot, its rounds and reload, and its carry and aim changes.
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

namespace {

// Each test gets a fresh world. The setup order matters: the rifle is selected, drawn until it no
// longer moves, and only then aimed, so the launcher starts each test with the carry and aim
// already settled. A test that needs the weapon lowered has to lower it itself.
class AttachmentFirearmOnTheRifle : public testing::Test {
protected:
    AttachmentFirearmOnTheRifle()
    {
        world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        hub = world.spawn<playerWeaponsManager>("tests/armed_player");
        world.run(0.6s);
        rifle = hub->getIKWeaponSystem("Rifle");
        // The search includes inactive objects, so the launcher is found even while its object is
        // switched off; the line after it switches the object on.
        launcher = rifle->weaponObject->getComponentInChildren<weaponSystem>(Inactive::include);
        launcher->object()->setActive(true);
        hub->selectWeaponByName("Rifle", false);
        world.run(0.3s);
        hub->inputDrawWeapon();
        // Waiting on both conditions matters: the weapon can count as carried while its draw
        // movement is still going, and the aim below is meant for a weapon at rest. The wait is
        // capped at 3 s.
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
        hub->setAimWeaponState(true);
        world.run(1.2s);
        // The launcher was switched on before the rifle was drawn and aimed, so it is made to
        // check those states now that they have their final values.
        launcher->checkCarryAndAimStates();
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<IKWeaponSystem> rifle;
    Ref<weaponSystem> launcher;
};

}

// Two muzzles with three projectiles each make 2 x 3 = 6 projectiles. Each muzzle takes one round
// whatever number of projectiles it fires, so a magazine of 1 goes to 1 - 2 = -1. Code that reads
// the clip size has to cope with a negative count.
TEST_F(AttachmentFirearmOnTheRifle, EveryMuzzleFiresItsProjectilesAndSpendsOneRoundOfItsOwn)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    // The expected -1 further down rests on exactly one round being loaded here.
    ASSERT_EQ(launcher->getClipSize(), 1);
    ASSERT_TRUE(rifle->weaponCanFire());
    // The second muzzle is a child of the first and sits 0.1 beside it, so it follows the weapon's
    // aim without any further set-up.
    const Ref<SceneObject> second = world.build("{}");
    second->transform()->setParent(s.projectilePosition[0]);
    second->transform()->setLocalPose({0.1f, 0, 0}, Quat::identity);
    s.projectilePosition.add(second->transform());
    s.projectilesPerShoot = 3;
    s.launchProjectile = false;
    // With an empty reserve no reload can start after the shot, which would otherwise refill the
    // magazine and hide the clicks tested later.
    s.remainAmmo = 0;
    launcher->weaponProjectile = Assets::loadTemplate("weapons/projectiles/bullet");

    world.run(1s);
    // Only the difference in count is checked, and no step runs between the press and the second
    // count, so the projectiles must exist as soon as the press returns.
    const int before = findAllInScene<projectileSystem>().size();
    launcher->inputShootWeaponOnPressDown();
    // Six projectiles from one round, which leaves the magazine one below empty.
    EXPECT_EQ(findAllInScene<projectileSystem>().size() - before, 6);
    EXPECT_EQ(launcher->getClipSize(), -1);
    // lastShoot is stamped by a dry click as well as by a shot, which makes it the means of
    // telling a press that did something from one that was ignored.
    const float fired = launcher->lastShoot;
    EXPECT_FLOAT_EQ(fired, Time::now());

    // Nothing in reserve: the next press past the fire rate only clicks, and the click waits out the rate too.
    world.run(0.5s);
    // This press comes 0.5 s after the shot and leaves the stamp alone; the next comes at 0.9 s
    // and moves it. The fire rate in use therefore lies between those two times.
    launcher->inputShootWeaponOnPressDown();
    EXPECT_FLOAT_EQ(launcher->lastShoot, fired);
    world.run(0.4s);
    launcher->inputShootWeaponOnPressDown();
    EXPECT_FLOAT_EQ(launcher->lastShoot, Time::now());
    EXPECT_EQ(launcher->getClipSize(), -1);

    // With a reserve, a press does nothing at all until a reload.
    s.remainAmmo = 3;
    // The 0.9 s that follow are again longer than the fire rate, so waiting out the rate cannot be
    // the reason that the stamp stays where it is.
    const float clicked = launcher->lastShoot;
    world.run(0.9s);
    launcher->shootWeapon(true, true);
    EXPECT_FLOAT_EQ(launcher->lastShoot, clicked);
    EXPECT_TRUE(world.takeFaults().empty());
}

// The magazine counts the burst down: 10 to 9 within the press itself, 8 after 0.1 s, and 7 once
// the third shot has gone. The second press must neither spend a round nor start the burst over.
TEST_F(AttachmentFirearmOnTheRifle, ABurstFiresItsShotsAtTheFireRateAndThePressesBetweenAreIgnored)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    s.automatic = true;
    s.useBurst = true;
    s.burstAmount = 3;
    s.fireRate = 0.05f;
    s.ammoPerClip = 10;
    s.clipSize = 10;
    s.launchProjectile = false;
    launcher->weaponProjectile = Assets::loadTemplate("weapons/projectiles/bullet");
    world.run(1s);

    launcher->inputShootWeaponOnPressDown();
    // The flag is up as soon as the press returns, before any frame has run, and that is what lets
    // the very next press be ignored.
    EXPECT_TRUE(launcher->shootingBurst);
    EXPECT_EQ(launcher->getClipSize(), 9);
    launcher->inputShootWeaponOnPressDown();
    EXPECT_EQ(launcher->getClipSize(), 9) << "a press while the burst runs";
    world.run(0.1s);
    EXPECT_EQ(launcher->getClipSize(), 8);
    // The closing call of the burst fires nothing.
    world.run(0.5s);
    // Three rounds are gone and not four, although the burst makes one more call to end itself and
    // drop the flag.
    EXPECT_FALSE(launcher->shootingBurst);
    EXPECT_EQ(launcher->getClipSize(), 7);
    EXPECT_TRUE(world.takeFaults().empty());
}

// The force direction is given in the camera's axes and turned into world space before it is
// scaled. With an unrotated camera, {1, 2, 3} and an amount of 2 would give (2, 4, 6).
TEST_F(AttachmentFirearmOnTheRifle, AShotPushesTheShooterAlongTheCameraAxesScaledByTheForceAmount)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    s.applyForceAtShoot = true;
    s.forceDirection = {1, 2, 3};
    s.forceAmount = 2;
    world.run(1s);
    launcher->inputShootWeaponOnPressDown();
    // A press that fired nothing would leave the force untouched, so the spent round is confirmed
    // before the force is compared.
    ASSERT_EQ(launcher->getClipSize(), 0);
    // The axes are read with no step after the shot, so they are still those the launcher used. A
    // step in between could let the camera move and spoil the comparison.
    const Ref<Transform> camera = launcher->mainCameraTransform;
    const Vec3 expected = (camera->right() * 1 + camera->up() * 2 + camera->forward() * 3) * 2;
    EXPECT_TRUE(isNear(launcher->forceDirection, expected, 1e-4f));
}

TEST_F(AttachmentFirearmOnTheRifle, EachShotCarriesTheHubsDamageStatsOnItsOwnDamage)
{
    hub->extraDamageStat = 5;
    hub->damageMultiplierStat = 1.5f;
    const Shared<projectileInfo> shot = launcher->setProjectileInfo();
    // (20 + 5) x 1.5
    EXPECT_FLOAT_EQ(shot->projectileDamage, 37.5f);
    // The owner is the hub's object and not the launcher's, so damage is put down to the player
    // who carries the weapon.
    EXPECT_EQ(shot->owner, hub->object());
    EXPECT_EQ(shot->targetToDamageLayer, hub->targetToDamageLayer);
}

TEST_F(AttachmentFirearmOnTheRifle, RoundsReceivedOrAnAimOnAnEmptyMagazineReloadAtOnce)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    ASSERT_EQ(s.ammoPerClip, 1);
    s.clipSize = 0;
    s.remainAmmo = 0;
    // Magazine and reserve are both empty here, and a frame passes without a reload being started.
    world.step();
    EXPECT_FALSE(launcher->reloading);

    // Rounds go into the reserve first and the reload then draws on it: 0 + 5 = 5 at once, and
    // after the reload 1 in the magazine and 4 left over.
    launcher->getAmmo(5);
    EXPECT_EQ(launcher->getRemainAmmo(), 5);
    EXPECT_TRUE(launcher->reloading);
    // The run is longer than the launcher's reload; the transfer of rounds is only read after it
    // has ended.
    world.run(1.7s);
    EXPECT_FALSE(launcher->reloading);
    EXPECT_EQ(launcher->getClipSize(), 1);
    EXPECT_EQ(launcher->getRemainAmmo(), 4);
    // auxRemainAmmo has to follow the reserve, so both must read 4 after the reload.
    EXPECT_EQ(s.auxRemainAmmo, 4);

    // Lowered, an empty magazine waits; raising the aim reloads it at once.
    launcher->setWeaponAimState(false, false);
    // Four rounds are still in reserve, so the lowered aim is the only thing that holds the reload
    // back during the next step.
    s.clipSize = 0;
    world.step();
    EXPECT_FALSE(launcher->reloading);
    launcher->setWeaponAimState(true, false);
    EXPECT_TRUE(launcher->reloading);

    // Infinite rounds reload with nothing in reserve, to the capacity.
    world.run(1.7s);
    s.clipSize = 0;
    s.remainAmmo = 0;
    s.infiniteAmmo = true;
    launcher->manualReload();
    EXPECT_TRUE(launcher->reloading);
    world.run(1.7s);
    EXPECT_EQ(launcher->getClipSize(), 1);
    // An infinite reload fills the magazine without charging the reserve: it stays at 0 and does
    // not drop to -1.
    EXPECT_EQ(launcher->getRemainAmmo(), 0);
}

TEST_F(AttachmentFirearmOnTheRifle, DrawEventsOfAViewFireOnlyWhileTheCameraIsInThatView)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    // The names are collected in the order of firing, and the comparisons are by order too, so the
    // general event has to come before the event of the view.
    std::vector<std::string> fired;
    // The event's use flag is raised together with its listener, since the flag decides whether
    // the event is used. The name is captured by value because the parameter is gone once the
    // helper returns, long before the event fires.
    auto listen = [&](bool& use, Event<>& event, std::string name) {
        use = true;
        event.addListener(nullptr, [&fired, name] { fired.push_back(name); });
    };
    listen(s.useStartDrawAction, s.startDrawAction, "start");
    listen(s.useStopDrawAction, s.stopDrawAction, "stop");
    listen(s.useStartDrawActionThirdPerson, s.startDrawActionThirdPerson, "start third");
    listen(s.useStopDrawActionThirdPerson, s.stopDrawActionThirdPerson, "stop third");
    listen(s.useStartDrawActionFirstPerson, s.startDrawActionFirstPerson, "start first");
    listen(s.useStopDrawActionFirstPerson, s.stopDrawActionFirstPerson, "stop first");

    // From first to third person: while the camera still reports first person, only its stop event goes.
    hub->playerCameraManager->firstPersonActive = true;
    launcher->setWeaponCarryState(true, false);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "stop first"}));
    fired.clear();
    // Once the camera no longer reports first person, the same call with the same arguments yields
    // the third person event, so the view is taken from the camera manager at the moment of the
    // call.
    hub->playerCameraManager->firstPersonActive = false;
    launcher->setWeaponCarryState(true, false);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "start third"}));
    fired.clear();
    launcher->setWeaponCarryState(false, false);
    EXPECT_EQ(fired, (std::vector<std::string>{"stop", "stop third"}));
}

TEST_F(AttachmentFirearmOnTheRifle, AHomingReleaseGivesEachMuzzleItsOwnTargetAndLoweringTheAimForgetsThem)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    const Ref<SceneObject> second = world.build("{}");
    second->transform()->setParent(s.projectilePosition[0]);
    s.projectilePosition.add(second->transform());
    s.isHommingProjectile = true;
    s.launchProjectile = false;
    // Four rounds leave room to see the cost: one release through two muzzles spends two and
    // leaves two.
    s.ammoPerClip = 4;
    s.clipSize = 4;
    launcher->weaponProjectile = Assets::loadTemplate("weapons/projectiles/bullet");
    world.run(1s);

    // The press only takes aim; a release with nothing located fires nothing and ends the aim.
    launcher->inputShootWeaponOnPressDown();
    EXPECT_TRUE(launcher->aimingHommingProjectile);
    launcher->inputShootWeaponOnPressUp();
    EXPECT_FALSE(launcher->aimingHommingProjectile);
    EXPECT_EQ(launcher->getClipSize(), 4);

    const Ref<SceneObject> left = world.build("{position: [-3, 1, -10]}");
    const Ref<SceneObject> right = world.build("{position: [3, 1, -10]}");
    launcher->inputShootWeaponOnPressDown();
    // The targets are filled in by hand and the button is released without a frame in between, so
    // the lock-on ray has no chance to change the list.
    launcher->locatedEnemies = {left, right};
    const int before = findAllInScene<projectileSystem>().size();
    launcher->inputShootWeaponOnPressUp();
    // The two new projectiles are taken from the end of the list, the first muzzle's before the
    // second's. Target 0 belongs to muzzle 0 and target 1 to muzzle 1.
    const List<Ref<projectileSystem>> all = findAllInScene<projectileSystem>();
    ASSERT_EQ(all.size() - before, 2);
    EXPECT_EQ(launcher->getClipSize(), 2);
    EXPECT_TRUE(launcher->locatedEnemies.empty());
    EXPECT_FALSE(launcher->aimingHommingProjectile);
    // The target is read from each projectile's own record after one frame has passed.
    world.step();
    EXPECT_EQ(all[all.size() - 2]->currentProjectileInfo->target, left);
    EXPECT_EQ(all[all.size() - 1]->currentProjectileInfo->target, right);

    // Targets collected and then the aim lowered: they are forgotten.
    launcher->inputShootWeaponOnPressDown();
    launcher->locatedEnemies = {left};
    launcher->setWeaponAimState(false, false);
    EXPECT_FALSE(launcher->aimingHommingProjectile);
    EXPECT_TRUE(launcher->locatedEnemies.empty());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(AttachmentFirearmOnTheRifle, TheLockOnRayTakesOneTaggedTargetPerMuzzleAndKeepsItsHit)
{
    weaponSystem::weaponInfo& s = launcher->weaponSettings;
    ASSERT_EQ(s.projectilePosition.size(), 1);
    s.tagToLocate = {Tag("enemy")};
    const Ref<Transform> camera = hub->getMainCameraTransform();
    // Both boxes stay in the world the whole time. One is put 6 along the camera's view and turned
    // to face it, the other is lifted 50 above, out of the ray's way.
    const auto ahead = [&](Ref<SceneObject> box) {
        box->transform()->setPose(camera->position() + camera->forward() * 6, camera->rotation());
    };
    const auto aside = [&](Ref<SceneObject> box) {
        box->transform()->setPosition(camera->position() + Vec3(0, 50, 0));
    };
    const char* box = "{tag: enemy, layer: npc, components: {BoxCollider: {size: [3, 3, 0.2]}, health: {}}}";
    const Ref<SceneObject> first = world.build(box);
    const Ref<SceneObject> second = world.build(box);
    aside(second);
    ahead(first);
    // The flag is set directly where a press would otherwise set it, so the ray runs with no shot
    // or release involved.
    launcher->aimingHommingProjectile = true;
    world.run(0.1s);
    ASSERT_EQ(launcher->locatedEnemies.size(), 1);
    EXPECT_EQ(launcher->locatedEnemies[0], applyDamage::getPlaceToShootObject(first)) << "its aim object";
    ASSERT_TRUE(launcher->hit.collider) << "the lock-on ray's hit is the component's own";
    EXPECT_EQ(launcher->hit.collider->object(), first);

    // One muzzle, one target: another under the aim is not taken.
    aside(first);
    // The first target stays in the list although it is no longer under the aim: one muzzle means
    // one place, and that place is taken.
    ahead(second);
    world.run(0.1s);
    EXPECT_EQ(launcher->locatedEnemies, List<Ref<SceneObject>>{applyDamage::getPlaceToShootObject(first)});
}

TEST(AttachmentFirearm, TheSpreadIsTheLargestAngleOfTheViewInUseDrawnOnEachAxis)
{
    // The flags say how the weapon is held and which spread options are on; largest is the angle
    // that must result, in both directions on each axis.
    struct Case {
        bool carriedFirstPerson, carriedThirdPerson, aimedFirstPerson, sameInThirdPerson, spreadAiming, lowerAiming;
        float largest;
    };
    // Spread is 4 in first person, 6 in third and 1 when lowered for aiming. Aiming in first
    // person without useSpreadAming gives 0 even with the lower spread switched on, as the fifth
    // row shows. The last row is carried in third person and keeps 6 although the first person aim
    // flag is set.
    const Case cases[] = {
        {false, false, false, false, false, false, 0}, {true, false, false, false, false, false, 4},
        {false, true, false, false, false, false, 6},  {false, true, false, true, false, false, 4},
        {true, false, true, false, false, true, 0},    {true, false, true, false, true, true, 1},
        {true, false, true, false, true, false, 4},    {false, true, true, false, true, false, 6},
    };
    TestWorld world;
    auto firearm = world.add<weaponSystem>("Launcher");
    weaponSystem::weaponInfo& s = firearm->weaponSettings;
    s.spreadAmount = 4;
    s.thirdPersonSpreadAmount = 6;
    s.lowerSpreadAmount = 1;
    for (const Case& c : cases) {
        firearm->carryingWeaponInFirstPerson = c.carriedFirstPerson;
        firearm->carryingWeaponInThirdPerson = c.carriedThirdPerson;
        firearm->aimingInFirstPerson = c.aimedFirstPerson;
        s.sameSpreadInThirdPerson = c.sameInThirdPerson;
        s.useSpreadAming = c.spreadAiming;
        s.useLowerSpreadAiming = c.lowerAiming;
        // The same seed is set twice, so the spread must repeat these three draws exactly. They
        // are separate statements because C++ leaves the order of constructor arguments written in
        // parentheses open, and x, y and z have to be drawn in that order.
        Random::seed(7);
        const float x = Random::range(-c.largest, c.largest);
        const float y = Random::range(-c.largest, c.largest);
        const float z = Random::range(-c.largest, c.largest);
        Random::seed(7);
        const Vec3 spread = firearm->setProjectileSpread();
        if (c.largest == 0)
            EXPECT_EQ(spread, Vec3::zero);
        else
            EXPECT_EQ(spread, Vec3(x, y, z)) << c.largest;
    }
}

}

namespace Torvane {

// The speed of 8 acts as an impulse on a mass of 2, giving 8 / 2 = 4 along the direction transform
// or the camera. The parabola case ignores that speed: with nothing aimed at, it leaves at 100
// along the projectile's own forward.
TEST(AttachmentFirearm, ALaunchGoesAlongItsDirectionTransformOrOneHundredAlongTheProjectileWithNothingAimedAt)
{
    struct Case {
        bool parabola, directionTransform;
        Vec3 velocity;
    };
    // The projectile faces +x, the direction transform +z, the camera -z; the projectile weighs 2.
    const Case cases[] = {
        {true, false, {100, 0, 0}},
        {false, true, {0, 0, 4}},
        {false, false, {0, 0, -4}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto firearm = world.add<weaponSystem>("Launcher");
        weaponSystem::weaponInfo& s = firearm->weaponSettings;
        s.useParableSpeed = c.parabola;
        s.useMaxDistanceWhenNoSurfaceFound = false;
        s.projectileSpeed = 8;
        if (c.directionTransform) s.parableDirectionTransform = world.build("{}")->transform();
        // The body starts kinematic, so the launch has to release it before any velocity can take
        // hold. Gravity is off, which keeps the velocity unchanged over the two steps.
        const Ref<SceneObject> projectile = world.build(
            "{rotation: [0, 90, 0], components: {Rigidbody: {isKinematic: true, useGravity: false, mass: 2}}}");
        const Ref<Rigidbody> body = projectile->getComponent<Rigidbody>();
        world.step();
        firearm->objectiveFound = false;
        firearm->launchCurrentProjectile(projectile, body, Vec3::back);
        world.step(2);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(isNear(body->velocity(), c.velocity, 1e-3f)) << c.parabola << c.directionTransform;
    }
}

}

namespace Torvane {

// Topping up moves the smaller of the free space and the reserve: 7 loaded and 20 in reserve move
// 3, leaving 10 and 17. When the old rounds are thrown away the 7 are lost and up to 10 are drawn
// anew, so 20 becomes 10, and a reserve of 2 leaves only 2 loaded.
TEST(AttachmentFirearm, TheEndOfAReloadTopsUpTheMagazineFromTheReserveOrRefillsItWhole)
{
    struct Case {
        const char* name;
        int loaded, reserve;
        bool removePrevious, infinite;
        int loadedAfter, reserveAfter;
    };
    // A magazine of 10.
    const Case cases[] = {
        {"topped up", 7, 2, false, false, 9, 0},
        {"the rest thrown away", 7, 2, true, false, 2, 0},
        {"topped up to the brim", 7, 20, false, false, 10, 17},
        {"refilled whole", 7, 20, true, false, 10, 10},
        {"empty", 0, 4, false, false, 4, 0},
        {"empty, from a large reserve", 0, 25, false, false, 10, 15},
        {"infinite with nothing in reserve", 3, 0, false, true, 10, 0},
    };
    TestWorld world;
    auto firearm = world.add<weaponSystem>("Launcher");
    weaponSystem::weaponInfo& s = firearm->weaponSettings;
    s.ammoPerClip = 10;
    // One firearm serves all the rows, so each pass sets all four fields and nothing carries over.
    // The end of the reload is called directly, without waiting for its time to pass.
    for (const Case& c : cases) {
        s.clipSize = c.loaded;
        s.remainAmmo = c.reserve;
        s.removePreviousAmmoOnClip = c.removePrevious;
        s.infiniteAmmo = c.infinite;
        firearm->checkRemainingAmmo();
        EXPECT_EQ(firearm->getClipSize(), c.loadedAfter) << c.name;
        EXPECT_EQ(firearm->getRemainAmmo(), c.reserveAfter) << c.name;
        EXPECT_EQ(s.auxRemainAmmo, c.reserveAfter) << c.name;
    }
}

}
