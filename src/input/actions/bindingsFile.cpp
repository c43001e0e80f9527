/*
 * Moves the bindings between multiAxesList and a record file, and rebinds single actions by key
 * name. A load reads the file, rejects it if it has holes, mends each action against the list in
 * memory, and then replaces that list or copies only the buttons into it. A save builds fresh
 * records from the list. File and folder names come from getGameManagerSettings(), so it has to
 * run before a load or save that should follow the game manager's settings.
 */
#include "core/startup/gameManager.h"
#include "input/actions/inputManager.h"

namespace Torvane {
namespace {

using Groups = List<Shared<inputManager::multiAxes>>;

/// What the file keeps of an action.
Shared<inputManager::Axes> recordOf(const inputManager::Axes& action)
{
    // keyButton is written from the key and not from the action's own text, so the two agree in
    // the file. Fields not listed here, such as currentTouchButtonIndex, stay at their defaults.
    return share(inputManager::Axes{
        .Name = action.Name,
        .actionEnabled = action.actionEnabled,
        .keyButton = std::string(keyCodeName(action.key)),
        .joystickButton = action.joystickButton,
        .touchButtonPanelIndex = action.touchButtonPanelIndex,
        .touchButtonIndex = action.touchButtonIndex,
        .key = action.key,
    });
}

// An empty list counts as broken, and so does one null group or action. A group without actions
// passes.
bool isWhole(const Groups& groups)
{
    const auto hasHole = [](const auto& group) {
        return !group || group->axes.any([](const auto& action) { return !action; });
    };
    return !groups.empty() && !groups.any(hasHole);
}

}

void inputManager::getGameManagerSettings()
{
    findManagers();
    // Without a game manager the names already held stay in use.
    if (!mainGameManager) return;

    saveFileFolderName = mainGameManager->saveInputFileFolderName;
    saveFileName = mainGameManager->saveInputFileName + mainGameManager->getFileSuffix();
    defaultSaveFileName = mainGameManager->defaultInputSaveFileName + mainGameManager->getFileSuffix();
    useRelativePath = mainGameManager->useRelativePath;
    mainGameManager->setCurrentPersistentDataPath();
}

std::string inputManager::getDataPath(const std::string& fileNameToUse) const
{
    const std::string folder = useRelativePath ? saveFileFolderName : Files::dataFolder() + "/" + saveFileFolderName;
    // Done on every call, so even a load or a check for existence creates the folder.
    Files::createFolder(folder);
    return folder + "/" + fileNameToUse;
}

void inputManager::loadButtonsInput()
{
    if (loadOption == loadType::loadEditorConfig) return;
    // A touch platform skips the read and writes the current list. Elsewhere a failed read, as on
    // a first run with no file, does the same, so a file exists for the next start.
    if (touchPlatform || !readBindings(saveFileName)) saveButtonsInputFromInspector(saveFileName);
}

bool inputManager::readBindings(const std::string& fileName)
{
    const std::string path = getDataPath(fileName);
    Groups stored;
    if (!RecordFile::load(path, stored)) return false;
    if (!isWhole(stored)) {
        // Has to happen before returning false, because loadButtonsInput() answers that by saving
        // to the same name.
        Files::keepAside(path, "groups or actions are missing");
        return false;
    }

    Groups loaded;
    for (const auto& group : stored) {
        // Mending must come before multiAxesList is replaced, since the fallback values are looked
        // up in it.
        for (const auto& action : group->axes) mendLoadedAction(group->axesName, *action, path);
        loaded.add(share(multiAxes{.axesName = group->axesName, .axes = group->axes}));
    }
    // The first way keeps the groups and actions in memory and changes their buttons only; the
    // second takes over the file's list, with whatever actions it adds or lacks.
    if (loadOnlyButtonsFromFile)
        adoptButtons(loaded);
    else
        multiAxesList = loaded;
    return true;
}

/// Whatever names no key, gamepad button or touch button goes back to the scene's value, with the file named.
void inputManager::mendLoadedAction(std::string_view groupName, Axes& loaded, const std::string& path) const
{
    const Shared<Axes> inScene = findActionByName(groupName, loaded.Name);
    // An action that the list does not know falls back to no key and no gamepad button.
    const Axes fallback = inScene ? *inScene : Axes{.joystickButton = joystickButtons::None, .key = KeyCode::None};
    const auto refuse = [&](std::string_view what) {
        Log::warning("WARNING: the {} of {} in {} is none that the game knows; it keeps the scene's", what, loaded.Name,
                     path);
    };

    if (keyCodeName(loaded.key).empty()) {
        refuse("key");
        loaded.key = fallback.key;
    }
    // Derived again after the key is settled, so the text read from the file is never used.
    loaded.keyButton = keyCodeName(loaded.key);
    if (!isNamedValue(loaded.joystickButton)) {
        refuse("gamepad button");
        loaded.joystickButton = fallback.joystickButton;
    }

    // Panels count from 1, and 0 means no touch button. With two panels registered, panel 2 reads
    // entry 1, while 3 and -1 are refused; the range test comes first so that the list is not
    // indexed outside its bounds.
    const int panel = loaded.touchButtonPanelIndex;
    const bool isRegistered = panel > 0 && panel <= touchButtonsInfoList.size() &&
                              touchButtonsInfoList[panel - 1]->touchButtonList.hasIndex(loaded.touchButtonIndex);
    if (panel != 0 && !isRegistered) {
        refuse("touch button");
        loaded.touchButtonPanelIndex = fallback.touchButtonPanelIndex;
        loaded.touchButtonIndex = fallback.touchButtonIndex;
    }
}

void inputManager::adoptButtons(const List<Shared<multiAxes>>& groups)
{
    for (const auto& group : groups) {
        for (const auto& loaded : group->axes) {
            const Shared<Axes> action = findActionByName(group->axesName, loaded->Name);
            // Matching goes by group and action name, so the order in the file does not matter,
            // and an entry without a match is dropped. Touch buttons and actionEnabled are not
            // taken over.
            if (!action) continue;

            action->key = loaded->key;
            action->keyButton = loaded->keyButton;
            action->joystickButton = loaded->joystickButton;
        }
    }
}

Shared<inputManager::Axes> inputManager::findActionByName(std::string_view groupName, std::string_view actionName) const
{
    const int group = getAxesListIndexByName(groupName);
    return group < 0 ? nullptr : multiAxesList[group]->axes.findByName(actionName);
}

bool inputManager::writeBindings(const std::string& fileName) const
{
    Groups records;
    for (const auto& group : multiAxesList) {
        records.add(share(multiAxes{.axesName = group->axesName}));
        for (const auto& action : group->axes) records.last()->axes.add(recordOf(*action));
    }
    return RecordFile::save(getDataPath(fileName), records);
}

void inputManager::saveButtonsInput()
{
    // Comes before the write, so that what the menu changes in the list reaches the file.
    if (isPlaying()) applyRebindMenu();
    if (writeBindings(saveFileName)) Log::info("Input Saved in {}", saveFileName);
}

void inputManager::saveButtonsInputFromInspector(std::string fileNameToUse)
{
    if (writeBindings(fileNameToUse)) Log::info("Current Input Saved in {}", fileNameToUse);
}

void inputManager::loadButtonsInputFromInspector(std::string fileNameToUse)
{
    // A missing file gets its own message here; when a file exists but cannot be used, this method
    // logs nothing itself.
    if (!Files::exists(getDataPath(fileNameToUse))) {
        Log::info("File located in {} doesn't exist, make sure the file is created previously to load it in the editor",
                  fileNameToUse);
    } else if (readBindings(fileNameToUse)) {
        Log::info("Input File Loaded from {}", fileNameToUse);
    }
}

void inputManager::saveButtonsInputToSaveFile()
{
    getGameManagerSettings();
    saveButtonsInputFromInspector(saveFileName);
}

void inputManager::saveCurrentInputAsDefault()
{
    getGameManagerSettings();
    saveButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::loadButtonsInspectorFromSaveFile()
{
    getGameManagerSettings();
    loadButtonsInputFromInspector(saveFileName);
}

void inputManager::setCurrentInputToDefault()
{
    getGameManagerSettings();
    loadButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::changeKeyValue(std::string_view keyButton, int multiAxesIndex, int axesIndex)
{
    Axes* action = findAction(multiAxesIndex, axesIndex);
    if (!action) return;

    Log::info("{} {}", action->Name, keyButton);
    // An unknown name leaves the key as it was. The label is then taken from the key, so it never
    // shows the rejected text.
    action->key = findKeyCode(keyButton).value_or(action->key);
    action->keyButton = keyCodeName(action->key);
}

void inputManager::changeGamepadKeyValue(std::string_view keyButton, int multiAxesIndex, int axesIndex)
{
    Axes* action = findAction(multiAxesIndex, axesIndex);
    if (!action) return;

    Log::info("{} {}", action->Name, keyButton);
    // Changes the action in memory only; the file keeps the old button until a save.
    action->joystickButton = enumFromName<joystickButtons>(keyButton).value_or(action->joystickButton);
}

}
