/*
 * Switches between named states by priority and ends them by time. setPlayerState looks the state
 * up, asks checkIfStateCanChange, cuts other active states short, then marks the new one active,
 * fires its start event and starts its duration, if it has one. A state ends through endAfter when
 * its time is up or through cutShort when another replaces it; both fire its end event.
 */
#include "character/states/playerStateSystem.h"

namespace Torvane {

void playerStateSystem::onCreate()
{
    if (activateStateOnStart) setPlayerState(stateToActivateOnStart);
}

void playerStateSystem::setPlayerState(const std::string& stateName)
{
    const int index = playerStateInfoList.indexOfName(stateName);
    if (!playerStatesEnabled || index < 0) return;

    const Shared<playerStateInfo> state = playerStateInfoList[index];
    if (!state->stateEnabled) {
        Log::info("State {} not enabled", state->Name);
        return;
    }
    if (!checkIfStateCanChange(index)) return;

    // The state itself is left out, so activating it again repeats its start event without an end
    // event.
    for (const Shared<playerStateInfo>& other : playerStateInfoList)
        if (other != state && other->stateEnabled && other->stateActive) cutShort(*other);

    currentPlayerStateInfo = state;
    currentStateName = state->Name;
    state->stateActive = true;
    state->eventOnStateStart();

    // The old timer has to go first, or it would end the restarted state too early. A one-off
    // duration wins over the regular one.
    stopRoutine(state->durationRoutine);
    if (state->useTemporalStateDuration)
        startDuration(state, state->temporalStateDuration);
    else if (state->useStateDuration)
        startDuration(state, state->stateDuration);
}

void playerStateSystem::startDuration(const Shared<playerStateInfo>& state, float seconds)
{
    state->durationRoutine = startRoutine(endAfter(state, seconds));
    state->hasDurationRoutine = true;
}

bool playerStateSystem::checkIfStateCanChange(int index) const
{
    if (!playerStateInfoList.hasIndex(index)) {
        Log::warning("WARNING: {} has no state number {}", name(), index);
        return false;
    }

    // An active, uninterruptible state of priority 1 blocks a state of priority 2, but not one of
    // priority 1 or 0. As equal priority doesn't block, a state never blocks itself.
    const int priority = playerStateInfoList[index]->statePriority;
    const Shared<playerStateInfo> blocker = playerStateInfoList.find([&](const auto& other) {
        return other->stateEnabled && other->stateActive && !other->canBeInterruptedWhileActive &&
               other->statePriority < priority;
    });
    if (blocker) Log::info("State {} can't be interrupted or has a higher priority", blocker->Name);
    return !blocker;
}

void playerStateSystem::cutShort(playerStateInfo& state)
{
    state.eventOnStateEnd();
    // Also after that routine has ended: a one-off duration set since then is dropped with the state.
    if (state.hasDurationRoutine) {
        stopRoutine(state.durationRoutine);
        state.useTemporalStateDuration = false;
    }
    state.stateActive = false;
}

Routine playerStateSystem::endAfter(Shared<playerStateInfo> state, float seconds)
{
    co_await Wait::seconds(seconds);
    state->stateActive = false;
    state->eventOnStateEnd();
    state->useTemporalStateDuration = false;
}

void playerStateSystem::setUseTemporalDurationOnState(const std::string& command)
{
    // In "Poisoned_2.5" the separator is at 8, which leaves "Poisoned" and 2.5 seconds. The first
    // underscore splits the text, so the state's name must not contain one.
    const size_t separator = command.find('_');
    if (separator == std::string::npos) return;

    const Shared<playerStateInfo> state = playerStateInfoList.findByName(command.substr(0, separator));
    const std::optional<float> seconds = Strings::toFloat(command.substr(separator + 1));
    if (!state || !seconds) return;

    state->useTemporalStateDuration = true;
    state->temporalStateDuration = *seconds;
}

void playerStateSystem::setStateEnabledState(bool state, const std::string& stateName)
{
    // Only the flag changes: a state that is active is not ended here.
    if (const Shared<playerStateInfo> info = playerStateInfoList.findByName(stateName)) info->stateEnabled = state;
}

void playerStateSystem::setStateEnabledStateFromEditor(const std::string& stateName)
{
    setStateEnabledState(stateName);
    updateComponent();
}

void playerStateSystem::setStateDisabledStateFromEditor(const std::string& stateName)
{
    setStateDisabledState(stateName);
    updateComponent();
}

void playerStateSystem::updateComponent()
{
    if (!isPlaying()) Log::info("Update Player States System {}", name());
}

}
