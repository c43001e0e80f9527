/*
 * Fires guns spawned from templates in a small test world and checks what each trigger call leaves
 * behind: rounds in the clip, projectiles, shells, sound sources, trails and flags. A test starts
 * with holdGun, which fills the fixture's hub and camera and returns the firing component; the
 * test then changes that gun's settings, lets world time pass and calls shootWeapon. Its three
 * arguments are the third-person view, press (true) or release (false), and full-body awareness.
 * Time moves only through world.run and world.step, so two calls with neither between them fall at
 * the same instant.
 */
#include "platform/assets/TemplateFile.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/firing/weaponBuilder.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/projectiles/aids/fakeProjectileTrailSystem.h"
#include "weapons/projectiles/projectileSystem.h"

using namespace Torvane;

namespace {

/// A shipped gun held before a camera, with a wall to shoot at, outside any character. The gun's own presentation
/// component is linked to a hub of its own.
class Shooting : public testing::Test {
protected:
    // Has to run before a test touches hub or camera, which are empty until then. The returned
    // component belongs to a child of the spawned gun, so the gun's root is its transform's
    // parent.
    Ref<playerWeaponSystem> holdGun(std::string_view gunTemplate)
    {
        hub = world.add<playerWeaponsManager>("Hub");
        camera = createObject("Camera")->transform();
        camera->setPose({0, 1.5f, 0}, Quat::identity);
        // The wall is 0.5 thick and centred at z = 12, so its near face lies at 12 - 0.25 = 11.75,
        // the depth that later tests expect a shot or an arc to end at. Its centre is level with
        // the camera, so a shot straight ahead meets it.
        world.build("{position: [0, 1.5, 12], components: {BoxCollider: {size: [6, 6, 0.5]}}}");

        auto gun = world.spawn(gunTemplate, {0.3f, 1.3f, 0.4f});
        auto presentation = gun->getComponent<IKWeaponSystem>();
        presentation->weaponsManager = hub;
        // Without a character there are no poses to kick back to.
        presentation->thirdPersonWeaponInfo->weaponHasRecoil = false;
        presentation->firstPersonWeaponInfo->weaponHasRecoil = false;
        // The search includes inactive objects, so the firing component is found even if its child
        // is switched off at this point.
        auto firing = gun->getComponentInChildren<playerWeaponSystem>(Inactive::include);
        firing->getWeaponComponents();
        firing->mainCameraTransform = camera;
        world.step(2);
        // The first flag is for the third-person pose and the second for first person, so every
        // test begins with the gun carried in first person unless it changes that itself.
        firing->setWeaponCarryState(false, true);
        return firing;
    }

    // Tests compare two of these counts, one from before the shot and one from after, so
    // projectiles already in the scene do not matter.
    static int projectilesInFlight() { return findAllInScene<projectileSystem>().size(); }

    /// A bullet template that carries a trail, whose end shows where a ray shot went.
    Ref<SceneObject> bulletWithTrail()
    {
        // The template is inactive, so it takes no part in the scene itself; a test hands it to
        // the gun as weaponProjectile before firing.
        auto bullet = world.build("{active: false, components: {projectileSystem: {}, Rigidbody: {useGravity: false}},"
                                  " children: {Trail: {components: {fakeProjectileTrailSystem: {}}}}}");
        // The trail sits on a child, so the link to it can be made only once the whole object has
        // been built.
        bullet->getComponent<projectileSystem>()->fakeProjectileTrail =
            bullet->transform()->find("Trail")->object()->getComponent<fakeProjectileTrailSystem>();
        return bullet;
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<Transform> camera;
};

// The clip goes 12, 11, 11, 10: the middle press comes with no time passed since the first and is
// refused without costing a round.
TEST_F(Shooting, AShotSpendsOneRoundAndTheFireRateHoldsTheNext)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    ASSERT_EQ(pistol->weaponSettings.clipSize, 12);
    pistol->activateWeaponUpdate();
    world.run(0.3s);

    pistol->shootWeapon(false, true, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 11);
    pistol->shootWeapon(false, true, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 11);

