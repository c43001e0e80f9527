/*
 * Runs an in-game console: it reads keys, builds up a line, matches it against commandInfoList and
 * fires the events of the command found. While the console is open, one routine polls the keys and
 * passes presses to checkKeyPressed, which edits currentTextWritten or, on enter, hands the line
 * to checkCurrentCommand. Output goes through createNewCommandText, which adds a line above the
 * prompt and scrolls to it. Methods such as spawnObject and killCharacters do the work of commands
 * when wired to their events; spawnObject takes its arguments from previousTextWritten, not from
 * the event.
 */
#include "ui/console/consoleMode.h"

#include "character/controller/playerController.h"
#include "core/startup/gameManager.h"
#include "core/startup/prefabsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "input/actions/inputManager.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

bool isDigit(char c)
{
    // std::isdigit is undefined for negative values, which a plain char can hold for text beyond
    // ASCII.
    return std::isdigit(static_cast<unsigned char>(c));
}

/// The pieces of a line between its runs of non-digits: an empty piece first when it begins with a non-digit, and last
/// when it ends with one. A minus sign just before a run is the run's own, so that "heal -50" reads as -50.
List<std::string> digitRuns(std::string_view line)
{
    List<std::string> pieces;
    std::string piece;
    bool inGap = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isDigit(c)) {
            inGap = false;
            piece += c;
            continue;
        }
        if (!inGap) {
            pieces.add(piece);
            piece.clear();
            inGap = true;
        }
        // In "5-3" the 5 is closed just above before the sign starts the next piece, giving "5"
        // and "-3".
        if (c == '-' && i + 1 < line.size() && isDigit(line[i + 1])) piece = "-";
    }
    pieces.add(piece);
    return pieces;
}

/// Each piece parses into the same amount, one that does not as 0, so the amount is the last piece's. False when
/// none parses.
bool parseAmount(std::string_view line, int& amount, bool showDebugPrint)
{
    bool found = false;
    amount = 0;
    for (const std::string& piece : digitRuns(line)) {
        const std::optional<int> value = Strings::toInt(piece);
        // A later piece overwrites an earlier one: "give 5 of 10" ends with 10.
        amount = value.value_or(0);
        if (!value) continue;
        found = true;
        if (showDebugPrint) Log::info("{}", amount);
    }
    return found;
}

}

void consoleMode::onStart()
{
    // A phone has no keyboard to type on.
    if (touchJoystick::checkTouchPlatform()) consoleModeEnabled = false;
    if (!mainGameManager) mainGameManager = findInScene<gameManager>();
    if (consoleWindow && consoleWindow->activeSelf()) consoleWindow->setActive(false);
}

void consoleMode::inputActivateConsoleMode()
{
    if (!consoleModeEnabled) return;
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    openOrCloseConsoleMode(!consoleOpened);
}

void consoleMode::openOrCloseConsoleMode(bool state)
{
    if (state == consoleOpened) return;
    consoleOpened = state;
    // This ends the typing loop on closing, and on opening makes sure that no older loop is left
    // to handle keys twice.
    stopUpdateConsoleCoroutine();

    if (consoleOpened) {
        if (!input) input = findInScene<inputManager>();
        consoleCoroutine = startRoutine(updateConsoleCoroutine());
    }
    if (consoleWindow) consoleWindow->setActive(consoleOpened);

    if (pauseManager) {
        pauseManager->showOrHideCursor(consoleOpened);
        pauseManager->setHeadBobPausedState(consoleOpened);
        pauseManager->changeCursorState(!consoleOpened);
    }
    if (playerControllerManager) playerControllerManager->changeScriptState(!consoleOpened);
    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(consoleOpened, nullptr, false);
        pauseManager->usingDevice = consoleOpened;
    }
    if (mainGameManager) mainGameManager->gamePaused = consoleOpened;
    if (playerInput) playerInput->inputEnabled = !consoleOpened;
    // A delete key still held at closing would never have its release seen by the stopped loop, so
    // the held state is dropped here.
    canStartDeletingText = false;
    deletingText = false;

    if (pauseManager) pauseManager->setIngameMenuOpenedState("Console Mode", consoleOpened, true);
}

