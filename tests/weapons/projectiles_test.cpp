/*
 * Fires shots at simple targets and checks how they hit, end and return to the pool, then does the
 * same for armor, a mine, and the beep, trail and stuck-arrow helpers. A pooled shot is taken from
 * a template, reset, given its record and then initialised, in that order. The record holds the
 * damage, speed, layers and limits, and tests adjust it before firing. Some tests let the world
 * run until the shot finds its target; others hold the shot still or pass a collider directly to
 * `checkSurface` or `rayCastShoot`. Tests that loop over cases often remove their targets after
 * each pass, so that leftovers cannot affect the next.
 */
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/externalDamageProperties.h"
#include "damage/health/health.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/projectiles/aids/audioClipBip.h"
#include "weapons/projectiles/aids/fakeProjectileTrailSystem.h"
#include "weapons/projectiles/aids/projectilesOnCharacterBodyManager.h"
#include "weapons/projectiles/armor/armorSurfaceSystem.h"
#include "weapons/projectiles/projectileSystem.h"
#include "weapons/projectiles/variants/laserMine.h"

namespace Torvane {
namespace {

/// A small world with a wall of targets down the +z axis, and bullets fired at them from the origin.
class Projectiles : public testing::Test {
protected:
    TestWorld world;
    // Built by a member initialiser that uses `world`, so `world` has to be declared before it:
    // members are initialised in the order of their declaration.
    Ref<SceneObject> bulletTemplate = templateOf(R"(
        name: Bullet
        layer: projectile
        components:
          SphereCollider: {radius: 0.05, isTrigger: true}
          Rigidbody: {useGravity: false}
          projectileSystem: {}
        children:
          Mesh: {}
    )");

    // The template is switched off after building, so that it takes no part in the scene itself;
    // the pool's copies of it are what fly and hit.
    Ref<SceneObject> templateOf(std::string_view yaml)
    {
        const auto object = world.build(yaml);
        object->setActive(false);
        return object;
    }

    Ref<health> target(Vec3 position, std::string layer = "npc")
    {
        return world.build<health>(fmt::format(R"(
            name: Target
            layer: {}
            position: [{}, {}, {}]
            components:
              BoxCollider: {{size: [1, 2, 0.5]}}
              health: {{healthAmount: 100}}
        )",
                                               layer, position.x, position.y, position.z));
    }

    /// A target whose head is a second collider that passes its hits on to the body's health.
    Ref<health> twoPartTarget(Vec3 position, std::string layer = "npc")
    {
        // The placeholders are numbered because the layer is used twice, for body and head. The
        // head spans 1.1 to 1.5 above the body's centre and the body ends at 1.0, so the two
        // colliders do not touch.
        return world.build<health>(fmt::format(R"(
            name: Target
            layer: {0}
            position: [{1}, {2}, {3}]
            components:
              BoxCollider: {{size: [1, 2, 0.5]}}
              health: {{healthAmount: 100, checkDamageReceiverOnChildrenTransform: true}}
            children:
              Head:
                layer: {0}
                position: [0, 1.3, 0]
                components:
                  BoxCollider: {{size: [0.4, 0.4, 0.4]}}
                  characterDamageReceiver: {{}}
        )",
                                               layer, position.x, position.y, position.z));
    }

    /// A 2 kg crate that floats 5 m down the line of fire.
    Ref<SceneObject> looseCrate()
    {
        // Gravity is off so that the crate stays put until something pushes it. Its mass of 2 is
        // what the speeds in the push test are worked out from.
        return world.build(R"(
            name: Crate
            position: [0, 1, 5]
            components:
              BoxCollider: {size: [1, 1, 1]}
              Rigidbody: {mass: 2, useGravity: false}
        )");
    }

    static Shared<projectileInfo> shot(float damage = 10)
    {
        auto info = makeShared<projectileInfo>();
        info->projectileDamage = damage;
        info->projectileSpeed = 60;
        // "Armor Surface" is included so that a shield is something the shot can meet.
        info->targetToDamageLayer = LayerMask::named({"npc", "Default", "Armor Surface"});
        info->useRaycastCheckingOnRigidbody = true;  // At this speed a step is longer than a target is deep.
        // With the pool enabled, a finished shot is switched off and kept. Tests that expect it to
        // be destroyed turn this off.
        info->projectilesPoolEnabled = true;
        return info;
    }

    // Gives back the projectile in flight. A caller may keep its own hold on the record, and some
    // pass the same variable they went on to adjust.
    Ref<projectileSystem> fire(Shared<projectileInfo> info, Vec3 from = {0, 1, 0})
    {
        const auto shotObject = TVN_PoolingSystem::Spawn(bulletTemplate, from, Quat::identity);
        const auto projectile = shotObject->getComponent<projectileSystem>();
        // The pool may hand out a bullet that has been used, so leftovers such as `projectileUsed`
        // are cleared first. Resetting after the record is set could disturb the new shot's state,
        // and the launch needs the record, so it comes last.
        projectile->checkToResetProjectile();
        projectile->setProjectileInfo(std::move(info));
        projectile->initializeProjectile();
        return projectile;
    }
};

