// The melee hit trigger, against training dummies and loose crates.
#include "damage/health/health.h"
#include "melee/hits/hitCombat.h"
#include "melee/meleeProbes.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class MeleeHits : public testing::Test {
protected:
    MeleeHits()
    {
        owner = world.build(R"(
            name: Fighter
            position: [0, 0, -10]
            components: {CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}}
        )");
        reports = owner->addComponent<hitReportReceiver>();
        trigger = world.spawn<hitCombat>("melee/hit_combat", {0, 0, -20});
        trigger->layerMask = LayerMask::all();
        trigger->triggerId = 3;
        trigger->getOwner(owner);
        world.step();
    }

    Ref<health> dummyAt(Vec3 position) { return world.spawn<health>("melee/training_dummy", position); }

    /// Moves the trigger there and lets physics see it.
    void swingTo(Vec3 position)
    {
        trigger->transform()->setPosition(position);
        world.step(2);
    }

    TestWorld world;
    Ref<SceneObject> owner;
    Ref<hitReportReceiver> reports;
    Ref<hitCombat> trigger;
};

TEST_F(MeleeHits, StrikesOnlyInsideTheWindowOrWhatTheSweepFindsThere)
{
    const auto dummy = dummyAt({0, 0, 0});
    swingTo({0, 1.2f, 0});
    EXPECT_FLOAT_EQ(dummy->healthAmount, 100);

    // Opening the window does not strike what is already inside.
    trigger->setCurrentState(true);
    world.step(2);
    EXPECT_FLOAT_EQ(dummy->healthAmount, 100);

    trigger->setUseCastAllDamageDetectionState(true);
    EXPECT_FLOAT_EQ(dummy->healthAmount, 95);
    EXPECT_FALSE(trigger->useCastAllDamageDetection);
    EXPECT_TRUE(reports->damageReports == List<int>({3}));

    // The hit closed the window.
    EXPECT_FALSE(trigger->currentlyEnabled);
    EXPECT_TRUE(trigger->damageAppliedInLastAttack);
}

TEST_F(MeleeHits, OneSwingDamagesOneTargetUnlessItKeepsAList)
{
    const auto first = dummyAt({0, 0, 0});
    const auto second = dummyAt({0.2f, 0, 0});
    trigger->setCurrentState(true);
    swingTo({0.1f, 1.2f, 0});
    EXPECT_FLOAT_EQ(first->healthAmount + second->healthAmount, 195);

    // With a list the window stays open, and each character is hit once.
    trigger->storeDetectedObjectOnList = true;
    trigger->setCurrentState(true);
    trigger->checkObjectDetected(first->object(), false);
    trigger->checkObjectDetected(first->object(), false);
    trigger->checkObjectDetected(second->object(), false);
    EXPECT_TRUE(trigger->currentlyEnabled);
    EXPECT_EQ(trigger->detectedObjectList.size(), 2);

    // An object that belongs to no character is hit on each entry, and makes no damage report.
    const auto crate = world.spawn("city/crate", {5, 0.5f, 0});
    trigger->sendMessageOnSurfaceWithNoDamageDetected = true;
    trigger->checkObjectDetected(crate, false);
    trigger->checkObjectDetected(crate, false);
    EXPECT_EQ(reports->noDamageReports.size(), 2);
    EXPECT_EQ(trigger->lastSurfaceDetected, crate);
}

// Whether the last attack landed outlives the window's closing: only a new window forgets it.
TEST_F(MeleeHits, TheLastAttackLandedUntilTheNextWindowOpens)
{
    struct Case {
        bool hit;
        bool reopened;
        bool landed;
    };
    float x = 0;
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(fmt::format("hit {}, opened again {}", c.hit, c.reopened));
        const auto dummy = dummyAt({x += 3, 0, 0})->object();
        trigger->setCurrentState(true);
        if (c.hit) trigger->checkObjectDetected(dummy, false);
        trigger->setCurrentState(false);
        if (c.reopened) trigger->setCurrentState(true);
        EXPECT_EQ(trigger->getDamageAppliedInLastAttackState(), c.landed);
    }
}