void consoleMode::stopUpdateConsoleCoroutine()
{
    stopRoutine(consoleCoroutine);
}

Routine consoleMode::updateConsoleCoroutine()
{
    // Keys and the held delete run on game time: while time stands still the console does not type. The in-game menu
    // "Console Mode" decides whether opening it stops time.
    const Wait wait = Wait::seconds(0.00001f);
    while (true) {
        if (consoleOpened && input) {
            currentKeyPressed = input->getKeyPressed(inputManager::buttonType::getKeyDown, true);
            if (!currentKeyPressed.empty()) {
                checkKeyPressed(currentKeyPressed);
                const std::string key = Strings::lower(currentKeyPressed);
                if (key == deleteKeyName || key == backSpaceKeyName) {
                    deletingText = true;
                    lastTimeDeletePressed = Time::now();
                }
            }

            currentKeyPressed = input->getKeyPressed(inputManager::buttonType::getKeyUp, true);
            if (!currentKeyPressed.empty()) {
                const std::string key = Strings::lower(currentKeyPressed);
                // Shift toggles on press, in checkKeyPressed, and back on release, so holding it
                // inverts the case; caps lock toggles on the press alone. This balance needs
                // leftShiftKeyName to be in allowedKeysList, because the press is filtered by that
                // list and the release is not.
                if (key == leftShiftKeyName) capsLockActivated = !capsLockActivated;
                if (key == deleteKeyName || key == backSpaceKeyName) stopDeletingText();
            }

            if (deletingText) updateHeldDelete(Time::now());
        }
        co_await wait;
    }
}

// Works in two stages: first the key must be held longer than startDeletingTimeAmount, then a
// character goes whenever deletingTextRate has passed. With settings of 0.5 and 0.1 and a press at
// second 10, the repeat is armed just after 10.5 and then removes up to ten characters a second.
void consoleMode::updateHeldDelete(float now)
{
    if (canStartDeletingText) {
        if (now > lastTimeDeletingText + deletingTextRate) {
            if (!currentTextWritten.empty()) currentTextWritten.pop_back();
            showInputLine();
            lastTimeDeletingText = now;
        }
    } else if (now > lastTimeDeletePressed + startDeletingTimeAmount) {
        canStartDeletingText = true;
    }
}

void consoleMode::checkKeyPressed(std::string keyPressed)
{
    originalKeyPressed = keyPressed;
    std::string key = Strings::lower(keyPressed);
    if (!allowedKeysList.contains(key)) return;

    // With "alpha" as alphaKeyName, "alpha7" becomes "7". The list is checked before this, so it
    // has to hold the full key name.
    if (!alphaKeyName.empty() && Strings::contains(key, alphaKeyName)) {
        key = key.substr(key.size() - 1);
        originalKeyPressed = key;
    }

    if (key == upArrowKeyName || key == downArrowKeyName) {
        if (previousCommandList.empty()) {
            originalKeyPressed.clear();
        } else {
            const int last = previousCommandList.size() - 1;
            // The first arrow after a command shows that command, as checkCurrentCommand left the
            // index on it; later arrows step. With three commands, up, up, down shows indexes 2,
            // 1, 2.
            if (arrowKeyPressed) {
                previousCommandListIndex += key == upArrowKeyName ? -1 : 1;
                previousCommandListIndex = std::clamp(previousCommandListIndex, 0, last);
            }
            previousCommandListIndex = std::clamp(previousCommandListIndex, 0, last);
            arrowKeyPressed = true;
            currentTextWritten.clear();
            originalKeyPressed = previousCommandList[previousCommandListIndex];
        }
    }

    if (key == tabKeyName) {
        if (currentTextWritten.empty()) return;
        const std::string typed = currentTextWritten;
        // A match empties currentTextWritten and leaves the name in originalKeyPressed, so
        // execution goes on to the append below as if the name had been typed.
        autocomplete();
        // Nothing was found: the line stays as it was.
        if (!currentTextWritten.empty() && currentTextWritten == typed) return;
    } else {
        // Any other allowed key ends the tab cycle, so the next tab starts from the line as it
        // then stands.
        resetAutocompleteParameters();
    }

    bool submit = false;
    if (key == spaceKeyName) {
        currentTextWritten += ' ';
    } else if (key == deleteKeyName || key == backSpaceKeyName) {
        if (!currentTextWritten.empty()) currentTextWritten.pop_back();
    } else if (key == enterKeyName || key == returnKeyName) {
        submit = true;
    } else if (key == capslockKeyName || key == leftShiftKeyName) {
        capsLockActivated = !capsLockActivated;
        return;
    } else if (minusKeyNames.contains(key)) {
        currentTextWritten += '-';
    } else {
        currentTextWritten +=
            capsLockActivated ? Strings::upper(originalKeyPressed) : Strings::lower(originalKeyPressed);
    }
    showInputLine();

    if (submit) {
        // Set before the command runs, since spawnObject reads its arguments from here, and in
        // lower case because it looks for "spawn".
        previousTextWritten = Strings::lower(currentTextWritten);
        checkCurrentCommand(currentTextWritten);
        currentTextWritten.clear();
    }
    setScrollRectPosition(Vec3(0, lineSpacingAmount * numberOfLines, 0));
}

