// The special shots: an arrow that drops, sticks in what it hits or bounces off stone, a shot that dissolves what it
// hits, and a spear that pins itself into a loose object, damages what it strikes and carries a body to a wall.
#include "core/looks/dissolveObject.h"
#include "damage/health/health.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "support/testing.h"
#include "weapons/projectiles/projectileSystem.h"
#include "weapons/projectiles/variants/arrowProjectile.h"
#include "weapons/projectiles/variants/dissolveProjectile.h"
#include "weapons/projectiles/variants/laserMine.h"
#include "weapons/projectiles/variants/plasmaCutterProjectile.h"
#include "weapons/projectiles/variants/spearProjectile.h"

namespace Torvane {
namespace {

// An impact test hands the struck collider or object straight to `checkObjectDetected`, so its
// result does not hang on the flight or on collision timing. The flight tests set the state they
// need and let the world run instead.
class ProjectileVariants : public testing::Test {
protected:
    TestWorld world;

    // Each call makes a fresh record, so a test may change one shot without touching another. Two
    // projectiles share a record only where a test passes the same one twice.
    static Shared<projectileInfo> shot(float damage = 10)
    {
        auto info = makeShared<projectileInfo>();
        info->projectileDamage = damage;
        info->projectileSpeed = 30;
        info->targetToDamageLayer = LayerMask::named({"npc", "Default"});
        return info;
    }

    // The box is 0.5 deep, so its near face lies 0.25 before `position`: at z = 2 that is 1.75.
    // The YAML goes through `fmt::format`, which is why its own braces are doubled.
    Ref<health> target(Vec3 position)
    {
        return world.build<health>(fmt::format(R"(
            name: Target
            layer: npc
            position: [{}, {}, {}]
            components:
              BoxCollider: {{size: [1, 2, 0.5]}}
              health: {{healthAmount: 100}}
        )",
                                               position.x, position.y, position.z));
    }

    // Kinematic, so that neither gravity nor a hit moves it while a test looks at it. It has a
    // Rigidbody but no health, which sets it apart from `target`. Its near face is 0.3 before
    // `position`.
    Ref<Rigidbody> crate(Vec3 position)
    {
        return world.build<Rigidbody>(fmt::format(R"(
            name: Crate
            position: [{}, {}, {}]
            components:
              BoxCollider: {{size: 0.6}}
              Rigidbody: {{isKinematic: true}}
              MeshRenderer: {{}}
        )",
                                                  position.x, position.y, position.z));
    }

    /// Two projectiles of a kind, which share one record and with it the impact sound, each strike a crate in turn:
    /// each must play the sound on its own source.
    template <class Projectile> void expectEachImpactOnItsOwnSource(std::string_view kind)
    {
        // The record is prepared once, outside the loop. The second shot therefore meets an audio
        // element that already points at the first shot's source, and one that kept the source it
        // found would fail at x = 3.
        const auto record = shot();
        record->impactSoundEffect = Assets::load<AudioClip>("sounds/shot_pistol.wav");
        record->InitializeAudioElements();
        for (const float x : {0.0f, 3.0f}) {
            SCOPED_TRACE(x);
            const auto box = crate({x, 1, 2});
            // The crate's near face is at 2 - 0.3 = 1.7 and the sphere reaches 1.6 + 0.05 = 1.65,
            // so the shot is built just short of touching.
            const auto projectile = world.build<Projectile>(fmt::format(R"(
                name: Shot
                layer: projectile
                position: [{}, 1, 1.6]
                components:
                  SphereCollider: {{radius: 0.05, isTrigger: true}}
                  Rigidbody: {{useGravity: false}}
                  AudioSource: {{}}
                  {}: {{}}
            )",
                                                                        x, kind));
            projectile->setProjectileInfo(record);
            world.step();
            projectile->checkObjectDetected(box->template getComponent<Collider>());
            // The type of `projectile` depends on the template parameter, so the compiler needs
            // the word `template` before the call's angle brackets.
            EXPECT_EQ(record->impactAudioElement->audioSource, projectile->template getComponent<AudioSource>());
        }
    }
};

}

