#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An on-screen drag stick for flying: it writes two named virtual axes and can hold the sprint button.
class HeliInputJoystick : public Component {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    int MovementRange = 100;  ///< Pixels from its centre that the stick travels for full input.
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Move Horizontal";
    std::string verticalAxisName = "Move Vertical";
    Vec3 m_StartPos;
    bool m_UseX = false;
    bool m_UseY = false;
    Shared<VirtualAxis> m_HorizontalVirtualAxis;
    Shared<VirtualAxis> m_VerticalVirtualAxis;
    bool AutoSprint = false;
    bool isGettingInputForHeli = false;

    void CreateVirtualAxes();
    void UpdateVirtualAxes(Vec3 value);
    bool getHelliInput() const { return isGettingInputForHeli; }
    void SwitchAiming(bool Aim) {}

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

}
