/*
 * Aims two kinds of laser beam from a view and checks where they end, how they are drawn and what
 * they hurt. Every test gets a new fixture with its own world and target, makes its beams with the
 * shared builder and lets frames pass. The beams do their work during those frames, so the results
 * depend on how many are stepped.
 */
#include "abilities/laser/laserPlayer.h"
#include "abilities/laser/simpleLaser.h"
#include "damage/health/health.h"
#include "devices/lasers/laserReceiver.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A view at the origin looking along +z, and a target 5 m ahead of it.
class PlayerLasers : public testing::Test {
protected:
    // The order of these members matters: scene is built in world and target is found in scene,
    // and members are initialised in the order of their declaration.
    TestWorld world;
    Ref<SceneObject> scene = world.build(R"(
        children:
          View: {}
          Target:
            position: [0, 0, 5]
            components: {BoxCollider: {size: 1}, health: {healthAmount: 100, maxHealthAmount: 100}}
    )");
    Ref<health> target = scene->transform()->find("Target")->getComponent<health>();

    template <class Beam> Ref<Beam> beam(std::string settings)
    {
        // The settings become one more entry under components, so they must name the same
        // component as Beam. The object sits 0.3 beside the view, yet the end points checked below
        // lie on the view's axis.
        const Ref<SceneObject> made = world.build(R"(
            position: [0.3, 0, 0]
            components:
              LineRenderer: {}
              )" + settings);
        const Ref<Beam> found = made->getComponent<Beam>();
        found->mainCameraTransform = scene->transform()->find("View");
        return found;
    }
};

TEST_F(PlayerLasers, AStraightBeamHurtsWhatItEndsOnOnceEachFrame)
{
    const auto redirected = beam<laserPlayer>("laserPlayer: {layer: all, laserDamage: 2}");
    world.step();
    const float before = target->healthAmount;
    world.step(5);
    EXPECT_NEAR(before - target->healthAmount, 10, 0.01f) << "2 a frame, whatever the frame's length";
    // The target's box is 1 deep and centred at z 5, so its near face lies at 4.5.
    EXPECT_NEAR(redirected->laserDistance, 4.5f, 0.01f);
    EXPECT_TRUE(isNear(redirected->lRenderer->positions[1], {0, 0, 4.5f}));
}

TEST_F(PlayerLasers, ABouncingBeamThatMeetsNothingIsDrawnStraightAlongItsForward)
{
    scene->transform()->find("View")->setRotation(Quat::euler(0, 180, 0));
    const auto redirected = beam<laserPlayer>("laserPlayer: {layer: all}");
    redirected->lasertype = laserDevice::laserType::refraction;
    world.step(2);
    EXPECT_EQ(redirected->lRenderer->positionCount(), 2);
    EXPECT_FLOAT_EQ(redirected->laserDistance, 1000);
    EXPECT_EQ(redirected->reflactionLimit, 11) << "one more segment than set";
    EXPECT_NEAR(Vec3::distance(redirected->lRenderer->positions[0], redirected->lRenderer->positions[1]), 1000, 0.01f);
}

TEST_F(PlayerLasers, ABeamBouncingBetweenTwoWallsEndsAfterItsEleventhSegmentAndHurtsOnlyWhatThatOneHits)
{
    // A second wall behind the view: the beam runs 4.5 m out to the target, then 9 m back and forth.
    const Ref<health> behind = world
                                   .build(R"(
        position: [0, 0, -5]
        components: {BoxCollider: {size: 1}, health: {healthAmount: 100, maxHealthAmount: 100}}
    )")
                                   ->getComponent<health>();
    const auto redirected = beam<laserPlayer>("laserPlayer: {layer: all, laserDamage: 1}");
    redirected->lasertype = laserDevice::laserType::refraction;
    world.step(4);

    // Segments 1, 3, ... 11 end on the target, 2, 4, ... 10 on the wall behind; only the eleventh hurts.
    EXPECT_NEAR(100 - target->healthAmount, 4, 0.01f) << "1 a frame";
    EXPECT_FLOAT_EQ(behind->healthAmount, 100);
    // The distance is that of the last segment, from the face at -4.5 to the one at 4.5, and not
    // the sum of all segments.
    EXPECT_NEAR(redirected->laserDistance, 9, 0.01f);
    // The count starts at 11 and each bounce after the first sets it to the running counter: 11, 12, ... 20.
    EXPECT_EQ(redirected->lRenderer->positionCount(), 20);
    // Point 0 is the start and point n the end of segment n, so odd points lie on the target and
    // even ones on the wall behind.
    EXPECT_TRUE(isNear(redirected->lRenderer->positions[1], {0, 0, 4.5f}));
    EXPECT_TRUE(isNear(redirected->lRenderer->positions[2], {0, 0, -4.5f}));
    EXPECT_TRUE(isNear(redirected->lRenderer->positions[11], {0, 0, 4.5f}));
}

