// The developer console in the Training Ground, by the keyboard: keypad / opens it, commands are typed, completed and
// recalled, and "close" shuts it; a phone has none. The footing station's strip of terrain, walked by the keyboard, a
// gamepad and a finger: the steps sound and print as grass, then earth, then gravel, the layer under the foot.
#include "character/footsteps/footStepManager.h"
#include "damage/health/health.h"
#include "input/player/playerInputManager.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/console/consoleMode.h"

namespace Torvane {
namespace {

class Console : public testing::Test, public PlaySession {
protected:
    Ref<consoleMode> console = findInScene<consoleMode>(Inactive::include);
    Ref<playerInputManager> input = player->getComponent<playerInputManager>();

    void typeLine(std::string_view line)
    {
        for (const char c : line) {
            if (c == ' ')
                user.press(KeyCode::Space);
            else if (c == '-')
                user.press(KeyCode::Minus);
            else if (std::isdigit(static_cast<unsigned char>(c)))
                user.press(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0')));
            else
                user.press(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a')));
        }
    }
    void run(std::string_view line)
    {
        typeLine(line);
        user.press(KeyCode::Return);
        world.step(2);
    }
    std::vector<std::string> printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : console->commandTextGameObjectList)
            if (line) lines.push_back(line->getComponent<Text>()->text());
        return lines;
    }
    bool printedLine(std::string_view text) const
    {
        const auto lines = printed();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    /// Stands at the footing station, opens the console by the keypad's / and gives the player's health then.
    float openConsoleAtTheFooting()
    {
        goTo("Footing", {0, 0, -10}, 0);
        world.run(0.5s);
        user.press(KeyCode::KeypadDivide);
        EXPECT_TRUE(world.runUntil([&] { return console->consoleOpened; }, 1s));
        return health->healthAmount;
    }

    Ref<Torvane::health> health = player->getComponent<Torvane::health>();
};

TEST_F(Console, KeypadDivideOpensItAndItsCommandsRunUntilCloseShutsIt)
{
    ASSERT_TRUE(console);
    goTo("Footing", {0, 0, -10}, 0);
    world.run(0.5s);
    EXPECT_FALSE(console->consoleWindow->activeInHierarchy());

    user.press(KeyCode::KeypadDivide);
    ASSERT_TRUE(world.runUntil([&] { return console->consoleOpened; }, 1s));
    EXPECT_TRUE(console->consoleWindow->activeInHierarchy());
    EXPECT_FALSE(input->inputEnabled);

    // The keys type, and no longer walk.
    const Vec3 before = player->transform()->position();
    run("help");
    EXPECT_LT(Vec3::distance(before, player->transform()->position()), 0.05f);
    EXPECT_TRUE(printedLine("help -> lists the commands"));
    EXPECT_TRUE(printedLine("close -> shuts the console"));

    // Tab completes a name; a number and a word are read from the line.
    typeLine("inv");
    user.press(KeyCode::Tab);
    EXPECT_EQ(console->currentTextWritten, "invincible ");
    typeLine("true");
    user.press(KeyCode::Return);
    world.step(2);
    EXPECT_TRUE(health->invincible);
    EXPECT_TRUE(printedLine("Done"));
    run("invincible maybe");
    EXPECT_TRUE(printedLine("Say true or false: invincible true"));
    run("invincible false");
    EXPECT_FALSE(health->invincible);
    run("dance");
    EXPECT_TRUE(printedLine("Unknown command: type help for the list"));

    // Objects spawn from the catalogue before the player.
    const auto crates = [] {
        int count = 0;
        for (const auto& object : findAllInScene<Transform>())
            if (Strings::lower(object->object()->name()).starts_with("crate") && !object->parent()) count++;
        return count;
    };
    const int cratesBefore = crates();
    run("spawn crate 3");
    std::string shown;
    for (const auto& line : printed()) shown += line + " / ";
    EXPECT_EQ(crates(), cratesBefore + 3) << shown;
    run("spawn unicorn 2");
    EXPECT_TRUE(printedLine("That object doesn't exist"));

    // The up arrow gives back the last line.
    user.press(KeyCode::UpArrow);
    EXPECT_EQ(console->currentTextWritten, "spawn unicorn 2");
    for (int i = 0; i < 15; ++i) user.press(KeyCode::Backspace);
    EXPECT_EQ(console->currentTextWritten, "");

    world.step(2);
    TestUser::screenshot("console_open.png");

    run("close");
    EXPECT_FALSE(console->consoleOpened);
    EXPECT_FALSE(console->consoleWindow->activeInHierarchy());
    EXPECT_TRUE(input->inputEnabled);
    user.hold(KeyCode::W, 0.5s);
    EXPECT_GT(Vec3::distance(before, player->transform()->position()), 0.5f);

    // It opens again where it was left.
    user.press(KeyCode::KeypadDivide);
    ASSERT_TRUE(world.runUntil([&] { return console->consoleOpened; }, 1s));
    EXPECT_TRUE(printedLine("> help"));
    run("clear");
    EXPECT_TRUE(printed().empty());
    run("close");
}

// The minus key and the keypad's both type "-", and a number after it is negative: "heal -30" takes 30 of the player's
// health, where the minus was once dropped and the line ran as "heal 30".
TEST_F(Console, AMinusFromEitherKeyMakesTheNumberAfterItNegative)
{
    const float full = openConsoleAtTheFooting();
    ASSERT_TRUE(console->consoleOpened);

    typeLine("heal -30");
    EXPECT_EQ(console->currentTextWritten, "heal -30");
    user.press(KeyCode::Return);
    world.step(2);
    EXPECT_FLOAT_EQ(health->healthAmount, full - 30);
    EXPECT_TRUE(printedLine("> heal -30"));

    typeLine("heal ");
    user.press(KeyCode::KeypadMinus);
    typeLine("5");
    EXPECT_EQ(console->currentTextWritten, "heal -5");
    user.press(KeyCode::Return);
    world.step(2);
    EXPECT_FLOAT_EQ(health->healthAmount, full - 35);

    run("close");
}

// "heal -300" takes more than the player has: he dies of it as of a blow, where his health once stood at -200 with
// him still on his feet. While invincible, the same line leaves him as he was.
TEST_F(Console, ANegativeHealThatTakesAllHisHealthKillsThePlayer)
{
    const float full = openConsoleAtTheFooting();
    ASSERT_TRUE(console->consoleOpened);

    run("invincible true");
    run("heal -300");
    EXPECT_FLOAT_EQ(health->healthAmount, full);
    EXPECT_FALSE(health->dead);
    run("invincible false");

    run("heal -300");
    EXPECT_TRUE(printedLine("> heal -300"));
    EXPECT_TRUE(health->dead);
    EXPECT_TRUE(player->isPlayerDead());
    EXPECT_FLOAT_EQ(health->healthAmount, 0);
    run("close");
    world.run(2s);
    EXPECT_TRUE(health->dead);
    EXPECT_FLOAT_EQ(health->healthAmount, 0) << "no health below nothing";
    TestUser::screenshot("console_fatal_heal.png");
}

class PhoneConsole : public testing::Test, public PlaySession {
protected:
    PhoneConsole() : PlaySession(60, true) {}
};

TEST_F(PhoneConsole, APhoneHasNoConsole)
{
    const auto console = findInScene<consoleMode>(Inactive::include);
    ASSERT_TRUE(console);
    world.run(0.5s);
    EXPECT_FALSE(console->consoleModeEnabled);
    console->inputActivateConsoleMode();
    EXPECT_FALSE(console->consoleOpened);
}

enum class Device { keyboard, gamepad, finger };

class FootingTerrain : public testing::TestWithParam<Device>, public PlaySession {
protected:
    FootingTerrain() : PlaySession(60, GetParam() == Device::finger) {}