TEST_F(Projectiles, AShotDamagesOnceAndIsParkedForItsNextUse)
{
    // The near face is at 5.75, which a shot at 60 units a second reaches in about a tenth of a
    // second.
    const auto victim = target({0, 1, 6});
    const auto bullet = fire(shot(25));

    ASSERT_TRUE(world.runUntil([&] { return victim->healthAmount < 100; }, 1s));
    // Gives a second hit time to happen: the health would then be 50 and not 75.
    world.run(0.5s);
    EXPECT_FLOAT_EQ(victim->healthAmount, 75);
    EXPECT_TRUE(bullet->projectileUsed);

    // Retiring a pooled shot parks it inactive at a height of 3000, far from the scene, and lets
    // go of its record. The next user must therefore supply one.
    bullet->destroyProjectile();
    EXPECT_FALSE(bullet->object()->activeSelf());
    EXPECT_TRUE(isNear(bullet->transform()->position(), {0, 3000, 0}));
    EXPECT_TRUE(bullet->projectileRemovedPreviously);
    EXPECT_FALSE(bullet->currentProjectileInfo);

    // Taken again, it is reset before it is used, and hits like new.
    const auto again = fire(shot(25));
    // The pool returns the very bullet that was parked, so the checks that follow are about reuse
    // and not about a new copy.
    EXPECT_TRUE(again == bullet);
    EXPECT_FALSE(again->projectileUsed);
    ASSERT_TRUE(world.runUntil([&] { return victim->healthAmount < 75; }, 1s));
}

TEST_F(Projectiles, AProjectileWithItsOwnRecordGetsItBackUnspoiltForEachShot)
{
    // `useCustomValues` makes the projectile keep the record written in its own template over one
    // given to it.
    const auto turretShot = templateOf(R"(
        components:
          SphereCollider: {radius: 0.05, isTrigger: true}
          Rigidbody: {useGravity: false}
          projectileSystem:
            useCustomValues: true
            currentProjectileInfo:
              {projectileDamage: 5, useDisableTimer: true, noImpactDisableTimer: 1, projectilesPoolEnabled: true}
    )");
    const auto projectile = TVN_PoolingSystem::Spawn(turretShot, {}, Quat::identity)->getComponent<projectileSystem>();
    projectile->checkToResetProjectile();
    // The record offered here has a damage of 99 and must be ignored in favour of the template's
    // 5.
    projectile->setProjectileInfo(shot(99));
    EXPECT_FLOAT_EQ(projectile->currentProjectileInfo->projectileDamage, 5);

    projectile->initializeProjectile();
    // Long enough for the 1 s timer to run out and park the shot, so the record has been through a
    // whole flight before it is looked at again.
    world.run(1.1s);
    ASSERT_FALSE(projectile->object()->activeSelf());

    ASSERT_TRUE(TVN_PoolingSystem::Spawn(turretShot, {}, Quat::identity) == projectile->object());
    projectile->checkToResetProjectile();
    // Parking lets go of the current record, so the reset has to bring the projectile's own one
    // back. A timer of 1 shows that the countdown of the first flight left no mark on it.
    ASSERT_TRUE(projectile->currentProjectileInfo);
    EXPECT_FLOAT_EQ(projectile->currentProjectileInfo->noImpactDisableTimer, 1);
}

TEST_F(Projectiles, TheOwnerIsSparedUnlessAllowed)
{
    // The target on the line of fire is also the shot's owner. It is destroyed after each pass, so
    // the second shot meets a target with full health.
    for (const bool allowed : {false, true}) {
        const auto self = target({0, 1, 4});
        auto info = shot(10);
        info->owner = self->object();
        info->allowDamageForProjectileOwner = allowed;
        fire(info);
        world.run(0.5s);
        EXPECT_EQ(self->healthAmount < 100, allowed);
        destroyNow(self->object());
    }
}

TEST_F(Projectiles, AThrownShotIgnoresWhatItTouchesAtFirst)
{
    // The box covers z = 0.05 to 0.55 and the bullet's radius is 0.05, so the shot starts out
    // touching it, as a throw from the hand might.
    const auto victim = target({0, 1, 0.3f});
    auto info = shot(10);
    info->launchProjectile = true;
    const auto grenade = fire(info);
    world.step();
    // The same collider is refused one step after the launch and accepted a tenth of a second
    // later.
    EXPECT_FALSE(grenade->canActivateEffect(victim->getComponent<Collider>()));
    world.run(0.1s);
    EXPECT_TRUE(grenade->canActivateEffect(victim->getComponent<Collider>()));
}