void consoleMode::autocomplete()
{
    // Repeated tabs keep searching with the text typed before the first one, not with the
    // completed name. For "s" and the commands "spawn", "heal", "speed", the tabs give "spawn",
    // "speed", then "spawn" again, because autocompletingCommand turns false once no later match
    // is left.
    const std::string prefix =
        Strings::lower(currentAutocompleteCommandFound.empty() ? currentTextWritten : currentAutocompleteCommandFound);
    const auto matches = [&](int index) {
        const std::string name = Strings::lower(commandInfoList[index]->Name);
        return name.size() >= prefix.size() && name.starts_with(prefix);
    };

    int found = -1;
    for (int index = 0; index < commandInfoList.size() && found < 0; ++index)
        if (matches(index) && (!autocompletingCommand || index > currentAutocompleteCommandIndex)) found = index;
    if (found < 0) return;

    const commandInfo& command = *commandInfoList[found];
    const bool takesValue = command.containsAmount || command.containsBool || command.containsName;
    originalKeyPressed = command.Name + (takesValue ? " " : "");
    currentAutocompleteCommandIndex = found;
    // Must be saved before the line is cleared; it is the prefix for the next tab.
    if (currentAutocompleteCommandFound.empty()) currentAutocompleteCommandFound = currentTextWritten;
    currentTextWritten.clear();
    autocompletingCommand = false;
    for (int index = found + 1; index < commandInfoList.size(); ++index)
        if (matches(index)) autocompletingCommand = true;
}

void consoleMode::showInputLine()
{
    if (currentConsoleCommandText) currentConsoleCommandText->setText("> " + currentTextWritten);
}

