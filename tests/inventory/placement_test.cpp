// Where the placement preview stands: the aim ray that passes through the character, the surface angle it may stand
// on, the lift off the surface, and the switch that a pause holds both ways.
#include "inventory/crafting/placement/craftedObjectPlacedHelper.h"
#include "inventory/crafting/placement/craftingPlacementSystem.h"
#include "inventory/crafting/placement/craftingSocket.h"
#include "inventory/materials/simpleDeviceStationSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// The camera looks straight down through a thin board that stands for the character, onto a floor whose top is at
// 0.1; the preview is lifted 0.5 off what it stands on.
constexpr std::string_view placementYaml = R"(
children:
  Camera: {position: [0, 2, 0], rotation: [90, 0, 0]}
  Body:
    position: [0, 1, 0]
    components: {BoxCollider: {size: [0.5, 0.1, 0.5]}}
  Floor:
    components: {BoxCollider: {size: [10, 0.2, 10]}}
  Crate:
    active: false
    components: {BoxCollider: {size: [0.4, 0.4, 0.4]}}
  Placer:
    components:
      craftingPlacementSystem:
        layerToPlaceObjects: [Default]
        maxRaycastDistance: 3
        hitPointOffset: 0.5
        maxSurfaceAngleToPlaceObjects: 0
        mainCameraTransform: ../Camera
        mainPlayerCollider: ../Body
)";

class CraftingPlacement : public testing::Test {
protected:
    void SetUp() override
    {
        world.build(placementYaml);
        world.step(2);
        placer = findObject("Placer")->getComponent<craftingPlacementSystem>();
        ASSERT_TRUE(placer);
    }

    Ref<SceneObject> preview() const { return placer->currentObjectToPlaceMesh; }

    TestWorld world;
    Ref<craftingPlacementSystem> placer;
};

}

TEST_F(CraftingPlacement, TheAimRayGoesOnPastTheCharacterAndTheSpotMustFaceExactlyUpWithNoAngleAllowed)
{
    ASSERT_NEAR(findObject("Camera")->transform()->forward().y, -1, 1e-5f);
    placer->setPlacementActiveState(true);
    placer->setCurrentObjectToPlaceMesh(findObject("Crate", Inactive::include));
    ASSERT_TRUE(placer->currentObjectAssigned);
    world.step(2);

    // The ray meets the board first and goes on from 0.2 beyond it, to the floor: 0.1 + 0.5.
    EXPECT_TRUE(preview()->activeSelf());
    EXPECT_NEAR(preview()->transform()->position().y, 0.6f, 1e-4f);

    // The character standing in the way is not what the preview stands on, however level it is.
    const Ref<Transform> body = findObject("Body")->transform();
    body->setPosition({0, 0.6f, 0});
    world.step(2);
    EXPECT_NEAR(preview()->transform()->position().y, 0.6f, 1e-4f);

    // A floor tilted by a degree is no longer a spot: the preview hides where it last stood.
    findObject("Floor")->transform()->setRotation(Quat::euler(1, 0, 0));
    world.step(2);
    EXPECT_FALSE(preview()->activeSelf());
    EXPECT_NEAR(preview()->transform()->position().y, 0.6f, 1e-4f);

    // Allowed two degrees, it stands on the tilted floor again.
    placer->maxSurfaceAngleToPlaceObjects = 2;
    world.step(2);
    EXPECT_TRUE(preview()->activeSelf());
}

TEST_F(CraftingPlacement, ASpotBeyondTheRaysReachHidesThePreview)
{
    placer->maxRaycastDistance = 1.5f;
    placer->setPlacementActiveState(true);
    placer->setCurrentObjectToPlaceMesh(findObject("Crate", Inactive::include));
    world.step(2);
    // 0.95 from the camera to the board; from 0.2 beyond it, a ray of 1.5 ends at -0.65 and finds the floor at 0.1.
    EXPECT_TRUE(preview()->activeSelf());
    placer->maxRaycastDistance = 1;
    world.step(2);
    // A ray of 1 from 0.85 ends at -0.15: still the floor. From the camera it would end at 1, short of it.
    EXPECT_TRUE(preview()->activeSelf());
    placer->maxRaycastDistance = 0.5f;
    world.step(2);
    EXPECT_FALSE(preview()->activeSelf());
}

TEST_F(CraftingPlacement, WhilePausedTheModeIsSwitchedNeitherOnNorOffAndPausingSwitchesItOffFirst)
{
    EventCount enabled(placer->eventOnEnablePlacement), disabled(placer->eventOnDisablePlacement);
    placer->setPlacementActiveState(true);
    placer->setCurrentObjectToPlaceMesh(findObject("Crate", Inactive::include));
    placer->currentObjectRighRotation = 90;

    placer->setPlacementActivePausedState(true);
    EXPECT_FALSE(placer->placementActive);
    EXPECT_FALSE(placer->currentObjectAssigned);
    EXPECT_EQ(placer->currentObjectRighRotation, 0);
    EXPECT_EQ(disabled(), 1);

    placer->setPlacementActiveState(true);
    EXPECT_FALSE(placer->placementActive);
    EXPECT_EQ(enabled(), 1);

    placer->setOriginalPlacementActivePausedState();
    EXPECT_FALSE(placer->isPlacementActivePaused());
    placer->setPlacementActiveState(true);
    placer->placementActivePaused = true;
    placer->setPlacementActiveState(false);
    EXPECT_TRUE(placer->placementActive);
    EXPECT_EQ(disabled(), 1);
}