TEST_F(Projectiles, ALifetimeRemovesOrExplodes)
{
    // How a shot that hits nothing should end, and when.
    struct Case {
        bool explosive;
        float impactDelay;
        TestWorld::Seconds removedAfter;
    };
    // A plain shot goes when its 3 s are up. An explosive one goes off at 3 s and stays for its
    // impact delay of 1 s, so it is removed at 4 s.
    for (const auto& [explosive, impactDelay, removedAfter] : {Case{false, 0, 3s}, Case{true, 1, 4s}}) {
        auto info = shot(0);
        info->useDisableTimer = true;
        info->noImpactDisableTimer = 3;
        info->impactDisableTimer = impactDelay;
        info->isExplosive = explosive;
        // Standing still, the shot meets nothing, and only the timers can end it.
        info->projectileSpeed = 0;
        const auto bullet = fire(info);

        // Looks 0.2 s before the removal. For the explosive shot that is 3.8 s, after the
        // explosion but before the removal; for the plain one it is 2.8 s.
        world.run(removedAfter - 0.2s);
        EXPECT_TRUE(bullet->object()->activeSelf());
        EXPECT_EQ(bullet->explosionActivated, explosive);
        world.run(0.4s);
        EXPECT_FALSE(bullet->object()->activeSelf());
    }
}

TEST_F(Projectiles, ABreakThroughShotHitsEachCharacterOnce)
{
    const auto first = target({0, 1, 3});
    const auto second = target({0, 1, 6});
    const auto third = target({0, 1, 9});
    auto info = shot(10);
    info->breakThroughObjects = true;
    // Three targets stand in line but two impacts are allowed, so the third must stay whole. A
    // loss of 20 on either of the others would mean one character was struck twice on the way
    // through.
    info->numberOfImpacts = 2;
    info->forwardDirection = Vec3::forward;
    fire(info);

    world.run(1s);
    EXPECT_FLOAT_EQ(first->healthAmount, 90);
    EXPECT_FLOAT_EQ(second->healthAmount, 90);
    EXPECT_FLOAT_EQ(third->healthAmount, 100);
}

// Body and head of each of three characters are struck in turn by a shot that may strike three times.
TEST_F(Projectiles, ABreakThroughShotCountsACharacterOnceWhicheverPartItStrikesAndEndsOnItsStopLayer)
{
    // Expected health is listed per target, in the order in which they are struck.
    struct Case {
        const char* name;
        bool sameObjectAgain;
        bool secondOnStopLayer;
        std::array<float, 3> health;
    };
    // Six parts are offered, body then head of each target. Counted once each, the three impacts
    // reach three characters. With repeats allowed, the first target takes two (100 to 80) and the
    // second target's body takes the last. With the second target on the stop layer, it is still
    // hurt, but the shot ends there and the third is spared.
    for (const auto& [name, sameObjectAgain, secondOnStopLayer, expected] : {
             Case{"once each", false, false, {90, 90, 90}},
             Case{"the same one again", true, false, {80, 90, 100}},
             Case{"a stop layer", false, true, {90, 90, 100}},
         }) {
        SCOPED_TRACE(name);
        const std::array targets{twoPartTarget({0, 1, 3}),
                                 twoPartTarget({0, 1, 6}, secondOnStopLayer ? "Default" : "npc"),
                                 twoPartTarget({0, 1, 9})};
        world.step();
        auto info = shot(10);
        info->projectileSpeed = 0;
        info->breakThroughObjects = true;
        info->numberOfImpacts = 3;
        info->canDamageSameObjectMultipleTimes = sameObjectAgain;
        // On in each case, but it matters only in the last, where the second target is placed on
        // that layer.
        info->stopBreakThroughObjectsOnLayer = true;
        info->layerToStopBreahtThroughObjects = LayerMask::named({"Default"});
        const auto bullet = fire(info);

        for (const auto& target : targets) {
            // The shot stands still and is given each part by hand, which fixes the order of the
            // hits.
            bullet->checkSurface(target->getComponent<Collider>());
            bullet->checkSurface(target->transform()->find("Head")->getComponent<Collider>());
        }
        for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(targets[i]->healthAmount, expected[i]) << "target " << i;
        // Each case uses the shot up, either by its third impact or by the stop layer.
        EXPECT_TRUE(bullet->projectileUsed);
        bullet->destroyProjectile();
        for (const auto& target : targets) destroyNow(target->object());
    }
}

// A ragdoll's limb on the line is passed over, as is what the shot has struck already.
TEST_F(Projectiles, AHitScanBreakThroughShotChainsAlongItsLinePastALimbToTheNextTarget)
{
    const auto first = target({0, 1, 5});
    const auto second = target({0, 1, 10});
    const auto limb = world.build<health>(R"(
        name: Limb
        layer: npc
        position: [0, 1, 7.5]
        components:
          BoxCollider: {size: [1, 1, 0.5]}
          Rigidbody: {isKinematic: true}
          CharacterJoint: {}
          health: {healthAmount: 100}
    )");
    world.step();
    auto info = shot(10);
    info->breakThroughObjects = true;
    info->numberOfImpacts = 3;
    const auto bullet = fire(info);
    // One call names only the first target, at its near face of 5 - 0.25 = 4.75. The shot must
    // find the second by itself, looking further along the given direction.
    bullet->rayCastShoot(first->getComponent<Collider>(), {0, 1, 4.75f}, Vec3::forward);

    EXPECT_FLOAT_EQ(first->healthAmount, 90);
    EXPECT_FLOAT_EQ(limb->healthAmount, 100);
    EXPECT_FLOAT_EQ(second->healthAmount, 90);
    // The limb at z = 7.5 uses up no impact. Two of the three allowed are spent, so the shot is
    // not finished.
    EXPECT_EQ(bullet->currentNumberOfImpacts, 2);
    EXPECT_FALSE(bullet->projectileUsed);
}

