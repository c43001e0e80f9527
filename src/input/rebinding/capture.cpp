/*
 * Captures a new key or gamepad button for an action and writes the rebinding menu's labels into
 * the action map. Starting an edit waits one frame, then marks the label and sets `editingInput`;
 * a capture method then reads the devices and ends the edit through `finishCapture`. Until
 * `applyRebindMenu` runs, a captured name exists here just as the label's text. `newKeyAssigned`
 * carries the news of a capture to the save step, and cancelling clears it and puts the old label
 * back.
 */
#include "input/actions/inputManager.h"
#include "input/rebinding/editButtonInput.h"

namespace Torvane {
namespace {

using joystickButtons = inputManager::joystickButtons;

/// The trigger or D-pad direction that the first gamepad holds. Up and down win over the rest.
std::optional<joystickButtons> heldAxisButton()
{
    // A reading of zero is false and falls through to the next test, and any other value counts as
    // held. The right trigger is tested before the left, so it wins when both are down.
    if (const float y = Input::axis("DPad Y1")) return y < 0 ? joystickButtons::TopDPadY : joystickButtons::BottomDPadY;
    if (const float x = Input::axis("DPad X1")) return x < 0 ? joystickButtons::LeftDPadX : joystickButtons::RightDPadX;
    if (Input::axis("Right Trigger 1") != 0) return joystickButtons::RightTrigger;
    if (Input::axis("Left Trigger 1") != 0) return joystickButtons::LeftTrigger;
    return std::nullopt;
}

/// The name of the last key pressed in this frame; empty when only keys of the digit row were.
std::string_view lastKeyPressed(const List<KeyCode>& keys)
{
    std::string_view last;
    bool anyBeyondDigitRow = false;
    for (KeyCode key : keys) {
        if (!Input::keyDown(key)) continue;
        last = keyCodeName(key);
        // "Last" means last in the order of `keys`, not in time. Digit row names do not set the
        // flag: otherwise "Alpha4" would reach `numberIn` and be taken for gamepad button 4.
        anyBeyondDigitRow |= !Strings::contains(last, "Alpha");
    }
    return anyBeyondDigitRow ? last : std::string_view();
}

/// A key's name has at most one number, at its end.
std::string_view numberIn(std::string_view name)
{
    // A name without a digit makes `find_first_of` return `npos`, and `substr` would throw on
    // that. Clamped to the name's size, it yields an empty view instead.
    return name.substr(std::min(name.find_first_of("0123456789"), name.size()));
}

}

void inputManager::startEditingInput(Ref<SceneObject> button)
{
    // `editingInput` turns true a frame later, in `beginCapture`, so a second call before then
    // still passes this test.
    if (!editingInput && button) restart(captureRoutine, beginCapture(button));
}

Routine inputManager::beginCapture(Ref<SceneObject> button)
{
    // Lets the click that chose the button pass.
    co_await Wait::nextFrame();

    currentEditButtonInputToRebind = button ? button->getComponent<editButtonInput>() : nullptr;
    if (!currentEditButtonInputToRebind) co_return;

    // The old text must be read before the dots replace it, or `cancelEditingInput` would restore
    // the dots.
    currentEditButtonInputPreviouseValue = currentEditButtonInputToRebind->actionKeyText->text();
    currentEditButtonInputToRebind->actionKeyText->setText("...");
    editingInput = true;
    newKeyAssigned = false;
}

void inputManager::captureKey()
{
    for (KeyCode key : validKeyCodes) {
        if (key == cancelRebindKey || !Input::keyDown(key)) continue;

        const std::string_view keyName = keyCodeName(key);
        if (showPressedKeyWhenEditingInput) Log::info(keyName);
        // A taken key leaves `editingInput` on, so the edit waits for another. The loop does not
        // stop at a capture: of two free keys that go down in one frame, the later one in
        // `validKeyCodes` ends up on the label.
        if (!checkInputKeyDuplicatedOnRebindAction || !isKeyTaken(keyName)) finishCapture(keyName);
    }
}

bool inputManager::isKeyTaken(std::string_view keyName) const
{
    const Shared<multiAxes> ownGroup = multiAxesList[currentEditButtonInputToRebind->multiAxesIndex];
    const std::string& ownName = ownGroup->axes[currentEditButtonInputToRebind->axesIndex]->Name;

    for (const auto& group : multiAxesList) {
        if (checkInputKeyDuplicatedOnlyOnSameInputCategory && group != ownGroup) continue;

        const Shared<Axes> other = group->axes.find(
            [&](const auto& action) { return action->Name != ownName && action->keyButton == keyName; });
        if (other) {
            Log::info("Key {} already assigned on the action {}", keyName, other->Name);
            return true;
        }
    }
    if (checkInputKeyDuplicatedOnlyOnSameInputCategory) {
        Log::info("No key {} assigned to other action on the category {}.\nNew key assigned to action {}", keyName,
                  ownGroup->axesName, ownName);
    }
    return false;
}

void inputManager::captureGamepadButton()
{
    const std::optional<joystickButtons> axisButton = heldAxisButton();
    // Both sources become text, so one path serves them: a held axis gives its enum value, a key
    // name ending in 7 gives "7", and the number is then looked up as a button. An axis wins over
    // a key. No duplicate check is made here, unlike in `captureKey`.
    const std::string digits =
        axisButton ? toText(static_cast<int>(*axisButton)) : std::string(numberIn(lastKeyPressed(validKeyCodes)));
    const std::optional<int> number = Strings::toInt(digits);
    if (!number) return;

    Log::info("{} {}", digits, digits.size());
    const std::string_view buttonName = joystickButtonName(static_cast<joystickButtons>(*number));
    if (buttonName.empty()) return;

    if (showPressedKeyWhenEditingInput) Log::info(buttonName);
    finishCapture(buttonName);
}

void inputManager::finishCapture(std::string_view buttonName)
{
    // The target and its previous text stay set, so a cancel after this point still brings the old
    // label back.
    currentEditButtonInputToRebind->actionKeyText->setText(std::string(buttonName));
    editingInput = false;
    newKeyAssigned = true;
}

void inputManager::cancelEditingInput()
{
    // Comes first because a `beginCapture` still waiting for its frame would otherwise turn
    // `editingInput` on again after the cancel.
    stopRoutine(captureRoutine);
    editingInput = false;
    newKeyAssigned = false;
    if (currentEditButtonInputToRebind)
        currentEditButtonInputToRebind->actionKeyText->setText(currentEditButtonInputPreviouseValue);
    currentEditButtonInputToRebind = nullptr;
}

void inputManager::checkIfSaveInputAfterRebind()
{
    if (!newKeyAssigned) return;

    saveButtonsInput();
    // Cleared so that one capture leads to one save, however often this is called.
    newKeyAssigned = false;
}

void inputManager::applyRebindMenu()
{
    for (Ref<editButtonInput> button : activeRebindButtons()) {
        const std::string shown = button->actionKeyText->text();
        if (!usingGamepad) {
            // The two devices treat an empty label differently: for the keyboard it is written to
            // the map like any other, while for the gamepad it is skipped and the binding stays as
            // it was.
            button->keyboardActionKey = shown;
            changeKeyValue(shown, button->multiAxesIndex, button->axesIndex);
        } else if (!shown.empty()) {
            button->gamepadActionKey = shown;
            changeGamepadKeyValue(shown, button->multiAxesIndex, button->axesIndex);
        }
    }
}

}