TEST_F(PlayerLasers, AReceiverOfAnotherColourTakesNoHandOver)
{
    // The receiver asks for green, which the beam does not have. It stands in front of the target,
    // and the beam ends on its near face at 3 - 0.5 = 2.5.
    world.build(R"(
        position: [0, 0, 3]
        components: {BoxCollider: {size: 1}, laserReceiver: {colorNeeded: [0, 1, 0]}}
    )");
    const auto redirected = beam<laserPlayer>("laserPlayer: {layer: all}");
    world.step(3);
    EXPECT_TRUE(redirected->object()->activeSelf());
    EXPECT_NEAR(redirected->laserDistance, 2.5f, 0.01f);
}

TEST_F(PlayerLasers, AnAimingBeamHurtsAtItsRateAndTellsOnlyWiredListenersOfContact)
{
    const auto aiming = beam<simpleLaser>(
        "simpleLaser: {layer: all, laserCanBeUsed: true, applyDamageActive: true, damageAmount: 1, applyDamageRate: "
        "0.5, sendMessageOnContact: true}");
    world.run(1.1s);
    // Two hits in 1.1 s, not three: the first also waits its half second, so they fall near 0.5
    // and 1 s.
    EXPECT_NEAR(100 - target->healthAmount, 2, 0.01f) << "one hit each half second";
    EXPECT_TRUE(aiming->hittingSurface);
    EXPECT_EQ(aiming->lastObjectDetected, target->object());

    // Off, it hides its line; on again, it hurts at once.
    aiming->setLaserEnabledState(false);
    EXPECT_FALSE(aiming->lRenderer->enabled());
    aiming->setLaserEnabledState(true);
    // The last hit was only about 0.1 s ago, so a hit in the next frame means that switching on
    // has cleared the wait.
    const float before = target->healthAmount;
    world.step();
    EXPECT_LT(target->healthAmount, before);
}

TEST_F(PlayerLasers, IgnoredObjectsAreSparedButTheRateStillRestarts)
{
    // With a rate of 0, damage is due in each frame and the ignored target takes none of it. The
    // time stamp checked at the end shows that the beam still went through its damage step.
    const auto aiming = beam<simpleLaser>(
        "simpleLaser: {layer: all, laserCanBeUsed: true, applyDamageActive: true, damageAmount: 1, applyDamageRate: 0, "
        "useObjectsToIgnoreList: true}");
    aiming->objectsToIgnoreList.add(target->object());
    world.step(5);
    EXPECT_FLOAT_EQ(target->healthAmount, 100);
    EXPECT_GT(aiming->lastTimeDamageApplied, 0);
}

TEST_F(PlayerLasers, OnlyTheStraightBeamPulsesABouncingOneKeepsItsWidth)
{
    struct Case {
        laserDevice::laserType type;
        bool pulses;
    };
    for (const Case& row :
         {Case{laserDevice::laserType::simple, true}, Case{laserDevice::laserType::refraction, false}}) {
        const auto redirected = beam<laserPlayer>("laserPlayer: {layer: all}");
        redirected->lasertype = row.type;
        world.step();
        // The width of 0.5 serves as a mark: a pulsing beam overwrites it within the three frames,
        // a bouncing one leaves it.
        redirected->lRenderer->startWidth = 0.5f;
        redirected->lRenderer->endWidth = 0.5f;
        world.step(3);
        EXPECT_EQ(redirected->lRenderer->startWidth != 0.5f, row.pulses) << static_cast<int>(row.type);
        EXPECT_EQ(redirected->lRenderer->endWidth != 0.5f, row.pulses) << static_cast<int>(row.type);
        destroy(redirected->object());
        world.step();
    }
}

}
}
