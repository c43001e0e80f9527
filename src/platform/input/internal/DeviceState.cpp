/*
 * Folds device events into one frame's picture of keys, touches, mouse and gamepads. A frame
 * starts with `beginFrame`, which drops the one-frame facts; then each event is put to `mustWait`
 * before `apply` hands it to the `take` for its type. The queries read the same arrays that `take`
 * writes, so their answers hold only until the next event or frame.
 */
#include "platform/input/internal/DeviceState.h"

#include <algorithm>

namespace Torvane {

namespace {

bool isGamepadNumber(int number)
{
    return number >= 1 && number <= maxGamepads;
}

bool isOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// One gamepad pressing a button while another holds it gives both `held` and `wentDown`.
// `repeated` is not carried over.
void merge(ButtonState& sum, const ButtonState& button)
{
    sum.held |= button.held;
    sum.wentDown |= button.wentDown;
    sum.wentUp |= button.wentUp;
}

}

void ButtonState::set(bool down)
{
    // The three flags compare with the old `held`, so `held` must be written last. They are or-ed
    // in, so that a later event in the frame does not erase an earlier one.
    wentDown |= down && !held;
    wentUp |= !down && held;
    repeated |= down && held;
    held = down;
}

void DeviceState::beginFrame()
{
    for (ButtonState& key : keys_) key.beginFrame();
    for (GamepadState& gamepad : gamepads_) {
        for (ButtonState& button : gamepad.buttons) button.beginFrame();
    }

    // A finished touch stays listed for the frame in which it ended. It must go before the loop
    // below, which would turn its phase into `Stationary` and keep it for good.
    std::erase_if(touches, isOver);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2::zero;
    }

    mouseMotion = Vec2::zero;
    mouseScroll = Vec2::zero;
    typedText.clear();
}

ButtonState DeviceState::key(KeyCode key) const
{
    const int code = static_cast<int>(key);
    if (code < 0 || code >= keyCount + gamepadButtonCount) return {};
    if (code < keyCount) return keys_[code];

    // A code past the keys names a button on no particular gamepad: `keyCount` + 2 merges button 2
    // of them all.
    ButtonState onAnyGamepad;
    for (const GamepadState& gamepad : gamepads_) merge(onAnyGamepad, gamepad.buttons[code - keyCount]);
    return onAnyGamepad;
}

ButtonState DeviceState::key(std::string_view name) const
{
    if (const auto named = parseGamepadButton(name)) return gamepadButton(named->gamepad, named->button);
    return key(findKeyCode(name).value_or(KeyCode::None));
}

ButtonState DeviceState::anyKey() const
{
    ButtonState any;
    for (KeyCode code : allKeyCodes()) merge(any, key(code));
    for (const Touch& touch : touches) {
        merge(any, {.held = !isOver(touch), .wentDown = touch.phase == TouchPhase::Began, .wentUp = isOver(touch)});
    }
    return any;
}

const GamepadState& DeviceState::gamepad(int number) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const GamepadState atRest;
    return isGamepadNumber(number) ? gamepads_[number - 1] : atRest;
}

ButtonState DeviceState::gamepadButton(int number, GamepadButton button) const
{
    return gamepad(number).buttons[static_cast<int>(button)];
}

bool DeviceState::mustWait(const DeviceEvent& event) const
{
    if (const auto* press = std::get_if<KeyEvent>(&event)) return key(press->key).wouldChangeAgain(press->down);
    if (const auto* press = std::get_if<GamepadButtonEvent>(&event)) {
        return gamepadButton(press->gamepad, press->button).wouldChangeAgain(press->down);
    }
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return touchMustWait(*touch);

    // A click is seen where it was made.
    return std::holds_alternative<MouseMoveEvent>(event) && mouseButtonChanged();
}