bool consoleMode::checkCurrentCommand(std::string currentCommand)
{
    if (currentCommand.empty()) {
        createNewCommandText("> ");
        return false;
    }

    previousCommandList.add(currentCommand);
    arrowKeyPressed = false;
    previousCommandListIndex = previousCommandList.size() - 1;
    resetAutocompleteParameters();
    createNewCommandText("> " + currentCommand);
    const std::string line = Strings::lower(currentCommand);

    Shared<commandInfo> command;
    for (const auto& candidate : commandInfoList) {
        const std::string name = Strings::lower(candidate->Name);
        const bool takesValue = candidate->containsAmount || candidate->containsBool || candidate->containsName;
        // The first match wins, so the order of commandInfoList matters. If "heal" and "heal all"
        // both take values and "heal" comes first, "heal all 5" runs "heal". Commands without a
        // value must equal the whole line.
        if (line == name || (takesValue && Strings::contains(line, name))) {
            command = candidate;
            break;
        }
    }
    if (!command) {
        createNewCommandText(incorrectCommandMessage);
        return false;
    }

    bool wrong = false;
    std::string name;
    int amount = 0;
    bool flag = false;
    const std::string lowerName = Strings::lower(command->Name);
    if (command->containsName) {
        name = Strings::replace(line, lowerName + " ", "");
        int digits = 0;
        // A name on its own may hold no number, so digits make it wrong; for a command that also
        // takes an amount, the check below replaces this verdict.
        wrong = name.empty() || parseAmount(line, digits, false);
    }
    if (command->containsAmount) {
        const bool found = parseAmount(line, amount, showDebugPrint);
        if (command->containsName) {
            // For "give nails 5" with the command "give", name is "nails 5"; removing the amount
            // leaves "nails ", and the last character dropped is the space between them.
            name = Strings::replace(name, std::to_string(amount), "");
            if (!name.empty()) name.pop_back();
        }
        wrong = !found;
    }
    if (command->containsBool) {
        flag = Strings::contains(line, "true");
        wrong = !flag && !Strings::contains(line, "false");
        if (showDebugPrint) Log::info("{}", flag);
    }
    if (wrong) {
        createNewCommandText(command->incorrectParametersText);
        return false;
    }

    // One command can fire several of these events, one for each kind of value it takes. Without
    // eventSendValues the event has no arguments, and a listener has to get the rest of the line
    // itself, as spawnObject does.
    if (command->eventSendValues) {
        if (command->containsAmount) command->eventToCallAmount(static_cast<float>(amount));
        if (command->containsBool) command->eventToCallBool(flag);
        if (command->containsName) {
            if (showDebugPrint) Log::info("{}", name);
            command->eventToCallName(name);
        }
    } else if (command->eventToCall.storedListenerCount() > 0) {
        command->eventToCall();
    }
    // Comes after the events so that lines printed by the command stand above it.
    createNewCommandText(command->commandExecutedText);
    return true;
}

void consoleMode::createNewCommandText(std::string commandContent)
{
    if (commandContent.empty() || !currentConsoleCommandText) return;

    // A printed line is a clone of the prompt, so it inherits its look; the prompt is then moved
    // last to stay under the new line.
    const auto line = instantiate(currentConsoleCommandText->object(), Vec3::zero, Quat::identity);
    line->transform()->setParent(commandTextParent, Keep::localPose);
    line->transform()->setLocalScale(Vec3::one);
    if (const auto text = line->getComponent<Text>()) text->setText(commandContent);
    commandTextGameObjectList.add(line);

    currentConsoleCommandText->transform()->setAsLastSibling();
    currentConsoleCommandText->setText(">");
    numberOfLines++;
    setScrollRectPosition(Vec3(0, lineSpacingAmount * numberOfLines, 0));
}

void consoleMode::setScrollRectPosition(Vec3 position)
{
    // Only the newest request may run: an older one would switch scrolling back on too early.
    stopRoutine(scrollRectCoroutine);
    scrollRectCoroutine = startRoutine(updateSetScrollRectPosition(position));
}

Routine consoleMode::updateSetScrollRectPosition(Vec3 position)
{
    if (commandListScrollRect) commandListScrollRect->setVertical(false);
    if (commandTextParentRectTransform) commandTextParentRectTransform->setLocalPosition(position);
    co_await Wait::seconds(0.01f);
    if (commandListScrollRect) commandListScrollRect->setVertical(true);
}

void consoleMode::showCommandList()
{
    for (const auto& command : commandInfoList) createNewCommandText(command->Name + " -> " + command->description);
}

void consoleMode::clearCommandList()
{
    for (const auto& line : commandTextGameObjectList)
        if (line) destroy(line);
    commandTextGameObjectList.clear();
    setScrollRectPosition(Vec3::zero);
    numberOfLines = 0;
    previousCommandList.clear();
    previousCommandListIndex = 0;
}

