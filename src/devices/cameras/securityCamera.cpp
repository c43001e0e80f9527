/*
 * Turns the two bases of a camera mount and runs its picture and zoom. From the desk, `axisValues`
 * is written from outside and adds up in `lookAngle`, which turns the bases directly; under remote
 * control the axis is read here and adds up in `currentLookAngle`, which the bases follow
 * smoothly. The two angle pairs hold pan and tilt in opposite order, so one cannot stand in for
 * the other.
 */
#include "devices/cameras/securityCamera.h"

#include "devices/remote/overrideInputManager.h"

namespace Torvane {

void securityCamera::onStart()
{
    if (!cam) cam = getComponentInChildren<Camera>(Inactive::include);
    if (cam) {
        cam->setEnabled(false);
        originalFov = cam->fieldOfView;
    }
    if (!overrideInput) overrideInput = getComponent<overrideInputManager>();
}

void securityCamera::changeCameraState(bool state)
{
    activated = state;
    if (!cam) return;
    cam->setEnabled(state);
    if (!state) cam->fieldOfView = originalFov;
}

void securityCamera::onUpdate()
{
    if (activated) {
        // With `clampTiltX` at (30, 45) the tilt stays between -30 and 45: the lower limit is
        // given without its sign.
        lookAngle.y = Math::clamp(lookAngle.y + sensitivity * axisValues.y, -clampTiltX.x, clampTiltX.y);
        lookAngle.x = Math::clamp(lookAngle.x + sensitivity * axisValues.x, -clampTiltY.x, clampTiltY.y);
        if (baseX) baseX->transform()->setLocalRotation(Quat::euler(-lookAngle.y, 0, 0));
        if (baseY) baseY->transform()->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
    }

    if (controlOverriden) {
        const Vec2 axis =
            overrideInput ? overrideInput->getCustomMovementAxis() + overrideInput->getCustomMouseAxis() : Vec2();
        axisValues = axis;
        horizontalInput = axis.x;
        verticalInput = axis.y;
        currentLookAngle.x = Math::clamp(currentLookAngle.x - axis.y * inputRotationSpeed, -clampTiltX.x, clampTiltX.y);
        currentLookAngle.y = Math::clamp(currentLookAngle.y + axis.x * inputRotationSpeed, -clampTiltY.x, clampTiltY.y);
        currentBaseXRotation = Quat::euler(currentLookAngle.x, 0, 0);
        currentBaseYRotation = Quat::euler(0, currentLookAngle.y, 0);
        // At 0.02 seconds a frame and a speed of 10 the blend is 0.2, so each frame covers a fifth
        // of the turn that is left.
        const float blend = Time::delta() * overrideRotationSpeed;
        if (baseX)
            baseX->transform()->setLocalRotation(
                Quat::slerp(baseX->transform()->localRotation(), currentBaseXRotation, blend));
        if (baseY)
            baseY->transform()->setLocalRotation(
                Quat::slerp(baseY->transform()->localRotation(), currentBaseYRotation, blend));
    }
}

void securityCamera::setZoom(int direction)
{
    if (!cam) return;
    cam->fieldOfView = Math::clamp(cam->fieldOfView + Time::delta() * static_cast<float>(direction) * zoomSpeed,
                                   zoomLimit.x, zoomLimit.y);
}

void securityCamera::overrideControlState(bool state)
{
    if (!state) {
        currentLookAngle = Vec2();
        // An axis left over from remote steering would keep an activated camera turning.
        axisValues = Vec2();
    } else {
        // Remote steering starts from where the bases point now, so that they do not swing back to the centre.
        if (baseX) currentLookAngle.x = Math::deltaAngle(0, baseX->transform()->localRotation().eulerAngles().x);
        // A turn of -10 may be read back as 350. `deltaAngle` makes it -10 again; otherwise the
        // clamp would send the base to its upper limit.
        if (baseY) currentLookAngle.y = Math::deltaAngle(0, baseY->transform()->localRotation().eulerAngles().y);
    }
    controlOverriden = state;
}

}
