/*
 * Exercises a system that keeps a list of named screen effects and makes one of them current,
 * together with two filters and a further camera that borrows the current effect. EffectsBench
 * builds a system of three entries and logs their events, so that a test can check which entry was
 * switched and in what order. The switching tests read the current index, the active flag and that
 * log. The rendering tests pass textures to renderEffect or onRenderImage themselves and take the
 * filter's mainMaterial as the sign that it ran, since it is null until a first pass.
 */
#include "camera/effects/screen/cameraEffect.h"
#include "camera/effects/screen/cameraEffectSystem.h"
#include "camera/effects/screen/extraCameraEffectSystem.h"
#include "camera/effects/screen/pixelCameraEffect.h"
#include "camera/effects/screen/solidCameraEffect.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A system with three named effects, whose enable and disable events are logged as "+Name" and "-Name".
struct EffectsBench {
    TestWorld world;
    Ref<cameraEffectSystem> system;
    std::vector<std::string> events;

    // Both settings and the three entries are in place before the step, because the system takes
    // up its starting state there. Set after it, startActive would come too late to be the state
    // at start.
    explicit EffectsBench(bool startActive = false, bool changeDisabled = false)
    {
        system = world.add<cameraEffectSystem>("Main Camera");
        system->startWithCameraEffectActive = startActive;
        system->cameraEffectChangeDisabled = changeDisabled;
        for (const char* name : {"Pixel", "Solid", "Custom"}) {
            auto entry = makeShared<cameraEffectSystem::cameraEffectInfo>();
            entry->Name = name;
            // All three entries get a pixelCameraEffect, whatever their name says. Each is a
            // component of its own, so comparing references still tells the entries apart.
            entry->mainCameraEffect = system->object()->addComponent<pixelCameraEffect>();
            // The lambda keeps the bench's address, so a bench must stay where it was built. The
            // name is a pointer to a string literal, which outlives the loop, and may be captured
            // by value.
            entry->eventToEnableEffect.addListener(nullptr,
                                                   [this, name] { events.push_back(std::string("+") + name); });
            entry->eventToDisableEffect.addListener(nullptr,
                                                    [this, name] { events.push_back(std::string("-") + name); });
            system->cameraEffectInfoList.add(entry);
        }
        world.step();
    }

    // Needs a list with at least one entry and an index within it, as neither is checked here.
    std::string current() const { return system->cameraEffectInfoList[system->currentCameraEffectIndex]->Name; }
};

TEST(ScreenEffects, CyclingWrapsBothWaysAndSwitchesTheEffectsOn)
{
    EffectsBench bench;
    // Started as inactive, the system also switches its own component off, not just its flag.
    EXPECT_FALSE(bench.system->enabled());

    // Going back from entry 0 wraps to entry 2, and choosing an effect this way also switches on a
    // system that was off.
    bench.system->inputSetPreviousCameraEffect();
    EXPECT_EQ(bench.current(), "Custom");
    EXPECT_TRUE(bench.system->cameraEffectActive);
    EXPECT_TRUE(bench.system->enabled());
    // The switch on fires the new entry's enable a second time.
    EXPECT_EQ(bench.events, (std::vector<std::string>{"-Pixel", "+Custom", "+Custom"}));

    // Going forward from entry 2 wraps to entry 0.
    bench.system->inputSetNextCameraEffect();
    EXPECT_EQ(bench.current(), "Pixel");
    EXPECT_EQ(bench.system->currentCameraEffect, bench.system->cameraEffectInfoList[0]->mainCameraEffect);

    // The toggle finds the system on after the cycling above, so one call turns off both the flag
    // and the component.
    bench.system->inputEnableOrDisableCameraEffectActive();
    EXPECT_FALSE(bench.system->cameraEffectActive);
    EXPECT_FALSE(bench.system->enabled());
}

TEST(ScreenEffects, WithChangesDisabledOnlyTheSwitchAtStartHappens)
{
    // Both starting states are tried: the block on changes must let the switch at start through
    // and stop all that follows.
    for (const bool startActive : {true, false}) {
        SCOPED_TRACE(startActive);
        EffectsBench bench(startActive, true);
        EXPECT_EQ(bench.system->cameraEffectActive, startActive);

        // Asks for the opposite of the starting state, so a call that got through would show in
        // either round.
        bench.system->setCameraEffectActiveState(!startActive);
        bench.system->setNextCameraEffect();
        bench.system->setPreviousCameraEffect();
        EXPECT_EQ(bench.system->cameraEffectActive, startActive);
        EXPECT_EQ(bench.current(), "Pixel");
        EXPECT_FALSE(bench.system->canUseCameraEffect());
    }
}

