#include "core/startup/gameManager.h"
#include "core/startup/prefabsManager.h"
#include "input/actions/inputManager.h"
#include "support/testing.h"
#include "ui/console/consoleLogOnScreenSystem.h"
#include "ui/console/consoleMode.h"

namespace Torvane {
namespace {

/// A console with its window, without a player: the commands and keys of the cases below.
struct ConsoleFixture {
    TestWorld world;
    Ref<consoleMode> console = world.build<consoleMode>(R"(
        extends: ui/canvas
        components:
          consoleMode:
            consoleWindow: Window
            commandTextParent: Window/Lines
            commandTextParentRectTransform: Window/Lines
            currentConsoleCommandText: Window/Lines/Input Line
            incorrectCommandMessage: Unknown command
            lineSpacingAmount: 20
            allowedKeysList: [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z, alpha5,
                              space, backspace, return, tab, uparrow, downarrow, capslock]
        children:
          Window:
            children:
              Lines:
                components: {RectTransform: {}}
                children:
                  Input Line: {extends: ui/label, with: {text: ">"}}
    )");

    List<Shared<consoleMode::commandInfo>> commands;

    Shared<consoleMode::commandInfo> addCommand(std::string name, bool amount = false, bool flag = false,
                                                bool text = false)
    {
        auto command = makeShared<consoleMode::commandInfo>();
        command->Name = std::move(name);
        command->incorrectParametersText = "Wrong " + command->Name;
        command->commandExecutedText = "Ran " + command->Name;
        command->containsAmount = amount;
        command->containsBool = flag;
        command->containsName = text;
        command->eventSendValues = amount || flag || text;
        console->commandInfoList.add(command);
        return command;
    }

    /// The texts of the printed lines, oldest first.
    std::vector<std::string> printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : console->commandTextGameObjectList)
            if (line) lines.push_back(line->getComponent<Text>()->text());
        return lines;
    }

    std::string lastPrinted() const { return printed().empty() ? std::string() : printed().back(); }

    void keys(std::initializer_list<const char*> names)
    {
        for (const char* name : names) console->checkKeyPressed(name);
    }
};

TEST(ConsoleMode, AnEmptyLinePrintsThePromptAndIsNotKeptInTheHistory)
{
    ConsoleFixture f;
    f.world.step();
    EXPECT_FALSE(f.console->consoleWindow->activeSelf());  // Hidden at the start.

    EXPECT_FALSE(f.console->checkCurrentCommand(""));
    EXPECT_EQ(f.printed(), std::vector<std::string>{"> "});
    EXPECT_TRUE(f.console->previousCommandList.empty());

    EXPECT_FALSE(f.console->checkCurrentCommand("nothing"));
    EXPECT_EQ(f.printed(), (std::vector<std::string>{"> ", "> nothing", "Unknown command"}));
    EXPECT_EQ(f.console->numberOfLines, 3);
    // The input line stays last, after the printed lines.
    EXPECT_EQ(f.console->currentConsoleCommandText->transform()->siblingIndex(), 3);
}

