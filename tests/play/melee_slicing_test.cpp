// The melee station's straw men, played by keyboard and mouse, gamepad and finger: the sword's blows and the aimed
// cut of Cutting Mode drop them, and they stand again.
#include "character/ragdoll/ragdollActivator.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/slicing/cuttingModeSystem.h"
#include "melee/slicing/sliceSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr std::string_view station = "Melee Station";

class StrawMen : public PlaySession {
protected:
    explicit StrawMen(bool phone = false) : PlaySession(60, phone) {}

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<cuttingModeSystem> cutting = player->getComponent<cuttingModeSystem>();
    Ref<SceneObject> strawMan = findObject("Melee Station/Left Straw Man/Character");

    bool strawManDown() const { return applyDamage::checkIfDead(strawMan); }

    /// Takes the sword from the table with a press of Grab, as each device gives it.
    void takeTheSword(const std::function<void()>& pressGrab)
    {
        goTo(station, {-5.2f, 0, 0.2f}, 0);
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Sword";
            },
            1s));
        pressGrab();
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 1s));
    }

    /// A metre before the left straw man, facing it, wherever it got up.
    void faceTheStrawMan()
    {
        const Vec3 standing =
            findObject(station)->transform()->inverseTransformPoint(strawMan->transform()->position());
        goTo(station, standing.withY(0) - Vec3(0, 0, 1), 0);
    }
};

class PlayStrawMen : public testing::Test, public StrawMen {};

class PhoneStrawMen : public testing::Test, public StrawMen {
protected:
    PhoneStrawMen() : StrawMen(true) {}

    void tap(const std::string& button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(1);
    }
};

}

TEST_F(PlayStrawMen, ASwordCutDropsAStrawManWhoStandsAgainWhole)
{
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    findObject("Slice Volume")->getComponent<sliceSystem>()->showDebugPrint = true;
    melee->showDebugPrint = true;
    world.run(0.3s);
    user.press(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    world.run(0.1s);
    TestUser::screenshot("melee_straw_man_cut.png");

    EXPECT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s)) << "it stands again four seconds on";
    EXPECT_TRUE(world.runUntil([&] { return !strawMan->getComponent<ragdollActivator>()->isRagdollActive(); }, 6s));
}

TEST_F(PlayStrawMen, CuttingModeShowsTheLineAndASweepAlongItDropsTheStrawMan)
{
    takeTheSword([&] { user.press(KeyCode::B); });
    faceTheStrawMan();
    world.run(0.5s);
    user.press(KeyCode::F11);
    world.run(0.4s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    EXPECT_TRUE(cutting->cuttingPanelGameObject->activeInHierarchy());
    EXPECT_LT(Time::scale(), 1) << "time slows a moment after the mode starts";

    // The mouse turns the line; the body's aim follows it within the unit circle.
    user.moveMouseBy({40, 0});
    world.run(0.2s);
    EXPECT_NE(cutting->cuttingPanelTransform->localEulerAngles().z, 0);
    EXPECT_LE(cutting->rotationValues.length(), 1.0001f);
    TestUser::screenshot("melee_cutting_mode.png");

    user.press(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    EXPECT_FALSE(melee->attackInProcess) << "the light attack sweeps the line instead of cutting";

    user.press(KeyCode::F11);
    world.run(0.2s);
    EXPECT_FALSE(cutting->cuttingModeActive);
    EXPECT_FALSE(cutting->cuttingPanelGameObject->activeInHierarchy());
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(PlayStrawMen, AGamepadsTriggerCutsTheStrawManAndTheDPadsRightAimsTheCut)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheSword([&] { user.press(GamepadButton::Y); });
    faceTheStrawMan();
    world.run(0.3s);
    const auto pullTheRightTrigger = [&] {
        user.moveAxis(GamepadAxis::RightTrigger, 1);
        world.run(0.1s);
        user.moveAxis(GamepadAxis::RightTrigger, 0);
    };
    pullTheRightTrigger();
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    world.run(2s);
    faceTheStrawMan();
    world.run(0.5s);

    user.moveAxis(GamepadAxis::DPadX, 1);
    world.run(0.1s);
    user.moveAxis(GamepadAxis::DPadX, 0);
    world.run(0.3s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    EXPECT_FALSE(player->playerUsingWeapons) << "the d-pad's right draws no gun while a blade is in the hand";
    pullTheRightTrigger();
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
}

TEST_F(PhoneStrawMen, ThePunchButtonCutsAndTheCuttingModeButtonAimsTheCut)
{
    takeTheSword([&] { tap("Touch Buttons/On Foot/Grab"); });
    faceTheStrawMan();
    world.run(0.3s);
    tap("Touch Buttons/Close Combat/Punch");
    ASSERT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !strawManDown(); }, 6s));
    world.run(2s);
    faceTheStrawMan();
    world.run(0.5s);
    TestUser::screenshot("melee_touch_buttons.png");

    tap("Touch Buttons/Close Combat/Cutting Mode");
    world.run(0.3s);
    ASSERT_TRUE(cutting->cuttingModeActive);
    TestUser::screenshot("melee_cutting_mode_phone.png");
    tap("Touch Buttons/Close Combat/Punch");
    EXPECT_TRUE(world.runUntil([&] { return strawManDown(); }, 1s));
}

}
