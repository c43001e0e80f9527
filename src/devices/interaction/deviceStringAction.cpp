/*
 * Keeps the prompt's shown text in step with the device's state and picks where its icon stands.
 */
#include "devices/interaction/deviceStringAction.h"

namespace Torvane {

void deviceStringAction::onStart()
{
    currentDeviceAction = deviceAction;
}

void deviceStringAction::changeActionName(bool state)
{
    showingSecondaryAction = state;
    // An empty second text leaves the first one showing.
    currentDeviceAction = state && !secondaryDeviceAction.empty() ? secondaryDeviceAction : deviceAction;
}

Ref<Transform> deviceStringAction::getRegularTransformForIcon() const
{
    if (useTransformForStringAction && transformForStringAction) return transformForStringAction;
    return transform();
}

}
