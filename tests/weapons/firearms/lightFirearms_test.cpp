/*
 * Builds small scenes around two kinds of firearm, fires them and reads back rounds, projectiles,
 * shells, light and noise. The fixture sets a gun with two muzzles before a camera and a wall; its
 * tests change the gun's settings, let game time pass the fire rate, shoot, and then check the
 * settings and the list of projectiles last fired. Time moves on only when a test runs or steps
 * the world, so calls made in a row share one instant. Checks that hold for both kinds of firearm
 * go through one generic lambda called once per kind.
 */
#include "character/footsteps/noiseMeshSystem.h"
#include "damage/decals/decalManager.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/simpleWeaponSystem.h"
#include "weapons/projectiles/projectileSystem.h"

using namespace Torvane;

namespace {

/// A light firearm with two muzzles before a camera, firing bullets at a wall.
class LightFirearm : public testing::Test {
protected:
    LightFirearm()
    {
        camera = createObject("Camera")->transform();
        camera->setPose({0, 1.5f, 0}, Quat::identity);
        // The wall is 0.5 deep and centred at z = 12, so its near face lies at 11.75, the depth
        // that the tests expect for a shot that lands on it.
        world.build("{position: [0, 1.5, 12], components: {BoxCollider: {size: [6, 6, 0.5]}}}");
        // The muzzles end up at x = 0.2 and 0.4, height 1.3 and z = 0.4. Each shot fires from
        // both, so it spends two rounds and the four loaded ones last for two shots; tests that
        // shoot more often raise the clip first. The fire rate of 0.1 s is why they run 0.2 s
        // before a shot.
        auto gun = world.build(R"({position: [0.3, 1.3, 0.4],
            components: {simpleWeaponSystem: {weaponProjectile: $weapons/projectiles/bullet, layer: all,
                weaponSettings: {Name: Bow, clipSize: 4, remainAmmo: 8, fireRate: 0.1, projectilesPerShoot: 1,
                                 projectilePosition: [Left, Right]}}},
            children: {Left: {position: [-0.1, 0, 0]}, Right: {position: [0.1, 0, 0]}}})");
        firearm = gun->getComponent<simpleWeaponSystem>();
        firearm->mainCameraTransform = camera;
        world.step(2);
    }

    static int projectiles() { return findAllInScene<projectileSystem>().size(); }

    // Declared before the references, so it is constructed first and destroyed after them.
    TestWorld world;
    Ref<Transform> camera;
    Ref<simpleWeaponSystem> firearm;
};

}

TEST_F(LightFirearm, APressAndReleaseInOneFrameFireOnceFromEveryMuzzle)
{
    // The gun's description gives no capacity; it is taken from the four rounds loaded at the
    // start.
    ASSERT_EQ(firearm->weaponSettings.ammoPerClip, 4);
    world.run(0.2s);
    firearm->inputShootWeaponOnPressDown();
    firearm->inputShootWeaponOnPressUp();
    // One round per muzzle; the release is held back by the fire rate, as game time has not moved on.
    EXPECT_EQ(firearm->weaponSettings.clipSize, 2);
    EXPECT_EQ(firearm->getLastProjectilesSystemListFired().size(), 2);
    EXPECT_EQ(firearm->getCurrentAmmoText(), "2/8");
}

// A shot fills its list in muzzle order: the handed object takes entry 0 and the second muzzle
// still gets a new projectile. The two shots here use up the four loaded rounds exactly.
TEST_F(LightFirearm, AHandedObjectIsFiredOnceInPlaceOfTheFirstNewProjectile)
{
    auto grenade = world.spawn("weapons/projectiles/bullet", {0, -5, 0});
    firearm->addExternalProjectileToFire(grenade);
    world.run(0.2s);
    firearm->shootWeaponExternally();

    const auto& fired = firearm->getLastProjectilesSystemListFired();
    ASSERT_EQ(fired.size(), 2);
    EXPECT_EQ(fired[0]->object(), grenade);
    EXPECT_NE(fired[1]->object(), grenade);
    // The assignment is spent by the shot, so the next one makes both of its projectiles itself.
    EXPECT_FALSE(firearm->externalProjectileToFireAssigned);

    // A handed object destroyed before the shot is forgotten, and a new projectile goes instead.
    auto gone = world.spawn("weapons/projectiles/bullet", {0, -5, 0});
    firearm->addExternalProjectileToFire(gone);
    destroy(gone);
    world.run(0.2s);
    firearm->shootWeaponExternally();
    EXPECT_EQ(firearm->getLastProjectilesSystemListFired().size(), 2);
    EXPECT_TRUE(world.takeFaults().empty());
}

