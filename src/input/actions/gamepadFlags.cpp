/*
 * Gives access to the trigger and D-pad flags that testAxisButton uses to turn an axis into single
 * press and release events. Each gamepad keeps its own set for each action, so two actions on the
 * same trigger do not use up each other's events. The "using" flags mark a press whose release is
 * still to be reported, and the "Down" flags hold what the last press test saw. All access goes
 * through axisInfo, where players count from 1 but groups and actions from 0, and no index is
 * checked on the way.
 */
#include "input/actions/inputManager.h"

namespace Torvane {

// testAxisButton sets this when it reports a press and clears it when it reports the release, so
// it can still be true after the trigger has been let go.
bool inputManager::getGamePadLeftTriggersInfo(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingLeftTrigger;
}

// Clearing the flag cancels a pending release: the next getKeyUp test then finds nothing to
// report.
void inputManager::setGamepadLeftTriggersInfo(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingLeftTrigger = state;
}

bool inputManager::getGamePadLeftTriggersInfoDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).leftTriggerDown;
}

// With true, a trigger that is held already does not count as a new press. With false, a held
// trigger is reported again by the next getKeyDown test.
void inputManager::setGamepadLeftTriggersInfoDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).leftTriggerDown = state;
}

bool inputManager::getGamePadRightTriggersInfo(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingRightTrigger;
}

void inputManager::setGamepadRightTriggersInfo(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingRightTrigger = state;
}

bool inputManager::getGamePadRightTriggersInfoDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).rightTriggerDown;
}

void inputManager::setGamepadRightTriggersInfoDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).rightTriggerDown = state;
}

// Each side of the axis has its own flags. A release is due only at 0, so a direct swing from left
// to right leaves this flag set until the D-pad is centred.
bool inputManager::getGamePadDPadXInfoNegative(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingDPadXNegative;
}

void inputManager::setGamepadDPadXInfoNegative(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingDPadXNegative = state;
}

bool inputManager::getGamePadDPadXInfoNegativeDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).DPadXNegativeDown;
}

void inputManager::setGamepadDPadXInfoNegativeDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).DPadXNegativeDown = state;
}

bool inputManager::getGamePadDPadXInfoPositive(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingDPadXPositive;
}

void inputManager::setGamepadDPadXInfoPositive(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingDPadXPositive = state;
}

bool inputManager::getGamePadDPadXInfoPositiveDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).DPadXPositiveDown;
}

void inputManager::setGamepadDPadXInfoPositiveDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).DPadXPositiveDown = state;
}

// On this axis the negative side is up.
bool inputManager::getGamePadDPadYInfoNegative(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingDPadYNegative;
}

void inputManager::setGamepadDPadYInfoNegative(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingDPadYNegative = state;
}

bool inputManager::getGamePadDPadYInfoNegativeDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).DPadYNegativeDown;
}

void inputManager::setGamepadDPadYInfoNegativeDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).DPadYNegativeDown = state;
}

// The positive side of this axis is down, the reverse of what a vertical movement axis suggests.
bool inputManager::getGamePadDPadYInfoPositive(int player, int group, int action) const
{
    return axisInfo(player, group, action).usingDPadYPositive;
}

void inputManager::setGamepadDPadYInfoPositive(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).usingDPadYPositive = state;
}

bool inputManager::getGamePadDPadYInfoPositiveDown(int player, int group, int action) const
{
    return axisInfo(player, group, action).DPadYPositiveDown;
}

void inputManager::setGamepadDPadYInfoPositiveDown(int player, bool state, int group, int action)
{
    axisInfo(player, group, action).DPadYPositiveDown = state;
}

}