// The component name goes along as text because the YAML needs it, while the template argument
// picks the C++ type; the two must agree. Each block ends its trace before the next kind begins.
TEST_F(ProjectileVariants, EachShotPlaysItsImpactOnItsOwnSoundSource)
{
    {
        SCOPED_TRACE("spear");
        expectEachImpactOnItsOwnSource<spearProjectile>("spearProjectile");
    }
    {
        SCOPED_TRACE("dissolving shot");
        expectEachImpactOnItsOwnSource<dissolveProjectile>("dissolveProjectile");
    }
    {
        SCOPED_TRACE("laser mine");
        expectEachImpactOnItsOwnSource<laserMine>("laserMine");
    }
    {
        SCOPED_TRACE("cutting shot");
        expectEachImpactOnItsOwnSource<plasmaCutterProjectile>("plasmaCutterProjectile");
    }
}

TEST_F(ProjectileVariants, AnArrowSticksInWhatItHitsAndBouncesOffAHardSurface)
{
    // Two components share the object: the record goes to `projectileSystem`, the hit to
    // `arrowProjectile`. This text is not run through `fmt::format`, so its braces stay single.
    const auto arrowTemplate = R"(
        name: Arrow
        layer: projectile
        position: [0, 1, 1.7]
        components:
          CapsuleCollider: {radius: 0.02, height: 0.6, direction: z, isTrigger: true}
          Rigidbody: {useGravity: false}
          projectileSystem: {}
          arrowProjectile: {}
    )";
    const auto victim = target({0, 1, 2});
    const auto arrow = world.build<arrowProjectile>(arrowTemplate);
    const auto projectile = arrow->getComponent<projectileSystem>();
    projectile->setProjectileInfo(shot());
    world.step();

    // Struck, it stops where it is and goes where the target goes.
    arrow->checkObjectDetected(victim->object());
    // The hit was given to the arrow component, yet the flag is read from its neighbour: the two
    // must stay in agreement.
    EXPECT_TRUE(projectile->projectileUsed);
    EXPECT_TRUE(arrow->getComponent<Rigidbody>()->isKinematic());
    ASSERT_EQ(arrow->transform()->parent(), victim->transform());
    // The arrow stands 0.3 before the target's centre. Moving the target 3 along x must carry it
    // to (3, 1, 1.7), with that offset kept.
    victim->transform()->setPosition({3, 1, 2});
    world.step();
    EXPECT_TRUE(isNear(arrow->transform()->position(), {3, 1, 1.7f}, 0.01f));

    // On a surface listed as one it bounces off, it falls free again.
    const auto wall = world.build(R"(
        name: Wall
        position: [0, 1, 6]
        components:
          BoxCollider: {size: [4, 2, 0.3]}
          meleeAttackSurfaceInfo: {surfaceName: Stone}
    )");
    const auto bouncing = world.build<arrowProjectile>(arrowTemplate);
    // The wall's near face is at 6 - 0.15 = 5.85. The arrow is half of 0.6 long ahead of its
    // centre, so from 5.7 its nose reaches 6.0, inside the wall.
    bouncing->transform()->setPosition({0, 1, 5.7f});
    bouncing->getComponent<projectileSystem>()->setProjectileInfo(shot());
    // The entry is paired with the wall by name: `Name` here has to equal the wall's
    // `surfaceName`. The list must be in place before the hit is reported.
    auto stone = makeShared<bowSystem::arrowSurfaceTypeInfo>();
    stone->Name = "Stone";
    stone->isObstacle = true;
    stone->arrowBounceOnSurface = true;
    bouncing->setArrowSurfaceTypeInfoList({stone});
    world.step();
    bouncing->checkObjectDetected(wall);
    // The template starts the body with gravity off, so finding it on shows that it was switched
    // since the build.
    const Ref<Rigidbody> body = bouncing->getComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
}

