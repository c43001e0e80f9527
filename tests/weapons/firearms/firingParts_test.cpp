/*
 * Checks the parts around a gun's shot: its sounds, the continuous laser, the launch arc,
 * grenades, shell casings, the building of new weapons and ammunition drawn from a player stat.
 * Most tests connect only the few objects a part needs, call it directly and step the world by
 * hand. The weapon laser has the longest path: it aims by the camera, spends the gun's rounds as
 * charge and passes its beam on to receivers, connectors and cubes. The builder tests differ in
 * that the work is done by a call listed in the built object's own data.
 */
#include "core/audio/AudioElementHolder.h"
#include "devices/lasers/laserConnector.h"
#include "devices/lasers/laserDevice.h"
#include "devices/lasers/laserReceiver.h"
#include "devices/lasers/refractionCube.h"
#include "inventory/manager/inventoryManager.h"
#include "platform/assets/TemplateFile.h"
#include "save/stats/playerStatsSystem.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/firing/throwGrenadeSystem.h"
#include "weapons/firearms/firing/weaponAmmoUsingPlayerStat.h"
#include "weapons/firearms/firing/weaponBuilder.h"
#include "weapons/firearms/firing/weaponInfo.h"
#include "weapons/firearms/firing/weaponLaser.h"
#include "weapons/firearms/firing/weaponPartstToRemoveOnPickupCreation.h"
#include "weapons/firearms/firing/weaponShellSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

#include <filesystem>

using namespace Torvane;