TEST_F(MeleeHits, TheFilterRejectsIgnoredTagsOtherLayersTheOwnerAndTriggers)
{
    const auto dummy = dummyAt({0, 0, 0})->object();
    EXPECT_TRUE(trigger->checkObjectDetection(dummy, false));
    EXPECT_FALSE(trigger->checkObjectDetection(owner, false));
    EXPECT_FALSE(trigger->checkObjectDetection(dummy, true));

    trigger->checkTriggerSurfaces = true;
    EXPECT_TRUE(trigger->checkObjectDetection(dummy, true));

    trigger->setCustomTagsToIgnore(List<std::string>{dummy->tag()});
    EXPECT_FALSE(trigger->checkObjectDetection(dummy, false));
    trigger->setCustomTagsToIgnore(List<std::string>{});
    EXPECT_TRUE(trigger->checkObjectDetection(dummy, false));

    trigger->layerMask = ~LayerMask::only(dummy->layer());
    EXPECT_FALSE(trigger->checkObjectDetection(dummy, false));
}

TEST_F(MeleeHits, DamageIsTheHitTimesAFactorOfAtLeastOne)
{
    struct Case {
        float factor;
        float damage;
    };
    for (const Case& c : {Case{2, 10}, Case{0, 5}, Case{-3, 5}, Case{0.5f, 2.5f}}) {
        trigger->setCurrentExtraDamageValue(c.factor);
        EXPECT_FLOAT_EQ(trigger->getLastDamageApplied(), c.damage) << c.factor;
    }
}

TEST_F(MeleeHits, AHeadHitCountsDouble)
{
    const auto dummy = dummyAt({0, 0, 0});
    trigger->setCurrentState(true);
    swingTo({0, 1.65f, 0});
    EXPECT_FLOAT_EQ(dummy->healthAmount, 90);

    // Out, and in again lower down, once the dummy has forgotten the first blow.
    swingTo({0, 1, -3});
    world.run(0.5s);
    trigger->setCurrentState(true);
    swingTo({0, 1.0f, 0});
    EXPECT_FLOAT_EQ(dummy->healthAmount, 85);
}

TEST_F(MeleeHits, KnocksBackByItsAmountACustomDirectionServingOneHit)
{
    const auto crate = world.spawn("city/crate", {5, 0.5f, 0});
    const auto body = crate->getComponent<Rigidbody>();
    body->setUseGravity(false);
    const auto strike = [&] {
        body->setVelocity({});
        trigger->checkObjectDetected(crate, false);
        world.step();
        return body->velocity();
    };

    EXPECT_TRUE(isNear(strike(), {}));

    // An impulse of the amount for each unit of mass: the crate gains the amount in speed.
    trigger->addForceMultiplier = 2;
    trigger->setCustomForceDirection({1, 0, 0});
    EXPECT_TRUE(isNear(strike(), {2, 0, 0}, 0.01f));

    // Then the owner's up and forward again.
    EXPECT_TRUE(isNear(strike(), {0, 2, 2}, 0.01f));

    trigger->setIgnoreForcesToApplyOnAttackActiveState(true);
    EXPECT_TRUE(isNear(strike(), {}));
}

TEST_F(MeleeHits, PushesACharacterOnceAndFiresTheArmedSurfaceEventOnce)
{
    const auto dummy = dummyAt({0, 0, 0})->object();
    EventCount detected(trigger->eventOnDetectSurfaceStateActive);
    trigger->setDetectSurfaceStateActive(true);
    trigger->activePushCharacterOnce();

    // No character owns the crate: the push stays armed.
    trigger->checkObjectDetected(world.spawn("city/crate", {5, 0.5f, 0}), false);
    EXPECT_TRUE(trigger->pushCharacterOnce);
    EXPECT_EQ(detected(), 1);
    EXPECT_FALSE(trigger->isDetectSurfaceStateActive());

    trigger->checkObjectDetected(dummy, false);
    EXPECT_FALSE(trigger->pushCharacterOnce);
    EXPECT_EQ(detected(), 1);
}

}

// The trigger's id set in an asset's bake is kept, and the change is marked for an editor; in play nothing is marked.
TEST(MeleeHitTools, AnIdSetAtBakeTimeIsKeptAndMarkedForTheEditor)
{
    TestWorld world;
    const auto baked = world.build<hitCombat>(R"(
        components: {BoxCollider: {isTrigger: true}, hitCombat: {}}
        bake: [hitCombat.setTriggerIdOnEditor: 4]
    )");
    EXPECT_EQ(baked->triggerId, 4);
    EXPECT_TRUE(world.logged("Update Hit Combat"));

    world.forgetLog();
    world.step();
    baked->setTriggerIdOnEditor(2);
    EXPECT_EQ(baked->triggerId, 2);
    EXPECT_FALSE(world.logged("Update Hit Combat"));
}

}
