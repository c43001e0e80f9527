// Hits that must count, chains of explosions that must end, and deaths that must not need the campaign.
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/decals/decalManager.h"
#include "damage/display/damageOnScreenInfoSystem.h"
#include "damage/display/playerDamageOnScreenInfoSystem.h"
#include "damage/health/health.h"
#include "damage/sources/destroyableObject.h"
#include "game/GamePlayManager.h"
#include "platform/app/AllocationCounter.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class DamageFaults : public testing::Test {
protected:
    Ref<health> dummyAt(Vec3 position) { return world.spawn<health>("melee/training_dummy", position); }

    void hit(Ref<health> target, Ref<SceneObject> projectile, float amount = 10)
    {
        applyDamage::checkHealth({.projectile = projectile,
                                  .objectToDamage = target->object(),
                                  .damageAmount = amount,
                                  .position = target->transform()->position() + Vec3{0, 1.2f, 0}});
    }

    TestWorld world;
};

}

TEST_F(DamageFaults, APooledShotTakenAgainHitsAnewButTheSameFlightOnlyOnce)
{
    const auto target = dummyAt({});
    const auto shot = world.build("name: Shot");
    const auto member = shot->addComponent<TVN_PoolingSystem::PoolMember>();

    hit(target, shot);
    hit(target, shot);
    EXPECT_FLOAT_EQ(target->healthAmount, 90);

    member->timesSpawned++;
    hit(target, shot);
    EXPECT_FLOAT_EQ(target->healthAmount, 80);

    // Once the target has gone 0.3 s without damage, it forgets the shots that hit it.
    world.run(0.35s);
    hit(target, shot);
    EXPECT_FLOAT_EQ(target->healthAmount, 70);
}

TEST_F(DamageFaults, BarrelsThatSetEachOtherOffEachExplodeOnce)
{
    world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}");
    const auto first = world.spawn<destroyableObject>("stations/explosive_barrel", {0, 0.5f, 0});
    const auto second = world.spawn<destroyableObject>("stations/explosive_barrel", {1.2f, 0.5f, 0});
    const auto dummy = dummyAt({0, 0, 2.5f});
    world.step();

    applyDamage::killCharacter(first->object());
    EXPECT_TRUE(first->destroyed);
    EXPECT_TRUE(second->destroyed);

    // Each blast reached the dummy once.
    EXPECT_FLOAT_EQ(dummy->healthAmount, 10);
}

TEST_F(DamageFaults, APlayerDiesInASceneWithoutTheCampaign)
{
    ASSERT_FALSE(GamePlayManager::Instance);
    const auto target = dummyAt({});
    target->object()->setTag("Player");
    hit(target, nullptr, 500);
    EXPECT_TRUE(target->dead);
}

TEST_F(DamageFaults, ADisplayThatComesLateShowsNumbersOverTheRightTarget)
{
    const auto registry = world.add<damageOnScreenInfoSystem>("Damage On Screen Info Manager");
    const auto first = world.build("name: First");
    const auto second = world.build("name: Second");
    registry->addNewTarget(first->transform(), true, {});
    const int secondID = registry->addNewTarget(second->transform(), true, {});
    registry->removeElementFromTargetListCalledByPlayer(registry->targetInfoList[0]->ID, nullptr);

    // The display arrives after the first target has gone, so positions in the lists no longer agree.
    const auto player = world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto display = player->getComponentInChildren<playerDamageOnScreenInfoSystem>();
    ASSERT_TRUE(display);
    const auto shown = display->targetInfoList.find([&](const auto& target) { return target->ID == secondID; });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->target, second->transform());
    EXPECT_FALSE(display->targetInfoList.any([&](const auto& target) { return target->target == first->transform(); }));
}

TEST_F(DamageFaults, EachHitOfABurstOnOneTargetAllocatesOnlyItsOwnNumber)
{
    // A gun post's beam hits many times a second: the target's marker and its list of numbers have room for a burst.
    const auto registry = world.add<damageOnScreenInfoSystem>("Damage On Screen Info Manager");
    world.spawn("player/player", {50, 0, 0});
    world.step();
    const auto target = world.build("name: Target");
    const int id = registry->addNewTarget(target->transform(), true, {});
    world.step();
    const damageOnScreenInfoSystem::amountInfo hit{.amount = 0.1f, .isDamage = true, .healhtAmount = 100};
    registry->setDamageInfo(id, hit);
    List<std::int64_t> perHit;
    for (int count = 0; count < 20; ++count) {
        const AllocationCounter allocations;
        registry->setDamageInfo(id, hit);
        perHit.add(allocations.count());
    }
    // A number taken from the display's spares allocates less than one made anew, and every one made anew allocates
    // the same. What must not come is a hit that costs more, as when the target's list of numbers grows.
    const std::int64_t madeAnew = perHit[perHit.size() - 1];
    EXPECT_GT(madeAnew, 0) << "no number was made in twenty hits";
    for (int count = 0; count < perHit.size(); ++count) EXPECT_LE(perHit[count], madeAnew) << "hit " << count + 2;
}

TEST_F(DamageFaults, EachPropNamesItsSurfaceToTheDecalManager)
{
    world.spawn("managers/decals");
    world.step();
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(world.spawn("stations/destroyable_crate", {5, 0.5f, 0})), 1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(world.spawn("stations/explosive_barrel", {-5, 0.5f, 0})), 2);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(dummyAt({0, 0, 5})->object()), 1);
}

}
