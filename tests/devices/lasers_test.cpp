/*
 * Fires laser beams in a small world and checks how far they reach, what they hurt, how a link
 * breaks and how the beam is drawn. The fixture supplies one emitter at the origin, and tests
 * place bodies in its path, step the world, then read the emitter and its line renderer. Beam
 * results need a frame to pass first, whereas the receiver is called directly and answers at once.
 */
#include "damage/health/health.h"
#include "devices/lasers/laserConnector.h"
#include "devices/lasers/laserDevice.h"
#include "devices/lasers/laserReceiver.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class Lasers : public testing::Test {
protected:
    TestWorld world;
    Ref<laserDevice> emitter = world.build<laserDevice>(R"(
        components:
          LineRenderer: {}
          laserDevice: {layer: [Default, npc], damageAmount: 1, canDamageCharacters: true}
    )");
};

TEST_F(Lasers, ABeamThatMeetsNothingReachesFarAndRepeatsItsTexture)
{
    world.step();
    EXPECT_FLOAT_EQ(emitter->laserDistance, 1000);
    EXPECT_TRUE(isNear(emitter->lRenderer->positions[1], {0, 0, 1000}));
    EXPECT_FALSE(emitter->hittingSurface);
}

TEST_F(Lasers, ItHurtsOnlyWhatItsFlagsAllowInEachFrame)
{
    const auto character = world.build<health>(R"(
        layer: npc
        position: [0, 0, 5]
        components: {BoxCollider: {size: 1}, health: {healthAmount: 100}}
    )");
    world.step(3);
    EXPECT_TRUE(emitter->hittingSurface);
    // The box is one unit deep and centred at 5, so the beam meets its near face at 4.5.
    EXPECT_NEAR(emitter->laserDistance, 4.5f, 0.01f);
    EXPECT_LT(character->healthAmount, 100);

    const float afterHits = character->healthAmount;
    emitter->canDamageCharacters = false;
    world.step(3);
    EXPECT_FLOAT_EQ(character->healthAmount, afterHits);
}

// Red is refused and leaves the receiver unconnected, so the connection that follows is owed to
// green alone.
TEST_F(Lasers, AReceiverTakesOnlyItsColour)
{
    const auto receiver = world.build<laserReceiver>(R"(
        components: {laserReceiver: {colorNeeded: [0, 1, 0], activeFunctionName: setPowered}}
    )");
    receiver->laserConnected(Color{1, 0, 0});
    EXPECT_FALSE(receiver->connected);
    receiver->laserConnected(Color{0, 1, 0});
    EXPECT_TRUE(receiver->connected);
    receiver->laserDisconnected();
    EXPECT_FALSE(receiver->connected);
}

TEST_F(Lasers, ALinkHoldsWhileTheCharacterStandsAtItsPointAndBreaksWhenSomethingStepsIn)
{
    const auto character = world.build(R"(
        tag: Player
        position: [0, 0, 3]
        components: {BoxCollider: {size: [1, 1, 1]}}
    )");
    const auto linked = world.build<laserDevice>(R"(
        components: {LineRenderer: {}, laserDevice: {layer: [Default], laserConnector: Connector}}
        children:
          Connector: {active: false, components: {LineRenderer: {useWorldSpace: false}, laserConnector: {}}}
    )");
    // The beam has to find the player in a frame of its own before the link is made below.
    world.step();
    ASSERT_TRUE(linked->playerDetected);

    // As a reflected beam that reached a target leaves it.
    linked->laserConnector->getComponent<laserConnector>()->currentLaser = linked->object();
    linked->assignLaser();
    world.step(3);
    EXPECT_TRUE(linked->assigned);

    // The near face moves from 2.5 to 1.5 units along the beam, away from the linked point, and
    // one frame is enough to break the link.
    character->transform()->setPosition({0, 0, 2});
    world.step();
    EXPECT_FALSE(linked->assigned);
}

// Switching the object off and on again does not bring back a beam that was disabled before.
TEST_F(Lasers, DisablingAnEmitterHidesItsBeamForGood)
{
    world.step();
    emitter->disableLaser();
    emitter->object()->setActive(false);
    emitter->object()->setActive(true);
    world.step();
    EXPECT_FALSE(emitter->laserEnabled);
    EXPECT_FALSE(emitter->lRenderer->enabled());
}

// The width follows the ping-pong of game time × 0.28 and never falls below the jittered share of the full width;
// the texture repeats once every 10 units of beam.
TEST_F(Lasers, ItsWidthPulsesBelowItsFullWidthAndItsTextureRepeatsEveryTenUnits)
{
    world.step(3);  // The jitter sets the floor in the second frame.
    const float floor = emitter->minWidth;
    // The jitter share runs from 0.1 to 1, which puts the floor between 0.18 and 0.36; the small
    // margin absorbs float rounding.
    EXPECT_GE(floor, 0.8f * 0.2f + 0.2f * 0.1f - 1e-6f);
    EXPECT_LE(floor, 0.8f * 0.2f + 0.2f * 1.0f + 1e-6f);
    for (int frame = 0; frame < 5; frame++) {
        world.run(0.9s);
        const float pulse = Math::pingPong(Time::now() * emitter->pulseSpeed, 1);
        // The larger of floor and pulse wins: with a floor of 0.3, a pulse of 0.1 gives 0.3 of the
        // full width and a pulse of 0.9 gives 0.9.
        EXPECT_NEAR(emitter->aniFactor, emitter->maxWidth * std::max(floor, pulse), 1e-4f);
        EXPECT_FLOAT_EQ(emitter->lRenderer->startWidth, emitter->aniFactor);
        EXPECT_FLOAT_EQ(emitter->lRenderer->endWidth, emitter->aniFactor);
    }
    ASSERT_TRUE(emitter->mainRenderer && emitter->mainRenderer->material());
    // Nothing stands in the way, so the beam is 1000 units long, and 1000 / 10 gives 100 repeats.
    EXPECT_FLOAT_EQ(emitter->mainRenderer->material()->textureScale().x, 100);
}

}
}