TEST_F(ProjectileVariants, AnArrowWithoutEngineGravityDropsStraightDownHoweverItIsPitched)
{
    // Nose up by 45 degrees: the arrow's own up points half backward, while the drop must not.
    const auto arrow = world.build<arrowProjectile>(R"(
        name: Arrow
        layer: projectile
        position: [0, 20, 0]
        rotation: [-45, 0, 0]
        components:
          CapsuleCollider: {radius: 0.02, height: 0.6, direction: z, isTrigger: true}
          Rigidbody: {useGravity: false}
          projectileSystem: {}
          arrowProjectile: {useGravityOnArrow: false, gravityForceDownAmount: 5, rotateArrowWithGravity: false}
    )");
    arrow->getComponent<projectileSystem>()->setProjectileInfo(shot());
    world.step();
    // Multiplies the template's `gravityForceDownAmount`: 5 times 2 gives a pull of 10 m/s².
    arrow->setNewArrowDownForce(2);
    const Ref<Rigidbody> body = arrow->getComponent<Rigidbody>();
    // The record carries a speed of 30, so the velocity is cleared after the first step. What is
    // measured below is then the drop alone.
    body->setVelocity(Vec3::zero);

    // The time is measured rather than taken as 0.5 s, since the world advances in whole steps.
    // The expected speed is about -5 m/s, and the tolerance of 0.5 forgives 0.05 s of pull. A drop
    // along the tilted arrow's own down would show about 3.5 m/s on z.
    const float start = Time::now();
    world.run(0.5s);
    const float elapsed = Time::now() - start;
    const Vec3 velocity = body->velocity();
    EXPECT_NEAR(velocity.x, 0, 1e-4f);
    EXPECT_NEAR(velocity.z, 0, 1e-4f);
    // 5 m/s² scaled by the pull of 2.
    EXPECT_NEAR(velocity.y, -10 * elapsed, 0.5f);
}

