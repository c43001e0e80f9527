// Slicing on the shipped straw man: what the cutting volume, the slicing blade and the cutting shot do with a living
// sliceable character, a dead one, a sliceable object and a plain one, and the surface's own rules.
#include "abilities/time/timeBullet.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "melee/slicing/cuttingModeSystem.h"
#include "melee/slicing/runtimeShatterRecursive.h"
#include "melee/slicing/simpleSliceSystem.h"
#include "melee/slicing/sliceObject.h"
#include "melee/slicing/sliceSystem.h"
#include "melee/slicing/sliceSystemUtils.h"
#include "melee/slicing/surfaceToSlice.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/projectiles/variants/plasmaCutterProjectile.h"

namespace Torvane {

namespace {

// The crates of the surface test are moved to the default layer so that this mask takes them in.
const LayerMask sliceLayers = LayerMask::named({"Default", "npc", "ragdoll"});

/// Straw bursts within a metre and a half of a point.
int strawBurstsNear(Vec3 point)
{
    int count = 0;
    // Every particle system in the scene is counted, whatever made it. The result means straw
    // bursts only as long as a test puts no other particles near the point.
    for (const auto& burst : findAllInScene<ParticleSystem>())
        if (Vec3::distance(burst->transform()->position(), point) < 1.5f) count++;
    return count;
}

// Each test gets a wide floor with its top at height 0 and a living target standing two units
// along z, which has had half a second to settle. The surface and ragdoll references belong to
// that same target.
class Slicing : public testing::Test {
protected:
    Slicing()
    {
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        target = world.spawn<health>("melee/sliceable_target", {0, 0, 2})->object();
        surface = target->getComponent<surfaceToSlice>();
        ragdoll = target->getComponent<ragdollActivator>();
        world.run(0.5s);
    }

    /// A cutting volume before the target's chest, its box lying flat across it.
    Ref<sliceSystem> volumeAt(Vec3 position)
    {
        const auto volume = world.add<sliceSystem>("Volume");
        volume->transform()->setPosition(position);
        volume->cutPositionTransform = volume->transform();
        volume->cutDirectionTransform = volume->transform();
        // The three points have local positions (-0.3, 0, 0), (0.3, 0, 0) and (0, 0, 0.3). All
        // have a y of 0 and they are not in one line, so the plane they define is level while the
        // volume is not turned.
        for (const float x : {-0.3f, 0.3f}) {
            const auto point = createObject("Plane Point", volume->transform());
            point->transform()->setLocalPosition({x, 0, 0});
            (x < 0 ? volume->planeDefiner1 : volume->planeDefiner2) = point->transform();
        }
        const auto third = createObject("Plane Point", volume->transform());
        third->transform()->setLocalPosition({0, 0, 0.3f});
        volume->planeDefiner3 = third->transform();
        volume->cutOverlapBoxSize = {0.6f, 0.1f, 0.6f};
        volume->targetToDamageLayer = sliceLayers;
        return volume;
    }

    bool dead() const { return applyDamage::checkIfDead(target); }