TEST_F(Projectiles, AHitScanShotLandsAtOnceOrAfterItsDistanceDelay)
{
    for (const bool delayed : {false, true}) {
        const auto victim = target({0, 1, 20});
        auto info = shot(10);
        info->useRaycastShootDelay = delayed;
        // Set in both passes, so by itself it delays nothing: `useRaycastShootDelay` decides
        // whether the hit waits.
        info->getDelayWithDistance = true;
        info->delayWithDistanceSpeed = 40;  // Half a second over the 20 units.
        const auto bullet = fire(info);
        bullet->rayCastShoot(victim->getComponent<Collider>(), {0, 1, 20}, Vec3::forward);

        // Read before the world moves on, so damage at this point can only have come from the call
        // itself.
        EXPECT_EQ(victim->healthAmount < 100, !delayed);
        world.run(0.6s);
        EXPECT_LT(victim->healthAmount, 100);
        destroyNow(victim->object());
    }
}

TEST_F(Projectiles, AHitScanDistanceDelayKeepsToItsLongestDelayEvenWithoutASpeed)
{
    struct Case {
        float speed;
        float longestDelay;
        float landsAfter;  ///< Seconds, over the 20 units from the muzzle.
    };
    // Over 20 units, a speed of 40 gives 0.5 s and a speed of 10 gives 2 s. A longest delay of 0
    // sets no limit, whereas 0.2 cuts the 0.5 s short.
    for (const auto& [speed, longestDelay, landsAfter] : {
             Case{40, 0, 0.5f}, Case{10, 0, 2}, Case{40, 0.2f, 0.2f},
             Case{0, 0.3f, 0.3f},  // No speed: as far off as can be, so the longest delay.
             Case{0, 0, 0},  // No speed and no longest delay: it would never land, so it lands at once.
         }) {
        SCOPED_TRACE(testing::Message() << "speed " << speed << ", longest " << longestDelay);
        const auto victim = target({0, 1, 20});
        auto info = shot(10);
        info->useRaycastShootDelay = true;
        info->getDelayWithDistance = true;
        info->delayWithDistanceSpeed = speed;
        info->maxDelayWithDistance = longestDelay;
        const auto bullet = fire(info);
        bullet->rayCastShoot(victim->getComponent<Collider>(), {0, 1, 20}, Vec3::forward);

        // Looks 0.05 s before the landing and, after the next 0.1 s, 0.05 s past it. A shot that
        // lands at once has no time before it to look at.
        if (landsAfter > 0) {
            world.run(TestWorld::Seconds(landsAfter - 0.05f));
            EXPECT_FLOAT_EQ(victim->healthAmount, 100);
        }
        world.run(0.1s);
        EXPECT_LT(victim->healthAmount, 100);
        destroyNow(victim->object());
    }
}

TEST_F(Projectiles, AGrenadeRestsOnItsFuseAndThenThrowsWhatIsNear)
{
    // The slab is 1 thick with its centre at -0.5, so the ground is at y = 0.
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}");
    const auto crate = world.spawn<Rigidbody>("city/crate", {2, 0.5f, 0});
    // Spawned directly and not from the pool, with the pool switched off in its record, so no
    // reset comes before the setup.
    const auto grenade = world.spawn<projectileSystem>("weapons/projectiles/grenade", {0, 1, 0});

    auto info = shot(0);
    info->launchProjectile = true;
    info->isExplosive = true;
    info->useExplosionDelay = true;
    // The fuse of 2 s falls between the two looks, at 1.5 s and 2.5 s. The crate stands 2 m off,
    // well inside the blast radius of 5.
    info->explosionDelay = 2;
    info->explosionRadius = 5;
    info->explosionForce = 40;
    info->forceMode = ForceMode::impulse;
    info->projectilesPoolEnabled = false;
    grenade->setProjectileInfo(info);
    grenade->initializeProjectile();

    world.run(1.5s);
    // The shot already counts as used while it rests on the ground: that flag does not mean that
    // it has exploded.
    EXPECT_TRUE(grenade->projectileUsed);
    EXPECT_GT(grenade->transform()->position().y, -0.1f);  // On its solid collider, not through the ground.
    EXPECT_FALSE(grenade->explosionActivated);
    EXPECT_TRUE(isNear(crate->transform()->position(), {2, 0.5f, 0}, 0.05f));

    world.run(1s);
    EXPECT_TRUE(grenade->explosionActivated);
    // Before the blast the crate had moved by less than 0.05; now it must be more than half a unit
    // further out.
    EXPECT_GT(crate->transform()->position().x, 2.5f);
}