    // Longer than the pistol's fire interval, so the next press is accepted.
    world.run(0.2s);
    pistol->shootWeapon(false, true, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 10);
}

// The order of the steps matters: the made template can be loaded and held only after loading the
// build has written it. The second half repeats the plain pistol's firing check on the result.
TEST_F(Shooting, TheTemplateThatTheWeaponBuilderWritesFiresAsThePistolItWasMadeFromWithItsNewParts)
{
    // Loading the shipped build runs the builder, which writes its template into the folder of made assets.
    const Ref<SceneObject> build = Assets::loadTemplate("weapons/firearms/builds/extended_pistol");
    ASSERT_TRUE(build);
    const std::string made = build->getComponent<weaponBuilder>()->weaponTemplatePath;
    ASSERT_EQ(made, "weapons/usable/extended_pistol");
    EXPECT_TRUE(world.logged("Template written: "));
    const Ref<SceneObject> written = Assets::loadTemplate(made);
    ASSERT_TRUE(written);
    // The template was written before the builder took the pickup template off the gun that it built.
    EXPECT_FALSE(build->getComponent<IKWeaponSystem>()->weaponTemplateModel);
    EXPECT_TRUE(written->getComponent<IKWeaponSystem>()->weaponTemplateModel);

    auto gun = holdGun(made);
    EXPECT_EQ(gun->weaponSettings.Name, "Extended Pistol");
    EXPECT_EQ(gun->transform()->parent()->name(), "Extended Pistol");
    // The long magazine stands where the pistol's own was, which is gone.
    const Ref<Transform> magazine = gun->transform()->find("Mesh/Magazine");
    ASSERT_TRUE(magazine);
    ASSERT_TRUE(magazine->find("Body"));
    EXPECT_TRUE(magazine->find("Body")->getComponent<MeshRenderer>());
    // The path is longer here because it starts at the root of the build, while the lookup above
    // starts at the firing child. The part keeps its link to the template it came from.
    EXPECT_EQ(Assets::templateOf(*build->transform()->find("Firing/Mesh/Magazine")->object()),
              "weapons/firearms/parts/extended_magazine");

    ASSERT_EQ(gun->weaponSettings.clipSize, 12);
    // The interval is 0.12 s, so the press straight after the first is refused and the one 0.2 s
    // later fires.
    ASSERT_FLOAT_EQ(gun->weaponSettings.fireRate, 0.12f);
    gun->activateWeaponUpdate();
    world.run(0.3s);
    gun->shootWeapon(false, true, false);
    EXPECT_EQ(gun->weaponSettings.clipSize, 11);
    gun->shootWeapon(false, true, false);
    EXPECT_EQ(gun->weaponSettings.clipSize, 11);
    world.run(0.2s);
    gun->shootWeapon(false, true, false);
    EXPECT_EQ(gun->weaponSettings.clipSize, 10);
}

TEST_F(Shooting, AReleaseFiresNothingFromAGunThatDoesNotHome)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    world.run(0.3s);
    // The flag is set by hand so that the release has something to clear. The clip staying at 12
    // shows that clearing it fires nothing.
    pistol->aimingHommingProjectile = true;
    pistol->shootWeapon(false, false, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 12);
    EXPECT_FALSE(pistol->aimingHommingProjectile);
}

TEST_F(Shooting, EveryMuzzleFiresItsPelletsForOneRoundEach)
{
    auto shotgun = holdGun("weapons/firearms/shotgun");
    auto& settings = shotgun->weaponSettings;
    // The same transform is listed twice, so both muzzles fire from one place.
    settings.projectilePosition.add(settings.projectilePosition[0]);
    // The number of muzzles is a field apart from the list and has to be changed along with it.
    shotgun->projectilePositionCount = 2;
    // With ray shots off the pellets travel as projectiles, which is what the counts below rely
    // on.
    settings.useRayCastShoot = false;
    settings.clipSize = 1;
    world.run(1s);

    const int before = projectilesInFlight();
    shotgun->shootWeapon(false, true, false);
    // Two muzzles with 8 pellets each make 16.
    EXPECT_EQ(projectilesInFlight() - before, 16);
    // One round goes for each muzzle, not for each pellet: 1 - 2 = -1. The clip is not held at
    // zero when it has fewer rounds than the gun has muzzles.
    EXPECT_EQ(settings.clipSize, -1);

    world.run(1s);
    // Counted afresh, as pellets of the first shot may have gone during the second that passed. A
    // clip below zero refuses the press just as an empty one would.
    const int after = projectilesInFlight();
    shotgun->shootWeapon(false, true, false);
    EXPECT_EQ(projectilesInFlight(), after);
    EXPECT_EQ(settings.clipSize, -1);
}

