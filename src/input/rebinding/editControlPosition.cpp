/*
 * Lets touch buttons be dragged to new places and keeps the layout on disk. The button lists are
 * filled once from the action map's registry, and an index means the same button in all of them
 * and in the file. Screen positions go to and from the file, while defaults and the cancel point
 * are kept as anchored positions. An edit begins in activateEdit, which starts a routine that
 * passes finger events to followFinger; a second activateEdit saves, and disableEdit puts back the
 * remembered places.
 */
#include "input/rebinding/editControlPosition.h"

#include "core/startup/gameManager.h"
#include "input/actions/inputManager.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {
namespace {

/// False for what is not a number, too.
bool isOnScreen(Vec2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::width() && point.y <= Screen::height();
}

/// A hidden canvas does not follow the screen, and the file is in pixels.
void fitCanvasOf(Ref<RectTransform> button)
{
    if (const Ref<Canvas> canvas = Canvas::rootOf(button)) canvas->fitToScreen();
}

}

void editControlPosition::onStart()
{
    touchPlatform = touchJoystick::checkTouchPlatform();
    checkMainManager();
}

// Safe to repeat: the search runs again on each call until a manager is found, and the folder and
// file names are then copied afresh.
void editControlPosition::checkMainManager()
{
    if (!mainGameManager) mainGameManager = findInScene<gameManager>();
    mainGameManagerLocated = mainGameManager != nullptr;
    if (!mainGameManagerLocated) return;

    touchControlsPositionFolderName = mainGameManager->getTouchControlsPositionFolderName();
    touchControlsPositionFileName = mainGameManager->getTouchControlsPositionFileName();
}

// Fixes the path once, on the first call that finds a game manager. Later changes to
// useRelativePath or the folder name do not alter currentSaveDataPath.
void editControlPosition::checkSettings()
{
    checkMainManager();
    if (!mainGameManagerLocated || checkSettingsInitialized) return;

    useRelativePath = mainGameManager->useRelativePath;
    currentSaveDataPath = getDataPath();
    checkSettingsInitialized = true;
}

std::string editControlPosition::getDataPath() const
{
    // With the folder name "Touch", the result is "Touch/" when relative, or the data folder
    // followed by "/Touch/" when not.
    const std::string folder = (useRelativePath ? "" : Files::dataFolder() + "/") + touchControlsPositionFolderName;
    Files::createFolder(folder);
    return folder + "/";
}

std::string editControlPosition::filePath()
{
    checkSettings();
    return currentSaveDataPath + touchControlsPositionFileName + ".txt";
}

void editControlPosition::getTouchButtons()
{
    checkMainManager();
    if (!mainGameManagerLocated || !mainGameManager->isLoadGameEnabled()) return;

    // The buttons must be collected before the load moves them, since collecting also records the
    // default positions. Remembering comes last, so that a cancelled edit returns to the loaded
    // layout.
    requireButtons();
    // The exchange clears the flag as it reads it, so a second call does not load over later
    // changes.
    if (std::exchange(loadButtonsPositionEnabled, false)) Load();
    if (initializeTouchButtonsPositionEnabled) rememberPositions();
}

void editControlPosition::requireButtons()
{
    if (!input) input = findInScene<inputManager>();
    if (input) input->requireTouchRegistry();
    // Collected only while the list is empty. Collecting again after a drag would record the
    // dragged places as the defaults.
    if (buttons.empty()) getTouchButtonsComponents();
}

void editControlPosition::getTouchButtonsComponents()
{
    buttons.clear();
    buttonPosDefault.clear();
    touchButtonList.clear();
    if (!input) input = findInScene<inputManager>();
    if (!input) return;

    for (Ref<touchButtonListener> listener : input->touchButtonList) {
        const Ref<RectTransform> button = listener ? listener->getComponent<RectTransform>() : nullptr;
        // An entry without a RectTransform is left out of all three lists, which keeps their
        // indexes aligned.
        if (!button) continue;

        buttons.add(button);
        buttonPosDefault.add(button->anchoredPosition());
        touchButtonList.add(listener);
    }
    Log::info("Touch Buttons Components stored");
}