TEST_F(Projectiles, AnArmorCatchesAShotAndSendsItBack)
{
    // With the automatic return to the previous owner off, the caught shot is held until the test
    // throws it.
    world.build(R"(
        name: Shield
        layer: Armor Surface
        position: [0, 1, 4]
        components:
          BoxCollider: {size: [2, 2, 0.2], isTrigger: true}
          armorSurfaceSystem: {throwProjectilesToPreviousOwnerEnabled: false}
    )");
    const auto shooter = target({0, 1, -2});
    auto info = shot(10);
    info->owner = shooter->object();
    const auto bullet = fire(info);

    // The shot flies from z = 0 to the shield at z = 4. Once caught it is paused and listed as
    // stored, and the shooter waits on the other side, at z = -2.
    ASSERT_TRUE(world.runUntil([&] { return bullet->projectileCaptured; }, 1s));
    const auto armor = findInScene<armorSurfaceSystem>();
    EXPECT_TRUE(armor->thereAreProjectilesStored());
    EXPECT_TRUE(bullet->projectilePaused);

    // Throwing empties the store and sends the shot to the position given, where it can do its
    // damage again.
    armor->throwProjectilesStored(shooter->transform()->position());
    EXPECT_FALSE(armor->thereAreProjectilesStored());
    ASSERT_TRUE(world.runUntil([&] { return shooter->healthAmount < 100; }, 2s));
}

TEST_F(Projectiles, ReturnedByDirectionAShotCaughtAheadFliesBeforeThePlayerAndOneCaughtBehindBackAtItsShooter)
{
    // The angle of 60 decides for each stored shot where it goes, so one throw can send two shots
    // different ways.
    const auto armor = world.build<armorSurfaceSystem>(R"(
        name: Shield
        components:
          armorSurfaceSystem: {useMinAngleToReturnProjectileToOwner: true, minAngleToReturnProjectileToOwner: 60}
    )");
    const auto player = world.build("{name: Player}");
    const auto shooter = target({6, 1, -3});
    world.step();
    const auto shooterPlace = shooter->getPlaceToShoot();
    ASSERT_TRUE(shooterPlace);

    // Each shot has its own record. The return changes the owner in it, which must not reach the
    // other shot.
    auto aheadInfo = shot(10);
    aheadInfo->owner = shooter->object();
    const auto ahead = fire(aheadInfo, {0, 1, 3});
    auto behindInfo = shot(10);
    behindInfo->owner = shooter->object();
    const auto behind = fire(behindInfo, {0, 1, -3});
    // Stored by hand before the world takes another step, so both shots are still where they were
    // fired and the expected directions can be worked out from those points.
    armor->addProjectile(ahead);
    armor->addProjectile(behind);

    armor->throwProjectilesStoredCheckingDirection(player->transform(), player->transform());
    EXPECT_FALSE(armor->thereAreProjectilesStored());
    // Ahead, the way to the player is 180 degrees off his forward axis, beyond the 60: it flies at the point one unit
    // up and one ahead of him. Behind, the way is along his forward axis: back at the shooter.
    EXPECT_TRUE(isNear(ahead->transform()->forward(), (Vec3{0, 1, 1} - Vec3{0, 1, 3}).normalized(), 1e-3f));
    // The aim is the shooter's place to shoot, not the origin of its transform.
    EXPECT_TRUE(
        isNear(behind->transform()->forward(), (shooterPlace->position() - Vec3{0, 1, -3}).normalized(), 1e-3f));
    // The returned shot now belongs to the armor, no longer to the shooter that fired it.
    EXPECT_TRUE(ahead->currentProjectileInfo->owner == armor->object());
    // It flies back at 15, not at the 60 it was fired with.
    EXPECT_NEAR(behind->getProjectileRigibody()->velocity().length(), 15, 1e-3f);
}

TEST_F(Projectiles, AnArmorLetThroughForTwoSecondsCatchesAgainAfterThemUnlessSwitchedMeanwhile)
{
    const auto armor = world.build<armorSurfaceSystem>("{name: Shield, components: {armorSurfaceSystem: {}}}");
    world.step();
    // The arguments are the duration, the state during it and the state after it: off for 2 s,
    // then on.
    armor->setEnableArmorSurfaceStateWithDuration(2, false, true);
    EXPECT_FALSE(armor->isArmorEnabled());
    // 1.9 s and then 2.1 s bracket the moment of the change.
    world.run(1.9s);
    EXPECT_FALSE(armor->isArmorEnabled());
    world.run(0.2s);
    EXPECT_TRUE(armor->isArmorEnabled());

    armor->setEnableArmorSurfaceStateWithDuration(2, false, true);
    world.run(1s);
    // The switch comes halfway through the 2 s. At 3 s the armor would long be on again had the
    // pending change survived.
    armor->setArmorActiveState(false);
    world.run(2s);
    EXPECT_FALSE(armor->isArmorEnabled()) << "the switch cancelled the change to come";

    // Turned on first, because the part above left it off. The timed call must then change
    // nothing, not even the state for the duration itself.
    armor->setArmorActiveState(true);
    armor->object()->setActive(false);
    armor->setEnableArmorSurfaceStateWithDuration(2, false, true);
    EXPECT_TRUE(armor->isArmorEnabled()) << "an armor out of the scene starts no change";
}

