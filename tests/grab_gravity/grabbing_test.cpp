#include "abilities/powers/launchedObjects.h"
#include "character/footsteps/noiseSystem.h"
#include "devices/doors/movableDoor.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A thrower and a limp arm of two bodies, hand and forearm, whose joints the yaml links.
struct ThrownArm {
    explicit ThrownArm(std::string_view forearmJoint)
    {
        thrower = world.build<grabObjects>(R"(
            name: Thrower
            components:
              grabObjects: {mainCameraTransform: ., launchedObjectsCanMakeNoise: true}
        )");
        world.build(fmt::format(R"(
            name: Arm
            children:
              Hand:
                position: [0, 1, 0]
                components:
                  BoxCollider: {{size: [0.1, 0.1, 0.1]}}
                  Rigidbody: {{mass: 1}}
                  CharacterJoint: {{connectedBody: Forearm}}
                  noiseSystem: {{}}
              Forearm:
                position: [0, 1, 0.3]
                components:
                  BoxCollider: {{size: [0.1, 0.1, 0.3]}}
                  Rigidbody: {{mass: 2}}
                  CharacterJoint: {}
                  noiseSystem: {{}}
        )",
                                forearmJoint));
        hand = findObject("Arm/Hand");
        forearm = findObject("Arm/Forearm");
    }

    bool pushed(Ref<SceneObject> part) const { return part->getComponent<noiseSystem>()->useNoise; }

    TestWorld world;
    Ref<grabObjects> thrower;
    Ref<SceneObject> hand;
    Ref<SceneObject> forearm;
};

}

// The chain's walk ends at a body that hangs from the world, or at one already passed in a ring of joints, and pushes
// the last body that it reached: a ring once walked for ever.
TEST(Grabbing, AThrownRagdollPartPushesTheEndOfItsJointChain)
{
    for (const char* forearmJoint : {"{}", "{connectedBody: Hand}"}) {
        ThrownArm arm(forearmJoint);
        arm.thrower->checkJointsInObject(arm.hand, 100);
        EXPECT_TRUE(arm.pushed(arm.forearm)) << forearmJoint;
        EXPECT_FALSE(arm.pushed(arm.hand)) << forearmJoint;
        EXPECT_TRUE(arm.world.takeFaults().empty()) << forearmJoint;
    }
}

TEST(Grabbing, AThrowWithACustomMassOfZeroPushesNothingAndWarns)
{
    ThrownArm arm("{}");
    arm.thrower->useCustomMassToThrowActive = true;
    arm.thrower->currentCustomMassToThrow = 0;
    arm.thrower->addForceToThrownRigidbody(arm.forearm, 100);
    arm.world.step();
    EXPECT_FALSE(arm.pushed(arm.forearm));
    EXPECT_TRUE(arm.world.takeFaults().empty());
}

TEST(Grabbing, TheLookFindsAGrabbableObjectOnlyByItsTagOrMarker)
{
    TestWorld world;
    const auto hands = world.build<grabObjects>(R"(
        components:
          grabObjects: {ableToGrabTags: [box], canGrabVehicles: false}
    )");
    const auto crate = world.build("{tag: box}");
    const auto wall = world.build("{tag: Untagged}");
    EXPECT_TRUE(hands->checkTypeObject(crate));
    EXPECT_FALSE(hands->checkTypeObject(wall));
    EXPECT_FALSE(hands->checkTypeObject(nullptr));
}

TEST(Grabbing, ZoomKeepsAFreeHoldBetweenItsBounds)
{
    TestWorld world;
    const auto hands = world.build<grabObjects>(R"(
        components:
          grabObjects: {canUseZoomWhileGrabbed: true, zoomSpeed: 1000, maxZoomDistance: 5, minZoomDistance: 1}
    )");
    hands->objectHeld = world.build("{tag: box}");
    hands->regularObject = true;
    world.step();

    struct Case {
        bool zoomIn;
        float expected;
    };
    for (const Case& zoom : {Case{true, 5}, Case{false, 1}}) {
        hands->holdDistance = 3;
        hands->inputZoomObject(zoom.zoomIn);
        EXPECT_FLOAT_EQ(hands->holdDistance, zoom.expected) << zoom.zoomIn;
    }
}

