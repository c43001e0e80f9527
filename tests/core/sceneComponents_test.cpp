/*
 * Builds small scenes from text and checks how single scene components behave in them. Each test
 * has its own TestWorld, creates objects in it, then calls a method or sets a field and lets
 * frames pass before it looks at the outcome. Checks that follow a call with no step or run in
 * between rely on the effect happening inside that call. Several components do part of their work
 * in their first frame, so whether something is set before or after the first step matters.
 */
#include "ai/turrets/flyingTurretSystem.h"
#include "core/coins/coinPocketSystem.h"
#include "core/coins/simpleCoinPickup.h"
#include "core/diagnostics/SimpleFPSCounter.h"
#include "core/distance/enableOrDisableObjectOnDistanceManager.h"
#include "core/looks/replaceMaterialSystem.h"
#include "core/looks/simpleAnimationSystem.h"
#include "core/looks/simpleLaserObjectDetectorSystem.h"
#include "core/looks/simpleLensFlareSystem.h"
#include "core/objects/followObjectPositionSystem.h"
#include "core/objects/setGameObjectActiveState.h"
#include "core/objects/setObjectScaleSystem.h"
#include "core/objects/simpleRaycastPlacementDetector.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// The camera is given no position or rotation, so z alone sets the prop's distance, and its sign
// decides whether the limit of 20 (in front, on screen) or of 5 (behind) applies.
TEST(SceneComponents, DistantObjectsAreSwitchedOffSoonerWhenOffScreen)
{
    TestWorld world;
    world.build(R"(
        components:
          Camera: {}
          enableOrDisableObjectsOnDistanceSystem:
            {mainCamera: auto, maxDistanceObjectEnabledOnScreen: 20, maxDistanceObjectEnableOutOfScreen: 5}
    )");
    const auto prop = world.build("components: {enableOrDisableObjectOnDistanceManager: {mainTransform: .}}");
    const EventCount switchedOff(prop->getComponent<enableOrDisableObjectOnDistanceManager>()->eventOnDisableObject);
    world.run(0.2s);

    // The cases sit on each limit and one unit past it. Their order matters too: -5 brings the
    // prop back on after 21 switched it off, so -6 is a second switch from on to off and the event
    // count ends at 2.
    for (const auto& [z, active] : {std::pair{20.0f, true}, {21, false}, {-5, true}, {-6, false}}) {
        prop->transform()->setPosition({0, 0, z});
        world.run(0.1s);
        EXPECT_EQ(prop->activeSelf(), active) << z;
    }
    EXPECT_EQ(switchedOff(), 2);
}

// The two followers differ only in when they get their target. The one set before its first frame
// follows; the one set after it stays at the origin, although time goes on running.
TEST(SceneComponents, AFollowerNeedsATargetFromTheStart)
{
    TestWorld world;
    const auto leader = world.build("position: [1, 2, 3]")->transform();
    const auto early = world.add<followObjectPositionSystem>();
    const auto late = world.add<followObjectPositionSystem>();

    early->setObjectToFollow(leader);
    world.step();
    late->setObjectToFollow(leader);
    world.run(0.1s);
    EXPECT_EQ(early->transform()->position(), leader->position());
    EXPECT_EQ(late->transform()->position(), Vec3::zero);
}

TEST(SceneComponents, AFlyingTurretIsMadeOnceAndFollowsItsOwner)
{
    TestWorld world;
    const auto owner = world.build<flyingTurretSystem>("components: {flyingTurretSystem: {objectToFollow: .}}");
    owner->flyingTurretObjectPrefab = world.build("components: {followObjectPositionUpdateSystem: {}}");

    owner->enableOrDisableFlyingTurret();
    const auto turret = owner->flyingTurretObject;
    owner->transform()->setPosition({4, 0, 0});
    // Two frames are enough for the turret to reach its owner exactly, although the owner moved
    // before the turret had seen a frame.
    world.step(2);
    EXPECT_EQ(turret->transform()->position(), Vec3(4, 0, 0));

    owner->enableOrDisableFlyingTurret();
    // The second call switches the existing turret off and does not destroy it, so the reference
    // taken earlier stays valid.
    EXPECT_TRUE(owner->flyingTurretObject == turret);
    EXPECT_FALSE(turret->activeSelf());
}

