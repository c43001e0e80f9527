/*
 * Tests two ways of hiding a character from the AI: a trigger volume that hides whoever stands in
 * it, and a fixed place that takes the player in and hands the view to its own pivot and camera.
 * The volume tests move the character in and out and let time run so that the overlap is noticed.
 * The fixed place is switched in and out with one toggling call, and its delayed events, look
 * limits and zoom are read after simulated time has passed.
 */
#include "ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "ai/hiding/hideFromEnemiesSystem.h"
#include "camera/rig/CameraBench.h"
#include "character/controller/playerController.h"
#include "devices/interaction/electronicDevice.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// A patch of tall grass at the origin and a character walking about.
class HideVolume : public testing::Test {
protected:
    // The ground is 1 thick and centred at -0.5, so its top lies at y = 0. The grass covers -2 to
    // 2 in x and z and 0 to 2 in height, which leaves the character at z = 8 outside at the start.
    void SetUp() override
    {
        const auto ground = createObject("Ground")->addComponent<BoxCollider>();
        ground->setSize({40, 1, 40});
        ground->transform()->setPosition({0, -0.5f, 0});

        grass = world.add<hideFromEnemiesSystem>("Tall Grass");
        const auto area = grass->object()->addComponent<BoxCollider>();
        area->setSize({4, 2, 4});
        area->setCenter({0, 1, 0});
        area->setTrigger(true);
        grass->layerToCharacters = LayerMask::named({"player"});

        character = world.spawn<playerController>("character/character", {0, 0, 8});
        // The layer has to match the grass's mask set above, as the mask names the characters it
        // deals with.
        character->object()->setLayer(Layers::indexOf("player"));
        world.step(2);
    }

    void enterGrass()
    {
        // The character is put inside at once, without walking; the run afterwards gives physics
        // and the grass the frames they need to notice it.
        character->transform()->setPosition({0, 0, 0});
        world.run(0.3s);
    }

    TestWorld world;
    Ref<hideFromEnemiesSystem> grass;
    Ref<playerController> character;
};

}

TEST_F(HideVolume, HidesWhoeverIsInsideAndAlwaysGivesThemBackOnLeaving)
{
    enterGrass();
    ASSERT_EQ(grass->hiddenCharacterInfoList.size(), 1);
    EXPECT_FALSE(character->isCharacterVisibleToAI());

    // Whatever else shows the character, the grass hides it again in the next frame.
    character->setVisibleToAIState(true);
    // One step is enough: hiding is renewed while the character stays inside, not only at the
    // moment of entry.
    world.step();
    EXPECT_FALSE(character->isCharacterVisibleToAI());

    // At z = 10 the character is well past the edge at 2. Leaving must both empty the list and
    // restore visibility, or the character would stay unseen for good.
    character->transform()->setPosition({0, 0, 10});
    world.run(0.3s);
    EXPECT_TRUE(grass->hiddenCharacterInfoList.empty());
    EXPECT_TRUE(character->isCharacterVisibleToAI());
}

// The character stands at first and is visible although inside. Crouching later, without leaving
// and entering again, is enough to hide it, so the posture is checked during the stay.
TEST_F(HideVolume, OnlyACrouchingCharacterStaysHiddenWhereCrouchingIsAsked)
{
    grass->characterNeedToCrouch = true;
    enterGrass();
    world.step();
    EXPECT_TRUE(character->isCharacterVisibleToAI());

    character->crouching = true;
    world.run(0.6s);
    EXPECT_FALSE(character->isCharacterVisibleToAI());
}

namespace {

/// A wardrobe beside the shipped player, whom it takes in as soon as asked.
class FixedHidingPlace : public testing::Test {
protected:
    FixedHidingPlace()
    {
        const Ref<SceneObject> wardrobe = bench.world.build(R"(
            name: Wardrobe
            position: [0, 0, 3]
            components:
              electronicDevice: {}
              hideCharacterFixedPlaceSystem: {zoomEnabled: true, hideEventDelay: 0.5}
            children:
              Pivot:
                position: [0, 1.5, 0]
                children:
                  Camera: {}
        )");
        place = wardrobe->getComponent<hideCharacterFixedPlaceSystem>();
        place->pivotTransform = wardrobe->transform()->find("Pivot");
        place->cameraTransform = wardrobe->transform()->find("Pivot/Camera");
        // The place gets its player through the device's currentPlayer, which is set here directly
        // instead of by an interaction. It has to be set before the hide state is switched.
        wardrobe->getComponent<electronicDevice>()->currentPlayer = bench.player->object();
        bench.world.step();
    }