// A fixed hold zooms out to at most its greatest distance; pulled in past its nearest, it is set where the object lies
// that nearest distance from the camera: original 3, greatest 5 and nearest 1 give -1.
TEST(Grabbing, ZoomKeepsAFixedHoldBetweenItsGreatestAndNearestDistance)
{
    TestWorld world;
    const auto hands = world.build<grabObjects>(R"(
        components:
          grabObjects: {canUseZoomWhileGrabbed: true, zoomSpeed: 1000, grabInFixedPosition: true,
                        closestHoldDistanceInFixedPosition: 1}
    )");
    world.step();
    hands->objectHeld = world.build("{tag: box}");
    hands->regularObject = true;
    hands->orignalHoldDistance = 3;
    hands->currentMaxDistanceHeld = 5;

    struct Case {
        bool zoomIn;
        float expected;
    };
    for (const Case& zoom : {Case{true, 5}, Case{false, -1}}) {
        hands->holdDistance = 0;
        hands->inputZoomObject(zoom.zoomIn);
        EXPECT_FLOAT_EQ(hands->holdDistance, zoom.expected) << zoom.zoomIn;
    }
}

// The reset glides the fixed hold back to its distance at the zoom's speed; with no speed it is put there at once,
// where dividing by the speed would have made a glide that never ends.
TEST(Grabbing, TheFixedHoldsResetEndsAtAnyZoomSpeed)
{
    for (const float speed : {4.0f, 0.0f}) {
        TestWorld world;
        const auto hands = world.build<grabObjects>(R"(
            components:
              grabObjects: {grabInFixedPosition: true, canUseZoomWhileGrabbed: true, holdDistance: 2}
        )");
        hands->zoomSpeed = speed;
        world.step();
        hands->objectHeld = world.build("{tag: box}");
        hands->regularObject = true;
        hands->mainCameraTransform = hands->transform();
        hands->fixedGrabedTransform = world.build("{position: [0, 0, 5]}")->transform();
        hands->fixedGrabedTransform->setParent(hands->transform());
        hands->holdDistance = 1;

        hands->inputResetFixedGrabedTransformPosition();
        world.run(3s);
        EXPECT_LT(Vec3::distance(hands->fixedGrabedTransform->localPosition(), {0, 0, 2}), 0.02f) << speed;
        EXPECT_EQ(hands->holdDistance, 0) << speed;
        EXPECT_TRUE(world.takeFaults().empty()) << speed;
    }
}

}

namespace Torvane {
namespace {

/// Hands that hold a box as settled, half a second after the press that took it, with the power bar hidden.
struct SettledHold {
    SettledHold()
    {
        hands = world.build<grabObjects>(R"(
            components:
              grabObjects: {mainCameraTransform: ., powerSlider: Bar}
            children:
              Bar: {components: {RectTransform: {}, Slider: {}}}
        )");
        world.step();
        box = world.build("{tag: box, components: {BoxCollider: {}, Rigidbody: {}}}");
        hands->objectHeld = box;
        hands->objectHeldRigidbody = box->getComponent<Rigidbody>();
        hands->regularObject = true;
        hands->grabbed = true;
        hands->currentMaxDistanceHeld = 100;
        hands->lastTimeGrabbedObjectInput = Time::now() - 0.5f;
        hands->setPowerSliderState(false);
    }

    bool barShown() const { return hands->powerSlider->object()->activeSelf(); }

