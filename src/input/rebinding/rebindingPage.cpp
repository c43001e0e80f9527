/*
 * Opens the rebinding menu when the page is enabled, saves bindings while it runs, and cancels a
 * capture when it is disabled. Page turns are ignored during a capture.
 */
#include "input/rebinding/rebindingPage.h"

#include "input/player/playerInputManager.h"

namespace Torvane {

Ref<inputManager> rebindingPage::actionMap() const
{
    return playerInput ? playerInput->getInputManager() : nullptr;
}

void rebindingPage::linkToPlayer()
{
    playerInput->editInputMenu = menu;
    playerInput->editInputPanelPrefab = pageTemplate;
    playerInput->currentInputPanelListText = pageTitle;
}

void rebindingPage::onEnable()
{
    if (!actionMap()) return;

    menu->setActive(true);
    actionMap()->setEditInputMenuOpenedState(true);
    actionMap()->openInputMenu();
}

void rebindingPage::onUpdate()
{
    if (actionMap() && actionMap()->newKeyAssigned) {
        actionMap()->checkIfSaveInputAfterRebind();
        capturedButtonHeld = true;
    }
    // The frame in which JoystickButton0 is released still counts as held, even if no key is down.
    // The flag clears a frame later, so a click made on that release cannot start another capture.
    if (!Input::anyKey() && !Input::keyUp(KeyCode::JoystickButton0)) capturedButtonHeld = false;
}

void rebindingPage::onDisable()
{
    if (!actionMap()) return;

    actionMap()->cancelEditingInput();
    actionMap()->setEditInputMenuOpenedState(false);
}

void rebindingPage::showNextGroup()
{
    if (!actionMap()->isEditingInput()) actionMap()->setNextInputPanel();
}

void rebindingPage::showPreviousGroup()
{
    if (!actionMap()->isEditingInput()) actionMap()->setPreviousInputPanel();
}

void rebindingPage::editBinding(Ref<SceneObject> row)
{
    // Binding the button that clicks must not start the next capture.
    if (!capturedButtonHeld) actionMap()->startEditingInput(row);
}

}
