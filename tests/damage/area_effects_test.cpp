// Areas that hurt or heal whatever comes into them, once on entering or again and again at a rate.
#include "character/playerComponentsManager.h"
#include "core/looks/dissolveObject.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "damage/sources/areaEffects.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// An area switched on, and a target of `healthAmount` of 100 points that it is told of as entering.
template <class Area> struct AreaBench {
    // Declared first and therefore destroyed last, after the references into it.
    TestWorld world;
    Ref<Area> area;
    Ref<health> life;

    explicit AreaBench(float healthAmount = 25)
    {
        area = world.add<Area>("Area");
        area->layerToAffect = LayerMask::all();
        area->effectAmount = 10;
        life = world.build<health>(R"(
            name: Target
            components:
              BoxCollider: {}
              health: {}
        )");
        // Sets only the current health; the maximum stays at 100, which is what the healing tests
        // reach.
        life->healthAmount = healthAmount;
        world.step();
        // Switched on after a step, once the area and the target have both been through their
        // start.
        area->setEffectActiveState(true);
    }

    // Reports the target directly instead of moving its collider, so a test chooses the moment of
    // entry and can repeat it without an exit.
    void enter() { area->setObjectToCheckManually(life->object()); }
    bool listed() const { return area->detectedObjectList.contains(life->object()); }
    float healthLeft() const { return life->getCurrentHealthAmount(); }
};

}

TEST(AreaEffects, ADamageAreaWithARateHurtsEachSecondUntilItsTargetDies)
{
    AreaBench<applyDamageOnArea> bench;
    bench.area->useEffectRate = true;
    bench.area->effectRate = 1;
    bench.enter();
    ASSERT_TRUE(bench.listed());

    // Waiting for the first tick puts the clock on the area's own rhythm. The next one is due 1 s
    // later, between the checks at 0.9 s and 1.1 s.
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.healthLeft() < 25; }, 2s));
    EXPECT_FLOAT_EQ(bench.healthLeft(), 15);
    bench.world.run(0.9s);
    EXPECT_FLOAT_EQ(bench.healthLeft(), 15);
    bench.world.run(0.2s);
    EXPECT_FLOAT_EQ(bench.healthLeft(), 5);
    EXPECT_TRUE(bench.listed());

    // The third tick takes 10 from the 5 left. Health stops at 0, and the dead target is dropped
    // from the list, which leaves the area empty.
    bench.world.run(1.1s);
    EXPECT_FLOAT_EQ(bench.healthLeft(), 0);
    EXPECT_FALSE(bench.listed());
    EXPECT_FALSE(bench.area->objectsInside);
}

TEST(AreaEffects, WithoutARateAnAreaActsOnceForEachEntry)
{
    AreaBench<applyDamageOnArea> bench(100);
    bench.enter();
    EXPECT_FLOAT_EQ(bench.healthLeft(), 90);
    // Without a rate the target is let go as soon as it has been hurt. That is why the second
    // entry below counts as a new one.
    EXPECT_FALSE(bench.listed());
    bench.world.run(2s);
    EXPECT_FLOAT_EQ(bench.healthLeft(), 90);

    bench.enter();
    EXPECT_FLOAT_EQ(bench.healthLeft(), 80);
}

TEST(AreaEffects, AllAtOnceADamageAreaKillsAndAHealAreaMakesWhole)
{
    {
        // The block ends this bench and its world before the second bench makes another.
        AreaBench<applyDamageOnArea> fire(60);
        // The amount of 10 no longer counts: the fire takes all 60 points, and the spring gives
        // the 70 that are missing instead of stopping at 40.
        fire.area->applyValueAtOnce = true;
        fire.enter();
        EXPECT_TRUE(applyDamage::checkIfDead(fire.life->object()));
    }
    AreaBench<applyHealOnArea> spring(30);
    spring.area->applyValueAtOnce = true;
    spring.enter();
    EXPECT_FLOAT_EQ(spring.healthLeft(), 100);
}

TEST(AreaEffects, AHealAreaLetsGoOfTheWholeUntilTheyComeAgain)
{
    AreaBench<applyHealOnArea> bench(100);
    bench.area->useEffectRate = true;
    bench.area->effectRate = 0.5f;
    bench.enter();
    bench.world.run(1.2s);
    // A target with nothing to heal is taken off the list at a tick, although it never left the
    // area.
    EXPECT_FALSE(bench.listed());

    // Health lost after that does not bring the target back by itself; only another entry does.
    bench.life->healthAmount = 70;
    bench.world.run(1.2s);
    EXPECT_FLOAT_EQ(bench.healthLeft(), 70);

    bench.enter();
    bench.world.run(1.2s);
    // About two ticks of 10 fit into 1.2 s. Asking only for a gain keeps the test independent of
    // where the first one falls.
    EXPECT_GT(bench.healthLeft(), 70);
}