// One press starts the burst and the remaining shots follow from world time alone, with no further
// call to shootWeapon.
TEST_F(Shooting, ABurstFiresItsShotsAtTheFireRateAndEnds)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    rifle->setBurstModeState(true);
    rifle->weaponSettings.burstAmount = 3;
    rifle->weaponSettings.fireRate = 0.1f;
    rifle->activateWeaponUpdate();
    world.run(0.3s);

    rifle->shootWeapon(false, true, false);
    EXPECT_TRUE(rifle->isShootingBurst());
    // Three shots 0.1 s apart are over well within 0.5 s. The clip then shows 30 - 3 = 27, so the
    // burst stopped at its amount.
    world.run(0.5s);
    EXPECT_FALSE(rifle->isShootingBurst());
    EXPECT_EQ(rifle->weaponSettings.clipSize, 27);
}

TEST_F(Shooting, AnEmptyGunClicksAtMostOncePerFireInterval)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    pistol->weaponSettings.clipSize = 0;
    // With nothing in reserve either, a press cannot lead to a reload, which leaves only the
    // click.
    pistol->weaponSettings.remainAmmo = 0;
    pistol->weaponSettings.fireRate = 0.5f;
    world.run(0.6s);

    int clicks = 0;
    for (int press = 0; press < 20; ++press) {
        // A click is recognised by lastShoot changing, since an empty gun spends no round that
        // could be counted.
        const float before = pistol->lastShoot;
        pistol->shootWeapon(false, true, false);
        if (pistol->lastShoot != before) ++clicks;
        world.run(0.05s);
    }
    // Twenty presses 0.05 s apart fall between 0 and 0.95 s. With an interval of 0.5 s the first
    // one clicks and so does one about half a second later; a third click would be due only after
    // the last press.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Shooting, ShellsAreCappedAndClearedAfterTheLastShot)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    rifle->weaponSettings.maxAmountOfShellsBeforeRemoveThem = 15;
    // One shell more than the limit is made: the sixteenth leaves the list at 15.
    for (int shot = 0; shot < 16; ++shot) rifle->createShellsAtOnce();
    ASSERT_EQ(rifle->shells.size(), 15);

    rifle->activateWeaponUpdate();
    // No shot is fired in this time, so the whole list is emptied at once and the flag that marks
    // shells as present goes down with it.
    world.run(3.3s);
    EXPECT_TRUE(rifle->shells.empty());
    EXPECT_FALSE(rifle->shellsActive);
}

// A gun that leaves the scene, as with one who dies and is taken away, takes the shells it dropped with it: their
// removal was its own, and they would lie on for good.
TEST_F(Shooting, AGunThatIsDestroyedTakesItsShellsWithIt)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    for (int shot = 0; shot < 3; ++shot) rifle->createShellsAtOnce();
    // The test keeps its own list, because the rifle and its members cannot be read once the gun
    // is destroyed.
    const List<Ref<SceneObject>> dropped = rifle->shells;
    ASSERT_EQ(dropped.size(), 3);
    ASSERT_TRUE(std::ranges::all_of(dropped,
                                    [](const Ref<SceneObject>& shell) { return shell && shell->activeInHierarchy(); }));

    destroy(rifle->object());
    world.step();
    // A shell counts as gone either when its reference has become empty or when it is no longer
    // active in the scene.
    for (const Ref<SceneObject>& shell : dropped) EXPECT_FALSE(shell && shell->activeInHierarchy());
}

TEST_F(Shooting, BusyShotSourcesGrowThePool)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    rifle->weaponSettings.maxSoundsPoolAmount = 2;
    // Two requests fill the pool to its limit of two sources, which the lines below then reach by
    // index.
    for (int shot = 0; shot < 2; ++shot) rifle->getAudioSourceFromPool()->play();
    rifle->weaponEffectsSourceList[0]->setClip(rifle->weaponSettings.shootSoundEffect);
    rifle->weaponEffectsSourceList[1]->setClip(rifle->weaponSettings.shootSoundEffect);
    // Both sources are set playing, so the next request finds none free. It adds a third and
    // raises the limit from 2 to 3 with it, so the list does not outgrow its limit.
    for (auto& source : rifle->weaponEffectsSourceList) source->play();

    rifle->getAudioSourceFromPool();
    EXPECT_EQ(rifle->weaponEffectsSourceList.size(), 3);
    EXPECT_EQ(rifle->weaponSettings.maxSoundsPoolAmount, 3);
}