TEST_F(Projectiles, AMineDisarmsOnItsLastContact)
{
    auto mine = world.build<laserMine>(R"(
        components: {Rigidbody: {useGravity: false}, laserMine: {numberOfContactsToDisable: 3}}
    )");
    auto info = shot(0);
    // The timer is what removes the mine once it is no longer paused. With the pool off the mine
    // is destroyed, so the reference itself turns false at the end.
    info->useDisableTimer = true;
    info->projectilesPoolEnabled = false;
    mine->setProjectileInfo(info);
    // Paused by hand, so that the test needs no surface for the mine to stick to. The first two
    // contacts must leave it so, and the third of three lets it go.
    mine->projectilePaused = true;

    mine->increaseNumberOfContacts();
    mine->increaseNumberOfContacts();
    EXPECT_TRUE(mine->projectilePaused);
    mine->increaseNumberOfContacts();
    EXPECT_FALSE(mine->projectilePaused);
    world.run(0.2s);
    EXPECT_FALSE(mine);
}

TEST_F(Projectiles, ABeepQuickensToItsShortestGap)
{
    const auto bip = world.build<audioClipBip>(R"(
        components:
          AudioSource: {}
          audioClipBip: {playRate: 1, increasePlayRateSpeed: 0.3, playTime: 10, playBipAtStart: true}
    )");
    // A frame of 0.01 s keeps the rounding of each gap well under the tolerance of 0.03, and the
    // shortest gap of 0.1 still spans ten frames.
    world.setFrameRate(100);
    std::vector<float> beeps;
    float last = 0;
    while (Time::now() < 3.5f) {
        world.step();
        // A beep shows as a change of `lastTimePlayed`, which is compared after each step.
        if (bip->lastTimePlayed != last) beeps.push_back(last = bip->lastTimePlayed);
    }
    // Four gaps need five beeps; with fewer, the loop below would read past the end of the list.
    ASSERT_GE(beeps.size(), 5u);
    // The gap shrinks by 0.3 with each beep, from 1 to 0.7, 0.4 and 0.1. It then stays at 0.1 and
    // does not fall below zero.
    const std::vector<float> gaps{0.7f, 0.4f, 0.1f, 0.1f};
    for (size_t i = 0; i < gaps.size(); i++) EXPECT_NEAR(beeps[i + 1] - beeps[i], gaps[i], 0.03f) << i;
}

TEST_F(Projectiles, AFakeTrailArrivesInItsTime)
{
    const auto trail =
        world.build<fakeProjectileTrailSystem>("components: {TrailRenderer: {}, fakeProjectileTrailSystem: {}}");
    // The value acts as the time of the journey and not as a factor of speed: the 10 units take
    // 0.3 s, so the trail is halfway, at 5, after 0.15 s.
    trail->setSpeedMultiplier(0.3f);
    trail->instantiateFakeProjectileTrail({0, 0, 10});
    world.run(0.15s);
    EXPECT_NEAR(trail->transform()->position().z, 5, 0.5f);
    world.run(0.2s);
    EXPECT_TRUE(isNear(trail->transform()->position(), {0, 0, 10}));
}

TEST_F(Projectiles, AFakeTrailOfNoTimeArrivesAtOnceAndOneOfNegativeTimeNeverLeaves)
{
    // Pairs a time with the z where the trail should then be: no time puts it at the goal of 10, a
    // negative time leaves it at 0.
    for (const auto& [time, after] : {std::pair{0.f, 10.f}, {-0.3f, 0.f}}) {
        SCOPED_TRACE(testing::Message() << "time " << time);
        const auto trail =
            world.build<fakeProjectileTrailSystem>("components: {TrailRenderer: {}, fakeProjectileTrailSystem: {}}");
        trail->setSpeedMultiplier(time);
        trail->instantiateFakeProjectileTrail({0, 0, 10});
        world.step();
        EXPECT_TRUE(isNear(trail->transform()->position(), {0, 0, after}));
        // The second look shows that the place is final: the trail that arrived does not move on,
        // and the other does not start late.
        world.run(0.5s);
        EXPECT_TRUE(isNear(trail->transform()->position(), {0, 0, after}));
    }
}