TEST(ScreenEffects, MainEffectsComeBackAndUnknownNamesChangeNothing)
{
    EffectsBench bench;
    // Two entries are marked as main at once, so that the test can tell which of them the system
    // returns to. Custom, made current next, is not marked.
    bench.system->cameraEffectInfoList[0]->activeAsMainCameraEffect = true;
    bench.system->cameraEffectInfoList[1]->activeAsMainCameraEffect = true;
    bench.system->setCameraEffectByName("Custom");
    ASSERT_EQ(bench.current(), "Custom");

    // Switching off leaves the later main entry current and fires its disable event.
    bench.events.clear();
    bench.system->setCameraEffectActiveState(false);
    EXPECT_EQ(bench.current(), "Solid");
    // Custom was the one showing, yet the log holds no event of its own: the event belongs to the
    // entry that the system went back to.
    EXPECT_EQ(bench.events, (std::vector<std::string>{"-Solid"}));

    // Names are compared with their case, so "custom" does not find "Custom". A failed lookup
    // neither moves the index nor switches the system on.
    bench.system->setCameraEffectByName("custom");
    bench.system->setMainCameraEffectByName("Nothing");
    EXPECT_FALSE(bench.system->cameraEffectActive);
    EXPECT_EQ(bench.current(), "Solid");

    // Making one entry the main one by name also takes the mark from entry 0, which was set by
    // hand above.
    bench.system->setMainCameraEffectByName("Custom");
    EXPECT_TRUE(bench.system->cameraEffectInfoList[2]->activeAsMainCameraEffect);
    EXPECT_FALSE(bench.system->cameraEffectInfoList[0]->activeAsMainCameraEffect);
    bench.system->disableMainCameraEffectActiveState("Custom");
    EXPECT_FALSE(bench.system->cameraEffectActive);

    // Gives the system a main entry to return to again. The argument of the next call then decides
    // whether the system ends on or off.
    bench.system->cameraEffectInfoList[0]->activeAsMainCameraEffect = true;
    bench.system->setIfCurrentCameraEffectRemainActive(true);
    EXPECT_EQ(bench.current(), "Pixel");
    EXPECT_TRUE(bench.system->cameraEffectActive);
    bench.system->setIfCurrentCameraEffectRemainActive(false);
    EXPECT_FALSE(bench.system->cameraEffectActive);
}

TEST(ScreenEffects, AnEmptyListIsWarnedOfAndSkipped)
{
    TestWorld world;
    const auto system = world.add<cameraEffectSystem>();
    world.step();
    // With no entries, each of these calls must stop before it reads the list, and no effect may
    // become current.
    system->setNextCameraEffect();
    system->setPreviousCameraEffect();
    system->setCameraEffectActiveState(true);
    EXPECT_TRUE(world.logged("WARNING: The camera effect list is empty"));
    EXPECT_FALSE(system->currentCameraEffect);
}

TEST(ScreenEffects, TheFiltersSizeTheirBlocksByTheCamera)
{
    TestWorld world;
    const auto camera = world.add<Camera>("Effect Camera");
    // Read from the camera rather than written as a number, so the expected values hold for a view
    // of another shape.
    const float aspect = camera->aspect();
    const auto source = RenderTexture::create(camera->pixelWidth(), camera->pixelHeight());
    const auto destination = RenderTexture::create(camera->pixelWidth(), camera->pixelHeight());

    const auto pixel = camera->object()->addComponent<pixelCameraEffect>();
    pixel->mainShader = Shader::find("pixelate");
    pixel->useEffectColor = true;
    pixel->effectColor = Color::red;
    pixel->renderEffect(source, destination, camera);
    ASSERT_TRUE(pixel->mainMaterial);
    const Vec4 blocks = pixel->mainMaterial->getVector(pixel->blockCountID);
    EXPECT_FLOAT_EQ(blocks.x, 128);
    // The count down the screen is the count across divided by the aspect, which keeps the blocks
    // square. At 16:9, 128 / 1.778 = 72 rows, and the block size checked next is the inverse, 1 /
    // 72 = 0.0139.
    EXPECT_NEAR(blocks.y, 128 / aspect, 1e-3f);
    EXPECT_NEAR(pixel->mainMaterial->getVector(pixel->blockSizeID).y, aspect / 128, 1e-5f);
    EXPECT_EQ(pixel->mainMaterial->getColor(pixel->colorID), Color::red);

    const auto solid = camera->object()->addComponent<solidCameraEffect>();
    solid->mainShader = Shader::find("mosaic");
    // The sides differ on purpose, to show which one counts: both directions are divided by 8 and
    // not by 64. A view 640 pixels wide gives 80 tiles across.
    solid->mainTexture = Texture::create(64, 8);
    solid->renderEffect(source, destination, camera);
    const Vec4 tiles = solid->mainMaterial->getVector(solid->blockCountID);
    EXPECT_FLOAT_EQ(tiles.x, camera->pixelWidth() / 8.f);
    EXPECT_FLOAT_EQ(tiles.y, camera->pixelHeight() / 8.f);
    EXPECT_EQ(solid->mainMaterial->getTexture(solid->sprTexID), solid->mainTexture);
}

