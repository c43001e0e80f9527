#include "game/scene/ShownForTheDevice.h"

#include "platform/input/Input.h"

namespace Torvane {
namespace {

constexpr float stickThreshold = 0.5f;

/// Whoever pressed last, kept between the objects that ask, so that a panel opened by a gamepad's button speaks to
/// the gamepad from its first frame; read once a frame, however many ask.
bool gamepadPressedLast = false;
int frameNoted = -1;

bool gamepadPressed()
{
    for (int button = int(KeyCode::JoystickButton0); button <= int(KeyCode::JoystickButton9); ++button)
        if (Input::keyDown(KeyCode(button))) return true;
    static const std::array<std::string_view, 8> axes = {
        "Horizontal X", "Vertical Y", "Mouse X", "Mouse Y", "DPad X", "DPad Y", "Left Trigger ", "Right Trigger "};
    static std::string name;
    for (int gamepad = 1; gamepad <= Input::gamepadNames().size(); ++gamepad)
        for (const std::string_view axis : axes) {
            name.assign(axis);
            name += char('0' + gamepad);
            if (Math::abs(Input::axisRaw(name)) > stickThreshold) return true;
        }
    return false;
}

bool isMouseButton(KeyCode key)
{
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse4;
}

/// A mouse button alone does not count: a gamepad's cursor, as in the panels and in point and click, clicks by the
/// mouse's left button, a frame after the pad's own button; the mouse's player moves it before he clicks.
bool keyboardOrMouseUsed()
{
    if (Input::axisRaw("Mouse X") != 0 || Input::axisRaw("Mouse Y") != 0) return true;
    if (!Input::anyKeyDown()) return false;
    for (const KeyCode key : allKeyCodes())
        if (!isMouseButton(key) && Input::keyDown(key)) return true;
    return false;
}

/// A gamepad's press is a key press as well: it wins over the keys in the frame it comes.
void noteWhoPressed()
{
    if (std::exchange(frameNoted, Time::frameCount()) == Time::frameCount()) return;
    // A gamepad unplugged leaves the keys.
    if (Input::gamepadNames().empty())
        gamepadPressedLast = false;
    else if (gamepadPressed())
        gamepadPressedLast = true;
    else if (keyboardOrMouseUsed())
        gamepadPressedLast = false;
}

}

void ShownForTheDevice::onEnable()
{
    noteWhoPressed();
    show();
}

void ShownForTheDevice::onUpdate()
{
    if (!followsTheGamepad() || Application::isPhone()) return;
    noteWhoPressed();
    if (gamepadPressedLast != shownForGamepad) show();
}

void ShownForTheDevice::show()
{
    const bool onPhone = Application::isPhone();
    shownForGamepad = !onPhone && followsTheGamepad() && gamepadPressedLast;
    for (const Ref<SceneObject>& shown : desktop)
        if (shown) shown->setActive(!onPhone && !shownForGamepad);
    for (const Ref<SceneObject>& shown : phone)
        if (shown) shown->setActive(onPhone);
    for (const Ref<SceneObject>& shown : gamepad)
        if (shown) shown->setActive(shownForGamepad);
}

}