void consoleMode::checkPrefabsManager()
{
    if (prefabsManagerLocated) return;
    if (!mainPrefabsManager) mainPrefabsManager = TVN_Utils::addPrefabsManagerToScene();
    // While the game runs the call above gives none: take the catalogue that the scene made at its start.
    if (!mainPrefabsManager) mainPrefabsManager = findInScene<prefabsManager>();
    prefabsManagerLocated = bool(mainPrefabsManager);
}

void consoleMode::spawnObject()
{
    checkPrefabsManager();
    if (!prefabsManagerLocated) {
        Log::warning("WARNING: No prefabs manager component has been found in the scene, make sure this elements has "
                     "been adde to the level");
        createNewCommandText("That object doesn't exist");
        return;
    }

    // Traced for "spawn box 3": removing the word leaves " box 3", the amount is 3, removing it
    // leaves " box ", and cutting the first and last character gives "box". Fewer than three
    // characters cannot hold a name between its two spaces.
    std::string name = Strings::replace(previousTextWritten, "spawn", "");
    if (name.empty()) return;
    int amount = 0;
    parseAmount(name, amount, showDebugPrint);
    name = Strings::replace(name, std::to_string(amount), "");
    if (name.size() < 3) return;
    name = name.substr(1, name.size() - 2);

    const auto objectToSpawn = mainPrefabsManager->getPrefabGameObject(name);
    if (!objectToSpawn || amount <= 0) {
        createNewCommandText("That object doesn't exist");
        return;
    }
    if (amount > maxSpawnAmount) {
        Log::warning("The console spawns at most {} objects at once, not {}", maxSpawnAmount, amount);
        amount = maxSpawnAmount;
    }
    if (!spawnPosition) {
        Log::warning("The console has no spawn position");
        return;
    }

    const float offset = mainPrefabsManager->getPrefabSpawnOffset(name);
    for (int i = 0; i < amount; ++i) {
        // The random part spreads the copies within maxRadiusToInstantiate of the spawn position,
        // before the prefab's own offset along the forward direction is added.
        Vec3 position = spawnPosition->position() + Random::insideUnitSphere() * maxRadiusToInstantiate;
        if (offset != 0) position += spawnPosition->forward() * offset;
        spawnGameObject(objectToSpawn, position, spawnPosition->rotation());
    }
}

void consoleMode::spawnGameObject(Ref<SceneObject> objectToSpawn, Vec3 position, Quat rotation)
{
    if (objectToSpawn) instantiate(objectToSpawn, position, rotation);
}

void consoleMode::showSpawnObjectsList()
{
    checkPrefabsManager();
    if (!prefabsManagerLocated) return;
    for (const auto& type : mainPrefabsManager->prefabTypeInfoList)
        for (const auto& entry : type->prefabInfoList) createNewCommandText(entry->Name);
}

void consoleMode::killCharacters(bool killAllCharacters)
{
    for (const auto& character : findAllInScene<health>()) {
        if (character->isDead()) continue;
        // The tags protect only while killAllCharacters is false; otherwise characters tagged
        // Player are killed as well.
        if (!killAllCharacters && (character->hasTag("Player") || character->hasTag("friend"))) continue;
        character->killByButton();
    }
}

void consoleMode::destroyAllVehicles()
{
    for (const auto& vehicle : findAllInScene<vehicleHUDManager>()) vehicle->destroyVehicle();
}

void consoleMode::resetAutocompleteParameters()
{
    autocompletingCommand = false;
    // The 0 has no effect on the next search: the index counts only while autocompletingCommand is
    // true.
    currentAutocompleteCommandIndex = 0;
    currentAutocompleteCommandFound.clear();
}

void consoleMode::stopDeletingText()
{
    canStartDeletingText = false;
    deletingText = false;
}

void consoleMode::addCommand()
{
    auto command = makeShared<commandInfo>();
    command->Name = "New Command";
    commandInfoList.add(command);
}

void consoleMode::updateComponent()
{
    Log::info("Updating console mode");
}

}