// The same settings are turned into a record twice, first with the flags off and then with them
// on. Values that depend on a flag keep their neutral defaults of -1, 1 and 0 until it is set.
TEST_F(Shooting, TheProjectileRecordCopiesConditionalGroupsOnlyUnderTheirFlags)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    auto& settings = pistol->weaponSettings;
    settings.damageReactionID = 4;
    settings.forceMassMultiplier = 3;
    settings.numberOfImpacts = 5;
    hub->extraDamageStat = 2;
    hub->damageMultiplierStat = 1.5f;

    auto plain = pistol->setProjectileInfo();
    EXPECT_EQ(plain->damageReactionID, -1);
    EXPECT_EQ(plain->forceMassMultiplier, 1);
    EXPECT_EQ(plain->numberOfImpacts, 0);
    // The extra damage is added before the multiplier is applied: (18 + 2) * 1.5 = 30, whereas the
    // other order would give 18 * 1.5 + 2 = 29.
    EXPECT_FLOAT_EQ(plain->projectileDamage, (18 + 2) * 1.5f);

    settings.ignoreShield = true;
    settings.breakThroughObjects = true;
    auto flagged = pistol->setProjectileInfo();
    EXPECT_EQ(flagged->damageReactionID, 4);
    EXPECT_EQ(flagged->numberOfImpacts, 5);
    // Each call makes a new record, so a projectile that holds an earlier one is not changed by
    // later settings.
    EXPECT_NE(flagged, plain);
}

TEST_F(Shooting, AParabolaLaunchLandsOnTheAimedPoint)
{
    auto launcher = holdGun("weapons/firearms/grenade_launcher");
    launcher->objectiveFound = true;
    const Vec3 origin{0, 1, 0};
    const Vec3 target{3, 0, 14};

    const Vec3 velocity = launcher->getParableSpeed(origin, target, Vec3::forward);
    // The flight time follows from the straight distance at 20 units a second: here about 14.35
    // units, so about 0.72 s. The launch speed has to make up for the fall during exactly that
    // time.
    const float flight = Vec3::distance(origin, target) / 20;
    // Start, plus velocity times time, plus half of gravity times time squared gives the place
    // where the round is at the end of the flight.
    const Vec3 landed = origin + velocity * flight + Physics::gravity() * (0.5f * flight * flight);
    EXPECT_NEAR(Vec3::distance(landed, target), 0, 0.01f);

    // With no distance the flight time is zero, and the result is a zero velocity instead of a
    // division by it.
    const Vec3 still = launcher->getParableSpeed(origin, origin, Vec3::forward);
    EXPECT_EQ(still, Vec3::zero);

    launcher->objectiveFound = false;
    launcher->weaponSettings.useMaxDistanceWhenNoSurfaceFound = false;
    // This vector is a marker for "no target", not a velocity to launch with. The launch test
    // further down shows the throw that takes its place.
    EXPECT_EQ(launcher->getParableSpeed(origin, target, Vec3::forward), (Vec3{-1, -1, -1}));
}

TEST_F(Shooting, SpreadStaysWithinTheViewsLargestAngle)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    // The spread is drawn at random, so one draw proves little; fifty make a value outside the
    // limit likely to show.
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 spread = rifle->setProjectileSpread();
        for (float angle : {spread.x, spread.y, spread.z}) EXPECT_LE(Math::abs(angle), 2.5f);
    }
    // Aiming in first person narrows the limit on the x angle from 2.5 to 0.4.
    rifle->setWeaponAimState(false, true);
    for (int draw = 0; draw < 50; ++draw) EXPECT_LE(Math::abs(rifle->setProjectileSpread().x), 0.4f);
}

}

namespace {

TEST_F(Shooting, SustainedFireDrawsOnThePoolsAndStopsGrowing)
{
    auto rifle = holdGun("weapons/firearms/rifle");
    // Ammo is switched off so that ten seconds of fire do not end with an empty clip.
    rifle->weaponSettings.weaponUsesAmmo = false;
    rifle->enableOrDisableWeaponMesh(true);  // Drawn, as a gun that fires is.
    rifle->activateWeaponUpdate();
    const auto fireFor = [&](float seconds) {
        // Time is counted in sixtieths of a second, so four seconds are about 240 presses. The
        // gun's own fire rate decides which of them become shots.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            rifle->shootWeapon(false, true, false);
            world.step();
        }
    };