    TestWorld world;
    Ref<SceneObject> target;
    Ref<surfaceToSlice> surface;
    Ref<ragdollActivator> ragdoll;
};

}

TEST_F(Slicing, ALivingTargetDropsAtOnceAndDiesAFrameLaterWithItsBodyCut)
{
    const auto volume = volumeAt({0, 1.2f, 2});

    // The cut works in two stages. The call itself only drops the target into its ragdoll and
    // holds it down; the kill and the cut of a body part follow in later frames, which is why the
    // target is still alive here.
    volume->activateCut();
    EXPECT_TRUE(ragdoll->isRagdollActive());
    EXPECT_TRUE(ragdoll->checkGetUpPaused);
    EXPECT_FALSE(dead());
    EXPECT_TRUE(volume->anyObjectDetectedOnLastSlice());

    world.step(2);
    EXPECT_TRUE(dead());
    EXPECT_EQ(strawBurstsNear({0, 1.2f, 2}), 1) << "only the nearest body part is cut";
}

TEST_F(Slicing, ATargetThatSurvivesItsKillIsCutOnceAndGetsUpAgain)
{
    // With its health kept, the target outlives the kill of the second stage. The hold on getting
    // up must then be released, since no death makes it pointless.
    target->getComponent<health>()->invincible = true;
    EventCount cuts(surface->eventOnCut);
    surface->useEventOnCut = true;

    volumeAt({0, 1.2f, 2})->activateCut();
    world.run(0.5s);
    EXPECT_FALSE(dead());
    EXPECT_EQ(cuts(), 0);
    EXPECT_FALSE(ragdoll->checkGetUpPaused) << "held down for good otherwise";
}

TEST_F(Slicing, ACutThatFindsNoBodyPartLetsTheDroppedTargetGetUp)
{
    const auto volume = volumeAt({0, 1.2f, 2});
    // The first look runs inside this call with the full mask. Narrowing the mask before the next
    // step changes only the second look, because the volume reads the mask again then.
    volume->activateCut();
    // The body's parts lie on a layer that the second look no longer takes.
    volume->targetToDamageLayer = LayerMask::named({"npc"});
    world.step(2);
    // The kill depends on the second look finding a part. With none found the target lives, and
    // the hold set by the first stage is lifted.
    EXPECT_FALSE(dead());
    EXPECT_FALSE(ragdoll->checkGetUpPaused);
}

TEST_F(Slicing, WhatACutDoesFollowsTheSurface)
{
    struct Case {
        const char* name;
        bool withSurface;
        bool cutEnabled;
        bool cutsLeft;
        bool ignoreDamageWhileOff;
        bool damaged;
        bool pushed;
    };
    // A surface that is missing or has no cuts left lets the object take a regular hit, damage and
    // push alike. With cutting off the damage stays and the push goes, unless the surface also
    // ignores regular damage. With cutting allowed, the crate gets neither.
    const Case cases[] = {
        {"no surface", false, true, true, false, true, true},
        {"cuts used up", true, true, false, false, true, true},
        {"cutting off", true, false, true, false, true, false},
        {"cutting off, left alone", true, false, true, true, false, false},
        {"an object that stays whole", true, true, true, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto crate = world.spawn<health>("stations/destroyable_crate", {4, 0.5f, 0});
        // Set whatever layer the crate comes with, so that the volume's mask finds it in every
        // case.
        crate->object()->setLayer(Layers::defaultLayer);
        const auto body = crate->object()->getOrAddComponent<Rigidbody>();
        if (test.withSurface) {
            const auto marker = crate->object()->addComponent<surfaceToSlice>();
            marker->cutSurfaceEnabled = test.cutEnabled;
            // The limit is switched on without setting a count, so the case for used-up cuts rests
            // on the surface's default count leaving none.
            marker->useLimitedNumberOfCuts = !test.cutsLeft;
            marker->ignoreRegularDamageIfCutSurfaceNotEnabled = test.ignoreDamageWhileOff;
        }
        world.step();
        const auto volume = volumeAt({4, 0.5f, 0});
        // Damage and force are asked for in every case, so any difference in the outcome comes
        // from the surface alone.
        volume->activateDamageOnSlice = true;
        volume->damageAmountToApplyOnSlice = 5;
        volume->applyForcesOnObjectsDetected = true;
        volume->addForceMultiplier = 100;
        const float before = crate->healthAmount;

        volume->activateCut();
        world.step(3);
        // Comparing with the expected flag checks both directions: damage that should come and
        // damage that should not. The velocity limit of 0.1 keeps small settling movements from
        // passing as a push.
        EXPECT_EQ(crate->healthAmount < before, test.damaged);
        EXPECT_EQ(body->velocity().length() > 0.1f, test.pushed);
        // All cases use the same spot, so the crate and volume are removed and a step passes
        // before the next pair appears there.
        destroy(crate->object());
        destroy(volume->object());
        world.step();
    }
}

TEST_F(Slicing, TheLastCutsObjectsAreHandedOutOnce)
{
    const auto volume = volumeAt({0, 1.2f, 2});
    volume->activateCut();
    // Reading the list also empties it, so the order of these two checks matters: the first takes
    // the target out, the second finds nothing. A caller that needs the list twice has to keep its
    // own copy.
    EXPECT_TRUE(volume->getLastCollidersListDetected().contains(target));
    EXPECT_TRUE(volume->getLastCollidersListDetected().empty());
}

TEST_F(Slicing, AnOutsideCutLongAfterTheLastCountsAsARegularOne)
{
    // The volume stands well away from the target, as only the time between cuts matters here. An
    // outside cut 0.2 s after the previous one is within the 0.7 s and keeps its mark; after
    // another full second it does not.
    const auto volume = volumeAt({6, 1, 0});
    volume->activateCut();
    world.run(0.2s);
    volume->activateCutExternally();
    EXPECT_TRUE(volume->currentSliceActivatedExternally);
    world.run(1s);
    volume->activateCutExternally();
    EXPECT_FALSE(volume->currentSliceActivatedExternally) << "more than 0.7 s after the previous cut";
}

TEST(SliceableSurface, ItsCutsAreCountedAndItsDelayKept)
{
    TestWorld world;
    const auto surface = world.add<surfaceToSlice>();
    // Puts a second on the clock, well past the delay of 0.3 s that is asked about.
    world.run(1s);
    EXPECT_TRUE(surface->sliceCanBeActivated(0.3f));
    surface->useLimitedNumberOfCuts = true;
    // The count alone refuses the cut here; the delay has long passed.
    surface->limitedNumberOfCuts = 0;
    EXPECT_FALSE(surface->sliceCanBeActivated(0.3f));

    surface->limitedNumberOfCuts = 2;
    const auto piece = world.add<surfaceToSlice>("Piece");
    // Copying treats the receiver as a piece of a cut made now. It gets one cut fewer, 2 - 1 = 1,
    // and the present time as its last cut, so it refuses at once and accepts after 0.4 s.
    surface->copySurfaceInfo(piece);
    EXPECT_EQ(piece->limitedNumberOfCuts, 1);
    EXPECT_FALSE(piece->sliceCanBeActivated(0.3f)) << "a piece was cut just now";
    world.run(0.4s);
    EXPECT_TRUE(piece->sliceCanBeActivated(0.3f));
}

TEST(SliceableSurface, NothingIsDividedAndShatteringMakesNoPieces)
{
    TestWorld world;
    const auto crate = world.spawn("stations/destroyable_crate");
    // Callers have to cope with a result that has neither the sliced flag nor a first piece, and
    // with an empty list from shattering.
    const sliceResult result = sliceSystemUtils::sliceObject({}, crate, Vec3::up, nullptr);
    EXPECT_FALSE(result.objectSliced);
    EXPECT_FALSE(result.firstPiece);
    EXPECT_TRUE(sliceSystemUtils::shatterObject(crate, {}, nullptr, true).empty());
}

TEST_F(Slicing, TheBladeCutsWhatEntersItAndSwitchesItselfOffHalfASecondLater)
{
    // The trigger collider starts disabled; setting the slice state is what enables it. The blade
    // begins two units short of the target, so nothing is touched yet.
    const auto blade = world.build<sliceObject>(R"(
        name: Blade
        position: [0, 1.2, 0]
        components:
          BoxCollider: {size: [0.1, 0.2, 0.6], isTrigger: true, enabled: false}
          Rigidbody: {isKinematic: true, useGravity: false}
          sliceObject: {triggerCollider: .:BoxCollider, cutPositionTransform: ., cutDirectionTransform: .,
                        cutOverlapBoxSize: [0.3, 0.9, 0.4], targetToDamageLayer: [Default, npc, ragdoll]}
    )");
    blade->setSliceActiveState(true);
    // One step passes with the blade active in empty space, so that the move that follows makes
    // the target enter it.
    world.step();
    blade->transform()->setPosition({0, 1.2f, 2});
    world.step(3);
    EXPECT_TRUE(dead());
    EXPECT_TRUE(blade->sliceActive);

    // Each part of the falling body that enters it would put the switch-off back.
    blade->transform()->setPosition({0, 1.2f, -3});
    // The blade waits far from the body, so no new contact restarts the countdown. The 0.6 s
    // exceed the half second after which both the state and the collider go off.
    world.run(0.6s);
    EXPECT_FALSE(blade->sliceActive);
    EXPECT_FALSE(blade->triggerCollider->enabled());
}

TEST_F(Slicing, TheCuttingShotDropsAndKillsALivingTargetInOneFrameAndIsSpent)
{
    const auto shot = world.spawn<plasmaCutterProjectile>("weapons/projectiles/cutting_shot", {0, 1.2f, 1.7f});
    auto info = makeShared<projectileInfo>();
    info->targetToDamageLayer = sliceLayers;
    shot->setProjectileInfo(info);

    // The hit is reported by a direct call, so no flight or contact is needed. No world step
    // follows, so the drop, the kill and the end of the shot all happen inside this call, unlike
    // the cutting volume's two stages.
    shot->checkObjectDetected(target->getComponent<Collider>());
    EXPECT_TRUE(dead());
    EXPECT_TRUE(shot->projectileUsed) << "one cut ends a shot that does not cut on";
}

TEST_F(Slicing, ACuttingShotThatCutsOnStopsAtItsLimit)
{
    const auto shot = world.build<plasmaCutterProjectile>(R"(
        name: Cutting Shot
        components:
          SphereCollider: {radius: 0.05, isTrigger: true}
          Rigidbody: {useGravity: false}
          plasmaCutterProjectile: {cutMultipleTimesActive: true}
    )");
    auto info = makeShared<projectileInfo>();
    // The crates here keep their own layer, so the shot has to accept every layer.
    info->targetToDamageLayer = LayerMask::all();
    shot->setProjectileInfo(info);
    // Each hit uses a new crate with its own surface, at its own place. No surface is asked for a
    // second cut, so only the shot's limit can end it.
    const auto hitCrate = [&](Vec3 at) {
        const auto crate = world.spawn("stations/destroyable_crate", at);
        crate->addComponent<surfaceToSlice>();
        shot->checkObjectDetected(crate->getComponent<Collider>());
    };

    hitCrate({5, 0.5f, 0});
    hitCrate({6, 0.5f, 0});
    EXPECT_FALSE(shot->projectileUsed) << "no limit in use";

    shot->useCutLimit = true;
    shot->cutLimit = 2;
    // The two earlier hits must not count towards the limit. From 0, the next crate makes 1 of 2
    // and leaves the shot alive, and the one after makes 2 and spends it.
    shot->currentNumberOfCuts = 0;
    hitCrate({7, 0.5f, 0});
    EXPECT_FALSE(shot->projectileUsed);
    hitCrate({8, 0.5f, 0});
    EXPECT_TRUE(shot->projectileUsed);
}

}

namespace Torvane {

namespace {

class CuttingMode : public testing::Test {
protected:
    CuttingMode()
    {
        mode = world.add<cuttingModeSystem>("Cutter");
        point = createObject("Sweep Point", mode->transform())->transform();
        mode->cuttingPanelFirstReferenceTransform = point;
        // The fixture has no stamina component, so the mode must not ask for any.
        mode->useStaminaOnSliceEnabled = false;
        slowMotion = world.add<timeBullet>("Slow Motion");
        slowMotion->timeBulletEnabled = true;
        mode->timeBulletManager = slowMotion;
        world.step();
    }