namespace {

// Three placed stations side by side under the camera's reach: only the Lamp lists another, the Pump.
constexpr std::string_view stationsYaml = R"(
children:
  Pump:
    position: [5, 0, 0]
    components:
      BoxCollider: {size: [0.6, 0.6, 0.6]}
      simpleDeviceStationSystem: {stationName: Pump, inputSocket: In, outputSocket: Out}
      craftedObjectPlacedHelper: {objectName: Pump, mainGameObject: ., objectPlaced: true}
    children:
      In: {components: {craftingSocket: {isInputSocket: true}}}
      Out: {components: {craftingSocket: {}, LineRenderer: {}}}
  Lamp:
    position: [8, 0, 0]
    components:
      BoxCollider: {size: [0.6, 0.6, 0.6]}
      simpleDeviceStationSystem: {stationName: Lamp, stationToConnectNameList: [Pump], inputSocket: In, outputSocket: Out}
      craftedObjectPlacedHelper: {objectName: Lamp, mainGameObject: ., objectPlaced: true}
    children:
      In: {components: {craftingSocket: {isInputSocket: true}}}
      Out: {components: {craftingSocket: {}, LineRenderer: {}}}
  Fan:
    position: [11, 0, 0]
    components:
      BoxCollider: {size: [0.6, 0.6, 0.6]}
      simpleDeviceStationSystem: {stationName: Fan, inputSocket: In, outputSocket: Out}
      craftedObjectPlacedHelper: {objectName: Fan, mainGameObject: ., objectPlaced: true}
    children:
      In: {components: {craftingSocket: {isInputSocket: true}}}
      Out: {components: {craftingSocket: {}, LineRenderer: {}}}
)";

}

// Two stations link when either lists the other's name, and the selection is reset after the second press either way.
TEST_F(CraftingPlacement, StationsLinkWhenEitherListsTheOtherAndTheSecondPressResetsTheSelection)
{
    world.build(stationsYaml);
    world.step(2);
    const auto station = [](std::string_view name) {
        return findObject(name)->getComponent<simpleDeviceStationSystem>();
    };
    const Ref<Transform> camera = findObject("Camera")->transform();
    const auto pressOn = [&](std::string_view name) {
        camera->setPosition(findObject(name)->transform()->position() + Vec3(0, 2, 0));
        world.step(1);
        placer->inputCheckConnectStationInput();
    };
    placer->setPlacementActiveState(true);

    // The Pump lists nobody, but the Lamp lists the Pump: the Pump's output feeds the Lamp.
    pressOn("Pump");
    EXPECT_TRUE(placer->connectingStationsActive);
    EXPECT_EQ(placer->firstStationToConnectSelected, station("Pump"));
    pressOn("Lamp");
    EXPECT_EQ(station("Pump")->outputSocket->currentCraftingStationSystemAssigned, station("Lamp"));
    EXPECT_TRUE(station("Lamp")->stationActive);
    EXPECT_TRUE(station("Pump")->craftingStationSystemConnectedList.contains(station("Lamp")));
    EXPECT_TRUE(station("Lamp")->craftingStationSystemConnectedList.contains(station("Pump")));
    EXPECT_FALSE(placer->connectingStationsActive);
    EXPECT_FALSE(placer->firstStationToConnectSelected);
    EXPECT_FALSE(placer->secondStationToConnectSelected);

    // Neither the Fan nor the Lamp lists the other.
    pressOn("Fan");
    pressOn("Lamp");
    EXPECT_FALSE(station("Fan")->outputSocket->currentCraftingStationSystemAssigned);
    EXPECT_FALSE(placer->connectingStationsActive);
    EXPECT_FALSE(placer->firstStationToConnectSelected);
    EXPECT_FALSE(placer->secondStationToConnectSelected);

    // Unlinking the Lamp: the Pump's output that fed it is cleared, and the Lamp's input goes off.
    camera->setPosition(findObject("Lamp")->transform()->position() + Vec3(0, 2, 0));
    world.step(1);
    placer->inputCheckRemoveStationInput();
    EXPECT_FALSE(station("Pump")->outputSocket->currentCraftingStationSystemAssigned);
    EXPECT_FALSE(station("Lamp")->stationActive);
    EXPECT_TRUE(station("Lamp")->craftingStationSystemConnectedList.empty());
    EXPECT_FALSE(station("Pump")->craftingStationSystemConnectedList.contains(station("Lamp")));
}

}