void editControlPosition::Load()
{
    savedButtons layout;
    const std::string path = filePath();
    // The count is the only check that the file matches the buttons. With 5 buttons, a file of 4
    // places across is dropped without a message, while 5 across and 4 down is dropped with a
    // warning.
    if (!RecordFile::load(path, layout.saveButtonsPosX, layout.saveButtonsPosY)) return;
    // A layout saved before buttons were added or removed no longer fits, and is passed over as if there were none.
    if (layout.saveButtonsPosX.size() != buttons.size()) return;
    if (layout.saveButtonsPosY.size() != buttons.size()) {
        Log::warning("WARNING: {} holds {} places across and {} down; the touch buttons stay where the scene has them",
                     path, layout.saveButtonsPosX.size(), layout.saveButtonsPosY.size());
        return;
    }

    for (int index = 0; index < buttons.size(); ++index) {
        const Vec2 position(layout.saveButtonsPosX[index], layout.saveButtonsPosY[index]);
        if (!buttons[index]) continue;
        // A bad place costs only its own button the saved position; the loop goes on with the
        // rest.
        if (!isOnScreen(position)) {
            Log::warning("WARNING: {} places touch button {} off the screen, at {}; it stays where the scene has it",
                         path, buttons[index]->object()->name(), toText(position));
            continue;
        }

        fitCanvasOf(buttons[index]);
        buttons[index]->setPosition(Vec3(position));
    }
}

void editControlPosition::Save()
{
    savedButtons layout;
    for (Ref<RectTransform> button : buttons) {
        if (!button) continue;

        fitCanvasOf(button);
        layout.saveButtonsPosX.add(button->position().x);
        layout.saveButtonsPosY.add(button->position().y);
    }
    // filePath runs checkSettings, so it has to come before the flag is read. Without a game
    // manager the flag stays false and nothing is written, but the positions are still remembered.
    const std::string path = filePath();
    if (checkSettingsInitialized) RecordFile::save(path, layout.saveButtonsPosX, layout.saveButtonsPosY);
    rememberPositions();
}

void editControlPosition::rememberPositions()
{
    buttonsPos.clear();
    // A missing button still takes a slot, as zero, so that later indexes do not shift.
    // placeButtons skips that slot.
    for (Ref<RectTransform> button : buttons) buttonsPos.add(button ? button->anchoredPosition() : Vec2::zero);
}

void editControlPosition::placeButtons(const List<Vec2>& anchoredPositions)
{
    for (int index = 0; index < buttons.size() && index < anchoredPositions.size(); ++index)
        if (buttons[index]) buttons[index]->setAnchoredPosition(anchoredPositions[index]);
}

void editControlPosition::activateEdit()
{
    enableButtonEdit = !enableButtonEdit;
    // disableEdit leaves the routine idling, so an old one is stopped here before another can
    // start; two would both handle every touch.
    stopRoutine(editRoutine);
    if (!enableButtonEdit) {
        Save();
        return;
    }

    requireButtons();
    // Taken before any drag, as this is what disableEdit goes back to.
    rememberPositions();
    // The listeners are switched off so that dragging a button does not also press it.
    changeButtonsState(false);
    editRoutine = startRoutine(editButtons());
}

void editControlPosition::disableEdit()
{
    // After an edit that ended by saving, the flag is already false, so the saved layout is kept.
    if (!enableButtonEdit) return;

    enableButtonEdit = false;
    placeButtons(buttonsPos);
}

void editControlPosition::changeToDefault()
{
    placeButtons(buttonPosDefault);
    // Saving also remembers these positions, so cancelling an edit afterwards keeps the defaults.
    Save();
}

void editControlPosition::changeButtonsState(bool state)
{
    for (Ref<touchButtonListener> listener : touchButtonList)
        if (listener) listener->setEnabled(state);
}

Routine editControlPosition::editButtons()
{
    // Clears a grab left over from an edit that ended in mid-drag.
    dropButton();
    while (true) {
        // Real time, since the game is paused meanwhile.
        co_await Wait::realSeconds(0.00001f);
        if (!enableButtonEdit) continue;

        for (int index = 0; index < touchJoystick::fingerCount(); ++index) followFinger(touchJoystick::finger(index));
    }
}

void editControlPosition::followFinger(const Touch& currentTouch)
{
    switch (currentTouch.phase) {
    case TouchPhase::Began: grabButtonAt(currentTouch.position); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // The button takes the finger's own position, with no offset for where it was gripped.
        if (grab && buttonToMove) buttonToMove->setPosition(Vec3(currentTouch.position));
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: dropButton(); break;
    }
}

void editControlPosition::grabButtonAt(Vec2 screenPoint)
{
    Widgets::raycast(screenPoint, captureRaycastResults);
    for (const WidgetHit& hit : captureRaycastResults) {
        const Ref<RectTransform> button = hit.object->getComponent<RectTransform>();
        // Hits on other widgets are passed over. If several buttons lie under the finger, the last
        // one in the results is taken.
        if (!button || !buttons.contains(button)) continue;

        grab = true;
        touching = true;
        buttonToMove = button;
    }
}

void editControlPosition::dropButton()
{
    grab = false;
    touching = false;
    buttonToMove = nullptr;
}

}