TEST(AreaEffects, LooseObjectsNeedABodyAndListedTagsCountOnAnyLayer)
{
    struct Case {
        const char* name;
        bool checkIfObjectHasRigidbody;
        bool hasBody;
        bool layerListed;
        bool tagListed;
        bool listed;
    };
    // A listed tag makes up for a layer that is not listed. The rows on another layer have a body,
    // so that the layer or the tag alone decides them.
    const Case cases[] = {
        {"no body, and one is asked for", true, false, true, false, false},
        {"no body, and none is asked for", false, false, true, false, true},
        {"a body", true, true, true, false, true},
        {"on another layer", true, true, false, false, false},
        {"on another layer with a listed tag", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        const auto area = world.add<applyEffectOnArea>("Area");
        // The rate keeps an accepted object on the list. Without one the area would act once and
        // let go at once, and the list would be empty for accepted and refused objects alike.
        area->useEffectRate = true;
        area->effectRate = 1;
        area->checkIfObjectHasRigidbody = c.checkIfObjectHasRigidbody;
        // An empty mask contains no layer, so the crate can then enter only by its tag.
        area->layerToAffect = c.layerListed ? LayerMask::all() : LayerMask();
        if (c.tagListed) area->tagToAffectList.add(Tag("Player"));
        const Ref<SceneObject> crate = world.build(c.hasBody ? "components: {BoxCollider: {}, Rigidbody: {mass: 2}}"
                                                             : "components: {BoxCollider: {}}");
        if (c.tagListed) crate->setTag(Tag("Player"));
        world.step();
        area->setEffectActiveState(true);

        area->setObjectToCheckManually(crate);
        EXPECT_EQ(area->detectedObjectList.contains(crate), c.listed);
    }
}

TEST(AreaEffects, AnAreaSwitchedOnAtTheStartForAWhileSwitchesItselfOffAndForgetsWhoWasIn)
{
    TestWorld world;
    const auto area = world.add<applyEffectOnArea>("Area");
    // Set before the first step, because the area reads it when it starts; nothing here calls
    // setEffectActiveState.
    area->activateAreaEffectAtStart = true;
    area->areaEffectDuration = 2;
    area->useEffectRate = true;
    area->layerToAffect = LayerMask::all();
    // The crate has no Rigidbody and would otherwise be refused.
    area->checkIfObjectHasRigidbody = false;
    int endings = 0;
    area->eventOnEffectDeactivate.addListener(nullptr, [&] { ++endings; });
    const Ref<SceneObject> crate = world.build("components: {BoxCollider: {}}");
    world.step();
    ASSERT_TRUE(area->effectActive);

    area->setObjectToCheckManually(crate);
    EXPECT_TRUE(area->objectsInside);
    // The checks at 1.9 s and 2.1 s enclose the duration of 2 s.
    world.run(1.9s);
    EXPECT_TRUE(area->effectActive);
    world.run(0.2s);
    EXPECT_FALSE(area->effectActive);
    EXPECT_EQ(endings, 1);
    // Switching off has to clear the list as well as the flag, as the crate itself never leaves.
    EXPECT_TRUE(area->detectedObjectList.empty());
    EXPECT_FALSE(area->objectsInside);
}

// Leaving the fire, 2 points every half second for 3 s: 12 in all, and only when the area allows an effect on exit.
TEST(AreaEffects, LeavingADamageAreaCanLeaveTheTargetBurning)
{
    for (const bool onExit : {false, true}) {
        SCOPED_TRACE(onExit);
        AreaBench<applyDamageOnArea> bench(100);
        bench.area->useEffectRate = true;
        // A tick every 100 s keeps the area's own damage out of the few seconds tested, so that
        // any loss after the exit comes from the burning.
        bench.area->effectRate = 100;
        bench.area->applyEffectOnExit = onExit;
        bench.area->damageObjectOverTimeOnExit = true;
        bench.area->damageOverTimeOnExitAmount = 2;
        bench.area->damageOverTimeOnExitDuration = 3;
        bench.area->damageOverTimeOnExitRate = 0.5f;
        bench.world.step();
        bench.enter();
        bench.world.step();
        // Read just before leaving, so the comparison holds whatever the stay inside has cost.
        const float inside = bench.healthLeft();

        // The false reports the collider as leaving, not entering.
        bench.area->checkTriggerInfo(bench.life->object()->getComponent<Collider>(), false);
        EXPECT_FALSE(bench.listed());
        bench.world.run(4s);
        // The burning makes 3 / 0.5 = 6 ticks of 2 points. The tolerance leaves room for one tick
        // more or less at the ends of the 3 s.
        if (onExit)
            EXPECT_NEAR(bench.healthLeft(), inside - 12, 2.01f);
        else
            EXPECT_FLOAT_EQ(bench.healthLeft(), inside);
    }
}

// With a rate of half a second, the first tick sets the crate dissolving; the next finds it dissolving already and
// only lets go of it, so that it dissolves once; it is gone when its dissolve time is up.
TEST(AreaEffects, ADissolveAreaDissolvesAnObjectOnceAndLetsGoOfItThen)
{
    TestWorld world;
    const auto area = world.add<applyDissolveOnArea>("Area");
    area->layerToAffect = LayerMask::all();
    area->useEffectRate = true;
    area->effectRate = 0.5f;
    area->timeToDestroyObject = 2;
    area->dissolveSpeed = 0.5f;
    area->dissolveColorAlpha = 1;
    const Ref<SceneObject> crate = world.build(R"(
        components:
          BoxCollider: {}
          Rigidbody: {useGravity: false}
          MeshRenderer: {mesh: cube}
    )");
    world.step();
    area->setEffectActiveState(true);
    area->setObjectToCheckManually(crate);
    ASSERT_TRUE(area->detectedObjectList.contains(crate));

    // Just past the first tick at 0.5 s: the crate has been given its dissolveObject with the
    // area's settings but is still listed.
    world.run(0.6s);
    const auto dissolve = crate->getComponent<dissolveObject>();
    ASSERT_TRUE(dissolve);
    EXPECT_FLOAT_EQ(dissolve->timeToDestroyObject, 2);
    EXPECT_FLOAT_EQ(dissolve->dissolveSpeed, 0.5f);
    EXPECT_FLOAT_EQ(dissolve->dissolveColorAlpha, 1);
    EXPECT_TRUE(area->detectedObjectList.contains(crate));

    // At 1.1 s the second tick has passed. A second dissolveObject here would mean that the area
    // had started the effect again.
    world.run(0.5s);
    EXPECT_FALSE(area->detectedObjectList.contains(crate));
    EXPECT_EQ(crate->getComponents<dissolveObject>().size(), 1);
    // Dissolving began at about 0.5 s and takes 2 s, so the crate goes at about 2.5 s, within the
    // 3.1 s allowed. The reference turns empty when it is destroyed.
    EXPECT_TRUE(world.runUntil([&] { return !crate; }, 2s));
}

// A reaction area plays the blow's reaction on a character whose reactions are off when told to do so for the moment,
// and leaves them off; without that it plays nothing there.
TEST(AreaEffects, AReactionAreaCanJoltACharacterWhoseReactionsAreOffAndLeavesThemOff)
{
    for (const bool forTheMoment : {false, true}) {
        SCOPED_TRACE(forTheMoment);
        TestWorld world;
        const auto area = world.add<activateReactionSystem>("Area");
        area->layerToAffect = LayerMask::all();
        area->checkIfObjectHasRigidbody = false;
        area->activateReaction = true;
        // Above the entry's minimum of 10, and the entry takes any direction, so neither can be
        // the reason that no reaction plays.
        area->damageToSendOnReaction = 20;
        area->checkToActivateReactionSystemTemporally = forTheMoment;
        const Ref<SceneObject> fighter = world.build(R"(
            name: Fighter
            components:
              BoxCollider: {}
              damageHitReactionSystem: {}
              playerComponentsManager: {}
        )");
        const auto reactions = fighter->getComponent<damageHitReactionSystem>();
        reactions->playerControllerTransform = fighter->transform();
        reactions->hitReactionActive = false;
        const auto entry = share(damageHitReactionSystem::hitReactionInfo{
            .Name = "Any",
            .reactionCategory = "Melee",
            .minAmountToReceiveDamage = 10,
            .damageDirection = damageHitReactionSystem::hitDamageDirection::anyDirection});
        reactions->hitReactionInfoList.add(entry);
        // Links the reactions to the character's registry by hand, since the description above
        // leaves that link unset.
        fighter->getComponent<playerComponentsManager>()->mainDamageHitReactionSystem = reactions;
        const EventCount played(entry->eventOnHit);
        world.step();
        area->setEffectActiveState(true);

        area->setObjectToCheckManually(fighter);
        EXPECT_EQ(played(), forTheMoment ? 1 : 0);
        // Checked straight after the entry, with no step between: the reactions must be off again
        // by the time the call returns.
        EXPECT_FALSE(reactions->hitReactionActive);
    }
}

}