// With 0.1 s between shots, 0.35 s of holding leaves room for more than two, but 4 - 2 - 2 = 0
// rounds ends the firing. The reload then takes its 0.5 s: it is still running 0.1 s after the
// release and over at 0.7 s.
TEST_F(LightFirearm, HoldingFiresAtTheFireRateAndEmptyMagazinesReloadAfterTheDelay)
{
    firearm->weaponSettings.infiniteAmmo = false;
    firearm->weaponSettings.reloadDelayThirdPerson = 0.5f;
    world.run(0.2s);
    firearm->inputHoldOrReleaseShootWeapon(true);
    world.run(0.35s);
    firearm->inputHoldOrReleaseShootWeapon(false);
    // Two shots of two rounds empty the magazine; the update starts the reload.
    EXPECT_EQ(firearm->weaponSettings.clipSize, 0);
    world.run(0.1s);
    EXPECT_TRUE(firearm->reloading);
    world.run(0.6s);
    EXPECT_FALSE(firearm->reloading);
    EXPECT_EQ(firearm->weaponSettings.clipSize, 4);
    // The reload moves four rounds from the reserve into the magazine: 8 - 4 = 4.
    EXPECT_EQ(firearm->weaponSettings.remainAmmo, 4);
}

TEST_F(LightFirearm, AMuzzleBehindACrateTheCameraSeesPastShootsAlongTheCameraRay)
{
    // The crate stands just before both muzzles and clear of the camera's own ray to the wall.
    world.build("{position: [0.3, 1.3, 0.7], components: {BoxCollider: {size: [0.5, 0.3, 0.3]}}}");
    // The step lets the physics take in the new collider before rays are cast against it.
    world.step();
    // The crate spans x 0.05 to 0.55, y 1.15 to 1.45 and z 0.55 to 0.85. It therefore covers both
    // muzzles at z = 0.4, while the camera's ray at x = 0 and y = 1.5 passes beside and above it.
    for (const bool checked : {false, true}) {
        firearm->weaponSettings.checkCrossingSurfacesOnCameraDirection = checked;
        world.run(0.2s);
        firearm->shootWeapon(false, true);
        const auto& fired = firearm->getLastProjectilesSystemListFired();
        ASSERT_EQ(fired.size(), 2);
        for (const auto& projectile : fired) {
            // Crossing, the shot becomes a ray shot from the camera and lands on the wall at once.
            const float z = projectile->transform()->position().z;
            if (checked)
                EXPECT_NEAR(z, 11.75f, 0.05f);
            else
                EXPECT_LT(z, 1);
        }
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(LightFirearm, ALaunchedProjectileIsThrownOntoTheAimedPointOrStraightWithItsSpeed)
{
    weaponInfo& s = firearm->weaponSettings;
    s.launchProjectile = true;
    s.projectileSpeed = 0.1f;
    for (const bool parabola : {true, false}) {
        s.useParableSpeed = parabola;
        world.run(0.2s);
        firearm->shootWeapon(true, true);
        const auto fired = firearm->getLastProjectilesSystemListFired();
        ASSERT_EQ(fired.size(), 2);
        // Onto the wall point that the camera aims at, or an impulse of the projectile speed along the camera.
        List<Vec3> expected;
        for (const auto& projectile : fired) {
            const float mass = projectile->getComponent<Rigidbody>()->mass();
            // Worked out before the world steps, because the throw is computed from the
            // projectile's position and that changes as soon as it flies. In the straight case the
            // impulse is divided by the mass: 0.1 on a body of mass 2 would give a speed of 0.05.
            expected.add(parabola ? firearm->getParableSpeed(projectile->transform()->position(), {0, 1.5f, 11.75f},
                                                             Vec3::forward)
                                  : Vec3::forward * (s.projectileSpeed / mass));
        }
        world.step();
        for (int i = 0; i < fired.size(); ++i) {
            const Ref<Rigidbody> body = fired[i]->getComponent<Rigidbody>();
            EXPECT_FALSE(body->isKinematic());
            // The physics step that carried the throw also added a little gravity.
            const Vec3 off = body->velocity() - expected[i];
            EXPECT_NEAR(Math::abs(off.x) + Math::abs(off.z), 0, 0.01f) << parabola;
            // One step of 0.02 s at about 9.8 of gravity adds some 0.2 downwards, hence the wider
            // tolerance on y than on x and z.
            EXPECT_NEAR(off.y, 0, 0.25f) << parabola;
        }
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// The settings of an optional group are copied into the shot even while its switch is off, so the
// receiver has to look at the switch and not at whether an amount is set. Sedation is the group
// switched on here; the others keep their switches off and still hand over 5, 7, 9 and 4.
TEST_F(LightFirearm, EveryShotCarriesEachOptionalGroupAsItStandsWhetherSwitchedOnOrNot)
{
    weaponInfo& s = firearm->weaponSettings;
    s.numberOfImpacts = 5;
    s.damageOverTimeAmount = 7;
    s.sedateDuration = 3;
    s.pushCharacterForce = 9;
    s.damageReactionID = 4;
    s.sedateCharacters = true;
    const Shared<projectileInfo> shot = firearm->setProjectileInfo();
    EXPECT_FALSE(shot->breakThroughObjects);
    EXPECT_EQ(shot->numberOfImpacts, 5);
    EXPECT_FALSE(shot->damageTargetOverTime);
    EXPECT_FLOAT_EQ(shot->damageOverTimeAmount, 7);
    EXPECT_TRUE(shot->sedateCharacters);
    EXPECT_FLOAT_EQ(shot->sedateDuration, 3);
    EXPECT_FALSE(shot->pushCharacter);
    EXPECT_FLOAT_EQ(shot->pushCharacterForce, 9);
    EXPECT_FALSE(shot->ignoreShield);
    EXPECT_EQ(shot->damageReactionID, 4);
}

TEST(LightAndAttachmentFirearms, EachShotTakesItsOwnerDecalPoolAndAimFromTheFirearm)
{
    TestWorld world;
    const Ref<SceneObject> shooter = world.build("{}");
    const Ref<Transform> camera = world.build("{rotation: [0, 90, 0]}")->transform();
    // The two firearm kinds are passed by their own types; the lambda compiles once for each and
    // relies on both having fields of the same names.
    auto check = [&](auto firearm) {
        firearm->playerControllerObject = shooter;
        firearm->mainCameraTransform = camera;
        firearm->impactDecalIndex = 2;
        firearm->projectilesPoolEnabled = false;
        firearm->maxAmountOfPoolElementsOnWeapon = 7;
        const Shared<projectileInfo> shot = firearm->setProjectileInfo();
        EXPECT_EQ(shot->owner, shooter);
        EXPECT_EQ(shot->impactDecalIndex, 2);
        EXPECT_FALSE(shot->projectilesPoolEnabled);
        EXPECT_EQ(shot->maxAmountOfPoolElementsOnWeapon, 7);
        // The camera is turned 90 degrees about y, so its forward axis is world right. Compared by
        // distance, since a rotation leaves small rounding errors.
        EXPECT_NEAR(Vec3::distance(shot->forwardDirection, Vec3::right), 0, 1e-5f);
    };
    check(world.add<simpleWeaponSystem>("Bow"));
    check(world.add<weaponSystem>("Launcher"));
}

TEST(LightAndAttachmentFirearms, TheDecalChoicesAreTheSurfaceTypeNamesAndOneEmptyChoiceAfterThem)
{
    TestWorld world;
    const auto decals = world.add<decalManager>("Decal Manager");
    for (const char* name : {"Metal", "Wood"}) {
        auto surface = makeShared<decalManager::impactInfo>();
        surface->name = name;
        // Differs from the name on purpose: the expected list shows that the choices come from the
        // name and not from this text.
        surface->surfaceName = std::string(name) + " surfaces";
        decals->impactListInfo.add(surface);
    }
    const List<std::string> expected{"Metal", "Wood", ""};
    auto check = [&](auto firearm) {
        firearm->impactDecalIndex = 1;
        firearm->getImpactListInfo();
        EXPECT_EQ(firearm->impactDecalManager, decals);
        EXPECT_EQ(firearm->impactDecalList, expected);
        EXPECT_EQ(firearm->impactDecalIndex, 1) << "no name chosen keeps the index";
        // A chosen name wins over the index: "Wood" is entry 1, so the index is moved from 0 to 1.
        // With an empty name the index is left alone, even though the list ends in an empty
        // choice.
        firearm->impactDecalName = "Wood";
        firearm->impactDecalIndex = 0;
        firearm->getImpactListInfo();
        EXPECT_EQ(firearm->impactDecalIndex, 1);
    };
    check(world.add<simpleWeaponSystem>("Bow"));
    check(world.add<weaponSystem>("Launcher"));
}

// Seen from the camera the targets are about 6.7 and 9.8 away, so the nearer is chosen until it is
// destroyed and the farther takes its place. Before seeking is switched on, a shot picks no target
// although both are there.
TEST_F(LightFirearm, ASeekerShotGoesForTheNearestTaggedTarget)
{
    const Ref<SceneObject> far = world.build("{tag: moving, position: [4, 1.5, 9]}");
    const Ref<SceneObject> near = world.build("{tag: moving, position: [-3, 1.5, 6]}");
    weaponInfo& s = firearm->weaponSettings;
    world.run(0.2s);
    firearm->shootWeapon(true, true);
    EXPECT_FALSE(firearm->closestEnemy);

    s.isSeeker = true;
    s.tagToLocate = {Tag("moving")};
    s.targetOnScreenForSeeker = false;
    world.run(0.2s);
    firearm->shootWeapon(true, true);
    EXPECT_EQ(firearm->closestEnemy, near);
    destroy(near);
    world.run(0.2s);
    firearm->shootWeapon(true, true);
    EXPECT_EQ(firearm->closestEnemy, far);
    EXPECT_TRUE(world.takeFaults().empty());
}

// No game time passes between these calls and the second press still counts, so the fire rate does
// not hold back the ability's buttons. Each button also has its own switch: the first release
// calls nothing because only the down button is in use.
TEST_F(LightFirearm, AnAbilityWeaponCallsItsDownButtonOnThePressAndItsUpButtonOnTheRelease)
{
    weaponInfo& s = firearm->weaponSettings;
    s.weaponWithAbility = true;
    int down = 0;
    int up = 0;
    s.downButtonAction.addListener(nullptr, [&down] { ++down; });
    s.upButtonAction.addListener(nullptr, [&up] { ++up; });
    s.useDownButton = true;
    firearm->inputShootWeaponOnPressDown();
    firearm->inputShootWeaponOnPressUp();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 0);

    s.useUpButton = true;
    firearm->inputShootWeaponOnPressDown();
    firearm->inputShootWeaponOnPressUp();
    EXPECT_EQ(down, 2);
    EXPECT_EQ(up, 1);

    // A weapon without the ability calls neither.
    s.weaponWithAbility = false;
    firearm->inputShootWeaponOnPressDown();
    firearm->inputShootWeaponOnPressUp();
    EXPECT_EQ(down, 2);
    EXPECT_EQ(up, 1);
}

// The first part covers the start: 4 loaded rounds replace the configured capacity of 10, then the
// clip is emptied. The table covers the reload: 7 of 10 with 2 in reserve becomes 9 and 0; if the
// old rounds are discarded it becomes 2 and 0; infinite ammunition fills 3 up to 10 without
// touching a reserve of 0.
TEST(AttachmentFirearm, StartsWithItsLoadedRoundsAsCapacityAndReloadsByTheRules)
{
    struct Case {
        int loaded, capacity, reserve;
        bool discard, infinite;
        int loadedAfter, reserveAfter;
    };
    const Case cases[] = {
        {7, 10, 2, false, false, 9, 0},
        {7, 10, 2, true, false, 2, 0},
        {0, 10, 25, false, false, 10, 15},
        {3, 10, 0, false, true, 10, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto firearm = world.add<weaponSystem>("Launcher");
        firearm->weaponSettings.clipSize = 4;
        firearm->weaponSettings.ammoPerClip = 10;
        firearm->weaponSettings.startWithEmptyClip = true;
        world.step();
        // The designer's capacity gives way to the rounds loaded at the start, and the magazine is then emptied.
        EXPECT_EQ(firearm->weaponSettings.ammoPerClip, 4);
        EXPECT_EQ(firearm->getClipSize(), 0);

        // Set only now, because the start would overwrite the capacity and empty the clip.
        firearm->weaponSettings.ammoPerClip = c.capacity;
        firearm->weaponSettings.clipSize = c.loaded;
        firearm->weaponSettings.remainAmmo = c.reserve;
        firearm->weaponSettings.removePreviousAmmoOnClip = c.discard;
        firearm->weaponSettings.infiniteAmmo = c.infinite;
        firearm->checkRemainingAmmo();
        EXPECT_EQ(firearm->getClipSize(), c.loadedAfter) << c.loaded << "/" << c.reserve;
        EXPECT_EQ(firearm->getRemainAmmo(), c.reserveAfter) << c.loaded << "/" << c.reserve;
    }
}

TEST(AttachmentFirearm, TextsAndPitchFollowItsRounds)
{
    TestWorld world;
    auto firearm = world.add<weaponSystem>("Launcher");
    world.step();
    firearm->weaponSettings.clipSize = 3;
    firearm->weaponSettings.remainAmmo = 12;
    EXPECT_EQ(firearm->getCurrentAmmoText(), "3/12");
    firearm->weaponSettings.infiniteAmmo = true;
    EXPECT_EQ(firearm->getCurrentAmmoText(), "3/Inf");

    firearm->setReducedVelocity(0.5f);
    // Reductions multiply, 0.5 × 0.5 = 0.25, while a single return to normal goes straight back to
    // 1 however many there were.
    firearm->setReducedVelocity(0.5f);
    EXPECT_FLOAT_EQ(firearm->weaponSpeed, 0.25f);
    firearm->setNormalVelocity();
    EXPECT_FLOAT_EQ(firearm->weaponSpeed, 1);
}

TEST_F(LightFirearm, AHoldFiresAtItsFirstPhysicsStepAndItsReleaseWithinTheFireRateFiresNothing)
{
    weaponInfo& s = firearm->weaponSettings;
    // Large enough that no shot in this test empties the magazine and brings a reload into the
    // counts.
    s.clipSize = 40;
    s.ammoPerClip = 40;
    s.fireRate = 0.5f;
    world.run(0.6s);
    firearm->inputHoldOrReleaseShootWeapon(true);
    EXPECT_EQ(s.clipSize, 40) << "the hold waits for the next physics step";
    // The first physics step fires two rounds, 40 to 38; the next shot would be due after 0.5 s,
    // beyond these 0.3 s.
    world.run(0.3s);
    EXPECT_EQ(s.clipSize, 38);
    EXPECT_TRUE(firearm->holdShootActive);

    // A new hold first ends the running one, with its release shot, which the rate holds back here.
    firearm->setHoldShootWeaponState(true);
    EXPECT_EQ(s.clipSize, 38);
    firearm->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(s.clipSize, 38);
    EXPECT_FALSE(firearm->holdShootActive);
    world.run(0.6s);
    EXPECT_EQ(s.clipSize, 38) << "released, it fires no more";
}

TEST_F(LightFirearm, InfiniteRoundsAreNeverSpentAndAnEmptyReserveNeverBlocksALoadedShot)
{
    weaponInfo& s = firearm->weaponSettings;
    s.infiniteAmmo = true;
    s.remainAmmo = 0;
    world.run(0.2s);
    firearm->shootWeapon(true, true);
    EXPECT_EQ(firearm->getLastProjectilesSystemListFired().size(), 2);
    EXPECT_EQ(s.clipSize, 4);
    EXPECT_EQ(firearm->getCurrentAmmoText(), "4/Inf");
}

// The reload needs three things together: an empty magazine, a reserve that was empty before the
// rounds came, and automatic reloading. The last case has 3 in reserve already, so it ends at 8
// and starts no reload.
TEST_F(LightFirearm, RoundsReceivedFillAnEmptyReserveAndReloadAnEmptyMagazine)
{
    struct Case {
        int loaded, reserve, received;
        bool autoReload;
        int reserveAfter;
        bool reloads;
    };
    const Case cases[] = {
        {0, 0, 5, true, 5, true},
        {0, 0, 5, false, 5, false},
        {2, 0, 5, true, 5, false},
        {0, 3, 5, true, 8, false},
    };
    weaponInfo& s = firearm->weaponSettings;
    s.reloadDelayThirdPerson = 0.5f;
    for (const Case& c : cases) {
        s.clipSize = c.loaded;
        s.remainAmmo = c.reserve;
        s.autoReloadWhenClipEmpty = c.autoReload;
        firearm->getAndUpdateAmmo(c.received);
        EXPECT_EQ(s.remainAmmo, c.reserveAfter) << c.loaded << "/" << c.reserve;
        EXPECT_EQ(s.auxRemainAmmo, c.reserveAfter) << c.loaded << "/" << c.reserve;
        EXPECT_EQ(firearm->reloading, c.reloads) << c.loaded << "/" << c.reserve;
        // A reload without delay finishes the one that may be pending, and the two steps let it
        // end, so that the next case starts with no reload running.
        firearm->reloadWeapon(0);
        world.step(2);
    }
}

TEST_F(LightFirearm, ItsShotsKeepTheirDamageAndTakeItsOwnLayersTagsAndSpread)
{
    weaponInfo& s = firearm->weaponSettings;
    s.projectileDamage = 20;
    firearm->targetToDamageLayer = LayerMask::named({"Default"});
    firearm->setCustomTagsToIgnore(List<Tag>{Tag("friend")});
    const Shared<projectileInfo> shot = firearm->setProjectileInfo();
    EXPECT_FLOAT_EQ(shot->projectileDamage, 20);
    EXPECT_EQ(shot->targetToDamageLayer, firearm->targetToDamageLayer);
    EXPECT_TRUE(shot->useCustomIgnoreTags);
    EXPECT_EQ(shot->customTagsToIgnoreList, List<Tag>{Tag("friend")});
    firearm->setCustomTagsToIgnore();
    EXPECT_FALSE(firearm->setProjectileInfo()->useCustomIgnoreTags);

    // The aimed third-person angle, whatever the view; none at all without one.
    s.thirdPersonSpreadAmountNoAiming = 9;
    s.firstPersonSpreadAmountAiming = 9;
    // The other two spread amounts are 9 but play no part; the third-person aiming amount still
    // stands at its default.
    EXPECT_EQ(firearm->setProjectileSpread(), Vec3::zero);
    s.thirdPersonSpreadAmountAiming = 2;
    // Seeding the generator twice replays the same draws, so the weapon has to draw x, y and z in
    // this order from the same range. They are drawn in separate statements because C++ does not
    // fix the order in which function arguments are evaluated.
    Random::seed(3);
    const float x = Random::range(-2.0f, 2.0f);
    const float y = Random::range(-2.0f, 2.0f);
    const float z = Random::range(-2.0f, 2.0f);
    Random::seed(3);
    EXPECT_EQ(firearm->setProjectileSpread(), Vec3(x, y, z));
}

TEST_F(LightFirearm, ShellsComeOnceAShotAndGoThreeSecondsAfterTheLastOrOldestFirstBeyondTheMost)
{
    weaponInfo& s = firearm->weaponSettings;
    const Ref<SceneObject> port = world.build("{position: [0.5, 1.3, 0.4]}");
    s.shell = Assets::loadTemplate("weapons/firearms/shells/casing");
    s.shellPosition = {port->transform()};
    s.maxAmountOfShellsBeforeRemoveThem = 2;
    s.clipSize = 40;
    s.ammoPerClip = 40;
    world.run(0.2s);

    firearm->shootWeapon(true, true);
    EXPECT_TRUE(firearm->shells.empty()) << "without a fire animation they come in the next frame";
    world.step();
    ASSERT_EQ(firearm->shells.size(), 1);
    world.step();
    EXPECT_EQ(firearm->shells.size(), 1) << "once a shot";

    // A third shell sends the oldest away at once.
    const Ref<SceneObject> first = firearm->shells[0];
    // With the first shell these two make three, one above the limit of 2, so the first is dropped
    // while the two newer ones stay.
    for (int shot = 0; shot < 2; ++shot) {
        world.run(0.2s);
        firearm->shootWeapon(true, true);
        world.step();
    }
    ASSERT_EQ(firearm->shells.size(), 2);
    EXPECT_FALSE(firearm->shells.contains(first));

    // Each shot restarts the wait; three seconds after the last they all go.
    world.run(2.5s);
    firearm->shootWeapon(true, true);
    // Counted from the shot before, five seconds have gone by, but only 2.5 since the last one;
    // 0.6 s more makes 3.1 and clears them together.
    world.run(2.5s);
    EXPECT_EQ(firearm->shells.size(), 2);
    EXPECT_TRUE(firearm->shellsActive);
    world.run(0.6s);
    EXPECT_TRUE(firearm->shells.empty());
    EXPECT_FALSE(firearm->shellsActive);
    EXPECT_FALSE(firearm->shellsOnSceneToRemove);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(LightFirearm, TheMuzzleLightStaysOnForItsDurationAfterTheLastShot)
{
    weaponInfo& s = firearm->weaponSettings;
    s.clipSize = 40;
    s.ammoPerClip = 40;
    s.useMuzzleFlash = true;
    s.muzzleFlahsDuration = 0.3f;
    s.muzzleFlahsLight = world.build("{active: false, components: {Light: {}}}")->getComponent<Light>();
    const Ref<SceneObject> light = s.muzzleFlahsLight->object();
    world.run(0.2s);

    firearm->shootWeapon(true, true);
    world.step();
    EXPECT_TRUE(light->activeSelf());
    world.run(0.2s);
    firearm->shootWeapon(true, true);
    // By now 0.4 s have passed since the first shot and 0.2 since the second, so a light timed
    // from the first would be out. Another 0.15 s brings the second to 0.35, past the duration of
    // 0.3.
    world.run(0.2s);
    EXPECT_TRUE(light->activeSelf()) << "the second shot starts the wait again";
    world.run(0.15s);
    EXPECT_FALSE(light->activeSelf());
}

TEST_F(LightFirearm, AShotsNoiseRingRisesAMetreOverTheShooterFromTheSharedManager)
{
    weaponInfo& s = firearm->weaponSettings;
    const Ref<SceneObject> shooter = world.build("{position: [2, 0, 3]}");
    firearm->playerControllerObject = shooter;
    s.useNoise = true;
    s.noiseRadius = 6;
    s.noiseExpandSpeed = 4;
    // With no manager to be had, the shot shows no ring and the next one looks again.
    firearm->checkWeaponShootNoise();
    EXPECT_FALSE(firearm->noiseMeshManagerFound);
    world.spawn("managers/noise_mesh");
    world.step();
    firearm->checkWeaponShootNoise();
    ASSERT_TRUE(firearm->noiseMeshManagerFound);
    const Ref<noiseMeshSystem> manager = firearm->noiseMeshManager;
    const Ref<SceneObject> rings = findObject(manager->noiseMeshParentName);
    ASSERT_TRUE(rings);
    ASSERT_EQ(rings->transform()->childCount(), 1);
    // The shooter stands at height 0, so the ring is at height 1 above the same spot.
    EXPECT_TRUE(isNear(rings->transform()->child(0)->position(), {2, 1, 3}));

    // Without the ring, or without noise, nothing more is shown.
    s.useNoiseMesh = false;
    firearm->checkWeaponShootNoise();
    s.useNoiseMesh = true;
    s.useNoise = false;
    firearm->checkWeaponShootNoise();
    EXPECT_EQ(rings->transform()->childCount(), 1);
}
