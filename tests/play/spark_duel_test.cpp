// The powers depot's spark duel, by real input: the player steps onto the pad and a gunman comes out who fights with a
// power, raising his hand, throwing sparks that hurt the player; the player's own sparks bring him down. Played with
// the keyboard and mouse, with a gamepad and with a finger on the touch buttons.
#include "abilities/powers/otherPowers.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AIPowersSystemBrain.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

const std::string station = "Powers Depot";

enum class Hands { keyboard, gamepad, touch };

std::string nameOf(const testing::TestParamInfo<Hands>& info)
{
    switch (info.param) {
    case Hands::keyboard: return "KeyboardAndMouse";
    case Hands::gamepad: return "Gamepad";
    case Hands::touch: return "Touch";
    }
    return "";
}

class PlaySparkDuel : public testing::TestWithParam<Hands>, public PlaySession {
protected:
    PlaySparkDuel() : PlaySession(60, GetParam() == Hands::touch) {}

    Ref<SceneObject> gunman() const { return findObject("Spark Duel/Spark Gunman/Character", Inactive::include); }
    Vec3 chestOf(Ref<SceneObject> body) const { return body->transform()->position() + Vec3(0, 1.2f, 0); }

    /// From in front of the pad, a few steps forward onto it.
    void stepOntoThePad()
    {
        goTo(station, {3, 0, 0.5f}, 180);
        world.run(0.6s);
        ASSERT_FALSE(gunman()->activeInHierarchy()) << "nobody before the pad is stepped on";
        if (GetParam() == Hands::keyboard) {
            user.hold(KeyCode::W, 0.9s);
        } else if (GetParam() == Hands::gamepad) {
            user.moveLeftStick({0, 1});
            world.run(0.9s);
            user.moveLeftStick({0, 0});
        } else {
            // A thumb on the screen's left, pushed up: the stick.
            const Vec2 stick = Vec2(Screen::size()) * Vec2(0.15f, 0.3f);
            user.fingerDown(2, stick);
            for (int step = 1; step <= 5; step++) {
                user.fingerMove(2, stick + Vec2(0, 30.0f * step));
                world.step();
            }
            world.run(0.8s);
            user.fingerUp(2);
        }
        ASSERT_TRUE(world.runUntil([&] { return gunman()->activeInHierarchy(); }, 2s)) << "he comes out";
    }

    /// Holds the power's aim up, or lets it go; on a phone the fire button aims by itself.
    void holdAim(bool state)
    {
        if (GetParam() == Hands::keyboard) {
            if (state)
                user.keyDown(KeyCode::Mouse1);
            else
                user.keyUp(KeyCode::Mouse1);
        } else if (GetParam() == Hands::gamepad) {
            user.moveAxis(GamepadAxis::LeftTrigger, state ? 1 : 0);
        }
        world.run(0.4s);
    }

    /// On a phone a finger slid across the screen's right turns the view, until its centre rests on the point.
    bool aimByFinger(Vec3 point)
    {
        const Vec2 rest = Vec2(Screen::size()) * Vec2(0.65f, 0.55f);
        Vec2 finger = rest;
        user.fingerDown(3, rest);
        bool there = false;
        for (int frame = 0; frame < 300 && !there; ++frame) {
            const Ref<Transform> view = player->mainCameraTransform;
            const Vec3 toPoint = view->inverseTransformDirection(point - view->position()).normalized();
            const Vec2 off(Math::atan2(toPoint.x, toPoint.z) * Math::radToDeg,
                           Math::atan2(toPoint.y, Vec2(toPoint.x, toPoint.z).length()) * Math::radToDeg);
            there = off.length() < 0.5f;
            if (there) break;
            if (Vec2::distance(finger, rest) > 150) {
                user.fingerUp(3);
                world.step();
                finger = rest;
                user.fingerDown(3, rest);
            }
            finger += Vec2(Math::clamp(off.x, -12.0f, 12.0f), Math::clamp(off.y, -12.0f, 12.0f));
            user.fingerMove(3, finger);
            world.step();
        }
        user.fingerUp(3);
        return there;
    }