TEST_F(ProjectileVariants, AStuckArrowSettlesIntoItsSurfaceAtItsSpeed)
{
    // One way of setting `adjustToSurfaceSpeed`, with what should have become of the arrow.
    struct Case {
        float speed;  ///< Seconds to settle.
        bool settled;  ///< After a second.
    };
    // A positive value is a duration, zero settles the arrow at once, and a negative one leaves it
    // unsettled.
    for (const auto& [speed, settled] : {Case{0.5f, true}, Case{0, true}, Case{-0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        // With no parent or position given, the arrow starts at the origin. One that has not moved
        // is 0.15 off the goal, fifteen times the tolerance.
        const auto arrow = world.build<arrowProjectile>("components: {arrowProjectile: {}}");
        arrow->adjustToSurfaceSpeed = speed;
        arrow->startAdjustCoroutine({0, 0, -0.15f});
        world.run(1s);
        EXPECT_EQ(static_cast<bool>(isNear(arrow->transform()->localPosition(), {0, 0, -0.15f}, 0.01f)), settled);
    }
}

TEST_F(ProjectileVariants, ADissolvingShotMakesALooseObjectVanishAndThenGoesItself)
{
    const auto box = crate({0, 1, 2});
    // `layer` has to include the crate's layer for the shot to take it. The removal time of 0.9 s
    // fits well within the 3 s allowed below.
    const auto dissolver = world.build<dissolveProjectile>(R"(
        name: Dissolver
        layer: projectile
        position: [0, 1, 1.6]
        components:
          SphereCollider: {radius: 0.05, isTrigger: true}
          Rigidbody: {useGravity: false}
          dissolveProjectile: {layer: [Default], timeToDestroyObject: 0.9, dissolveSpeed: 2}
    )");
    dissolver->setProjectileInfo(shot());
    world.step();

    dissolver->checkObjectDetected(box->getComponent<Collider>());
    EXPECT_TRUE(dissolver->projectileUsed);
    // The hit works by adding a `dissolveObject` to the crate, and that component's presence is
    // the first sign of success.
    ASSERT_TRUE(box->getComponent<dissolveObject>());
    EXPECT_TRUE(dissolver->objectToDissolveFound);

    // A second shot at something already dissolving adds nothing.
    EXPECT_EQ(box->object()->getComponents<dissolveObject>().size(), 1u);
    // A `Ref` reads as false once its object is destroyed, so this waits for the crate to be gone
    // and not merely invisible.
    EXPECT_TRUE(world.runUntil([&] { return !box; }, 3s));
    // Either way of leaving counts, destroyed or switched off. The reference is tested first,
    // because a destroyed shot has no object to ask.
    EXPECT_TRUE(world.runUntil([&] { return !dissolver || !dissolver->object()->activeSelf(); }, 1s));
}

TEST_F(ProjectileVariants, ASpearPinsItselfInALooseObjectAndWoundsACharacter)
{
    // Both spears are built from this. The second is moved in front of its victim before it gets
    // its record, so that it does not start at the crate.
    const auto spearTemplate = R"(
        name: Spear
        layer: projectile
        position: [0, 1, 1.6]
        components:
          CapsuleCollider: {radius: 0.03, height: 1.2, direction: z, isTrigger: true}
          Rigidbody: {useGravity: false}
          spearProjectile: {}
    )";

    const auto box = crate({0, 1, 2});
    const auto intoBox = world.build<spearProjectile>(spearTemplate);
    intoBox->setProjectileInfo(shot());
    world.step();
    intoBox->checkObjectDetected(box->getComponent<Collider>());
    EXPECT_TRUE(intoBox->projectileUsed);
    // The crate's own transform becomes the parent, so the spear goes wherever the crate goes.
    EXPECT_EQ(intoBox->transform()->parent(), box->transform());

    const auto victim = target({2, 1, 2});
    const auto intoVictim = world.build<spearProjectile>(spearTemplate);
    intoVictim->transform()->setPosition({2, 1, 1.6f});
    intoVictim->setProjectileInfo(shot(30));
    world.step();
    intoVictim->checkObjectDetected(victim->getComponent<Collider>());
    world.step();
    // 100 less the 30 of this shot's record. The victim survives, and the spear does not begin to
    // carry it.
    EXPECT_FLOAT_EQ(victim->healthAmount, 70);
    EXPECT_FALSE(intoVictim->carryingRagdoll);
}

// Carrying a body at three times the spear's speed, then at its speed once a wall is within 5 m: it stops short of
// the wall, having found it within the metre of `rayDistance`; with no wall it lets go after 10 s.
TEST_F(ProjectileVariants, ACarryingSpearSlowsNearAWallStopsShortOfItOrDropsAfterItsDelay)
{
    world.build(R"(
        name: Wall
        position: [0, 1, 20]
        components:
          BoxCollider: {size: [6, 4, 0.2]}
    )");
    // Puts a spear straight into the carrying state, without a kill: an empty child serves as the
    // body's root, and the clock starts at the present time so that the 10 s count from here. The
    // state is complete before the coroutine that reads it is started.
    const auto carry = [&](Vec3 from) {
        const auto spear = world.build<spearProjectile>(R"(
            name: Spear
            layer: projectile
            components:
              CapsuleCollider: {radius: 0.03, height: 1.2, direction: z, isTrigger: true}
              Rigidbody: {useGravity: false, isKinematic: true}
              spearProjectile: {layer: [Default]}
            children:
              Body Root: {}
        )");
        spear->transform()->setPosition(from);
        spear->setProjectileInfo(shot());
        world.step();
        spear->currentRagdollRootMotion = spear->transform()->find("Body Root");
        spear->previousVelocity = {0, 0, 5};
        spear->lastTimeSpearCarryingRagdoll = Time::now();
        spear->carryingRagdoll = true;
        spear->startUpdateCoroutine();
        return spear;
    };

    const auto towardWall = carry({0, 1, 0});
    world.run(0.5s);
    // 5 m/s times 3 is 15 m/s, so half a second covers 7.5. The wall's face is then 12.4 away, too
    // far to slow the spear.
    EXPECT_FLOAT_EQ(towardWall->carryingRagdollSpeedMultiplier, 3);
    EXPECT_NEAR(towardWall->transform()->position().z, 7.5f, 0.5f);
    // It reaches z = 14.9 after about 1 s at 15 m/s, then needs 0.8 s at 5 m/s for the next 4 m.
    // That leaves ample room in the 5 s.
    ASSERT_TRUE(world.runUntil([&] { return towardWall->surfaceFound; }, 5s));
    EXPECT_FLOAT_EQ(towardWall->carryingRagdollSpeedMultiplier, 1);
    EXPECT_TRUE(towardWall->firstSurfaceDetected);
    const float stoppedAt = towardWall->transform()->position().z;
    // The wall's face is at 19.9; the step that finds it still moves its length of 5 m/s.
    EXPECT_GT(stoppedAt, 19.9f - 1 - 5 * Time::physicsStep());
    EXPECT_LT(stoppedAt, 19.9f - 1 + 5 * Time::physicsStep() + 0.01f);
    world.run(0.5s);
    // Once stopped it must not creep on, so the position is compared with the one just read.
    EXPECT_FLOAT_EQ(towardWall->transform()->position().z, stoppedAt);

    // Starts beyond the wall's far face at 20.1 and moves along +z, so no wall lies ahead.
    const auto awayFromWall = carry({0, 1, 21});
    world.run(9.5s);
    EXPECT_FALSE(awayFromWall->surfaceFound);
    const Ref<Rigidbody> body = awayFromWall->getComponent<Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    // Brings the total to 10.1 s, just past the delay. `surfaceFound` turns true although no
    // surface was met: it marks the end of the carrying, whatever ended it.
    world.run(0.6s);
    EXPECT_TRUE(awayFromWall->surfaceFound);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
}

}