TEST(ConsoleMode, ReadsTheNumberTheWordAndTheNameOfALine)
{
    ConsoleFixture f;
    const auto kill = f.addCommand("kill", true);
    f.addCommand("killall");
    const auto give = f.addCommand("give", true);
    const auto god = f.addCommand("god", false, true);
    const auto call = f.addCommand("call", false, false, true);
    const auto spawn = f.addCommand("make", true, false, true);
    std::vector<std::string> fired;
    for (const auto& command : {kill, give, spawn})
        command->eventToCallAmount.addListener(nullptr,
                                               [&](float amount) { fired.push_back(fmt::format("{}", amount)); });
    god->eventToCallBool.addListener(nullptr, [&](bool flag) { fired.push_back(flag ? "true" : "false"); });
    for (const auto& command : {call, spawn})
        command->eventToCallName.addListener(nullptr,
                                             [&](const std::string& name) { fired.push_back("[" + name + "]"); });
    f.world.step();

    struct Case {
        std::string line;
        bool runs;
        std::string printed;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases{
        // The first command whose name is in the line wins: killall is taken for kill, which lacks its number.
        {"killall", false, "Wrong kill", {}},
        {"give 5", true, "Ran give", {"5"}},
        // The number is the last piece of the line; one that ends in a word gives 0, and still counts.
        {"give 5 coins", true, "Ran give", {"0"}},
        {"give", false, "Wrong give", {}},
        {"god TRUE", true, "Ran god", {"true"}},
        {"god false", true, "Ran god", {"false"}},
        {"god maybe", false, "Wrong god", {}},
        {"call mara", true, "Ran call", {"[mara]"}},
        {"call r2", false, "Wrong call", {}},
        {"make crate 3", true, "Ran make", {"3", "[crate]"}},
        // A minus just before digits is their sign, wherever it stands: "2-5" is 2 and then -5, the last piece.
        {"give -5", true, "Ran give", {"-5"}},
        {"give 2-5", true, "Ran give", {"-5"}},
        {"give 5 -", true, "Ran give", {"0"}},
        {"make crate -3", true, "Ran make", {"-3", "[crate]"}},
    };
    for (const Case& c : cases) {
        fired.clear();
        EXPECT_EQ(f.console->checkCurrentCommand(c.line), c.runs) << c.line;
        EXPECT_EQ(f.lastPrinted(), c.printed) << c.line;
        EXPECT_EQ(fired, c.fired) << c.line;
    }
    EXPECT_EQ(f.console->previousCommandList.size(), int(cases.size()));
}

TEST(ConsoleMode, TypesCompletesAndRecallsByKey)
{
    ConsoleFixture f;
    f.addCommand("spawn", true, false, true);
    f.addCommand("speed");
    f.addCommand("show");
    f.addCommand("s");
    // Wired as a scene wires it: "show" lists the commands.
    f.console->commandInfoList[2]->eventToCall.connect(f.console, "showCommandList");
    f.world.step();

    // Keys outside the list are ignored; caps lock turns the case until it is pressed again.
    f.keys({"s", "F5", "capslock", "p", "capslock"});
    EXPECT_EQ(f.console->currentTextWritten, "sP");
    EXPECT_EQ(f.console->currentConsoleCommandText->text(), "> sP");
    f.keys({"backspace", "p"});

    // Tab goes through the names that begin with what was typed, and round again; "s" is too short to match.
    std::vector<std::string> completed;
    for (int i = 0; i < 3; ++i) {
        f.keys({"tab"});
        completed.push_back(f.console->currentTextWritten);
    }
    EXPECT_EQ(completed, (std::vector<std::string>{"spawn ", "speed", "spawn "}));

    // Another key ends the completion; a digit key types its digit.
    f.keys({"alpha5", "return"});
    EXPECT_EQ(f.console->previousCommandList[f.console->previousCommandList.size() - 1], "spawn 5");
    EXPECT_EQ(f.console->currentTextWritten, "");

    f.keys({"s", "h", "o", "w", "return"});
    EXPECT_EQ(f.printed()[f.printed().size() - 5], "spawn -> ");

    // The first up arrow recalls the last line; further ones go back, never past the first.
    f.keys({"uparrow"});
    EXPECT_EQ(f.console->currentTextWritten, "show");
    f.keys({"uparrow"});
    EXPECT_EQ(f.console->currentTextWritten, "spawn 5");
    f.keys({"uparrow"});
    EXPECT_EQ(f.console->currentTextWritten, "spawn 5");
    f.keys({"downarrow"});
    EXPECT_EQ(f.console->currentTextWritten, "show");
}

TEST(ConsoleMode, ClearingEmptiesTheWindowAndTheHistory)
{
    ConsoleFixture f;
    f.addCommand("look");
    f.console->showCommandList();
    f.console->checkCurrentCommand("look");
    EXPECT_EQ(f.printed(), (std::vector<std::string>{"look -> ", "> look", "Ran look"}));

    f.console->clearCommandList();
    f.world.step();
    EXPECT_TRUE(f.printed().empty());
    EXPECT_EQ(f.console->numberOfLines, 0);
    EXPECT_TRUE(f.console->previousCommandList.empty());
}

// The console pauses the game while it is open and lets it run once it shuts, whatever the pause was before.
TEST(ConsoleMode, OpeningPausesTheGameAndClosingLetsItRun)
{
    ConsoleFixture f;
    const auto manager = f.world.add<gameManager>("Game Manager");
    f.console->mainGameManager = manager;
    f.world.step();

    for (const bool pausedBefore : {false, true}) {
        manager->gamePaused = pausedBefore;
        f.console->openOrCloseConsoleMode(true);
        EXPECT_TRUE(f.console->consoleWindow->activeSelf());
        EXPECT_TRUE(manager->gamePaused);
        f.console->openOrCloseConsoleMode(true);  // Opening again changes nothing.
        f.console->openOrCloseConsoleMode(false);
        EXPECT_FALSE(f.console->consoleWindow->activeSelf());
        EXPECT_FALSE(manager->gamePaused) << pausedBefore;
    }
}

TEST(ConsoleMode, KeysTypeAndAHeldDeleteRepeatsInGameTime)
{
    ConsoleFixture f;
    TestUser user(f.world);
    f.world.spawn("input/action_map");
    f.world.step();
    f.console->openOrCloseConsoleMode(true);

    for (const KeyCode key : {KeyCode::K, KeyCode::I, KeyCode::L, KeyCode::L, KeyCode::A, KeyCode::L, KeyCode::L})
        user.press(key);
    EXPECT_EQ(f.console->currentTextWritten, "killall");

    // Backspace removes one at once, one more after half a second, then one every 0.3 s.
    user.keyDown(KeyCode::Backspace);
    f.world.step();
    EXPECT_EQ(f.console->currentTextWritten, "killal");
    f.world.run(0.45s);
    EXPECT_EQ(f.console->currentTextWritten, "killal");
    f.world.run(0.2s);
    EXPECT_EQ(f.console->currentTextWritten, "killa");
    f.world.run(0.3s);
    EXPECT_EQ(f.console->currentTextWritten, "kill");
    user.keyUp(KeyCode::Backspace);
    f.world.run(1s);
    EXPECT_EQ(f.console->currentTextWritten, "kill");

    // Delete is not among the allowed keys: its press removes nothing, but holding it still repeats.
    user.keyDown(KeyCode::Delete);
    f.world.step();
    EXPECT_EQ(f.console->currentTextWritten, "kill");
    f.world.run(0.65s);
    EXPECT_EQ(f.console->currentTextWritten, "kil");
    user.keyUp(KeyCode::Delete);
    f.world.step();

    // While time stands still the console neither types nor repeats.
    f.world.setTimeScale(0);
    user.press(KeyCode::S);
    user.keyDown(KeyCode::Backspace);
    f.world.run(2s);
    EXPECT_EQ(f.console->currentTextWritten, "kil");
    user.keyUp(KeyCode::Backspace);
    f.world.setTimeScale(1);
}

TEST(ConsoleMode, SpawnsAtMostItsCapAndRefusesAnUnknownObjectOrNoCatalogue)
{
    ConsoleFixture f;
    const auto spawn = f.addCommand("spawn", true, false, true);
    spawn->eventSendValues = false;
    spawn->eventToCall.connect(f.console, "spawnObject");
    f.world.step();

    // Without a catalogue nothing is made.
    f.keys({"s", "p", "a", "w", "n", "space", "alpha5", "return"});
    EXPECT_TRUE(f.world.logged("WARNING: No prefabs manager component has been found in the scene"));
    EXPECT_EQ(f.printed()[f.printed().size() - 2], "That object doesn't exist");  // Before the command's own text.

    const auto catalogue = f.world.build<prefabsManager>(R"(
        components:
          prefabsManager:
            prefabTypeInfoList: [{Name: Props, prefabInfoList: [{Name: Peg, prefabGameObject: /Peg}]}]
        children:
          Peg: {active: false}
    )");
    f.console->mainPrefabsManager = catalogue;
    f.console->spawnPosition = createObject("Spawn Point")->transform();
    const auto countPegs = [] {
        int pegs = 0;
        for (const auto& object : findAllInScene<Transform>(Inactive::include))
            if (object->object()->name().starts_with("Peg")) pegs++;
        return pegs;
    };
    const int before = countPegs();

    f.console->previousTextWritten = "spawn wig 2";
    f.console->spawnObject();
    EXPECT_EQ(f.lastPrinted(), "That object doesn't exist");
    EXPECT_EQ(countPegs(), before);

    f.console->previousTextWritten = "spawn peg 5000";
    f.console->spawnObject();
    EXPECT_EQ(countPegs(), before + consoleMode::maxSpawnAmount);
}

TEST(ConsoleLogOnScreen, ShowsTheLogNewestFirstAndKeepsItsNewestPartPastTheLimit)
{
    TestWorld world;
    const auto log = world.build<consoleLogOnScreenSystem>(R"(
        extends: ui/canvas
        components: {consoleLogOnScreenSystem: {consoleLogText: Text}}
        children: {Text: {extends: ui/label}}
    )");
    world.step();
    *consoleLogOnScreenSystem::myLog = "";

    Log::info("first");
    Log::info("second");
    world.step();
    EXPECT_EQ(log->output, "second");
    EXPECT_EQ(log->consoleLogText->text(), "second\nfirst\n");

    *consoleLogOnScreenSystem::myLog = std::string(3000, 'x');
    log->Log("newest", "", LogLevel::info);
    EXPECT_EQ(consoleLogOnScreenSystem::myLog->size(), 2500u);
    EXPECT_TRUE(consoleLogOnScreenSystem::myLog->starts_with("newest\n"));

    // A log switched off hears nothing more.
    log->setEnabled(false);
    Log::info("unheard");
    EXPECT_EQ(log->output, "newest");
}

}
}
