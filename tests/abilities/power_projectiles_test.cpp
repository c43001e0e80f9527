// The powers' special shots: the blade sticks into the nearest bone of the living and flies on through the dead, the
// conversion shot turns the character it hits to the player's side, and the gravity-removal shot opens an area
// where it lands that takes characters' gravity away.
#include "abilities/powers/projectiles/brainwashAIProjectile.h"
#include "abilities/powers/projectiles/nanoBlade.h"
#include "abilities/powers/projectiles/removeGravityFromCharactersProjectile.h"
#include "ai/factions/characterFactionManager.h"
#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/sources/applyEffectOnArea.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A gunman 4 m ahead, facing the shots that come along +z.
struct Range {
    // The gunman is turned by 180 degrees, so he looks along -z toward the shooter at z = -2. The
    // step runs his first frame before a test reads his components.
    Range()
    {
        world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}}");
        world.spawn("managers/factions");
        gunman = world.spawn<playerController>("ai/gunman", {0, 0, 4}, Quat::euler(0, 180, 0))->object();
        world.step();
    }

    // Spawns a projectile with settings of its own. The default place is 0.4 m in front of the
    // gunman at chest height. The tests hand the collider to checkObjectDetected themselves, so
    // the result does not depend on a flight or on the physics finding the hit.
    template <class T> Ref<T> shot(std::string_view templatePath, Vec3 position = {0, 1.3f, 3.6f})
    {
        const auto projectile = world.spawn<T>(templatePath, position);
        // Fresh settings replace whatever the template brought, so fields that are not set below
        // keep the defaults of projectileInfo.
        projectile->currentProjectileInfo = makeShared<projectileInfo>();
        auto& info = *projectile->currentProjectileInfo;
        info.targetToDamageLayer = LayerMask::all();
        info.projectileDamage = 20;
        // The tests look for this 0.2 again in noImpactDisableTimer, which takes it over on
        // impact.
        info.impactDisableTimer = 0.2f;
        info.owner = shooter;
        return projectile;
    }

    Ref<Collider> body() const { return gunman->getComponent<CapsuleCollider>(); }

    // This must stay the first member: the initializer of shooter uses it, and that runs before
    // the constructor's body builds the floor and the gunman.
    TestWorld world;
    Ref<SceneObject> gunman;
    Ref<SceneObject> shooter = world.build("{name: Shooter, position: [0, 0, -2]}");
};

// Scans the body parts for the smallest distance and skips parts without a transform. If none has
// one, the result is infinity, so callers should make sure that the list holds something.
float distanceToNearestBone(const ragdollActivator& ragdoll, Vec3 point)
{
    float nearest = Math::infinity;
    for (const auto& part : ragdoll.getBodyPartsList())
        if (part->transform) nearest = std::min(nearest, Vec3::distance(part->transform->position(), point));
    return nearest;
}

}

// The blade must stop, become kinematic and hang from a bone, and the damage must reach the
// gunman's health in the same call.
TEST(PowerProjectiles, ABladeSticksInTheNearestBoneOfTheLivingAndHurtsIt)
{
    Range range;
    const auto life = range.gunman->getComponent<health>();
    const auto ragdoll = range.gunman->getComponent<ragdollActivator>();
    ASSERT_TRUE(life && ragdoll && !ragdoll->getBodyPartsList().empty());
    const float full = life->getCurrentHealthAmount();

    const auto blade = range.shot<nanoBlade>("abilities/powers/nano_blade");
    blade->currentProjectileInfo->ignoreShield = true;  // the gunman's shield would take it all
    // Taken before the hit, because the expected bone is the one nearest to where the blade
    // struck.
    const Vec3 where = blade->transform()->position();
    blade->checkObjectDetected(range.body());

    EXPECT_TRUE(blade->projectileUsed);
    EXPECT_TRUE(blade->getComponent<Rigidbody>()->isKinematic());
    const auto bone = blade->transform()->parent();
    ASSERT_TRUE(bone);
    // Compares distances and not bones, so two bones equally near would both be accepted.
    EXPECT_FLOAT_EQ(Vec3::distance(bone->position(), where), distanceToNearestBone(*ragdoll, where));
    EXPECT_FLOAT_EQ(full - life->getCurrentHealthAmount(), 40) << "its 20, doubled by the chest's weak spot";
}

// A dead target still takes the blade as a child, but the blade has to come out of the hit as it
// went in: unspent, not kinematic and at its former speed.
TEST(PowerProjectiles, ABladeFliesOnThroughTheDeadWithItsOldVelocity)
{
    Range range;
    applyDamage::killCharacter(range.gunman);
    // The death is given 0.3 s to play out before the blade arrives, and the assertion below
    // confirms it, since a living target would stop the blade.
    range.world.run(0.3s);
    ASSERT_TRUE(applyDamage::checkIfDead(range.gunman));

    const auto blade = range.shot<nanoBlade>("abilities/powers/nano_blade");
    const auto body = blade->getComponent<Rigidbody>();
    body->setVelocity({0, 0, 45});
    blade->checkObjectDetected(range.body());

    EXPECT_FALSE(blade->projectileUsed) << "no longer spent, so it can hit what lies beyond";
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(body->velocity().z, 45, 1e-3f);
    EXPECT_TRUE(blade->transform()->parent()) << "still held by the bone it passed";
}

