// The black hole: triggered, it stops, opens, gathers what has the listed tags, pulls it in, throws it out, and ends;
// a second one lets the first one's captives go; a reused one starts as it was.
#include "abilities/powers/projectiles/blackHoleProjectile.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// The tests' waits are built on these times: the shot stops after 0.2 s, opens 0.1 s later and
// stays for 3 s. Changing one of them means checking the runUntil limits below. The collider
// radius and the trail's startWidth are the values that a reset has to bring back.
constexpr std::string_view holeYaml = R"(
name: Black Hole
layer: projectile
position: [0, 2, 0]
components:
  SphereCollider: {radius: 0.2, isTrigger: true}
  Rigidbody: {useGravity: false, mass: 0.1}
  TrailRenderer: {time: 0.3, startWidth: 0.2, endWidth: 0}
  blackHoleProjectile:
    tagToLocate: [box]
    getObjectsRadius: 10
    stopBulletTimer: 0.2
    timeToOpenBlackHoleAfterShoot: 0.1
    timeToCloseBlackHole: 2
    blackHoleDuration: 3
    damageRate: 0.25
)";

// A world with a floor and one hole above it. The floor's box is 1 m thick and centred at -0.5, so
// its top lies at 0 and a 0.6 m crate placed at 0.3 rests on it.
struct Hole {
    Hole()
    {
        world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 60]}}}");
        hole = makeHole();
    }

    Ref<blackHoleProjectile> makeHole(Vec3 position = {0, 2, 0})
    {
        // The position in the text is overridden here, so several holes can share it. Each hole
        // gets settings of its own; a test that wants them shared replaces the pointer.
        const auto made = world.build<blackHoleProjectile>(holeYaml);
        made->transform()->setPosition(position);
        made->currentProjectileInfo = makeShared<projectileInfo>();
        made->currentProjectileInfo->targetToDamageLayer = LayerMask::named({"Default", "npc", "debris"});
        made->currentProjectileInfo->explosionForce = 20;
        made->currentProjectileInfo->explosionRadius = 12;
        return made;
    }

    // The default tag is the one listed in tagToLocate; pass another to get a crate that the hole
    // should ignore.
    Ref<Rigidbody> crate(Vec3 position, std::string tag = "box")
    {
        const auto made = world.build(R"(
name: Crate
components:
  BoxCollider: {size: [0.6, 0.6, 0.6]}
  Rigidbody: {mass: 4}
)");
        made->setTag(tag);
        made->transform()->setPosition(position);
        return made->getComponent<Rigidbody>();
    }

    // Declared before the hole so that it is destroyed after it: the reference is let go while the
    // world still exists.
    TestWorld world;
    Ref<blackHoleProjectile> hole;
};

}

TEST(BlackHole, OpensAfterItsStopTimePullsInTheListedTagsAndThrowsThemOut)
{
    Hole test;
    // Both crates are about 7.2 m from the hole, well inside its 10 m radius, and differ only in
    // tag and side. So the tag alone decides which one moves.
    const auto near = test.crate({7, 0.3f, 0});
    const auto other = test.crate({-7, 0.3f, 0}, "Untagged");
    test.world.step();
    test.hole->activateProjectileAbility();
    EXPECT_TRUE(test.hole->stopBullet);
    EXPECT_FLOAT_EQ(test.hole->getComponent<SphereCollider>()->radius(), 1) << "five times as large";

    ASSERT_TRUE(test.world.runUntil([&] { return test.hole->blackHoleActivated; }, 1s));
    EXPECT_TRUE(test.hole->getComponent<Rigidbody>()->isKinematic()) << "it stops where it is";
    ASSERT_TRUE(test.world.runUntil([&] { return test.hole->objectsStored; }, 1s));
    EXPECT_EQ(test.hole->elementsToAbsorve.size(), 1) << "only the listed tag is gathered";

    test.world.run(1.5s);
    const Vec3 holeAt = test.hole->transform()->position();
    // It started about 7.2 m away, so this asks for a pull of at least 1.7 m.
    EXPECT_LT(Vec3::distance(near->position(), holeAt), 5.5f) << "pulled in";
    EXPECT_LT(Vec3::distance(other->position(), Vec3(-7, 0.3f, 0)), 0.1f) << "the untagged crate stays";

    ASSERT_TRUE(test.world.runUntil([&] { return test.hole->blackHoleCloseActivated; }, 1s));
    EXPECT_TRUE(near->useGravity());
    // The reference turns false once its object is destroyed, which is how the tests see a hole
    // end.
    ASSERT_TRUE(test.world.runUntil([&] { return !test.hole; }, 2s)) << "it ends after its duration";
    EXPECT_TRUE(test.world.takeFaults().empty());
}