    fireFor(4);
    // Inactive objects are counted too, since a pool that keeps growing would otherwise hide its
    // unused members. The first four seconds let the pools fill up to their working size.
    const int settled = findAllInScene<Transform>(Inactive::include).size();
    fireFor(6);
    const int later = findAllInScene<Transform>(Inactive::include).size();
    EXPECT_LE(later, settled + 2);
    EXPECT_LE(rifle->weaponEffectsSourceList.size(), 10);
    EXPECT_LE(rifle->shells.size(), rifle->weaponSettings.maxAmountOfShellsBeforeRemoveThem);
}

}

namespace {

// The arc follows opposite rules in the two views: in first person it shows until the gun is
// aimed, in third person only while it is aimed.
TEST_F(Shooting, TheLaunchArcShowsWhileTheViewAsksForIt)
{
    auto launcher = holdGun("weapons/firearms/grenade_launcher");
    auto arc = launcher->parable;
    ASSERT_TRUE(arc);
    world.step(3);
    EXPECT_TRUE(arc->parableEnabled) << "carried in first person, not aimed";
    EXPECT_GT(arc->lineRenderer->positionCount(), 2);
    // The arc ends on the near face of the wall.
    EXPECT_NEAR(arc->endPosition.z, 11.75f, 0.05f);

    launcher->setWeaponAimState(false, true);
    EXPECT_FALSE(arc->parableEnabled);

    launcher->setWeaponCarryState(true, false);
    launcher->setWeaponAimState(true, false);
    EXPECT_TRUE(arc->parableEnabled);
    launcher->setWeaponAimState(false, false);
    EXPECT_FALSE(arc->parableEnabled);
}

}

namespace {

TEST_F(Shooting, AHomingLauncherLocksOnWhileHeldAndSendsEachMuzzleAtItsTarget)
{
    auto launcher = holdGun("weapons/firearms/homing_launcher");
    // Only objects on this layer are to be looked for as targets, and the two built below are
    // placed on it.
    hub->targetToDamageLayer = LayerMask::named({"npc"});
    auto& settings = launcher->weaponSettings;
    settings.projectilePosition.add(settings.projectilePosition[0]);
    launcher->projectilePositionCount = 2;
    // One round for each of the two muzzles, so the salvo empties the clip exactly.
    settings.clipSize = 2;
    const auto target = [&](float x) {
        return world.build("{tag: enemy, layer: npc, position: [" + std::to_string(x) +
                           ", 1.5, 8], components: {SphereCollider: {radius: 0.5}, health: {}}}");
    };
    auto left = target(-2);
    auto right = target(2);
    launcher->activateWeaponUpdate();
    world.run(1.2s);

    launcher->shootWeapon(false, false, false);
    EXPECT_FALSE(launcher->aimingHommingProjectile) << "a release with nothing locked fires nothing";
    EXPECT_EQ(settings.clipSize, 2);

    // On a homing gun the press only starts the search for targets; the rockets leave on the
    // release.
    launcher->shootWeapon(false, true, false);
    ASSERT_TRUE(launcher->aimingHommingProjectile);
    // The camera turns to the left target first and the right one second, and the located list
    // keeps that order. The muzzles later follow it.
    for (auto locked : {left, right}) {
        camera->lookAt(locked->transform()->position());
        world.step(2);
    }
    ASSERT_EQ(launcher->locatedEnemies.size(), 2);
    // Each target is known by the point a shot aims at.
    const auto lockedLeft = launcher->locatedEnemies[0];
    const auto lockedRight = launcher->locatedEnemies[1];
    // The locked object may be the target itself or a child of it, so both are accepted.
    const auto on = [](Ref<SceneObject> locked, Ref<SceneObject> target) {
        return locked == target || locked->transform()->isChildOf(target->transform());
    };
    EXPECT_TRUE(on(lockedLeft, left));
    EXPECT_TRUE(on(lockedRight, right));

    // Serves as an index as well as a count: the new rockets are expected behind the existing
    // projectiles in the list, at before and before + 1.
    const int before = findAllInScene<projectileSystem>().size();
    launcher->shootWeapon(false, false, false);
    auto rockets = findAllInScene<projectileSystem>();
    ASSERT_EQ(rockets.size() - before, 2);
    world.step();
    EXPECT_EQ(rockets[before]->currentProjectileInfo->target, lockedLeft);
    EXPECT_EQ(rockets[before + 1]->currentProjectileInfo->target, lockedRight);
    EXPECT_TRUE(launcher->locatedEnemies.empty());
    EXPECT_FALSE(launcher->aimingHommingProjectile);
    EXPECT_EQ(settings.clipSize, 0);
}

}