TEST(SceneComponents, ALaserEndsOnAnObstacleOrFarAheadOfItself)
{
    TestWorld world;
    const auto beam = world.build<LineRenderer>(R"(
        position: [5, 2, 0]
        components:
          LineRenderer: {}
          simpleLaserObjectDetectorSystem: {lRenderer: auto, laserTransform: ., obstacleLayermask: all}
    )");
    world.step();
    // Point 1 is the far end of the beam, in world space. With nothing to hit it lies 1000 units
    // ahead of the laser, at the laser's own x and y.
    EXPECT_EQ(beam->position(1), Vec3(5, 2, 1000));

    world.build("{position: [5, 2, 4], components: {BoxCollider: {}}}");
    world.step(2);
    // The box is one unit deep and centred on z = 4, so the beam ends on its near face at 4 - 0.5
    // = 3.5.
    EXPECT_NEAR(beam->position(1).z, 3.5f, 0.01f);
}

// Two components place the same Item against a box whose faces lie one unit from the origin: one
// at the start, from above, the other on demand, along the placer's own forward direction.
TEST(SceneComponents, ObjectsArePlacedJustClearOfSurfaces)
{
    TestWorld world;
    world.build("components: {BoxCollider: {size: 2}}");
    const auto placer = world.build<simpleRaycastPlacementDetector>(R"(
        position: [0, 0, -2]
        components:
          simpleRaycastPlacementDetector: {raycastLayermask: all, raycastDirection: ., mainTransform: Item}
          setInitialPositionAtGameStart:
            setInitialPositionEnabled: true
            positionOffset: [0, 9, 0]
            adjustObjectToSurface: true
            layerToPlaceElements: all
            objectsToMoveList: [Item]
        children: {Item: {}}
    )");
    const Ref<Transform> item = placer->mainTransform;
    world.step();
    // The item starts from an offset of 9 above and is brought down to the top face at y = 1, plus
    // a gap of 0.1 that keeps it clear of the surface.
    EXPECT_NEAR(item->position().y, 1.1f, 0.01f);

    placer->activePlacement();
    // The ray starts at z = -2 and meets the face at z = -1, so the same gap of 0.1 gives -1.1.
    EXPECT_NEAR(item->position().z, -1.1f, 0.01f);
    // The item is turned along the surface normal, which points back towards the placer.
    EXPECT_NEAR(item->forward().z, -1, 0.01f);
}

TEST(SceneComponents, AScaleChangeReportsItsEndOnlyIfItArrives)
{
    TestWorld world;
    const auto scaler = world.build<setObjectScaleSystem>(
        "components: {setObjectScaleSystem: {objectToScale: ., scaleStateInfoList: [[Big, 3]]}}");
    const EventCount ends(scaler->scaleStateInfoList.first()->eventOnStopChangeScale);

    // The loop value is both the speed and the expected number of events. At speed 0 the scale
    // never gets to 3 and nothing is reported; at speed 1 it arrives within 1.1 s and reports
    // once. The second request is made while the first is still unfinished, so it must be able to
    // take over.
    for (int speed : {0, 1}) {
        scaler->changeScaleSpeed = static_cast<float>(speed);
        scaler->setScaleState("Big");
        world.run(1.1s);
        EXPECT_EQ(ends(), speed);
    }
    EXPECT_NEAR(scaler->transform()->localScale().x, 3, 0.01f);
}

TEST(SceneComponents, SwappedMaterialsComeBack)
{
    TestWorld world;
    const auto swapper = world.build<replaceMaterialSystem>(
        "{extends: city/crate, components: {replaceMaterialSystem: {objectToUse: .}}}");
    const auto renderer = swapper->getComponentInChildren<Renderer>();
    const auto original = renderer->sharedMaterial();
    swapper->materialToReplace = Material::create(Shader::find("unlit"));

    swapper->setMaterialState(true);
    // Repeated on purpose: if the second call stored the current material as the original, the
    // replacement would overwrite it and the last check would get the wrong one back.
    swapper->setMaterialState(true);
    EXPECT_TRUE(renderer->sharedMaterial() == swapper->materialToReplace);
    swapper->setMaterialState(false);
    EXPECT_TRUE(renderer->sharedMaterial() == original);
}