bool DeviceState::mouseButtonChanged() const
{
    const auto first = keys_.begin() + static_cast<int>(KeyCode::Mouse0);
    const auto last = keys_.begin() + static_cast<int>(KeyCode::Mouse4);
    return std::any_of(first, last + 1, [](const ButtonState& button) { return button.wentDown || button.wentUp; });
}

bool DeviceState::touchMustWait(const TouchEvent& event) const
{
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    // A finger not yet listed, or untouched so far in this frame, has nothing to hide. Otherwise
    // only a move after a move may join in: a finger that began in this frame shows `Began` first
    // and its move a frame later.
    if (touch == touches.end() || touch->phase == TouchPhase::Stationary) return false;
    return touch->phase != TouchPhase::Moved || event.phase != TouchPhase::Moved;
}

void DeviceState::apply(const DeviceEvent& event)
{
    std::visit([this](const auto& specific) { take(specific); }, event);
}

void DeviceState::take(const KeyEvent& event)
{
    const int code = static_cast<int>(event.key);
    // Slot 0 is never pressed, so looking it up reads as at rest. Gamepad codes lie past the array
    // and are dropped here.
    if (code > 0 && code < keyCount) keys_[code].set(event.down);
}

void DeviceState::take(const TextEvent& event)
{
    for (const char byte : event.text) {
        // The cast matters where `char` is signed: the bytes of a non-ASCII UTF-8 character would
        // be negative there and pass for control codes.
        const bool isControl = static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
        if (!isControl) typedText += byte;
    }
}

void DeviceState::take(const MouseMoveEvent& event)
{
    mouseMotion += event.motion;
    mousePosition = event.position.value_or(mousePosition + event.motion);
}

void DeviceState::take(const MouseScrollEvent& event)
{
    mouseScroll += event.notches;
}

void DeviceState::take(const TouchEvent& event)
{
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (event.phase != TouchPhase::Began) return;
        touches.push_back({.fingerId = event.fingerId, .position = event.position});
        return;
    }

    // Several moves in one frame add up: from x = 10 to 13 and then 18 gives 3 + 5 = 8. The old
    // position is needed for this, so it is overwritten afterwards.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
}

void DeviceState::take(const TiltEvent& event)
{
    acceleration = event.acceleration;
}

void DeviceState::take(const GamepadConnectionEvent& event)
{
    if (!isGamepadNumber(event.gamepad)) return;

    while (gamepadNames.size() < event.gamepad) gamepadNames.add("");
    // The list reaches just to the last named gamepad. If only gamepad 3 is plugged in, it holds
    // two empty names and then its own; unplugging it empties the list.
    gamepadNames[event.gamepad - 1] = event.name;
    while (!gamepadNames.empty() && gamepadNames.last().empty()) gamepadNames.removeAt(gamepadNames.size() - 1);

    GamepadState& gamepad = gamepads_[event.gamepad - 1];
    // Plugging in resets the gamepad as unplugging does. Buttons go through `set`, so that one
    // still held is reported as released.
    gamepad.axes = {};
    for (ButtonState& button : gamepad.buttons) button.set(false);
}

void DeviceState::take(const GamepadButtonEvent& event)
{
    if (!isGamepadNumber(event.gamepad)) return;
    gamepads_[event.gamepad - 1].buttons[static_cast<int>(event.button)].set(event.down);
}

void DeviceState::take(const GamepadAxisEvent& event)
{
    if (!isGamepadNumber(event.gamepad)) return;
    gamepads_[event.gamepad - 1].axes[static_cast<int>(event.axis)] = Math::clamp(event.value, -1, 1);
}

void DeviceState::take(const FocusEvent& event)
{
    focused = event.focused;
    if (focused) return;

    // Their releases will go to another program.
    for (ButtonState& key : keys_) key.set(false);
    // Cancelled touches remain visible for the rest of this frame; the next `beginFrame` removes
    // them.
    for (Touch& touch : touches) {
        if (!isOver(touch)) touch.phase = TouchPhase::Canceled;
    }
}

}