    TestWorld world;
    Ref<cuttingModeSystem> mode;
    Ref<Transform> point;
    Ref<timeBullet> slowMotion;
};

}

TEST_F(CuttingMode, EachCutSweepsTheLineInAQuarterSecondAndCutsDuringItAreIgnored)
{
    EventCount cuts(mode->eventOnCutting);
    mode->setCuttingModeActiveState(true);
    // Switching the mode on puts the point at one end of the line, x = 1.3; the first sweep ends
    // at -1.3.
    EXPECT_EQ(point->localPosition(), Vec3(1.3f, 0, 0));

    mode->inputActivateCut();
    EXPECT_TRUE(mode->cuttingInProcess);
    world.run(0.1s);
    // This request falls 0.1 s into a sweep of 0.25 s, so it is dropped and not queued: the count
    // stays at 1, and after 0.35 s in all the point rests at the far end.
    mode->inputActivateCut();
    EXPECT_EQ(cuts(), 1);
    world.run(0.25s);
    EXPECT_FALSE(mode->cuttingInProcess);
    EXPECT_NEAR(point->localPosition().x, -1.3f, 0.02f);

    mode->inputActivateCut();
    world.run(0.35s);
    EXPECT_EQ(cuts(), 2);
    EXPECT_NEAR(point->localPosition().x, 1.3f, 0.02f) << "the next cut goes back from where the last one ended";
}

TEST_F(CuttingMode, ASweepCutShortOrWithoutSpeedHoldsNoLaterCutBack)
{
    mode->setCuttingModeActiveState(true);
    mode->inputActivateCut();
    // Stopping midway has to clear the in-process flag as well, because a cut is ignored while
    // that flag is set and a leftover one would block all later cuts.
    mode->stopActivateCutCoroutine();
    EXPECT_FALSE(mode->cuttingInProcess);

    // With no speed the sweep must still finish within a few frames and must not write NaN into
    // the point's position.
    mode->cuttingSpeed = 0;
    mode->inputActivateCut();
    world.step(3);
    EXPECT_FALSE(mode->cuttingInProcess);
    EXPECT_FALSE(point->localPosition().hasNaN());
}

TEST_F(CuttingMode, TimeSlowsAfterTheDelayAndComesBackAtOnceWhenTheModeEnds)
{
    mode->setBulletTime = true;
    mode->bulletTimeScale = 0.3f;
    mode->delayToSetBulletTime = 0.2f;
    mode->setCuttingModeActiveState(true);
    // At 0.1 s the delay of 0.2 s is still running; the next run brings the total to 0.3 s, past
    // it.
    world.run(0.1s);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    world.run(0.2s);
    EXPECT_FLOAT_EQ(Time::scale(), 0.3f);

    // No step lies between this call and the check, so normal time has to be back when the call
    // returns.
    mode->setCuttingModeActiveState(false);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

}

namespace Torvane {
namespace {

// Shattering loosens each listed object from its parent and breaks nothing into pieces: the objects keep their place
// in the world and make no new ones, whatever the number of passes. Switched off, nothing is loosened; one set to
// shatter at the start has done so before the first frame.
TEST(RuntimeShatter, EachListedObjectIsLoosenedFromItsParentInPlaceAndNoPiecesAreMade)
{
    TestWorld world;
    // The text passes through fmt, so doubled braces become literal ones and the two single pairs
    // take the flags. The objects are named by their paths under the crate.
    const auto build = [&](bool enabled, bool atStart) {
        return world.build<runtimeShatterRecursive>(fmt::format(R"(
            position: [2, 0, 0]
            components:
              runtimeShatterRecursive:
                shatterEnabled: {}
                activateShatterAtStart: {}
                numberOfShatters: 3
                objectsToShatter: [Planks/Left, Planks/Right, Loose]
            children:
              Planks:
                children:
                  Left: {{position: [-0.5, 1, 0]}}
                  Right: {{position: [0.5, 1, 0]}}
              Loose: {{}}
        )",
                                                                enabled, atStart));
    };

