/*
 * Turns a dragged on-screen stick into values on two virtual axes. Its position at start is the
 * centre; a drag moves it within `MovementRange` of that and writes the offset divided by the
 * range, and letting go returns stick and axes to rest. The axes are registered at start, removed
 * on disable and registered again on enable.
 */
#include "game/scene/HeliInputJoystick.h"

namespace Torvane {

void HeliInputJoystick::onStart()
{
    m_StartPos = transform()->position();
    CreateVirtualAxes();
}

// Disabling removes the axes: a stick on a panel that is hidden and shown again must offer them again.
void HeliInputJoystick::onEnable()
{
    // Both are null on the first enable, which leaves the registering to `onStart`. `onDisable`
    // does not clear them, so a later enable passes this test.
    if (m_HorizontalVirtualAxis || m_VerticalVirtualAxis) CreateVirtualAxes();
}

void HeliInputJoystick::CreateVirtualAxes()
{
    m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    // An axis already registered under the name is left in place, and this stick's pointer stays
    // as it was.
    if (m_UseX && !VirtualInput::axisExists(horizontalAxisName))
        m_HorizontalVirtualAxis = VirtualInput::registerAxis(horizontalAxisName, true);
    if (m_UseY && !VirtualInput::axisExists(verticalAxisName))
        m_VerticalVirtualAxis = VirtualInput::registerAxis(verticalAxisName, true);
}

void HeliInputJoystick::UpdateVirtualAxes(Vec3 value)
{
    const Vec3 delta = value - m_StartPos;
    if (m_UseX && m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->value = delta.x / MovementRange;
    if (m_UseY && m_VerticalVirtualAxis) m_VerticalVirtualAxis->value = delta.y / MovementRange;
}

void HeliInputJoystick::onPointerDown(const PointerEvent&)
{
    isGettingInputForHeli = true;
}

void HeliInputJoystick::onDrag(const PointerEvent& event)
{
    Vec3 offset;
    if (m_UseX) offset.x = std::trunc(event.position.x - m_StartPos.x);
    if (m_UseY) offset.y = std::trunc(event.position.y - m_StartPos.y);
    // With a range of 100, a drag of (300, 400) is 500 long and is cut to (60, 80), which gives
    // axis values of 0.6 and 0.8.
    if (offset.length() > MovementRange) offset = offset.normalized() * static_cast<float>(MovementRange);
    transform()->setPosition(m_StartPos + offset);
    UpdateVirtualAxes(transform()->position());
    if (AutoSprint && transform()->position().y > 5)
        VirtualInput::pressButton("LeftStickClick");
    else
        VirtualInput::releaseButton("LeftStickClick");
    isGettingInputForHeli = true;
}

void HeliInputJoystick::onPointerUp(const PointerEvent&)
{
    transform()->setPosition(m_StartPos);
    UpdateVirtualAxes(m_StartPos);
    if (AutoSprint) VirtualInput::releaseButton("LeftStickClick");
    isGettingInputForHeli = false;
}

void HeliInputJoystick::onDisable()
{
    // The name may by now belong to an axis registered elsewhere, which must not be removed here.
    if (m_UseX && m_HorizontalVirtualAxis && VirtualInput::findAxis(horizontalAxisName) == m_HorizontalVirtualAxis)
        VirtualInput::removeAxis(horizontalAxisName);
    if (m_UseY && m_VerticalVirtualAxis && VirtualInput::findAxis(verticalAxisName) == m_VerticalVirtualAxis)
        VirtualInput::removeAxis(verticalAxisName);
}

}