    /// One spark of the player's, aimed at his chest, by the hands under test.
    void fireASpark(Ref<SceneObject> body)
    {
        ASSERT_TRUE(GetParam() == Hands::touch ? aimByFinger(chestOf(body)) : aimAt(chestOf(body)));
        switch (GetParam()) {
        case Hands::keyboard: user.press(KeyCode::Mouse0); break;
        case Hands::gamepad:
            user.moveAxis(GamepadAxis::RightTrigger, 1);
            world.step(2);
            user.moveAxis(GamepadAxis::RightTrigger, 0);
            break;
        case Hands::touch: {
            const Vec2 fire = TestUser::centreOf("On Foot/Fire Power");
            user.fingerDown(1, fire);
            world.step(3);
            user.fingerUp(1);
            break;
        }
        }
        world.run(0.3s);
    }
};

}

TEST_P(PlaySparkDuel, TheGunmanAimsHisPowerHurtsThePlayerAndFallsToThePlayersSparks)
{
    if (GetParam() == Hands::gamepad) user.plugInGamepad();
    stepOntoThePad();
    const Ref<SceneObject> him = gunman();
    const auto brain = him->getComponent<AIPowersSystemBrain>();
    const auto hisPowers = him->getComponent<otherPowers>();
    const Ref<health> mine = player->getComponent<health>();
    const Ref<health> his = him->getComponent<health>();
    ASSERT_TRUE(brain && hisPowers && mine && his);
    mine->regenerateHealth = false;
    his->regenerateHealth = false;
    // What a hit takes: the shield first, then the health.
    const auto left = [&] { return mine->getCurrentHealthAmount() + mine->getCurrentShieldAmount(); };
    const float myFull = left();

    // He raises his hand and throws: his energy goes on sparks, and they hurt.
    ASSERT_TRUE(world.runUntil([&] { return brain->aimingPower && hisPowers->isAimingPower(); }, 6s)) << "he aims";
    ASSERT_TRUE(world.runUntil([&] { return hisPowers->getCurrentEnergyAmount() < 100; }, 6s)) << "he fires";
    world.run(0.1s);
    TestUser::screenshot("build/spark_duel_thrown_" + nameOf({GetParam(), 0}) + ".png");
    // Spark after spark: he keeps his aim on the player, and not only his first spark lands.
    int hits = 0;
    float before = myFull;
    ASSERT_TRUE(world.runUntil(
        [&] {
            if (left() < before) ++hits;
            before = left();
            return hits >= 2;
        },
        6s))
        << "his sparks hit, " << hits << " of them; his energy " << hisPowers->getCurrentEnergyAmount();
    EXPECT_EQ(him->getComponent<findObjectivesSystem>()->getCurrentTargetToAttack(), player->object())
        << "the player is who he fights";
    EXPECT_GT(mine->getCurrentHealthAmount(), 0);

    // The player's own sparks bring him down.
    holdAim(true);
    for (int shot = 0; shot < 16 && !his->dead; shot++) {
        fireASpark(him);
        if (shot == 2) TestUser::screenshot("build/spark_duel_aimed_" + nameOf({GetParam(), 0}) + ".png");
        if (HasFatalFailure()) return;
    }
    holdAim(false);
    EXPECT_TRUE(his->dead) << "he falls; " << his->getCurrentHealthAmount() << " left, the player's energy "
                           << player->getComponent<otherPowers>()->getCurrentEnergyAmount();
    EXPECT_FALSE(mine->dead);
    world.run(1s);
    TestUser::screenshot("build/spark_duel_down_" + nameOf({GetParam(), 0}) + ".png");
    const float energy = hisPowers->getCurrentEnergyAmount();
    world.run(1.5s);
    EXPECT_FLOAT_EQ(hisPowers->getCurrentEnergyAmount(), energy) << "dead, he throws no more";

    // Out of the depot he goes in again.
    goTo(station, {5.5f, 0, 12}, 0);
    world.run(0.5s);
    EXPECT_FALSE(him->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(ByEveryHand, PlaySparkDuel, testing::Values(Hands::keyboard, Hands::gamepad, Hands::touch),
                         nameOf);

}