    CameraBench bench;
    Ref<hideCharacterFixedPlaceSystem> place;
};

}

TEST_F(FixedHidingPlace, TheViewTurnsWithinItsLimitsAndZoomsBetweenTenAndNinetyDegrees)
{
    int hidden = 0;
    // This listener counts the calls, and the connected one below leaves a second trace by setting
    // useSpringMovement.
    place->hidenEvent.addListener(nullptr, [&hidden] { ++hidden; });
    // Wired as a scene wires it: the event fires only with a listener set in the scene.
    place->hidenEvent.connect(place, "useSpringMovement", true);
    place->enableOrDisableHideState();
    ASSERT_TRUE(place->hidingCharacter);
    EXPECT_FALSE(bench.player->visibleToAI);
    EXPECT_FALSE(bench.player->getMainCollider()->enabled()) << "without the check for discovery";

    // The delay is 0.5 s: after 0.4 s nothing has fired, and after 0.4 + 0.2 = 0.6 s the event has
    // fired exactly once.
    bench.world.run(0.4s);
    EXPECT_EQ(hidden, 0);
    bench.world.run(0.2s);
    EXPECT_EQ(hidden, 1) << "after its delay";
    EXPECT_TRUE(place->useSpringMovement);

    // Far to the right: the yaw offset stops at 90 degrees, and the pivot comes round to it.
    bench.sweepMouse({6000, 0});
    // Two seconds let the pivot catch up with the target angle. The stored angle is compared as a
    // float, the pivot with a tolerance of one degree.
    bench.world.run(2s);
    EXPECT_FLOAT_EQ(place->currentLookAngle.x, 90);
    EXPECT_NEAR(Math::deltaAngle(0, place->pivotTransform->localEulerAngles().y), 90, 1);

    place->inputSetIncreaseZoomStateByButton(true);
    // Holding the button for ten seconds goes on far past the limit, which shows that the field of
    // view stops at 10 and does not run through it.
    bench.world.run(10s);
    place->inputSetIncreaseZoomStateByButton(false);
    EXPECT_FLOAT_EQ(bench.rig->mainCamera->fieldOfView, 10) << "maxZoom is the narrowest";

    // A wheel step zooms out for 0.1 s at 10 degrees a second.
    place->inputSetZoomValueByMouseWheel(false);
    // 0.1 s at 10 degrees a second adds 1 degree, so 10 becomes 11. Running for 0.5 s also shows
    // that the zoom stops by itself; without that it would reach about 15.
    bench.world.run(0.5s);
    EXPECT_NEAR(bench.rig->mainCamera->fieldOfView, 11, 0.25f);

    // The same call leaves the place again, so the calls have to be paired to give back both the
    // visibility and the collider.
    place->enableOrDisableHideState();
    EXPECT_TRUE(bench.player->visibleToAI);
    EXPECT_TRUE(bench.player->getMainCollider()->enabled());
}

// Both events have a listener added in code, but only the visible one also has a connected one.
// The runs of 1 s outlast the 0.5 s delay, so a count of 0 means the event was held back, not that
// it was still pending.
TEST_F(FixedHidingPlace, ItsEventsFireOnlyWhenTheSceneSetsAListenerOnThem)
{
    int hidden = 0, visible = 0;
    place->hidenEvent.addListener(nullptr, [&hidden] { ++hidden; });
    place->visbleEvent.addListener(nullptr, [&visible] { ++visible; });
    place->visbleEvent.connect(place, "useSpringMovement", true);

    place->enableOrDisableHideState();
    bench.world.run(1s);
    EXPECT_EQ(hidden, 0) << "no listener set in the scene";
    place->enableOrDisableHideState();
    bench.world.run(1s);
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(place->useSpringMovement);
}