namespace {

TEST(WeaponSettings, SoundsTakeTheirClipsAndEachShellClipMakesADropSound)
{
    TestWorld world;
    auto holder = world.add<playerWeaponSystem>("Gun");
    weaponInfo& settings = holder->weaponSettings;
    auto clip = Assets::load<AudioClip>("sounds/shot_pistol.wav");
    settings.shootSoundEffect = clip;
    // The same clip is listed twice on purpose: one drop sound is made for each entry, not for
    // each different clip.
    settings.shellDropSoundList = {clip, clip};

    settings.InitializeAudioElements();
    ASSERT_TRUE(settings.shootAudioElement);
    EXPECT_EQ(settings.shootAudioElement->clip, clip);
    // No reload sound was set, so no element is made for it, and code that plays the sound has to
    // allow for its absence.
    EXPECT_FALSE(settings.reloadAudioElement);
    EXPECT_EQ(settings.shellDropAudioElements.size(), 2);

    // A second run appends again: the record is set up once.
    settings.InitializeAudioElements();
    EXPECT_EQ(settings.shellDropAudioElements.size(), 4);
}

class WeaponLaser : public testing::Test {
protected:
    // A round is spent every 0.1 s, so the 30 loaded ones last about 3 s. The laser sits at x =
    // 40, well away from the origin, which makes a position wrongly measured from the origin stand
    // out. The camera is 5 behind it and 0.5 higher, looking down +z.
    void SetUp() override
    {
        hub = world.add<playerWeaponsManager>("Hub");
        firing = world.add<playerWeaponSystem>("Gun");
        firing->weaponsManager = hub;
        firing->weaponSettings.ammoPerClip = 30;
        firing->weaponSettings.clipSize = 30;
        firing->setWeaponCarryStateAtOnce(true);

        beam = world.build<weaponLaser>("{position: [40, 1, 5], components: {LineRenderer: {}, weaponLaser: {}}}");
        camera = createObject("Camera")->transform();
        camera->setPose({40, 1.5f, 0}, Quat::identity);
        beam->weaponManager = firing;
        beam->mainCameraTransform = camera;
        beam->componentsInitialized = true;
        beam->useEnergyRate = 0.1f;
        beam->amountEnergyUsed = 1;
        world.step();
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<playerWeaponSystem> firing;
    Ref<weaponLaser> beam;
    Ref<Transform> camera;
};

TEST_F(WeaponLaser, AMissIsDrawnFromTheLaserItself)
{
    beam->enableWeaponLaser();
    world.step();
    auto line = beam->lRenderer;
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(Vec3::distance(line->position(0), beam->transform()->position()), 0, 1e-3f);
    EXPECT_NEAR(Vec3::distance(line->position(1), beam->transform()->position()), 1000, 0.5f);
    // Distance alone says little about the direction, but an end point drawn from the origin along
    // +z would have x near 0 and not near 40.
    EXPECT_GT(line->position(1).x, 30);

    // The type is changed while the beam is on, and the next frame must already draw a miss the
    // same way: two points, 1000 apart.
    beam->lasertype = laserDevice::laserType::refraction;
    world.step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(Vec3::distance(line->position(1), beam->transform()->position()), 1000, 0.5f);
}

TEST_F(WeaponLaser, TheBeamRunsOutOfChargeAndWaitsForARefill)
{
    beam->enableWeaponLaser();
    // After 2 s about 20 rounds are gone and the beam still runs. The further 1.5 s pass the 3 s
    // that the charge lasts, with room for frame rounding.
    world.run(2s);
    EXPECT_TRUE(beam->weaponLaserEnabled);
    world.run(1.5s);
    EXPECT_FALSE(beam->weaponLaserEnabled);
    EXPECT_TRUE(beam->reloading);
    EXPECT_EQ(firing->weaponSettings.clipSize, 0);

    // Switching the beam on is refused while it waits for a refill, so the call has no effect and
    // reports nothing.
    beam->enableWeaponLaser();
    EXPECT_FALSE(beam->weaponLaserEnabled);

    // The refill is written straight into the gun's magazine. The laser notices it during its own
    // update, which is why a step has to pass before it can be switched on again.
    firing->weaponSettings.clipSize = 30;
    world.step();
    EXPECT_FALSE(beam->reloading);
    beam->enableWeaponLaser();
    EXPECT_TRUE(beam->weaponLaserEnabled);
}

/// Without a puzzle emitter to hand over, the beam stays on; a receiver of its colour is powered all the same, one of
/// another colour is not.
TEST_F(WeaponLaser, ABeamWithoutAPuzzleEmitterOnlyPowersAReceiverOfItsColour)
{
    // The colour is read from the beam's material, the same one the laser is seen with, so the
    // test does not depend on a particular colour value.
    const Color beamColor = beam->mainRenderer->material()->getColor(beam->propertyNameID);
    for (const bool matching : {true, false}) {
        SCOPED_TRACE(matching ? "same colour" : "other colour");
        auto receiver = world.build("{components: {laserReceiver: {}}}");
        // The other colour differs in red alone, turned to 1 minus its value, so a single channel
        // that is off must be enough to refuse the power.
        receiver->getComponent<laserReceiver>()->colorNeeded =
            matching ? beamColor : Color{1 - beamColor.r, beamColor.g, beamColor.b, beamColor.a};
        beam->connectLasers(receiver);
        EXPECT_EQ(receiver->getComponent<laserReceiver>()->connected, matching);
        EXPECT_TRUE(beam->object()->activeSelf());
    }
}

/// A beam carried on from a puzzle emitter meets a receiver of its colour: the connector takes it on, unless the
/// receiver is a cube that already refracts, which gives the beam up and stops refracting.
TEST_F(WeaponLaser, AReceiverThatIsARefractingCubeTakesTheBeamUp)
{
    for (const bool refracting : {false, true}) {
        SCOPED_TRACE(refracting ? "refracting cube" : "receiver alone");
        beam->object()->setActive(true);
        auto connectorObject = world.build("{components: {laserConnector: {}}}");
        // The connector starts inactive, so finding it active later shows that the hand-over
        // switched it on.
        connectorObject->setActive(false);
        auto emitter = world.build("{components: {laserDevice: {}}}");
        emitter->getComponent<laserDevice>()->laserConnector = connectorObject;
        beam->currentLaser = emitter;
        // No ray is cast in this test, so the point where the beam meets the target is supplied by
        // hand.
        beam->laserHitPosition = {40, 1, 8};

        auto target =
            world.build(refracting ? "{position: [40, 1, 10], components: {laserReceiver: {}, refractionCube: {}}}"
                                   : "{position: [40, 1, 10], components: {laserReceiver: {}}}");
        target->getComponent<laserReceiver>()->colorNeeded =
            beam->mainRenderer->material()->getColor(beam->propertyNameID);
        if (refracting) target->getComponent<refractionCube>()->refractingLaser = true;

        beam->connectLasers(target);
        // The laser's own object goes off in both cases; what differs is whether the connector
        // carries the beam on in its place.
        EXPECT_FALSE(beam->object()->activeSelf());
        if (refracting) {
            EXPECT_FALSE(connectorObject->activeSelf());
            // The cube gives up the refraction it already had, and the connector ends up inactive
            // with no laser of its own.
            EXPECT_FALSE(target->getComponent<refractionCube>()->refractingLaser);
            EXPECT_EQ(beam->currentLaser, emitter) << "the hand-over ends before the emitter is given up";
            EXPECT_FALSE(connectorObject->getComponent<laserConnector>()->currentLaser);
        } else {
            EXPECT_TRUE(connectorObject->activeSelf());
            // In the plain case the emitter changes hands: the laser lets go of it and the
            // connector holds it, so the two do not keep it at the same time.
            EXPECT_FALSE(beam->currentLaser);
            EXPECT_EQ(connectorObject->getComponent<laserConnector>()->currentLaser, emitter);
        }
    }
}

/// A reflecting beam puts its sparks on the hit of its last segment after the first; a beam of one segment has none.
TEST_F(WeaponLaser, AReflectingBeamSparksAtTheLastHitAfterTheFirst)
{
    // The two walls face each other, with near faces at 10 - 0.1 = 9.9 and -5 + 0.1 = -4.9. The
    // first segment runs to the front wall and a reflected one comes back to the wall behind.
    world.build("{position: [40, 1.5, 10], components: {BoxCollider: {size: [4, 4, 0.2]}}}");
    world.build("{position: [40, 1.5, -5], components: {BoxCollider: {size: [4, 4, 0.2]}}}");
    beam->hitSparks = world.build("{}");
    beam->hitSmoke = world.build("{}");
    beam->hitSparks->setActive(false);
    beam->layer = LayerMask::all();
    beam->lasertype = laserDevice::laserType::refraction;
    beam->enableWeaponLaser();

    // A limit of 1 allows only the first segment, so the sparks stay off although that segment
    // does hit a wall.
    beam->reflactionLimit = 1;
    world.step();
    EXPECT_FALSE(beam->hitSparks->activeSelf());
    // The distance is counted from the camera at z = 0. Measured from the laser at z = 5 it would
    // be about 4.9.
    EXPECT_NEAR(beam->laserDistance, 9.9f, 0.01f);

    beam->reflactionLimit = 2;
    world.step();
    EXPECT_TRUE(beam->hitSparks->activeSelf());
    // With two segments the last hit is on the wall behind, so the effects move there and do not
    // stay at the first hit.
    EXPECT_NEAR(beam->hitSmoke->transform()->position().z, -4.9f, 0.01f);
}

TEST_F(WeaponLaser, DamageComesEveryFrameAtFirstAndThenAtItsRate)
{
    // For the first 0.2 s the rate is ignored; after that damage comes once in each 0.5 s.
    beam->useMinTimeToUseLaserDamageRate = true;
    beam->minTimeToUseLaserDamageRate = 0.2f;
    beam->laserDamageRate = 0.5f;
    auto target = world.build("{}");
    beam->enableWeaponLaser();

    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The target has no collider that the beam could find, so the damage step is called by
        // hand once a frame, just as a beam resting on the target would do.
        beam->damageTarget(target, Vec3::forward, Vec3::zero);
        if (beam->canDamage) ++ticks;
        world.step();
    }
    // 60 frames are one second: a fifth of it every frame, then twice at the rate.
    EXPECT_NEAR(ticks, 12 + 2, 2);
}

class LaunchArc : public testing::Test {
protected:
    TestWorld world;
};

// The height depends on both length and gravity: for a length of 10 and a gravity of 9.81 the
// middle rises 10 / 65 x 9.81, about 1.51. Both ends are at the same height here, so the whole
// offset in the middle is the rise.
TEST_F(LaunchArc, RisesByItsLengthOverSixtyFiveTimesGravityAndMeetsBothEnds)
{
    auto arc = world.add<launchTrayectory>("Arc");
    const Vec3 start{0, 1, 0};
    const Vec3 end{0, 1, 10};

    EXPECT_NEAR(Vec3::distance(arc->getParablePoint(start, end, 0), start), 0, 1e-4f);
    EXPECT_NEAR(Vec3::distance(arc->getParablePoint(start, end, 1), end), 0, 1e-3f);
    const Vec3 middle = arc->getParablePoint(start, end, 0.5f);
    EXPECT_NEAR(middle.y - 1, 10.0f / 65 * Physics::gravity().length(), 1e-3f);
    EXPECT_NEAR(middle.z, 5, 1e-3f);
}

TEST_F(LaunchArc, DrawsOnePointMoreThanItsSegmentsFromTheMuzzleToTheLanding)
{
    // The wall is 1 thick and centred on z = 15, so the landing point is on its near face at 14.5.
    world.build("{position: [0, 0, 15], components: {BoxCollider: {size: [10, 10, 1]}}}");
    auto arc = world.build<launchTrayectory>("{components: {LineRenderer: {}, launchTrayectory: {lineRenderer: ., "
                                             "numberOfPoints: 20, layer: all}}}");
    auto muzzle = createObject("Muzzle")->transform();
    muzzle->setPosition({0, 1, 0});
    auto camera = createObject("Camera")->transform();
    camera->setPose({0, 1.5f, -1}, Quat::identity);
    arc->shootPosition = muzzle;
    arc->setMainCameraTransform(camera);
    world.step();

    arc->changeParableState(true);
    world.step(3);
    // Twenty segments need 21 points, so the last index is 20, equal to numberOfPoints and not one
    // less.
    ASSERT_EQ(arc->lineRenderer->positionCount(), 21);
    EXPECT_NEAR(Vec3::distance(arc->lineRenderer->position(0), muzzle->position()), 0, 1e-3f);
    EXPECT_NEAR(arc->lineRenderer->position(20).z, 14.5f, 0.01f);

    // The camera is tilted steeply up, so its ray passes over the wall and finds nothing to land
    // on.
    camera->setRotation(Quat::euler(-80, 0, 0));
    world.step(3);
    EXPECT_FALSE(arc->rayColliding);
    EXPECT_FALSE(arc->lineRenderer->enabled());

    // With the fallback on, a miss still gives a landing point, 8 from the camera along its view.
    // The distance is counted from the camera and not from the muzzle.
    arc->useMaxDistanceWhenNoSurfaceFound = true;
    arc->maxDistanceWhenNoSurfaceFound = 8;
    world.step(3);
    EXPECT_TRUE(arc->lineRenderer->enabled());
    EXPECT_NEAR(Vec3::distance(arc->rayPoint, camera->position()), 8, 1e-3f);

    arc->changeParableState(false);
    EXPECT_FALSE(arc->lineRenderer->enabled());
}

TEST(GrenadeThrow, NeedsAGrenadeInTheInventoryUnlessTheCheckIsOff)
{
    TestWorld world;
    auto input = world.add<throwGrenadeSystem>("Thrower");
    int starts = 0, confirms = 0;
    input->eventOnStartThrowGrenade.addListener(input, [&] { ++starts; });
    input->eventOnConfirmThrowGrenade.addListener(input, [&] { ++confirms; });
    // The inventory holds no grenade, so neither the start nor the confirmation may raise its
    // event.
    input->mainInventoryManager = world.add<inventoryManager>("Inventory");

    input->inputStartThrowGrenade();
    input->inputConfirmThrowGrenade();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(input->currentGrenadeAmount, 0);

    input->checkInventoryInfo = false;
    input->inputStartThrowGrenade();
    input->inputConfirmThrowGrenade();
    input->inputConfirmThrowGrenade();
    EXPECT_EQ(starts, 1);
    // The second confirmation counts although no new start came before it: with the inventory
    // check off, confirmations are not paired with starts.
    EXPECT_EQ(confirms, 2);
}

TEST(ShellCasing, FliesOffTheShooterWithTheSoundItIsGiven)
{
    TestWorld world;
    auto shell = world.spawn<weaponShellSystem>("weapons/firearms/shells/rifle_casing", {0, 2, 0});
    auto sound = makeShared<AudioElement>();
    sound->clip = Assets::load<AudioClip>("sounds/shell_drop.wav");
    shell->setShellValues({30, 0, 0}, nullptr, sound);
    world.run(0.2s);

    EXPECT_GT(shell->transform()->position().x, 0.05f);
    // The clips are compared and not the elements, because the holder has an AudioElement of its
    // own as a plain member.
    EXPECT_EQ(shell->audioElementHolder->audioElement.clip, sound->clip);
}

// The default multiplier of 0 gives a case no spin; with one set it spins, and a case without a sound holder still
// flies.
TEST(ShellCasing, SpinsOnlyWithAMultiplierAndFliesWithoutASoundHolder)
{
    TestWorld world;
    const auto make = [&](float z) {
        // Gravity is off, so any movement or spin comes from setShellValues alone.
        return world.build<weaponShellSystem>(fmt::format(
            "{{position: [0, 2, {}], components: {{CapsuleCollider: {{radius: 0.007, height: 0.032}}, Rigidbody: "
            "{{mass: 0.01, useGravity: false}}, weaponShellSystem: {{mainRigidbody: ., mainCollider: .}}}}}}",
            z));
    };
    const auto still = make(0);
    const auto spinning = make(1);
    // A case of 0.01 mass and 0.007 radius has very little resistance to turning, so a multiplier
    // this small already gives a clear spin.
    spinning->randomRotationMultiplier = 0.00004f;
    world.step();
    // This confirms that the case really has no sound holder before it is handed a sound, or the
    // check for faults at the end would prove nothing.
    ASSERT_FALSE(still->audioElementHolder);

    still->setShellValues({30, 0, 0}, nullptr, makeShared<AudioElement>());
    spinning->setShellValues({30, 0, 0}, nullptr, makeShared<AudioElement>());
    world.run(0.1s);
    EXPECT_GT(still->transform()->position().x, 0.01f);
    EXPECT_LT(still->mainRigidbody->angularVelocity().length(), 1e-4f);
    EXPECT_GT(spinning->mainRigidbody->angularVelocity().length(), 0.1f);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(WeaponPartsOnPickup, RemovesTheListedPartsAndEmptiesTheList)
{
    TestWorld world;
    // The list also holds a null entry, which must not stop the removal. Barrel is not listed and
    // has to be the one child that remains.
    auto parts = world.build<weaponPartstToRemoveOnPickupCreation>(
        "{components: {weaponPartstToRemoveOnPickupCreation: {objectListToRemove: [Strap, null]}}, "
        "children: {Strap: {}, Barrel: {}}}");
    parts->removeWeaponObjects();
    EXPECT_TRUE(parts->objectListToRemove.empty());
    EXPECT_TRUE(world.logged("destroy Strap"));
    EXPECT_EQ(parts->transform()->childCount(), 1);
}

}

namespace {

TEST(WeaponBuilder, MakesANewGunOutOfACopyWhenItsObjectIsBaked)
{
    TestWorld world;
    // The new gun extends the pistol, and buildWeapon runs as part of building the object. The
    // magazine is to be removed, the slide gets another mesh, and the fire rate is passed through
    // an event to the gun's own setter.
    auto gun = world.build(R"({
        extends: weapons/firearms/pistol,
        components: {weaponBuilder: {
            weaponName: Compact Pistol,
            partInfoList: [
                {Name: Magazine, currentPartObject: Firing/Mesh/Magazine, removePart: true},
                {Name: Slide, currentPartObject: Firing/Mesh/Slide,
                 newPartMesh: $weapons/firearms/magazines/pistol_magazine}],
            settingsInfoList: [
                {Name: Fire Rate, useFloatValue: true, floatValue: 0.3,
                 eventToSetFloatValue: [Firing:playerWeaponSystem.setFireRateFromEditor]}]}},
        bake: [weaponBuilder.buildWeapon]})");
    auto firing = gun->getComponentInChildren<playerWeaponSystem>(Inactive::include);