namespace {

TEST_F(Shooting, TheSlideRunsBackAndHomeBeforeTheNextShotAndTheShellWaitsForIt)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    // With no fire interval, only the movement of the slide can hold back the next shot.
    pistol->weaponSettings.fireRate = 0;
    pistol->activateWeaponUpdate();
    world.run(0.3s);
    ASSERT_TRUE(pistol->weaponHasAnimation);
    auto slide = pistol->transform()->find("Mesh/Slide");

    pistol->shootWeapon(false, true, false);
    EXPECT_TRUE(pistol->animationForwardPlayed);
    // The press has already spent its round, but the shell is made later, when the slide reaches
    // its rear position.
    EXPECT_FALSE(pistol->shellCreated);
    world.step(2);
    EXPECT_LT(slide->localPosition().z, -0.01f);

    pistol->shootWeapon(false, true, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 11) << "the slide is still moving";

    world.run(0.1s);
    EXPECT_TRUE(pistol->shellCreated) << "the shell left once the slide was back";
    world.run(0.15s);
    // Both flags have to be down before another shot is accepted: one covers the way back and the
    // other the way home.
    EXPECT_FALSE(pistol->animationForwardPlayed || pistol->animationBackPlayed);
    EXPECT_NEAR(slide->localPosition().z, 0, 0.002f);
    pistol->shootWeapon(false, true, false);
    EXPECT_EQ(pistol->weaponSettings.clipSize, 10);
}

}

namespace {

/// A ray shot from a gun held in the third-person pose that has a post just before its muzzle: the post takes the
/// shot along the gun, in third person and in full-body awareness's first-person view alike; a gun held in first
/// person, or by an AI, shoots past it along the camera at the wall.
struct CloseSurfaceCase {
    // The pose the gun is held in, with first person set to its opposite. It is separate from the
    // view, since full-body awareness pairs the third-person pose with a first-person view.
    bool carriedInThirdPerson;
    bool thirdPersonView;
    bool fullBodyAwareness;
    bool usedByAI;
    bool postTakesTheShot;
};

// Inherits the fixture, so each case runs in a world of its own and reads its row through
// GetParam.
class CloseSurfaceShot : public Shooting, public testing::WithParamInterface<CloseSurfaceCase> {};

TEST_P(CloseSurfaceShot, TakesTheShotAlongTheGunWhenHeldInTheThirdPersonPose)
{
    const CloseSurfaceCase& c = GetParam();
    auto pistol = holdGun("weapons/firearms/pistol");
    auto& settings = pistol->weaponSettings;
    // Without spread the ray is exact, so the hit points can be compared to within 0.02.
    settings.useProjectileSpread = false;
    settings.useFakeProjectileTrails = false;
    ASSERT_TRUE(settings.useRayCastShoot);
    ASSERT_TRUE(settings.checkIfSurfacesCloseToWeapon);
    ASSERT_FLOAT_EQ(settings.minDistanceToCheck, 2);

    // 0.6 ahead of the muzzle: within 2 of both starts (0.4 and 1 behind the muzzle), and off the camera's line.
    const Vec3 muzzle = settings.projectilePosition[0]->position();
    // The post is 0.2 wide, so with the muzzle more than 0.15 to the side its edge stays over 0.05
    // away from the camera's line at x = 0.
    ASSERT_GT(muzzle.x, 0.15f);
    auto post = world.build("{components: {BoxCollider: {size: [0.2, 0.2, 0.1]}}}");
    post->transform()->setPosition(muzzle + Vec3{0, 0, 0.6f});
    pistol->setWeaponCarryState(c.carriedInThirdPerson, !c.carriedInThirdPerson);
    hub->usedByAI = c.usedByAI;
    world.run(0.3s);

    pistol->shootWeapon(c.thirdPersonView, true, c.fullBodyAwareness);
    ASSERT_EQ(settings.clipSize, 11);
    ASSERT_TRUE(pistol->hit.collider);
    if (c.postTakesTheShot) {
        EXPECT_EQ(pistol->hit.collider->object(), post);
        // The post is 0.1 deep and centred 0.6 ahead, so its front face is 0.6 - 0.05 = 0.55 from
        // the muzzle.
        EXPECT_NEAR(pistol->hit.point.z, muzzle.z + 0.55f, 0.02f);
    } else {
        EXPECT_NE(pistol->hit.collider->object(), post);
        EXPECT_NEAR(pistol->hit.point.z, 11.75f, 0.02f);
    }
}

// The last row differs from the first only in usedByAI, which shows that this flag alone sends the
// shot past the post.
INSTANTIATE_TEST_SUITE_P(Shooting, CloseSurfaceShot,
                         testing::Values(CloseSurfaceCase{true, true, false, false, true},
                                         CloseSurfaceCase{true, false, true, false, true},
                                         CloseSurfaceCase{false, false, false, false, false},
                                         CloseSurfaceCase{true, true, false, true, false}));

}