    const Ref<runtimeShatterRecursive> crate = build(true, false);
    world.step();
    const int objects = findAllInScene<Transform>().size();
    const Ref<Transform> left = crate->objectsToShatter[0]->transform();
    const Ref<Transform> right = crate->objectsToShatter[1]->transform();
    const Ref<Transform> loose = crate->objectsToShatter[2]->transform();
    // This object has lost its parent before the shattering, so the call must also accept a listed
    // object with nothing to be loosened from.
    loose->setParent(nullptr);
    EXPECT_TRUE(crate->randomShatterSingle(left->object()).empty());
    crate->activateShatterOnObject();
    EXPECT_FALSE(left->parent());
    EXPECT_FALSE(right->parent());
    EXPECT_FALSE(loose->parent());
    // Loosening keeps the world position: the crate stands at x = 2, so local -0.5 and 0.5 give
    // 1.5 and 2.5.
    EXPECT_EQ(left->position(), Vec3(1.5f, 1, 0));
    EXPECT_EQ(right->position(), Vec3(2.5f, 1, 0));
    world.step();
    EXPECT_EQ(findAllInScene<Transform>().size(), objects);

    // The start flag is set but shattering is disabled, and the disabled state wins, both at the
    // start and for a direct call.
    const Ref<runtimeShatterRecursive> off = build(false, true);
    world.step();
    EXPECT_TRUE(off->objectsToShatter[0]->transform()->parent());
    off->activateShatterOnObject();
    EXPECT_TRUE(off->objectsToShatter[1]->transform()->parent());

    const Ref<runtimeShatterRecursive> early = build(true, true);
    world.step();
    EXPECT_FALSE(early->objectsToShatter[0]->transform()->parent());
}

}
}