    EXPECT_EQ(firing->weaponSettings.Name, "Compact Pistol");
    EXPECT_EQ(gun->name(), "Compact Pistol");
    EXPECT_FLOAT_EQ(firing->weaponSettings.fireRate, 0.3f);
    EXPECT_FALSE(gun->transform()->find("Firing/Mesh/Magazine"));
    // A replaced part must still be found under its old path, so that whatever looks it up by name
    // goes on working.
    auto slide = gun->transform()->find("Firing/Mesh/Slide");
    ASSERT_TRUE(slide);
    EXPECT_TRUE(slide->getComponent<Rigidbody>());
    EXPECT_TRUE(world.logged("New Weapon Built: Compact Pistol"));
    // The name of the weapon it was copied from is kept apart from the new name.
    EXPECT_EQ(gun->getComponent<weaponBuilder>()->copiedWeaponName, "Pistol");
}

TEST(WeaponBuilder, ItsTemplateTakesItsNameFromTheWeaponsAndNeverLeavesItsFolderNorOverwritesItsOrigin)
{
    // The file name comes from the weapon's name in lower case, with inner spaces joined into one
    // underscore and outer ones dropped: "Short  Pistol " gives short_pistol. Dots and slashes are
    // removed, so "../../../Escaped/Gun" gives escapedgun, while ".." has nothing left and is
    // refused.
    struct Case {
        const char* weaponName;
        const char* folder;
        const char* written;  ///< Empty when nothing may be written.
        const char* logged;
    };
    const Case cases[] = {
        {"Short  Pistol ", "tests/usable", "tests/usable/short_pistol", "Template written: "},
        {"../../../Escaped/Gun", "tests/usable", "tests/usable/escapedgun", "Template written: "},
        {"..", "tests/usable", "", "gives no file name"},
        {"Short Pistol", "../../tests", "", "its folder must lie inside"},
        // The pistol's own template, which the copy was made from.
        {"Pistol", "weapons/firearms", "", "was not written over the template weapons/firearms/pistol"},
    };
    for (const Case& entry : cases) {
        // Each case has a world of its own, so a message logged by one cannot satisfy the check of
        // the next.
        TestWorld world;
        auto gun = world.build(fmt::format(R"({{
            extends: weapons/firearms/pistol,
            components: {{weaponBuilder: {{weaponName: "{}", usableWeaponsFolder: "{}", createWeaponTemplate: true}}}},
            bake: [weaponBuilder.buildWeapon]}})",
                                           entry.weaponName, entry.folder));
        EXPECT_EQ(gun->getComponent<weaponBuilder>()->weaponTemplatePath, entry.written) << entry.weaponName;
        EXPECT_TRUE(world.logged(entry.logged)) << entry.weaponName;
        // A written template has to load again from its path, which shows more than that a path
        // was recorded.
        if (*entry.written) EXPECT_TRUE(Assets::loadTemplate(entry.written)) << entry.weaponName;
    }
    // Where the folder that steps out would have put it.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Assets::madeFolder()).parent_path() / "tests"));
}

}

namespace {

// Each shot takes 4 from a stat of 10: 6, then 2, and then 0, since 2 - 4 would fall below zero.
// The last shot therefore takes only what is left.
TEST(WeaponAmmoFromStat, EachShotSpendsTheStatAndNeverBelowZero)
{
    TestWorld world;
    auto stats = world.build<playerStatsSystem>(
        "{components: {playerStatsSystem: {statInfoList: [{Name: Energy, currentValue: 10}]}}}");
    auto ammo = world.add<weaponAmmoUsingPlayerStat>("Gun");
    ammo->mainPlayerStatsSystem = stats;
    ammo->statToUseName = "Energy";
    ammo->amountToUsePerShoot = 4;
    world.step();

    ammo->useWeaponAmmo();
    EXPECT_FLOAT_EQ(stats->getStatValue("Energy"), 6);
    ammo->useWeaponAmmo();
    ammo->useWeaponAmmo();
    EXPECT_FLOAT_EQ(stats->getStatValue("Energy"), 0);
}

}