// An effect whose own switch is off leaves the picture to the camera, and the bare base of the effects draws nothing.
TEST(ScreenEffects, OnlyAnEffectThatRendersFiltersThePicture)
{
    EffectsBench bench;
    // The bench gives the system's object no camera, so the tests that render through the system
    // add one.
    bench.system->object()->addComponent<Camera>();
    const auto pixels = bench.system->cameraEffectInfoList[0]->mainCameraEffect.as<pixelCameraEffect>();
    pixels->mainShader = Shader::find("pixelate");
    const auto source = RenderTexture::create(64, 36);
    const auto destination = RenderTexture::create(64, 36);

    // Choosing by name also switches the system on, so what keeps the first pass below from
    // filtering is the effect's own switch.
    bench.system->setCameraEffectByName("Pixel");
    pixels->useRenderEffect = false;
    bench.system->onRenderImage(source, destination);
    EXPECT_FALSE(pixels->mainMaterial);
    pixels->useRenderEffect = true;
    bench.system->onRenderImage(source, destination);
    EXPECT_TRUE(pixels->mainMaterial);

    const Ref<cameraEffect> bare = bench.system->object()->addComponent<cameraEffect>();
    // The entry is changed before it is chosen, since choosing it is what makes its effect the
    // current one.
    bench.system->cameraEffectInfoList[1]->mainCameraEffect = bare;
    bench.system->setCameraEffectByName("Solid");
    EXPECT_EQ(bench.system->currentCameraEffect, bare);
    EXPECT_TRUE(bare->useRenderEffect);
    bench.system->onRenderImage(source, destination);
    // The bare effect has no material to look at, so the check is that its pass raised no fault in
    // the world.
    EXPECT_TRUE(bench.world.takeFaults().empty());
}

TEST(ScreenEffects, AFurtherCameraTakesTheCurrentEffectWhileTheSystemRendersIt)
{
    EffectsBench bench;
    const auto mainCamera = bench.system->object()->addComponent<Camera>();
    const auto extra = bench.world.add<extraCameraEffectSystem>("Further Camera");
    extra->maincameraEffectSystem = bench.system;
    extra->mainCamera = mainCamera;
    bench.system->renderExtraCameras = true;
    // The system switches the cameras in this list on and off along with itself, which the checks
    // on enabled() below rely on.
    bench.system->extraCameraEffectSystemList.add(extra);
    const auto pixels = bench.system->cameraEffectInfoList[0]->mainCameraEffect.as<pixelCameraEffect>();
    pixels->mainShader = Shader::find("pixelate");
    const auto source = RenderTexture::create(64, 36);
    const auto destination = RenderTexture::create(64, 36);

    // Off, nothing renders, and the further camera is switched off with the system.
    bench.system->setCameraEffectActiveState(false);
    EXPECT_FALSE(extra->enabled());
    extra->onRenderImage(source, destination);
    EXPECT_FALSE(pixels->mainMaterial);

    bench.system->setCameraEffectByName("Pixel");
    EXPECT_TRUE(extra->enabled());
    extra->onRenderImage(source, destination);
    ASSERT_TRUE(pixels->mainMaterial);
    // The rows follow the aspect of the main camera handed to the further one.
    EXPECT_NEAR(pixels->mainMaterial->getVector(pixels->blockCountID).y, 128 / mainCamera->aspect(), 1e-3f);

    // The main system's switch for its pass holds for the further camera too.
    pixels->mainMaterial = nullptr;
    bench.system->renderEffectActive = false;
    extra->onRenderImage(source, destination);
    EXPECT_FALSE(pixels->mainMaterial);
}

}
}
