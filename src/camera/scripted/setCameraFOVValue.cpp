/*
 * Steps and direct sets both end in the clamp, so the field of view stays within `FOVClampValue`:
 * at 59.8 with a step of 0.4 and a maximum of 60, it stops at 60.
 */
#include "camera/scripted/setCameraFOVValue.h"

namespace Torvane {

void setCameraFOVValue::increaseFov()
{
    if (cameraFOVChangeEnabled) changeFOV(1);
}

void setCameraFOVValue::decreaseFOV()
{
    if (cameraFOVChangeEnabled) changeFOV(-1);
}

void setCameraFOVValue::changeFOV(float direction)
{
    setCameraFOV(mainCamera->fieldOfView + changeFOVAmount * direction);
}

void setCameraFOVValue::setCameraFOV(float value)
{
    mainCamera->fieldOfView = value;
    clampFOVValue();
}

void setCameraFOVValue::clampFOVValue()
{
    mainCamera->fieldOfView = Math::clamp(mainCamera->fieldOfView, FOVClampValue.x, FOVClampValue.y);
}

}