namespace {

/// Two projectiles of one power, which share their settings and with them the impact sound, each strike the range's
/// body in turn: each must play the sound on its own source.
template <class Projectile> void expectEachImpactOnItsOwnSource(const char* templateName)
{
    Range range;
    const auto first = range.shot<Projectile>(templateName);
    const auto shared = first->currentProjectileInfo;
    // The clip is set before the audio elements are initialized, and this is done once for both
    // projectiles.
    shared->impactSoundEffect = Assets::load<AudioClip>("sounds/shot_pistol.wav");
    shared->InitializeAudioElements();
    const auto second = range.shot<Projectile>(templateName, {0.5f, 1.3f, 3.6f});
    // The second shot came with settings of its own from shot(), and they are dropped here in
    // favour of the shared ones.
    second->currentProjectileInfo = shared;
    // Gives a source to a projectile whose template has none. This is a loop of its own, so both
    // sources exist before the first impact.
    for (const auto& projectile : {first, second}) {
        if (!projectile->template getComponent<AudioSource>())
            projectile->object()->template addComponent<AudioSource>();
    }

    for (const auto& projectile : {first, second}) {
        // The x position, 0 or 0.5, tells in a failure message which of the two it was.
        SCOPED_TRACE(projectile->transform()->position().x);
        projectile->checkObjectDetected(range.body());
        ASSERT_TRUE(projectile->projectileUsed);
        // Checked straight after each hit, as the next one points the same element elsewhere.
        EXPECT_EQ(shared->impactAudioElement->audioSource, projectile->template getComponent<AudioSource>());
    }
}

}

// Each kind has its own block, so its trace ends before the next kind begins.
TEST(PowerProjectiles, EachProjectilePlaysItsImpactOnItsOwnSoundSource)
{
    {
        SCOPED_TRACE("blade");
        expectEachImpactOnItsOwnSource<nanoBlade>("abilities/powers/nano_blade");
    }
    {
        SCOPED_TRACE("conversion shot");
        expectEachImpactOnItsOwnSource<brainwashAIProjectile>("abilities/powers/brainwash_shot");
    }
    {
        SCOPED_TRACE("gravity-removal shot");
        expectEachImpactOnItsOwnSource<removeGravityFromCharactersProjectile>("abilities/powers/gravity_removal_shot");
    }
}

// The wall case comes first and shows that a hit by itself changes no faction: the gunman is still
// tagged as an enemy afterwards. Both kinds of hit spend the shot and set its disable time.
TEST(PowerProjectiles, AConversionShotTurnsTheCharacterButAWallIsOnlyStruck)
{
    Range range;
    const auto wall = range.world.build("{name: Wall, position: [3, 1, 4], components: {BoxCollider: {}}}");
    const auto missed = range.shot<brainwashAIProjectile>("abilities/powers/brainwash_shot");
    missed->checkObjectDetected(wall->getComponent<Collider>());
    EXPECT_TRUE(missed->projectileUsed);
    EXPECT_FLOAT_EQ(missed->currentProjectileInfo->noImpactDisableTimer, 0.2f) << "disabled after its impact time";
    EXPECT_EQ(range.gunman->tag(), "enemy");

    // The first shot is already used, so the conversion needs a second one.
    const auto converting = range.shot<brainwashAIProjectile>("abilities/powers/brainwash_shot");
    converting->checkObjectDetected(range.body());
    EXPECT_EQ(range.gunman->tag(), "friend");
    EXPECT_EQ(range.gunman->getComponent<characterFactionManager>()->getFactionName(), "Friends");
    EXPECT_FLOAT_EQ(converting->currentProjectileInfo->noImpactDisableTimer, 0.2f);
}

// The area belongs to the shot and waits inactive until the impact. Landing switches it on and
// fixes the shot in place, and resetting the projectile closes it again so that it can be reused.
TEST(PowerProjectiles, TheGravityRemovalShotOpensItsAreaWhereItLandsAndTakesCharactersGravity)
{
    Range range;
    const auto ragdoll = range.gunman->getComponent<ragdollActivator>();
    const auto ground = range.world.build("{name: Rock, position: [0, 0.2, 3], components: {BoxCollider: {}}}");
    const auto shot =
        range.shot<removeGravityFromCharactersProjectile>("abilities/powers/gravity_removal_shot", {0, 0.8f, 3});
    ASSERT_TRUE(shot->mainAreaEffectOnArea);
    EXPECT_FALSE(shot->mainAreaEffectOnArea->object()->activeSelf());

    // The shot strikes the rock and not the gunman, so whatever happens to him afterwards comes
    // from the area.
    shot->checkObjectDetected(ground->getComponent<Collider>());
    EXPECT_TRUE(shot->mainAreaEffectOnArea->object()->activeSelf());
    EXPECT_TRUE(shot->mainAreaEffectOnArea->effectActive);
    EXPECT_TRUE(shot->getComponent<Rigidbody>()->isKinematic());

    // The gunman stands a metre from where it opened, inside its 3 m.
    ASSERT_TRUE(range.world.runUntil([&] { return ragdoll->isRagdollActive(); }, 2s));
    // The list holds the bodies of the ragdoll's parts, and a single one with gravity left would
    // fail this.
    EXPECT_FALSE(ragdoll->getBodyRigidbodyList().any([](const Ref<Rigidbody>& part) { return part->useGravity(); }));

    shot->resetProjectile();
    EXPECT_FALSE(shot->mainAreaEffectOnArea->object()->activeSelf());
    EXPECT_FALSE(shot->mainAreaEffectOnArea->effectActive);
}

}