TEST(BlackHole, ASecondTriggerLetsTheFirstOnesCaptivesGoAndEndsIt)
{
    Hole test;
    const auto captive = test.crate({4, 0.3f, 0});
    test.world.step();
    test.hole->activateProjectileAbility();
    ASSERT_TRUE(test.world.runUntil([&] { return test.hole->objectsStored; }, 2s));
    // The crate starts about 4.3 m from the hole, so it first has to be drawn in a little before
    // it is held and loses its gravity.
    ASSERT_TRUE(test.world.runUntil([&] { return !captive->useGravity(); }, 2s)) << "held still inside 4 m";

    // About 26 m from the captive and so beyond the second hole's 10 m reach. It cannot grab the
    // crate itself, and the gravity checked below is what the first hole gave back.
    const auto second = test.makeHole({20, 2, 20});
    test.world.step();
    second->activateProjectileAbility();
    test.world.step();
    EXPECT_FALSE(test.hole) << "the first one ends";
    EXPECT_TRUE(captive->useGravity()) << "and its captive falls again";
}

TEST(BlackHole, AResetPutsBackTheColliderTheTrailAndTheLists)
{
    Hole test;
    test.crate({4, 0.3f, 0});
    test.world.step();
    const auto trail = test.hole->getComponent<TrailRenderer>();
    // The second round is the real check: if the reset left the radius at 1, the next activation
    // would make it 5, and a list that was not emptied could hold more than one entry.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        test.hole->activateProjectileAbility();
        EXPECT_FLOAT_EQ(test.hole->getComponent<SphereCollider>()->radius(), 1);
        EXPECT_FLOAT_EQ(trail->startWidth, 4);
        ASSERT_TRUE(test.world.runUntil([&] { return test.hole->objectsStored; }, 2s));
        EXPECT_EQ(test.hole->elementsToAbsorve.size(), 1);

        test.hole->resetProjectile();
        test.hole->currentProjectileInfo = makeShared<projectileInfo>();
        test.hole->currentProjectileInfo->targetToDamageLayer = LayerMask::named({"Default", "npc", "debris"});
        EXPECT_FLOAT_EQ(test.hole->getComponent<SphereCollider>()->radius(), 0.2f);
        EXPECT_FLOAT_EQ(trail->startWidth, 0.2f);
        EXPECT_TRUE(test.hole->elementsToAbsorve.empty());
        EXPECT_FALSE(test.hole->getComponent<Rigidbody>()->useGravity());
        // Opening makes the body kinematic; it is set back here so that the next round starts from
        // a body that can move, like the first.
        test.hole->getComponent<Rigidbody>()->setKinematic(false);
    }
}

TEST(BlackHole, EachHolePlaysItsImpactOnItsOwnSoundSource)
{
    // One power's projectiles share their settings, and with them the impact sound.
    Hole test;
    const auto shared = test.hole->currentProjectileInfo;
    shared->impactSoundEffect = Assets::load<AudioClip>("sounds/shot_pistol.wav");
    shared->InitializeAudioElements();
    const auto second = test.makeHole({20, 2, 20});
    // From here both holes point to the same settings and the same impactAudioElement, so whatever
    // one hole writes there the other sees.
    second->currentProjectileInfo = shared;
    for (const auto& hole : {test.hole, second}) hole->object()->addComponent<AudioSource>();

    for (const auto& hole : {test.hole, second}) {
        SCOPED_TRACE(hole->transform()->position().x);
        // A wall built right on the hole makes it touch something without having to fly.
        test.world.build("{name: Wall, components: {BoxCollider: {size: [1, 1, 1]}}}")
            ->transform()
            ->setPosition(hole->transform()->position());
        ASSERT_TRUE(test.world.runUntil([&] { return hole->projectileUsed; }, 1s));
        // The second pass matters most: the shared element still holds the first hole's source,
        // and the second has to put its own in place when it hits.
        EXPECT_EQ(shared->impactAudioElement->audioSource, hole->getComponent<AudioSource>());
    }
}
