#include "platform/app/ScriptRunner.h"

#include "platform/app/automation.h"
#include "platform/app/inspection.h"
#include "platform/assets/loading.h"
#include "platform/input/Input.h"
#include "platform/input/internal/InputSystem.h"

#include <algorithm>
#include <ostream>

namespace Torvane {

namespace {

/// So that rounding never makes a wait a frame longer.
constexpr float waitTolerance = 0.001f;

/// What YAML errors call a piece of a script's line.
constexpr std::string_view fragmentName = "script";

std::string_view withoutFragmentName(std::string_view message)
{
    const auto colon = message.find(": ");
    return message.starts_with(fragmentName) && colon != message.npos ? message.substr(colon + 2) : message;
}

}

void ScriptRunner::advance()
{
    while (next_ < script_.commands.size() && isDue(script_.commands[next_])) {
        const Script::Command& command = script_.commands[next_++];
        try {
            std::visit([this](const auto& action) { perform(action); }, command.action);
        } catch (const Fault& fault) {
            throw ScriptError(script_.file, command.line, std::string(withoutFragmentName(fault.what())));
        }
    }
}

bool ScriptRunner::isFinished() const
{
    return next_ == script_.commands.size() && !isWaiting() && !InputSystem::current().hasPendingEvents();
}

bool ScriptRunner::isWaiting() const
{
    return Time::unscaledNow() < waitEnd_ - waitTolerance;
}

bool ScriptRunner::isDue(const Script::Command& command) const
{
    if (isWaiting()) return false;

    // A wait counts from the input before it, so that a key is held for just as long as the script says.
    const bool goesWithInput =
        std::holds_alternative<Script::Post>(command.action) || std::holds_alternative<Script::Wait>(command.action);
    return goesWithInput || (Time::frameCount() > 0 && !InputSystem::current().hasPendingEvents());
}

void ScriptRunner::perform(const Script::Wait& wait)
{
    waitEnd_ = Time::unscaledNow() + wait.seconds;
}

void ScriptRunner::perform(const Script::Post& post)
{
    for (const DeviceEvent& event : post.events) {
        plugInGamepadOf(event);
        InputSystem::current().post(event);
    }
}

void ScriptRunner::plugInGamepadOf(const DeviceEvent& event)
{
    // A script plays a gamepad's buttons and sticks as one in the hand would: plugged in first, or the game, which
    // listens only to the gamepads that it knows, would never see them.
    int gamepad = 0;
    if (const auto* button = std::get_if<GamepadButtonEvent>(&event)) gamepad = button->gamepad;
    if (const auto* axis = std::get_if<GamepadAxisEvent>(&event)) gamepad = axis->gamepad;
    if (gamepad < 1 || gamepad > maxGamepads || std::ranges::find(pluggedIn_, gamepad) != pluggedIn_.end()) return;

    pluggedIn_.push_back(gamepad);
    const List<std::string>& names = Input::gamepadNames();
    const bool known = gamepad <= names.size() && !names[gamepad - 1].empty();
    if (!known) InputSystem::current().post(GamepadConnectionEvent{gamepad, "Gamepad"});
}

void ScriptRunner::perform(const Script::Click& click)
{
    postClick(widgetCentre(click.widget));
}

void ScriptRunner::perform(const Script::Print& print)
{
    const auto& [path, component, field] = print.field;
    const std::string value = describeField(*requireObject(path), component, field);
    output_ << path << ' ' << component << '.' << field << " = " << value << std::endl;
}

void ScriptRunner::perform(const Script::Call& call)
{
    const auto& [path, component, method] = call.method;
    const YamlNode target = YamlNode::parse(fmt::format("\".:{}.{}\"", component, method), fragmentName);
    const YamlNode argument = YamlNode::parse(call.argument.value_or("null"), fragmentName);
    Assets::call(target, call.argument ? &argument : nullptr, requireObject(path));
}

void ScriptRunner::perform(const Script::Screenshot& screenshot)
{
    saveScreenshot(screenshot.file);
}

}