namespace {

TEST_F(Shooting, ARayShotThatMeetsNothingGoesAtOnceAndDrawsItsTrailFiftyUnitsOut)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    auto& settings = pistol->weaponSettings;
    settings.useProjectileSpread = false;
    ASSERT_TRUE(settings.useRayCastShoot);
    ASSERT_TRUE(settings.useFakeProjectileTrails);
    pistol->weaponProjectile = bulletWithTrail();
    // Away from the wall: nothing lies behind the camera.
    camera->setPose({0, 1.5f, 0}, Quat::euler(0, 180, 0));
    world.run(0.3s);

    pistol->shootWeapon(false, true, false);
    ASSERT_EQ(settings.clipSize, 11);
    const Ref<projectileSystem> shot = pistol->currentProjectileSystem;
    ASSERT_TRUE(shot);
    // The round itself is switched off within the same call, while its trail lives on to draw the
    // shot.
    EXPECT_FALSE(shot->object()->activeInHierarchy());
    const Ref<fakeProjectileTrailSystem> trail = shot->fakeProjectileTrail;
    ASSERT_TRUE(trail);
    // Fifty units from the camera at z = 0 along its turned view gives z = -50, at the camera's
    // own height.
    EXPECT_NEAR(Vec3::distance(trail->targetPosition, Vec3{0, 1.5f, -50}), 0, 0.001f);
    EXPECT_FLOAT_EQ(trail->speedMultiplier, 0.3f);
    EXPECT_TRUE(trail->destroyTrailAfterTime);
}

// A ray that meets the shooter's own collider looks on from just past it: what lies beyond takes the shot, and with
// nothing beyond the round flies on by itself instead of going at once.
TEST_F(Shooting, ARayShotLooksOnPastTheShooterAndFliesWhenNothingLiesBeyond)
{
    for (const bool wallBeyond : {true, false}) {
        SCOPED_TRACE(wallBeyond ? "a wall beyond the shooter" : "nothing beyond the shooter");
        auto pistol = holdGun("weapons/firearms/pistol");
        auto& settings = pistol->weaponSettings;
        settings.useProjectileSpread = false;
        ASSERT_TRUE(settings.useRayCastShoot);
        pistol->weaponProjectile = bulletWithTrail();
        // The shooter stands across the camera's aim, towards the wall or away from it.
        const float ahead = wallBeyond ? 1 : -1;
        // The collider stands 2 units from the camera on its line of aim, so the ray is bound to
        // meet it first.
        pistol->playerCollider =
            world
                .build(fmt::format("{{position: [0, 1.5, {}], components: {{BoxCollider: {{size: [1, 1, 0.1]}}}}}}",
                                   2 * ahead))
                ->getComponent<Collider>();
        if (!wallBeyond) camera->setPose({0, 1.5f, 0}, Quat::euler(0, 180, 0));
        world.run(0.3s);

        pistol->shootWeapon(false, true, false);
        const Ref<projectileSystem> shot = pistol->currentProjectileSystem;
        ASSERT_TRUE(shot && shot->fakeProjectileTrail);
        if (wallBeyond) {
            EXPECT_NEAR(shot->fakeProjectileTrail->targetPosition.z, 11.75f, 0.01f) << "the wall takes the shot";
        } else {
            // Still active after the shot, unlike the round in the test above, whose ray met
            // nothing at all.
            EXPECT_TRUE(shot->object()->activeInHierarchy()) << "the round flies on";
        }
        // holdGun builds a hub, a camera and a wall each time, so the second pass needs an empty
        // world; the first wall must not be left standing.
        world.restart();
    }
}