TEST_F(Projectiles, StuckArrowsLeaveTheLastFirst)
{
    const auto body = world.add<projectilesOnCharacterBodyManager>("Body");
    // The references turn false as the arrows are destroyed, which is how the checks below tell
    // who has left.
    std::vector<Ref<SceneObject>> arrows;
    for (int i = 0; i < 3; i++) {
        arrows.push_back(createObject("Arrow"));
        body->addProjectileToCharacterBody(arrows.back());
    }
    // The arrow added last goes between 4.9 s and 5.1 s, the one before it by 7.1 s, while the
    // first is still there.
    world.run(4.9s);
    EXPECT_TRUE(arrows[2]);
    world.run(0.2s);
    EXPECT_FALSE(arrows[2]);
    EXPECT_TRUE(arrows[1]);
    world.run(2s);
    EXPECT_FALSE(arrows[1]);
    EXPECT_TRUE(arrows[0]);
}

TEST_F(Projectiles, AHomingShotCirclingItsTargetTurnsTwiceAsFastForEachEightTenthsOfASecondInTheBand)
{
    // The target lies straight ahead, so at right angles to the shot's up axis: inside the 80 to 100 degree band.
    const auto victim = target({0, 1, 20});
    auto info = shot(0);
    info->isHommingProjectile = true;
    // Without speed the shot stays 20 units from its target, so the angle stays in the band and
    // the time there is all that changes.
    info->projectileSpeed = 0;
    info->useRaycastCheckingOnRigidbody = false;
    const auto bullet = fire(info);
    bullet->setEnemy(victim->object());

    struct Case {
        TestWorld::Seconds until;
        float rotationSpeed;
    };
    TestWorld::Seconds elapsed = 0s;
    // The speed doubles at 0.8 s and at 1.6 s. The looks at 0.5, 1.2 and 1.9 s fall between those
    // moments, giving 10, 20 and 40.
    for (const auto& [until, rotationSpeed] : {Case{0.5s, 10}, Case{1.2s, 20}, Case{1.9s, 40}}) {
        world.run(until - elapsed);
        elapsed = until;
        SCOPED_TRACE(testing::Message() << "after " << until.count() << " s");
        EXPECT_FLOAT_EQ(bullet->rotationSpeed, rotationSpeed);
        EXPECT_GT(bullet->currentAngleWithTarget, 80);
        EXPECT_LT(bullet->currentAngleWithTarget, 100);
        EXPECT_NEAR(bullet->currentDistanceToTarget, 20, 0.01f);
        // The turning speed is one over the distance plus `rotationSpeed`: at 20 units and 10 that
        // is 10.05.
        EXPECT_NEAR(bullet->currentRotationSpeed, 1.f / 20 + rotationSpeed, 1e-3f);
    }
}

TEST_F(Projectiles, AShotSlowerThanItsSmallestHalfExtentIsSweptOnlyAtItsCustomRate)
{
    for (const float rate : {0.f, 0.25f}) {
        SCOPED_TRACE(testing::Message() << "rate " << rate);
        auto info = shot(0);
        info->projectileSpeed = 1;  // Well under the 0.05 of its radius each step.
        info->customRaycastCheckingRate = rate;
        const auto bullet = fire(info);
        // Half the size of the sphere's bounds equals its radius, 0.05, and the square of that is
        // kept beside it.
        EXPECT_FLOAT_EQ(bullet->minimumExtent, 0.05f);
        EXPECT_NEAR(bullet->sqrMinimumExtent, 0.0025f, 1e-6f);

        world.run(1s);
        // At rate 0 the time of the last sweep stays at its starting value of 0. At 0.25 a sweep
        // must have taken place within the last two intervals, that is 0.5 s.
        if (rate == 0)
            EXPECT_FLOAT_EQ(bullet->lastTimeRaycastCheckingActive, 0);
        else
            EXPECT_GT(bullet->lastTimeRaycastCheckingActive, Time::now() - 2 * rate);
        bullet->destroyProjectile();
    }
}

TEST_F(Projectiles, APushIsScaledByTheBodysMassOnlyWithAMassMultiplier)
{
    struct Case {
        float forceMassMultiplier;
        float speedGained;  ///< Of a 2 kg crate, from an impulse of 10 along the shot.
    };
    // An impulse of 10 gives 2 kg a speed of 5. A multiplier of 1 makes the impulse 10 * 2 = 20,
    // hence 10 m/s, and 3 makes it 60, hence 30 m/s. Zero means that the mass is left out, not
    // that there is no push.
    for (const auto& [forceMassMultiplier, speedGained] : {Case{0, 5}, Case{1, 10}, Case{3, 30}}) {
        SCOPED_TRACE(testing::Message() << "mass multiplier " << forceMassMultiplier);
        const auto crate = looseCrate()->getComponent<Rigidbody>();
        world.step();
        auto info = shot(0);
        info->projectileSpeed = 0;
        info->impactForceApplied = 10;
        info->forceMode = ForceMode::impulse;
        info->forceMassMultiplier = forceMassMultiplier;
        const auto bullet = fire(info);
        // The shot stands still at the origin and is handed the crate's collider; the push still
        // goes along its forward axis, +z.
        bullet->checkSurface(crate->getComponent<Collider>());
        ASSERT_TRUE(bullet->projectileUsed);
        world.step();  // The push is applied with the next physics step.
        EXPECT_NEAR(crate->velocity().z, speedGained, 1e-3f);
        destroyNow(crate->object());
    }
}

