// The gun post: its chassis turned by steering and by the view, within its limits, back to rest when its gunner
// leaves; the settings panel every vehicle shows; and the gun post built by its vehicle builder.
#include "camera/vehicle/vehicleCameraController.h"
#include "input/actions/inputActionManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"
#include "support/testing.h"
#include "vehicles/builder/vehicleBuilder.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/vehicleInterface.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/turret/turretController.h"

namespace Torvane {
namespace {

/// The gun post on a floor, manned, with its gunner's steering held at nothing.
struct Post {
    // Declared before the turret reference, so the world is built first and destroyed last.
    TestWorld world;
    Ref<turretController> turret;

    explicit Post(const char* name = "vehicles/gun_post")
    {
        // The slab is 1 thick and centred at -0.5, which puts its top at y = 0, where the post is
        // spawned.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}");
        turret = world.spawn<turretController>(name, Vec3::zero);
        world.run(0.3s);
        // The flag is set directly instead of seating somebody through the hub, so the tests steer
        // a post that has no gunner object.
        turret->driving = true;
        steer(0);
    }

    // The values are held until the next call rather than sent for one frame, so one call covers
    // the whole run that follows it.
    void steer(float x) { turret->mainInputActionManager->overrideInputValues(Vec2{x, 0}, 0, 0, true); }
    /// Degrees that the chassis is turned about its up axis, -180..180.
    float chassisYaw() const
    {
        // Euler angles come back as 0 to 360, so a chassis turned 60 degrees to the left reads 300
        // and is returned as -60.
        float yaw = turret->vehicleParts.chassis->transform()->localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST(GunPost, SteeringTurnsTheChassisTowardMinusItsTargetWithinItsLimits)
{
    Post post;
    auto& turret = *post.turret;
    // The two limits differ so that a mix-up of sides would show: x bounds the target below, at
    // -30, and y bounds it above, at 60.
    turret.settings.clampTiltXTurret = {30, 60};
    // With camera steering on, the view can turn the gun as well, as the next test shows. Here
    // only the steering may move it.
    turret.mainVehicleCameraController->currentState->useCameraSteer = false;

    post.steer(1);
    post.world.run(3s);
    EXPECT_FLOAT_EQ(turret.lookAngle, -30) << "right steering lowers the target, down to -x";
    // The target angle is clamped and stops exactly on its limit, while the chassis follows it and
    // is allowed a degree.
    EXPECT_NEAR(post.chassisYaw(), 30, 1) << "the chassis turns to minus the target";

    post.steer(-1);
    // The target now has 90 degrees to cross, from -30 to 60, against 30 in the first run.
    post.world.run(4s);
    EXPECT_FLOAT_EQ(turret.lookAngle, 60) << "and left raises it up to +y";
    EXPECT_NEAR(post.chassisYaw(), -60, 1);

    // Left steering is still held from the call above, so lifting the limit is enough to let the
    // target run on past 60.
    turret.settings.rotationLimited = false;
    post.world.run(2s);
    EXPECT_GT(turret.lookAngle, 100) << "unlimited, it goes on round";
}

TEST(GunPost, WithNoSteeringTheViewTurnsIt)
{
    Post post;
    auto& turret = *post.turret;
    const auto camera = turret.mainVehicleCameraController;
    ASSERT_TRUE(camera->currentState->useCameraSteer);
    // Steering stays at 0 from the constructor, so this turn of the camera rig is the one thing
    // that can move the gun. The post's own limits are left as spawned and must let the target go
    // beyond 40 degrees.
    camera->transform()->rotate(Vec3::up, 50, Space::self);
    post.world.run(2s);
    EXPECT_LT(turret.lookAngle, -40) << "a view to the right swings the gun right";
    EXPECT_GT(post.chassisYaw(), 40);
}

TEST(GunPost, LeavingReturnsTheChassisToRestInAThirdOfASecondAndTheNextGunnerStartsAtZero)
{
    Post post;
    auto& turret = *post.turret;
    turret.mainVehicleCameraController->currentState->useCameraSteer = false;
    post.steer(1);
    post.world.run(1s);
    // Without a chassis that is well turned to begin with, the return to rest would prove nothing.
    ASSERT_GT(post.chassisYaw(), 20);

    // One call toggles the seat: it leaves here and enters again further down. The target angle
    // drops to 0 at once, while the chassis takes time to come back.
    turret.changeVehicleState();
    EXPECT_FALSE(turret.driving);
    EXPECT_EQ(turret.lookAngle, 0);
    // The two runs lie on either side of a third of a second: after 0.2 s the chassis must still
    // be turned, and after 0.4 s it must be at rest.
    post.world.run(0.2s);
    EXPECT_GT(std::abs(post.chassisYaw()), 1) << "still on its way back";
    post.world.run(0.2s);
    EXPECT_NEAR(post.chassisYaw(), 0, 0.01f);

    turret.changeVehicleState();
    EXPECT_TRUE(turret.driving);
    // Read before the world steps again, so no input has yet acted on the new gunner's angle.
    EXPECT_EQ(turret.lookAngle, 0);
}

TEST(GunPost, ItNeitherTurnsWhenItCannotNorMindsFuelBoostOrEngine)
{
    Post post;
    auto& turret = *post.turret;
    turret.mainVehicleCameraController->currentState->useCameraSteer = false;
    turret.settings.turretCanRotate = false;
    post.steer(1);
    post.world.run(1s);
    EXPECT_EQ(turret.lookAngle, 0);
    EXPECT_EQ(turret.horizontalAxis, 0) << "no input is read";
    EXPECT_NEAR(post.chassisYaw(), 0, 0.01f);

    // The steering of 1 is still held from above, so the same input that did nothing before has to
    // turn the gun now.
    turret.settings.turretCanRotate = true;
    turret.mainVehicleHUDManager->vehicleUseFuel = true;
    turret.mainVehicleHUDManager->fuelAmount = 0;
    // The engine is switched off on top of the empty tank, so the turn that follows depends on
    // neither.
    turret.turnOnOrOff(false, false);
    turret.inputHoldOrReleaseTurbo(true);
    post.world.run(1s);
    EXPECT_LT(turret.lookAngle, -10) << "an empty tank and a dead engine do not stop it";
    // The boost press is recorded even though there is no fuel and no running engine.
    EXPECT_EQ(turret.boostInput, 1);
}

TEST(GunPost, AWreckedPostOnlyDisablesItsController)
{
    Post post;
    auto& turret = *post.turret;
    turret.disableVehicle();
    EXPECT_FALSE(turret.enabled());
    // vehicleDestroyed therefore cannot tell whether a gun post is wrecked. The hub's destroyed
    // flag can, as the test of a second hit shows further down.
    EXPECT_FALSE(turret.vehicleDestroyed) << "the turret keeps no engine state";
}

TEST(GunPost, TheBuilderGivesTheShieldedPostItsGunDropsItsSandbagsNamesItAndAppliesItsSettings)
{
    // No build is called here: the spawned object already carries the builder's results, and the
    // checks read them.
    Post post("vehicles/shielded_gun_post");
    const auto root = post.turret->object();
    const auto hub = root->getComponent<vehicleHUDManager>();
    EXPECT_EQ(root->name(), "Shielded Gun Post");
    EXPECT_EQ(hub->vehicleName, "Shielded Gun Post");
    // The camera's object takes the vehicle's name as a prefix, so a lookup by its former name
    // finds nothing.
    EXPECT_TRUE(root->transform()->find("Shielded Gun Post Camera"));
    EXPECT_FALSE(root->transform()->find("Vehicle Camera"));

    const auto cradle = root->transform()->find("Chassis/Cradle");
    EXPECT_FALSE(cradle->find("Body")) << "the old gun's mesh is gone";
    ASSERT_TRUE(cradle->find("Shielded Gun"));
    // The new gun sits at the cradle's own origin, so its place on the post is decided by the
    // cradle.
    EXPECT_EQ(cradle->find("Shielded Gun")->localPosition(), Vec3::zero);
    EXPECT_FALSE(root->transform()->find("Sandbags/Body")) << "no sandbags";
    // The plinth keeps its mesh, which shows that the build removes meshes part by part and not
    // wholesale.
    EXPECT_TRUE(root->transform()->find("Plinth/Body"));
    // Health and its maximum have to be set together, or the post would start damaged or above its
    // limit.
    EXPECT_FLOAT_EQ(hub->healthAmount, 700);
    EXPECT_FLOAT_EQ(hub->maxHealthAmount, 700);
    EXPECT_FLOAT_EQ(post.turret->settings.rotationSpeed, 2);

    const auto builder = root->getComponent<vehicleBuilder>();
    // A mesh left in newVehicleMesh would be put in again by the next build, so a finished build
    // has to empty it.
    for (const auto& part : builder->vehiclePartInfoList) {
        EXPECT_FALSE(part->newVehicleMesh) << part->Name << ": cleared once built";
        EXPECT_FALSE(part->temporalVehicleMeshInstantiated);
    }
    bool shieldAmongParts = false;
    // Other parts, such as the plinth, also have a mesh named Body, so the parent's name has to
    // match too. The object is tested first, and an entry without one is passed over.
    for (const auto& part : hub->vehiclePartInfoList)
        shieldAmongParts |= part->vehiclePartGameObject && part->vehiclePartGameObject->name() == "Body" &&
                            part->vehiclePartGameObject->transform()->parent()->name() == "Shielded Gun";
    EXPECT_TRUE(shieldAmongParts) << "the hub's parts update ran after the swap";
}

TEST(VehicleBuilder, APartLeftOutLosesItsMeshesAndForgetsTheMeshItWouldHaveHad)
{
    TestWorld world;
    // The bake entry runs buildVehicle while the world is being built, so the part is already
    // dropped when the call returns. Roof is the part's current mesh and Rack an extra one, and
    // both have to go.
    const auto builder = world.build<vehicleBuilder>(R"(
        children: {Roof: {}, Rack: {}}
        components:
          vehicleBuilder:
            vehicleName: Cart
            vehiclePartInfoList:
              - Name: Roof
                useVehiclePart: false
                currentVehicleMesh: Roof
                extraVehiclePartMeshesList: [Rack]
                newVehicleMesh: $vehicles/parts/shielded_gun
        bake: [vehicleBuilder.buildVehicle]
    )");
    const auto& part = builder->vehiclePartInfoList[0];
    EXPECT_FALSE(builder->transform()->find("Roof"));
    EXPECT_FALSE(builder->transform()->find("Rack"));
    // The list is emptied along with the objects, so it keeps no entries for meshes that have been
    // removed.
    EXPECT_TRUE(part->extraVehiclePartMeshesList.empty());
    EXPECT_FALSE(part->newVehicleMesh) << "a dropped part keeps no mesh to put back on the next build";
    EXPECT_EQ(builder->object()->name(), "Cart");
}

/// A panel of four widgets, each with a probe that its event sets.
struct Panel {
    TestWorld world;
    Ref<vehicleInterface> panel;

    Panel()
    {
        // The elements are addressed by index in the tests: Switch 0, Press 1, Level 2, Plain 3.
        // Press and Plain share one button, so a single press both flips the bool of element 1 and
        // switches Probe Plain off. The Holder stands outside the Canvas and takes the Frame while
        // it is being moved.
        panel = world.build<vehicleInterface>(R"(
components:
  vehicleInterface:
    interfaceCanvas: Canvas
    useInterfacePanelInfoList: true
    interfacePanelParent: Holder:RectTransform
    interfacePanelInfoList: [{Name: Frame, uiRectTransform: Canvas/Frame:RectTransform, panelParent: Canvas}]
    interfaceElementList:
      - Name: Switch
        uiElement: Canvas/Frame/Switch
        eventSendValues: true
        containsBool: true
        disableWhenVehicleOff: true
        currentBoolValue: true
        setValueOnText: true
        valuetText: Canvas/Frame/State:Text
        eventToCallBool: [Probe Bool:SceneObject.setActive]
      - Name: Press
        uiElement: Canvas/Frame/Press
        eventSendValues: true
        containsBool: true
        setValueOnText: true
        valuetText: Canvas/Frame/Press State:Text
        useCustomValueOnText: true
        boolActiveCustomText: "Yes"
        boolNoActiveCustomText: "No"
      - Name: Level
        uiElement: Canvas/Frame/Level
        eventSendValues: true
        containsAmount: true
        containsRange: true
        range: [0, 100]
        setValueOnText: true
        valuetText: Canvas/Frame/Level Value:Text
        eventToCallAmount: [Probe Amount:Slider.setValue]
      - Name: Plain
        uiElement: Canvas/Frame/Press
        eventToCall: [{Probe Plain:SceneObject.setActive: false}]
children:
  Canvas:
    components: {Canvas: {}, RectTransform: {}}
    children:
      Frame:
        components: {RectTransform: {}}
        children:
          Switch: {components: {RectTransform: {}, Toggle: {isOn: true}}}
          State: {components: {RectTransform: {}, Text: {}}}
          Press: {components: {RectTransform: {}, Button: {}}}
          Press State: {components: {RectTransform: {}, Text: {}}}
          Level: {components: {RectTransform: {}, Scrollbar: {}}}
          Level Value: {components: {RectTransform: {}, Text: {}}}
  Holder: {components: {RectTransform: {}}}
  Probe Bool: {active: true}
  Probe Amount: {components: {RectTransform: {}, Slider: {maxValue: 100}}}
  Probe Plain: {}
)");
    }

    // The path starts at the panel's own transform and must exist, because the result of the
    // search is used without a check.
    Ref<SceneObject> widget(const char* path) const { return panel->transform()->find(path)->object(); }
    // Inactive objects are included because the events and the tests switch probes off, and a
    // probe that is off still has to be found.
    Ref<SceneObject> probe(const char* name) const { return findObject(name, Inactive::include); }
};

TEST(VehicleSettingsPanel, StartsHiddenWithItsFlaggedSwitchResetAndIgnoresPressesUntilItsFirstFrameIsOver)
{
    Panel panel;
    auto& ui = *panel.panel;
    // Switched off by hand, so that finding it on after the first frame proves that the switch's
    // event was sent.
    panel.probe("Probe Bool")->setActive(false);
    ui.checkPressedUIElememt(panel.widget("Canvas/Frame/Press"));
    EXPECT_TRUE(panel.probe("Probe Plain")->activeSelf()) << "too early";

    panel.world.step(1);
    EXPECT_FALSE(ui.interfaceEnabled);
    EXPECT_FALSE(ui.interfaceCanvas->activeSelf());
    EXPECT_TRUE(panel.probe("Probe Bool")->activeSelf()) << "hiding before the first frame sends the start state";
    EXPECT_EQ(panel.widget("Canvas/Frame/State")->getComponent<Text>()->text(), "True");
    EXPECT_TRUE(ui.startInitialized);
    // The same press that was ignored before the first frame now reaches its event.
    ui.checkPressedUIElememt(panel.widget("Canvas/Frame/Press"));
    EXPECT_FALSE(panel.probe("Probe Plain")->activeSelf());
}

TEST(VehicleSettingsPanel, AButtonFlipsItsStateATogglesIsReadAndAScrollbarSendsItsScaledValue)
{
    Panel panel;
    auto& ui = *panel.panel;
    panel.world.step(1);
    const auto& elements = ui.interfaceElementList;

    const auto press = panel.widget("Canvas/Frame/Press");
    // A button has no on or off state of its own, so the element's stored bool is flipped by each
    // press: false to true, then back again.
    ui.checkPressedUIElememt(press);
    EXPECT_TRUE(elements[1]->currentBoolValue);
    EXPECT_EQ(panel.widget("Canvas/Frame/Press State")->getComponent<Text>()->text(), "Yes");
    ui.checkPressedUIElememt(press);
    EXPECT_FALSE(elements[1]->currentBoolValue);
    EXPECT_EQ(panel.widget("Canvas/Frame/Press State")->getComponent<Text>()->text(), "No");

    const auto toggle = panel.widget("Canvas/Frame/Switch");
    // Set without notifying, so nothing follows until checkPressedUIElememt reads the toggle's new
    // state.
    toggle->getComponent<Toggle>()->setIsOnWithoutNotify(false);
    ui.checkPressedUIElememt(toggle);
    EXPECT_FALSE(elements[0]->currentBoolValue);
    EXPECT_FALSE(panel.probe("Probe Bool")->activeSelf());
    EXPECT_EQ(panel.widget("Canvas/Frame/State")->getComponent<Text>()->text(), "False");

    const auto level = panel.widget("Canvas/Frame/Level");
    // The scrollbar runs from 0 to 1 and the range's top is 100, so 0.25 is stored, shown and sent
    // as 25. The probe slider has a maximum of 100 so that it can hold that number.
    level->getComponent<Scrollbar>()->setValueWithoutNotify(0.25f);
    ui.checkPressedUIElememt(level);
    EXPECT_FLOAT_EQ(elements[2]->currentAmountValue, 25);
    EXPECT_EQ(panel.widget("Canvas/Frame/Level Value")->getComponent<Text>()->text(), "25");
    EXPECT_FLOAT_EQ(panel.probe("Probe Amount")->getComponent<Slider>()->value(), 25);
}

// The number is shown with no decimals, a half going up to the next whole number.
TEST(VehicleSettingsPanel, ItsNumberIsShownRoundedWithHalvesUp)
{
    Panel panel;
    auto& ui = *panel.panel;
    panel.world.step(1);
    const auto level = panel.widget("Canvas/Frame/Level");
    struct Case {
        float value;
        const char* shown;
    };
    // 0.125 and 0.625 are exact in binary, so they scale to true halves, 12.5 and 62.5. Rounding
    // halves to even would show 12 and 62 instead of 13 and 63. The other two, 99.4 and 0.4, go
    // down.
    for (const Case c : {Case{0.125f, "13"}, Case{0.625f, "63"}, Case{0.994f, "99"}, Case{0.004f, "0"}}) {
        SCOPED_TRACE(c.value);
        level->getComponent<Scrollbar>()->setValueWithoutNotify(c.value);
        ui.checkPressedUIElememt(level);
        EXPECT_FLOAT_EQ(ui.interfaceElementList[2]->currentAmountValue, c.value * 100) << "the number itself is kept";
        EXPECT_EQ(panel.widget("Canvas/Frame/Level Value")->getComponent<Text>()->text(), c.shown);
    }
}

TEST(VehicleSettingsPanel, AZeroRangeTopShowsTheStoredNumberAsItIsRatherThanNoNumber)
{
    TestWorld world;
    // containsRange is on but no range is given, so its top is 0. Dividing the stored 0.5 by that
    // top would give no usable slider position, and the number has to be shown unscaled.
    const auto panel = world.build<vehicleInterface>(R"(
components:
  vehicleInterface:
    interfaceElementList:
      - {Name: Level, uiElement: Level, eventSendValues: true, containsAmount: true, containsRange: true, currentAmountValue: 0.5}
children:
  Level: {components: {RectTransform: {}, Slider: {}}}
)");
    world.step(1);
    const float shown = panel->transform()->find("Level")->object()->getComponent<Slider>()->value();
    EXPECT_FALSE(std::isnan(shown));
    EXPECT_FLOAT_EQ(shown, 0.5f);
}

TEST(VehicleSettingsPanel, HidingReturnsAFlaggedSwitchToItsStartAndSaysSoEvenWhenItIsThere)
{
    Panel panel;
    auto& ui = *panel.panel;
    panel.world.step(1);
    ui.enableOrDisableInterface(true);
    EXPECT_TRUE(ui.interfaceCanvas->activeSelf());

    const auto toggle = panel.widget("Canvas/Frame/Switch");
    // The switch is first moved away from its start state of true, so that hiding the panel has
    // something to undo.
    toggle->getComponent<Toggle>()->setIsOnWithoutNotify(false);
    ui.checkPressedUIElememt(toggle);
    ASSERT_FALSE(panel.probe("Probe Bool")->activeSelf());

    ui.enableOrDisableInterface(false);
    EXPECT_FALSE(ui.interfaceCanvas->activeSelf());
    // The reset has to reach three places together: the stored bool, the toggle on screen and
    // whatever listens to the event.
    EXPECT_TRUE(ui.interfaceElementList[0]->currentBoolValue);
    EXPECT_TRUE(toggle->getComponent<Toggle>()->isOn());
    EXPECT_TRUE(panel.probe("Probe Bool")->activeSelf());

    // The panel is already hidden and the switch already at its start, so only a repeated event
    // can turn the probe on again. Listeners must therefore cope with being told the same state
    // twice.
    panel.probe("Probe Bool")->setActive(false);
    ui.enableOrDisableInterface(false);
    EXPECT_TRUE(panel.probe("Probe Bool")->activeSelf()) << "fired again though nothing changed";

    ui.setInterfaceCanBeEnabledState(false);
    ui.enableOrDisableInterface(true);
    EXPECT_FALSE(ui.interfaceEnabled) << "a panel that cannot be enabled stays as it is";
    // Press has not been used in this test, so its bool is still false, and a press that got
    // through would make it true.
    ui.checkPressedUIElememt(panel.widget("Canvas/Frame/Press"));
    EXPECT_FALSE(ui.interfaceElementList[1]->currentBoolValue) << "and ignores presses";
}

TEST(VehicleSettingsPanel, AMovablePanelIsPickedUpAndPutBackAndMovesWithTheLookInputOnlyWhileHeld)
{
    Panel panel;
    auto& ui = *panel.panel;
    panel.world.step(1);
    ui.enableOrDisableInterface(true);
    const auto frame = panel.widget("Canvas/Frame")->transform().as<RectTransform>();
    // Kept from the start because the frame's parent changes while it is held, and the last press
    // has to bring it back here.
    const auto canvas = panel.widget("Canvas")->transform();

    // Picking up moves the frame under interfacePanelParent, and it is that holder, not the frame,
    // that the input then shifts.
    ui.setMoveInterfacePanelPressed(frame);
    EXPECT_TRUE(ui.interfacePanelSelected);
    EXPECT_TRUE(ui.movingPanel);
    EXPECT_EQ(frame->parent(), ui.interfacePanelParent);
    EXPECT_FALSE(ui.playerInput) << "nobody drives: no input to move it by";

    // With no player input to read, the values set by hand stay in place for the step: 2 × 1
    // across and 2 × 0.5 up give (2, 1).
    ui.axisValues = {1, 0.5f};
    const Vec3 before = ui.interfacePanelParent->localPosition();
    panel.world.step(1);
    EXPECT_EQ(ui.interfacePanelParent->localPosition() - before, (Vec3{2, 1, 0}))
        << "two units a frame per unit of input";

    ui.setMoveInterfacePanelPressed(frame);
    EXPECT_FALSE(ui.interfacePanelSelected);
    EXPECT_FALSE(ui.movingPanel) << "pressed twice, it ends as it began";
    EXPECT_EQ(frame->parent(), canvas);

    // The frame is displaced by hand, so that coming back to zero is the work of the reset alone.
    frame->setLocalPosition({5, 5, 0});
    ui.resetInterfacePanelInfoPressed(frame);
    EXPECT_EQ(frame->localPosition(), Vec3::zero);

    // At run time the call leaves the list at the four elements it was built with.
    ui.addInterfaceElement();
    EXPECT_EQ(ui.interfaceElementList.size(), 4) << "a design-time tool only";
}

}
}

namespace Torvane {
namespace {

// What holds for every vehicle holds for the gun post: a hit after the one that wrecks it changes nothing, the wreck's
// controller is only switched off, and a forced gunner does not take the seat from under the one in it.
TEST(GunPostAsAVehicle, AHitAfterItIsWreckedChangesNothing)
{
    Post post;
    const auto hub = post.turret->mainVehicleHUDManager;
    // Twice the maximum health, so one hit is enough to wreck the post from any state.
    const auto hit = [&] {
        hub->setDamage(hub->maxHealthAmount * 2, Vec3::forward, hub->transform()->position(), nullptr, nullptr, true,
                       false, false);
    };
    hit();
    post.world.step();
    EXPECT_TRUE(hub->destroyed);
    EXPECT_FALSE(post.turret->enabled());
    // Taken after the wreck, so the second hit is measured against what the first one left and not
    // against an assumed zero.
    const float left = hub->healthAmount;
    hit();
    post.world.step();
    EXPECT_EQ(hub->healthAmount, left);
    // Health could stay the same while the second hit failed on its way, so the world's faults are
    // checked as well.
    EXPECT_TRUE(post.world.takeFaults().empty());
}

TEST(GunPostAsAVehicle, AForcedGunnerDoesNotTakeTheSeatOfTheOneInIt)
{
    Post post;
    const auto seats = post.turret->mainVehicleHUDManager->IKDrivingManager;
    const auto first = createObject("First");
    const auto second = createObject("Second");
    seats->getDriverPosition = true;
    // Despite its name the call also assigns the seat: First becomes its current passenger and
    // joins the passenger list. The position it returns is not needed here.
    seats->getPassengerGetOffPosition(first);
    // Nobody climbs in during this test, so the seat is marked as taken by hand before the second
    // request.
    seats->IKVehiclePassengersList[0]->vehicleSeatInfo->seatIsFree = false;
    // (-1, -1, -1) means that no seat was given. It is not a place, and a caller has to test for
    // it before using the result as a position.
    EXPECT_EQ(seats->getPassengerGetOffPosition(second), (Vec3{-1, -1, -1})) << "a single seat, taken";
    EXPECT_EQ(seats->IKVehiclePassengersList[0]->vehicleSeatInfo->currentPassenger, first);
    // The refused passenger must not be left in the list, or it would hold more people than there
    // are seats.
    EXPECT_EQ(seats->passengerGameObjectList.size(), 1);
}

}
}