TEST_F(Shooting, ALaunchWithNothingToAimAtThrowsAHundredAlongTheProjectileOrAimsItsFurthestReach)
{
    auto launcher = holdGun("weapons/firearms/grenade_launcher");
    auto& settings = launcher->weaponSettings;
    ASSERT_TRUE(settings.useParableSpeed);
    launcher->objectiveFound = false;

    settings.useMaxDistanceWhenNoSurfaceFound = false;
    auto round = world.build("{components: {Rigidbody: {useGravity: false}}}");
    // The round faces +x while the aim passed below is forward, so the result tells which of the
    // two directions the throw uses.
    round->transform()->setPose({0, 50, 0}, Quat::euler(0, 90, 0));
    auto body = round->getComponent<Rigidbody>();
    launcher->launchCurrentProjectile(round, body, Vec3::forward);
    world.step(1);
    EXPECT_NEAR(Vec3::distance(body->velocity(), Vec3{100, 0, 0}), 0, 0.01f);

    // With the furthest reach, 40 along the aim takes 2 s: 20 forward and half the fall of 2 s upward.
    settings.useMaxDistanceWhenNoSurfaceFound = true;
    settings.maxDistanceWhenNoSurfaceFound = 40;
    // Start and target are the same point here, yet the result is not zero: with nothing found,
    // the point 40 along the aim replaces the target.
    const Vec3 velocity = launcher->getParableSpeed(Vec3::zero, Vec3::zero, Vec3::forward);
    EXPECT_NEAR(Vec3::distance(velocity, Vec3{0, Physics::gravity().length(), 20}), 0, 0.001f);
}

TEST_F(Shooting, TheGunIsRenamedForItsWeaponAndKeepsUpdatingFiveSecondsAfterItIsPutAside)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    const std::string name = pistol->object()->name();
    EXPECT_TRUE(name.ends_with(" (Pistol) ")) << name;

    pistol->setCurrentWeaponState(true);
    pistol->activateWeaponUpdate();
    world.run(1s);
    pistol->setCurrentWeaponState(false);
    world.run(4.8s);
    EXPECT_TRUE(pistol->isWeaponUpdateActive());
    // Taken up again within the five seconds, the same routine goes on.
    pistol->setCurrentWeaponState(true);
    // By now 5.8 s have passed since the gun was first put aside, so a countdown that taking it up
    // had not cancelled would have ended the routine.
    world.run(1s);
    EXPECT_TRUE(pistol->isWeaponUpdateActive());
    pistol->setCurrentWeaponState(false);
    // The countdown starts anew: the routine is still running at 4.8 s and has stopped at 5.2 s.
    world.run(4.8s);
    EXPECT_TRUE(pistol->isWeaponUpdateActive());
    world.run(0.4s);
    EXPECT_FALSE(pistol->isWeaponUpdateActive());
}

TEST_F(Shooting, ModesAndKeysComeBackToWhatTheGunStartedWith)
{
    auto pistol = holdGun("weapons/firearms/pistol");
    ASSERT_FALSE(pistol->weaponSettings.automatic);
    // Burst mode switches automatic fire on as well, and leaving it restores the value the gun had
    // before.
    pistol->setBurstModeState(true);
    EXPECT_TRUE(pistol->weaponSettings.automatic);
    pistol->setBurstModeState(false);
    EXPECT_FALSE(pistol->weaponSettings.automatic);
    EXPECT_FALSE(pistol->weaponSettings.useBurst);

    pistol->setNumberKey(4);
    // The key changes twice, so the original of 1 cannot be mistaken for merely the previous one,
    // which was 4.
    pistol->setNumberKey(7);
    EXPECT_EQ(pistol->weaponSettings.numberKey, 7);
    EXPECT_EQ(pistol->getOriginalWeaponNumberKey(), 1);
}

}
