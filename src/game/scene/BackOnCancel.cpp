/*
 * Each update clicks the assigned button on Escape or JoystickButton1, provided the button's
 * object is active in the hierarchy.
 */
#include "game/scene/BackOnCancel.h"

#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"

namespace Torvane {

void BackOnCancel::onUpdate()
{
    if (!backButton || !backButton->object()->activeInHierarchy()) return;
    if (Input::keyDown(KeyCode::Escape) || Input::keyDown(KeyCode::JoystickButton1)) backButton->click();
}

}