// A crate that remembers who last shot it learns the shot's owner, and tells its listeners, at each hit.
TEST_F(Projectiles, AShotTellsAnObjectThatKeepsItsShooterWhoShotIt)
{
    const auto crate = looseCrate()->addComponent<externalDamageProperties>();
    std::vector<Ref<SceneObject>> told;
    // The listener writes into a local list by reference, so that list must outlive the shots
    // fired below.
    crate->eventToSetDamageOwner.addListener(nullptr, [&](Ref<SceneObject> owner) { told.push_back(owner); });
    const Ref<SceneObject> first = createObject("First Shooter");
    const Ref<SceneObject> second = createObject("Second Shooter");
    world.step();

    for (const Ref<SceneObject>& shooter : {first, second}) {
        auto info = shot(0);
        info->projectileSpeed = 0;
        info->owner = shooter;
        const auto bullet = fire(info);
        bullet->checkSurface(crate->getComponent<Collider>());
        ASSERT_TRUE(bullet->projectileUsed);
        // The second hit replaces the owner the first one set.
        EXPECT_EQ(crate->currentDamageOwner, shooter);
        world.step();
    }
    // Compares the order and the number of calls: one call per hit, the first shooter before the
    // second.
    EXPECT_EQ(told, (std::vector<Ref<SceneObject>>{first, second}));
}

TEST_F(Projectiles, TheHundredAndFirstImpactPassWarnsAndFiresNoImpactEvent)
{
    const auto crate = world.build(R"(
        name: Crate
        position: [0, 1, 5]
        components: {BoxCollider: {size: [1, 1, 1]}}
    )");
    auto info = shot(1);
    info->projectileSpeed = 0;
    // These three settings keep the shot from being used up on the same crate, so that the number
    // of passes is what stops it.
    info->breakThroughObjects = true;
    info->infiniteNumberOfImpacts = true;
    info->canDamageSameObjectMultipleTimes = true;
    const auto bullet = fire(info);
    // The event has to be enabled as well as listened to, and the counter is attached before the
    // first pass.
    bullet->useEventOnImpact = true;
    EventCount impacts(bullet->eventOnImpact);

    // A hundred passes are still within the limit: each fires the event and none logs the warning.
    for (int pass = 0; pass < 100; pass++) bullet->checkSurface(crate->getComponent<Collider>());
    EXPECT_EQ(impacts(), 100);
    EXPECT_FALSE(world.logged("WARNING: loop in projectile system, stopping"));

    bullet->checkSurface(crate->getComponent<Collider>());
    // The pass over the limit is counted but goes no further, so the event count stays at 100. The
    // counter is appended to the warning without a space, hence "stopping101".
    EXPECT_EQ(bullet->loop, 101);
    EXPECT_EQ(impacts(), 100);
    EXPECT_TRUE(world.logged("WARNING: loop in projectile system, stopping101"));
}

TEST_F(Projectiles, ProjectileTemplatesCarryTheirPartsFromTheStart)
{
    // A template's path and whether it has the two parts that not every projectile carries.
    struct Case {
        const char* path;
        bool lyingCollider;
        bool beep;
    };
    for (const auto& [path, lyingCollider, beep] : {
             Case{"weapons/projectiles/bullet", false, false},
             Case{"weapons/projectiles/grenade", true, true},
             Case{"weapons/projectiles/arrow_regular", false, false},
             Case{"abilities/powers/spark_shot", false, false},
             Case{"weapons/projectiles/cutting_shot", false, false},
         }) {
        SCOPED_TRACE(path);
        // No step is run and no record is given before the checks, so the parts must be linked in
        // the template or found on spawning.
        const auto projectile = world.spawn<projectileSystem>(path, {0, 50, 0});
        ASSERT_TRUE(projectile);
        EXPECT_TRUE(projectile->mainRigidbody);
        EXPECT_TRUE(projectile->mainCollider);
        EXPECT_TRUE(projectile->mainTrailRenderer);
        // The first child has to be the main mesh, so the order of the children in a template
        // matters.
        EXPECT_EQ(projectile->bulletMesh, projectile->transform()->child(0)->object());
        // A second mesh is required only if the template has two children or more.
        EXPECT_TRUE(projectile->secondaryBulletMesh || projectile->transform()->childCount() < 2);
        EXPECT_EQ(static_cast<bool>(projectile->secondaryBulletMeshCollider), lyingCollider);
        EXPECT_EQ(static_cast<bool>(projectile->audioClipBipManager), beep);
        destroyNow(projectile->object());
    }
}

}
}