TEST(SceneComponents, AClipPlaysForwardsAndThenBackFromItsEnd)
{
    TestWorld world;
    const auto lid = world.build<simpleAnimationSystem>(R"(
        components:
          ClipPlayer: {clips: ["clips/lid#open"]}
          simpleAnimationSystem: {animationName: open}
        children: {Lid: {}}
    )");
    const auto height = [&] { return lid->transform()->child(0)->localPosition().y; };

    lid->playForwardAnimation();
    // playAnimation falls to false when the forward run is over. This has to hold before going on,
    // because the backward run is measured from the clip's end.
    ASSERT_TRUE(world.runUntil([&] { return !lid->playAnimation; }));
    EXPECT_NEAR(height(), 1, 0.02f);

    lid->playBackwardAnimation();
    world.run(0.5s);
    // Half a second backwards takes the lid from 1 to 0.5. Had the backward run begun at the
    // clip's start, the height would not be halfway here.
    EXPECT_NEAR(height(), 0.5f, 0.05f);
}

TEST(SceneComponents, ACoinGoesOnlyIntoAnOpenPocket)
{
    TestWorld world;
    const auto pocket = world.add<coinPocketSystem>();
    const auto coin =
        world.build<simpleCoinPickup>("components: {simpleCoinPickup: {coinAmount: 5, coinPickupGameObject: .}}");

    // The same coin is offered twice. The closed pocket must leave it in the scene, or there would
    // be nothing to pick up on the second pass; a coin that is taken is removed, and its reference
    // then compares equal to nullptr.
    for (bool open : {false, true}) {
        pocket->setPickCoinsEnabledState(open);
        coin->checkToPickCoin(pocket->object());
        world.step();
        EXPECT_EQ(coin == nullptr, open);
    }

    List<int> dropped;
    pocket->eventToSetAmountOfCoins.addListener(nullptr, [&](int amount) { dropped.add(amount); });
    pocket->dropAllCoins();
    // The first call empties the pocket, so this one has nothing to drop and must not raise the
    // event: the list holds a single 5, not 5 and 0.
    pocket->dropAllCoins();
    EXPECT_TRUE(dropped == List<int>({5}));
}

TEST(SceneComponents, StartUpComponentsArrangeTheirObjects)
{
    TestWorld world;
    const auto stage = world.build<setGameObjectActiveState>(R"(
        components:
          setGameObjectActiveState: {objectToActive: Prop, setInitialState: true}
          setObjectParentSystem:
            {parentTransform: Hook, childList: [Prop], setParentOnStart: true, resetChildLocalPosition: true}
          simpleLensFlareSystem: {lensFlareGameObject: Flare}
          stopParticlesAtStart: {}
        children:
          Hook: {position: [0, 3, 0], components: {ParticleSystem: {}}}
          Flare: {active: false}
          Prop:
            active: false
            components:
              onEnableCheckSystem:
                checkEnabled: true
                eventOnEnabled: [simpleLensFlareSystem.enableOrDisableLesnFlare: true]
    )");
    world.step();
    // Hook's own position, because Prop becomes its child and has its local position reset to
    // zero.
    EXPECT_EQ(stage->objectToActive->transform()->position(), Vec3(0, 3, 0));
    // The particle system sits on the child Hook while stopParticlesAtStart is on the parent, so
    // the stop has to reach down to children.
    EXPECT_FALSE(findInScene<ParticleSystem>()->isPlaying());

    // Activating Prop raises its eventOnEnabled, which the scene text binds to the lens flare. The
    // whole chain runs inside this call, so Flare can be found without another frame, and it is
    // gone again within 2.1 s.
    stage->changeActiveState();
    EXPECT_TRUE(findObject("Flare"));
    world.run(2.1s);
    EXPECT_FALSE(findObject("Flare"));
}

TEST(SceneComponents, TheFrameCounterIgnoresTheTimeScale)
{
    TestWorld world;
    const auto counter =
        world.build<SimpleFPSCounter>("{extends: ui/label, components: {SimpleFPSCounter: {fpsText: auto}}}");
    world.setTimeScale(0);
    world.run(2s);
    // At time scale 0 scaled time stands still, so the figure must come from unscaled time: 1000 /
    // 60 = 16.7 ms a frame.
    EXPECT_EQ(counter->fpsText->text(), "16.7 ms (60)");
}

}
}