    Ref<footStepManager> steps = player->getComponent<footStepManager>();

    void walk(bool on)
    {
        switch (GetParam()) {
        case Device::keyboard: on ? user.keyDown(KeyCode::W) : user.keyUp(KeyCode::W); break;
        case Device::gamepad: user.moveLeftStick({0, on ? 1.0f : 0.0f}); break;
        case Device::finger: {
            const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
            if (on) {
                user.fingerDown(0, thumb);
                for (int frame = 1; frame <= 10; frame++) {
                    user.fingerMove(0, thumb + Vec2{0, 9.0f * frame});
                    world.step();
                }
            } else {
                user.fingerUp(0);
            }
            break;
        }
        }
    }
};

TEST_P(FootingTerrain, StepsSoundAndPrintAsGrassThenEarthThenGravel)
{
    if (GetParam() == Device::gamepad) user.plugInGamepad();
    world.run(0.6s);
    goTo("Footing", {0, 0, -6.8f}, 0);
    world.run(0.5s);

    std::vector<std::string> surfaces;
    const auto seen = [&] {
        if (!steps->soundFound || steps->footStepIndex < 0) return;
        const std::string& name = steps->footSteps[steps->footStepIndex]->Name;
        if (surfaces.empty() || surfaces.back() != name) surfaces.push_back(name);
    };
    const int printsBefore = steps->footPrints.size();
    walk(true);
    bool shot = false;
    world.runUntil(
        [&] {
            seen();
            if (!shot && position().z > -1.5f) {
                TestUser::screenshot(fmt::format("footing_terrain_{}.png", int(GetParam())));
                shot = true;
            }
            return position().z > 2.5f;
        },
        8s);
    walk(false);
    world.run(0.3s);

    EXPECT_GT(position().z, 2.5f);
    EXPECT_EQ(surfaces, (std::vector<std::string>{"Grass", "Earth", "Gravel"}));
    EXPECT_GT(steps->footPrints.size(), printsBefore);
}

std::string deviceName(const testing::TestParamInfo<Device>& info)
{
    return std::array{"Keyboard", "Gamepad", "Finger"}[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, FootingTerrain, testing::Values(Device::keyboard, Device::gamepad, Device::finger),
                         deviceName);

}
}
