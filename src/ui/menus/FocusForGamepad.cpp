#include "ui/menus/FocusForGamepad.h"

#include "input/actions/inputManager.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

void FocusForGamepad::onEnable()
{
    if (focusOnEnable) focus();
}

void FocusForGamepad::focus()
{
    if (object()->activeInHierarchy()) restart(focusRoutine, focusAtEndOfFrame());
}

Routine FocusForGamepad::focusAtEndOfFrame()
{
    co_await Wait::endOfFrame();
    const Ref<inputManager> input = findInScene<inputManager>();
    if (!input || !input->isUsingGamepad()) co_return;
    const Ref<SceneObject> target = findTarget();
    if (!target) co_return;
    Widgets::select(target);

    // The cursor that using a device shows clears the selection in the next frame: the focus is given again then,
    // unless the player has already moved it.
    co_await Wait::nextFrame();
    co_await Wait::endOfFrame();
    if (!Widgets::selected() && target->activeInHierarchy()) Widgets::select(target);
}

Ref<SceneObject> FocusForGamepad::findTarget() const
{
    if (widget) return widget;
    // The last made is the one that the selection would start from: a floors panel's top floor.
    Ref<SceneObject> found;
    for (const Ref<Selectable>& control : getComponentsInChildren<Selectable>())
        if (control->firstSelected && control->isUsable()) found = control->object();
    return found;
}

}