    TestWorld world;
    Ref<grabObjects> hands;
    Ref<SceneObject> box;
};

// With the defaults the charge gains 1500 a second: it passes 300 after 0.2 s, which shows the bar, and stops once it
// has reached 3500, after about 2.33 s, overshooting by at most one frame's gain.
TEST(Grabbing, AHeldLaunchInputShowsTheBarAfterAFifthOfASecondAndStopsAtTheMaximum)
{
    SettledHold hold;
    hold.hands->inputHoldToLaunchObject();
    ASSERT_TRUE(hold.hands->holdingLaunchInputActive);

    hold.world.run(0.18s);
    EXPECT_FALSE(hold.barShown());
    hold.world.run(0.05s);
    EXPECT_TRUE(hold.barShown());

    hold.world.run(2s);
    EXPECT_LT(hold.hands->holdTimer, 3500);
    hold.world.run(0.2s);
    const float full = hold.hands->holdTimer;
    EXPECT_GE(full, 3500);
    EXPECT_LE(full, 3500 + 1500 * Time::delta() + 0.01f);
    hold.world.run(0.5s);
    EXPECT_EQ(hold.hands->holdTimer, full);
}

// Only a charge above 300 makes a charged throw, one that hurts what it hits; exactly 300 only drops the box.
TEST(Grabbing, OnlyAChargeAbove300IsAChargedThrow)
{
    struct Case {
        float charge;
        bool charged;
    };
    for (const Case& c : {Case{300, false}, Case{301, true}}) {
        SCOPED_TRACE(c.charge);
        SettledHold hold;
        hold.hands->holdTimer = c.charge;
        hold.hands->launchObject();
        EXPECT_FALSE(hold.hands->objectHeld);
        EXPECT_EQ(static_cast<bool>(hold.box->getComponent<launchedObjects>()), c.charged);
        EXPECT_EQ(hold.hands->holdTimer, c.charged ? c.charge + 10 : c.charge);
    }
}

// A held door's yaw over 180 is raised to at least the upper limit, one between 0 and 180 lowered to at most the
// lower limit, and one of 0 kept; with no look input the leaf turns straight to that yaw at a high rotation speed.
TEST(Grabbing, AHeldDoorsYawIsKeptWithinItsLimits)
{
    struct Case {
        float yaw;
        float expected;
    };
    for (const Case& c : {Case{200, 300}, Case{350, 350}, Case{100, 90}, Case{60, 60}, Case{0, 0}}) {
        SCOPED_TRACE(c.yaw);
        TestWorld world;
        const auto hands = world.build<grabObjects>(R"(
            components:
              playerInputManager: {}
              grabObjects: {mainCameraTransform: ., playerInput: .}
        )");
        const auto door = world.build(fmt::format(R"(
            rotation: [0, {}, 0]
            components:
              Rigidbody: {{isKinematic: true}}
              ConfigurableJoint: {{}}
              movableDoor: {{limitXAxis: [90, 300], rotationSpeed: 1000}}
        )",
                                                  c.yaw));
        hands->objectHeld = door;
        hands->objectHeldRigidbody = door->getComponent<Rigidbody>();
        hands->usingDoor = true;
        hands->currentMovableDoor = door->getComponent<movableDoor>();
        hands->currentConfigurableJoint = door->getComponent<ConfigurableJoint>();
        hands->grabbed = true;
        hands->currentMaxDistanceHeld = 100;

        world.step();
        const float yaw = door->transform()->localEulerAngles().y;
        EXPECT_NEAR(Math::deltaAngle(yaw, c.expected), 0, 0.01f);
    }
}

// A template switches the candidate's outline on by the design-time call, as the player's hands do.
TEST(Grabbing, TheOutlineSwitchedOnAsTheTemplateIsMadeStaysOn)
{
    TestWorld world;
    const auto hands = world.build<grabObjects>(R"(
        components:
          grabObjects: {}
        bake: [grabObjects.setUseObjectToGrabFoundShaderStateFromEditor: true]
    )");
    EXPECT_TRUE(hands->useObjectToGrabFoundShader);

    const auto player = world.spawn("player/player", {50, 0, 0});
    const auto playerHands = player->getComponentInChildren<grabObjects>(Inactive::include);
    ASSERT_TRUE(playerHands);
    EXPECT_TRUE(playerHands->useObjectToGrabFoundShader);
}

// The panel shows a weight above 0, in the heavy colour only when the strength is below it; a weight of 0, an object
// that does not use its weight and an object without properties hide it. Only the last keeps the weight read before.
TEST(Grabbing, TheWeightPanelShowsOnlyAWeightAboveZero)
{
    struct Case {
        const char* properties;
        bool shown;
        float weight;
        const char* text;
        bool heavy;
    };
    const Color regular{0, 1, 0, 1};
    const Color heavy{1, 0, 0, 1};
    for (const Case& c : {
             Case{"{grabObjectProperties: {objectWeight: 5}}", true, 5, "5Kg", false},
             Case{"{grabObjectProperties: {objectWeight: 12}}", true, 12, "12Kg", true},
             Case{"{grabObjectProperties: {objectWeight: 10}}", true, 10, "10Kg", false},
             Case{"{grabObjectProperties: {objectWeight: 0}}", false, 0, "", false},
             Case{"{grabObjectProperties: {objectWeight: 5, objectUsesWeight: false}}", false, 0, "", false},
             Case{"{}", false, 7, "", false},
         }) {
        SCOPED_TRACE(c.properties);
        TestWorld world;
        const auto hands = world.build<grabObjects>(R"(
            components:
              grabObjects: {showCurrentObjectWeight: true, useInfiniteStrength: false, strengthAmount: 10}
        )");
        const auto panel = world.build("{children: {Weight: {components: {Text: {}}}}}");
        hands->weightPanel = panel;
        hands->currentObjectWeightText = panel->transform()->find("Weight")->getComponent<Text>();
        hands->regularWeightTextColor = regular;
        hands->tooHeavyWeightTextColor = heavy;
        hands->currentObjectWeight = 7;

        hands->checkObjectWeight(world.build(fmt::format("{{components: {}}}", c.properties)));
        EXPECT_EQ(panel->activeSelf(), c.shown);
        EXPECT_EQ(hands->weigthPanelActive, c.shown);
        EXPECT_EQ(hands->currentObjectWeight, c.weight);
        EXPECT_EQ(hands->currentObjectWeightText->text(), c.text);
        if (c.shown) EXPECT_EQ(hands->currentObjectWeightText->color(), c.heavy ? heavy : regular);
    }
}

}
}
