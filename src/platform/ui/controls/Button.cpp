/*
 * Sends pointer clicks and submits through one usability check before the event.
 */
#include "platform/ui/controls/Button.h"

namespace Torvane {

void Button::click()
{
    if (isUsable()) eventOnClick();
}

void Button::submit()
{
    flash();
    click();
}

}
