// What the damage hub answers for a target: which body takes a push, and which target a homing shot seeks; and what an
// explosion does to what it reaches.
#include "damage/applying/applyDamage.h"
#include "damage/health/characterDamageReceiver.h"
#include "damage/health/health.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// A character of the given tag, with a rigid body of its own and an arm that has one too.
struct Character {
    Ref<health> life;
    Ref<characterDamageReceiver> arm;

    Character(TestWorld& world, const char* tag)
    {
        life = world.add<health>(tag);
        life->object()->setTag(tag);
        life->object()->addComponent<Rigidbody>();
        life->checkDamageReceiverOnChildrenTransform = true;
        arm = createObject("Arm", life->transform())->addComponent<characterDamageReceiver>();
        arm->object()->addComponent<Rigidbody>();
    }

    Ref<Rigidbody> armBody() const { return arm->getComponent<Rigidbody>(); }
};

}

TEST(DamageHubAnswers, ABodyPartTakesAPushOnlyAsItsOwnersTagAndStateAllow)
{
    TestWorld world;
    const Character player(world, "Player");
    const Character enemy(world, "enemy");
    const Character crate(world, "Untagged");
    world.step();

    EXPECT_FALSE(applyDamage::applyForce(player.arm->object()));
    EXPECT_FALSE(applyDamage::applyForce(enemy.arm->object())) << "an enemy standing";
    EXPECT_EQ(applyDamage::applyForce(crate.arm->object()), crate.life->getComponent<Rigidbody>());
    EXPECT_FALSE(applyDamage::canApplyForce(player.arm->object()));
    EXPECT_TRUE(applyDamage::canApplyForce(crate.arm->object()));

    player.life->killByButton();
    ASSERT_TRUE(player.life->dead);
    EXPECT_EQ(applyDamage::applyForce(player.arm->object()), player.armBody());

    player.armBody()->setKinematic(true);
    EXPECT_FALSE(applyDamage::applyForce(player.arm->object()));
}

TEST(DamageHubAnswers, AHomingShotSeeksTheLivingTargetNearestItsShooter)
{
    TestWorld world;
    const auto near = world.spawn<health>("melee/training_dummy", {0, 0, 5});
    const auto nearer = world.spawn<health>("melee/training_dummy", {0, 0, 3});
    const auto far = world.spawn<health>("melee/training_dummy", {0, 0, 9});
    for (const auto& target : {near, nearer, far}) target->object()->setTag("enemy");
    world.step();

    const List<Tag> none;
    const List<Tag> enemies{"enemy"};
    const auto seek = [&](const List<Tag>& tags) {
        return applyDamage::setSeekerProjectileInfo({.shootPosition = {0, 1, 0},
                                                     .tagToLocate = tags,
                                                     .targetToDamageLayer = LayerMask(),
                                                     .attackerPosition = {0, 0, 0}});
    };
    EXPECT_FALSE(seek(none));

    // The answer is the point others aim at on the target.
    EXPECT_EQ(seek(enemies), nearer->placeToShoot->object());
    nearer->killByButton();
    EXPECT_EQ(seek(enemies), near->placeToShoot->object());
}

}

namespace Torvane {

// An explosion hurts through every collider that it reaches, but a vehicle of many colliders takes its push once.
TEST(DamageHubExplosions, HurtAVehicleOnceForEachColliderAndPushItOnce)
{
    TestWorld world;
    const auto car = world.build<vehicleHUDManager>(R"(
        name: Car
        components:
          Rigidbody: {mass: 100, useGravity: false}
          vehicleHUDManager: {vehicleName: Car, healthAmount: 1000, maxHealthAmount: 1000, mainRigidbody: .}
        children:
          Panel 1: {components: {BoxCollider: {}, vehicleDamageReceiver: {vehicle: .., hudManager: ..}}}
          Panel 2: {components: {BoxCollider: {}, vehicleDamageReceiver: {vehicle: .., hudManager: ..}}}
          Panel 3: {components: {BoxCollider: {}, vehicleDamageReceiver: {vehicle: .., hudManager: ..}}}
          Panel 4: {components: {BoxCollider: {}, vehicleDamageReceiver: {vehicle: .., hudManager: ..}}}
          Panel 5: {components: {BoxCollider: {}, vehicleDamageReceiver: {vehicle: .., hudManager: ..}}}
    )");
    world.run(0.05s);

    // Pulled in with an impulse of 2 for each kilogram: every panel lies at the car's middle, so one pull makes 2 m/s
    // towards the blast, and one for each panel would make 10.
    applyDamage::setExplosion({.explosionPosition = car->transform()->position() + Vec3(0, 0, 3),
                               .explosionRadius = 5,
                               .isImplosive = true,
                               .explosionDamage = 10,
                               .applyExplosionForceToVehicles = true,
                               .explosionForceToVehiclesMultiplier = 2,
                               .explosionForce = 1,
                               .forceMode = ForceMode::impulse});
    EXPECT_FLOAT_EQ(car->healthAmount, 950);
    world.step();
    EXPECT_TRUE(isNear(car->getComponent<Rigidbody>()->velocity(), {0, 0, 2}, 0.05f));
}

}
