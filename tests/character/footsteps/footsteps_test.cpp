#include "character/footsteps/customNoiseSystem.h"
#include "character/footsteps/footStepManager.h"
#include "character/footsteps/footStepSurfaceSystem.h"
#include "character/footsteps/noiseMeshSystem.h"
#include "character/footsteps/noiseSystem.h"
#include "character/ik/BodyFixture.h"

namespace Torvane {

namespace {

class BodySteps : public BodyFixture {
protected:
    Ref<SceneObject> groundOf(std::string surface)
    {
        const Ref<SceneObject> patch = block({0, -0.49f, 0}, {40, 1, 40});
        patch->addComponent<footStepSurfaceSystem>()->surfaceName = std::move(surface);
        return patch;
    }

    int ringCount() const
    {
        const Ref<SceneObject> rings = findObject("Noise Mesh Parent");
        return rings ? rings->transform()->childCount() : 0;
    }

    Ref<footStepManager> steps = character->getComponent<footStepManager>();
};

TEST_F(BodySteps, WalkingFeetSoundAndLeaveOnePrintForEachStep)
{
    ground->addComponent<footStepSurfaceSystem>()->surfaceName = "Gravel";
    character->animator->setBool("OnGround", true);
    character->animator->setFloat("Forward", 0.5f);
    world.run(1s);

    const int before = steps->footPrints.size();
    world.run(3s);
    EXPECT_NEAR(steps->footPrints.size() - before, 6, 1);

    EXPECT_TRUE(world.runUntil([&] { return steps->cameraAudioSource->isPlaying(); }, 1s));
    steps->footPrintMaxAmount = steps->footPrints.size();
    world.run(2s);
    EXPECT_EQ(steps->footPrints.size(), steps->footPrintMaxAmount);
}

// The feet sense the ground through their own triggers, on the layers that they name.
TEST_F(BodySteps, FeetStepOnTheGroundAndOnVehiclesOnly)
{
    ground->addComponent<footStepSurfaceSystem>()->surfaceName = "Gravel";
    character->animator->setBool("OnGround", true);
    character->animator->setFloat("Forward", 0.5f);
    for (const auto& [layer, prints] : {std::pair("Default", 4), std::pair("vehicle", 4), std::pair("debris", 0)}) {
        SCOPED_TRACE(layer);
        ground->setLayer(Layers::indexOf(layer));
        world.run(1s);
        const int before = steps->footPrints.size();
        world.run(2s);
        EXPECT_NEAR(steps->footPrints.size() - before, prints, 1);
    }
}

TEST_F(BodySteps, SoundsTakeTurnsFromTheSecondAndUnknownGroundIsSilent)
{
    const auto wood = steps->footSteps.findByName("Wood");
    wood->randomPool = false;
    const Ref<SceneObject> boards = groundOf("Wood");

    for (const int turn : {1, 2, 3, 0})
        EXPECT_EQ(steps->getSound({}, boards, footStep::footType::left)->clip, wood->poolSounds[turn]);
    EXPECT_FALSE(steps->getSound({}, groundOf("Lava"), footStep::footType::left));

    character->isDead = true;
    EXPECT_FALSE(steps->getSound({}, boards, footStep::footType::left));

    // Taking a sound out of an entry is the editor's, not the game's.
    const int sounds = wood->poolSounds.size();
    steps->removeSound(steps->footSteps.indexOf(wood), 0);
    EXPECT_EQ(wood->poolSounds.size(), sounds);
}

// On a terrain, the layer that weighs most in the cell under the foot chooses the surface entry: ties keep the lower
// layer, and a cell of no weight at all is layer 0.
TEST_F(BodySteps, OnATerrainTheStrongestLayerUnderTheFootChoosesTheSound)
{
    const Ref<SceneObject> field = createObject("Field");
    field->transform()->setPosition({-2, 0, -2});
    const Ref<Terrain> terrain = field->addComponent<Terrain>();
    terrain->size = {4, 1, 4};
    terrain->layerColors = {Color::green, Color::gray, Color::black, Color::white};
    // Two by two cells, from the bottom left: grass and gravel tied; gravel; earth; nothing at all.
    const std::array<uint8_t, 16> weights{128, 128, 0, 0, 0, 200, 50, 0, 0, 30, 90, 0, 0, 0, 0, 0};
    terrain->weightMap = Texture::create(2, 2);
    terrain->weightMap->setPixels(0, 0, 2, 2, weights.data());

    struct Case {
        Vec3 position;
        int layer;
        std::string surface;
    };
    for (const Case& c : {Case{{-1.5f, 0, -1.5f}, 0, "Grass"}, Case{{1, 0, -1}, 1, "Gravel"},
                          Case{{-1, 0, 1}, 2, "Earth"}, Case{{1.5f, 0, 1.5f}, 0, "Grass"}}) {
        EXPECT_EQ(footStepManager::GetMainTexture(*terrain, c.position), c.layer) << c.surface;
        EXPECT_TRUE(steps->getSound(c.position, field, footStep::footType::left)) << c.surface;
        EXPECT_TRUE(steps->soundFound);
        EXPECT_EQ(steps->surfaceIndex, c.layer);
        EXPECT_EQ(steps->footSteps[steps->footStepIndex]->Name, c.surface);
        EXPECT_GE(steps->poolSoundIndex, 0);
    }

    // A layer that no entry names is silent, and leaves no result behind.
    steps->footSteps.findByName("Earth")->checkTerrain = false;
    EXPECT_FALSE(steps->getSound({-1, 0, 1}, field, footStep::footType::left));
    EXPECT_FALSE(steps->soundFound);
    EXPECT_EQ(steps->footStepIndex, -1);
}

TEST_F(BodySteps, TimedStepsAlternateSidesAtTheStatesInterval)
{
    ground->addComponent<footStepSurfaceSystem>()->surfaceName = "Gravel";
    steps->changeFootStespType(false);
    steps->setFootStepState("Crouching");
    world.run(1s);
    EXPECT_TRUE(steps->footPrints.empty());

    character->verticalInput = 1;
    world.run(1.2s);
    ASSERT_EQ(steps->footPrints.size(), 3);
    EXPECT_LT(steps->footPrints[0]->transform()->position().x, 0);
    EXPECT_GT(steps->footPrints[1]->transform()->position().x, 0);
}

// With the bounds on, running's range of 0.35 to 0.45 gives the feet 0.2 to 0.3 (each end held under its bound), and
// a timed step draws from the state's own range and holds the volume to the bounds: always 0.3.
TEST_F(BodySteps, TimedStepsDrawFromTheStatesRangeAndHoldItToTheBounds)
{
    ground->addComponent<footStepSurfaceSystem>()->surfaceName = "Gravel";
    steps->useFeetVolumeRangeClamps = true;
    steps->changeFootStespType(false);
    steps->setFootStepState("Running");
    EXPECT_TRUE(steps->currentFootStepStateAssigned);
    EXPECT_EQ(steps->newVolumeRange, Vec2(0.2f, 0.3f));
    EXPECT_EQ(steps->leftFootStep->volumeRange, Vec2(0.2f, 0.3f));

    character->verticalInput = 1;
    ASSERT_TRUE(world.runUntil([&] { return steps->lastFootstepTime > 0; }, 1s));
    EXPECT_EQ(steps->currentVolumeRange, Vec2(0.35f, 0.45f));
    EXPECT_FLOAT_EQ(steps->currentVolumeValue, 0.3f);
    EXPECT_EQ(steps->currentObjectBelowPlayer, ground);
}

// A print that has gone by itself, as a faded one does, keeps its place under the cap until it is the oldest.
TEST_F(BodySteps, APrintGoneByItselfStillCountsTowardTheCap)
{
    steps->footPrintMaxAmount = 3;
    const Ref<SceneObject> gravel = groundOf("Gravel");
    for (const auto side : {footStep::footType::left, footStep::footType::right, footStep::footType::left})
        steps->getSound({}, gravel, side);
    ASSERT_EQ(steps->footPrints.size(), 3);
    const List<Ref<SceneObject>> placed = steps->footPrints;

    destroyNow(placed[1]);
    steps->getSound({}, gravel, footStep::footType::right);
    EXPECT_EQ(steps->footPrints.size(), 3);
    world.step();
    EXPECT_FALSE(placed[0]) << "the oldest goes";
    EXPECT_TRUE(placed[2]);
    EXPECT_TRUE(steps->footPrintsNotEmpty);
}

TEST_F(BodySteps, ALandingGivesWayToWalkingAndNeverLocksTheState)
{
    steps->setFootStepState("Air Landing");
    EXPECT_TRUE(steps->isDelayToNewStateActive());
    world.run(0.3s);
    EXPECT_EQ(steps->currentFootStepState->Name, "Walking");
    EXPECT_FALSE(steps->isDelayToNewStateActive());

    steps->setFootStepState("Air Landing");
    steps->setFootStepState("Running");
    EXPECT_FALSE(steps->isDelayToNewStateActive());
}

TEST_F(BodySteps, AnArmedObjectMakesOneRingThatGrowsAndGoes)
{
    world.spawn("managers/noise_mesh");
    const auto can = world.build<noiseSystem>(R"(
        position: [5, 3, 0]
        components:
          SphereCollider: {material: materials/physics/bouncy}
          Rigidbody: {}
          noiseSystem: {useNoise: true, usedOnRigidbody: true, enableOnlyUsedByPlayer: true, noiseRadius: 1,
                        useRigidbodyCollisionSpeed: true, maxCollisionSpeedValue: 4}
    )");

    ASSERT_TRUE(world.runUntil([&] { return ringCount() == 1; }));
    EXPECT_EQ(can->collisionSpeed, 4);
    EXPECT_FALSE(can->useNoise);
    EXPECT_TRUE(can->noiseMeshManagerFound);
    world.run(1.5s);
    EXPECT_EQ(ringCount(), 0);
}

TEST_F(BodySteps, OnlyEnabledNamedNoisesAreMade)
{
    world.spawn("setup/scene_setup");
    const auto noises = world.build<customNoiseSystem>(R"(
        components:
          customNoiseSystem:
            noiseStateInfoList:
              - {Name: Whistle, useNoise: true, noiseRadius: 5, noiseExpandSpeed: 5}
              - {Name: Whistle, useNoise: true, noiseRadius: 5, noiseExpandSpeed: 5, stateEnabled: false}
              - {Name: Whistle, useNoise: true, noiseRadius: 5, noiseExpandSpeed: 0}
              - {Name: Shout, useNoise: true, noiseRadius: 5, noiseExpandSpeed: 5}
    )");

    // The one that does not grow stays.
    noises->setNoiseState("Whistle");
    EXPECT_EQ(ringCount(), 2);
    EXPECT_TRUE(noises->noiseMeshManagerFound);
}

// The ring template is 0.1 across; a ring goes as soon as it is as large as its noise, at the end of that frame.
TEST_F(BodySteps, RingsGrowToTheirNoiseAndGo)
{
    struct Case {
        float scale, speed;
        int ringsAfterAFrame, ringsAfterHalfASecond, ringsAfterTwoSeconds;
    };
    for (const Case& c : {Case{0.1f, 5, 0, 0, 0}, Case{0.05f, 5, 0, 0, 0}, Case{1, 2, 1, 1, 0}, Case{5, 0, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.scale << " at " << c.speed);
        const auto rings = world.spawn<noiseMeshSystem>("managers/noise_mesh");
        world.run(0.1s);
        rings->addNoiseMesh(c.scale, {0, 1, 0}, c.speed);
        world.step();
        EXPECT_EQ(ringCount(), c.ringsAfterAFrame);
        world.run(0.5s);
        EXPECT_EQ(ringCount(), c.ringsAfterHalfASecond);
        world.run(1.5s);
        EXPECT_EQ(ringCount(), c.ringsAfterTwoSeconds);
        destroy(rings->object());
        if (const Ref<SceneObject> parent = findObject("Noise Mesh Parent")) destroy(parent);
        world.run(0.1s);
    }
}

}

}
