/*
 * Keeps an on/off state that clicks and submits flip alike while the control is usable, and
 * mirrors it in the check mark.
 */
#include "platform/ui/controls/Toggle.h"

namespace Torvane {

void Toggle::setIsOn(bool on)
{
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    eventOnValueChanged(on);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    isOn_ = on;
    if (checkMark) checkMark->setActive(on);
}

void Toggle::submit()
{
    if (isUsable()) setIsOn(!isOn_);
}

void Toggle::onEnable()
{
    Selectable::onEnable();
    setIsOnWithoutNotify(isOn_);
}

}
