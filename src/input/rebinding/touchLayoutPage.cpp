/*
 * Starts a layout edit when enabled and cancels it when disabled, restoring the canvas's sorting
 * order and visibility.
 */
#include "input/rebinding/touchLayoutPage.h"

#include "input/rebinding/editControlPosition.h"

namespace Torvane {

void touchLayoutPage::onEnable()
{
    // activateEdit is a toggle, so calling it during an edit would end that edit.
    if (!editor->enableButtonEdit) editor->activateEdit();

    sortingOrderBefore = std::exchange(buttonsCanvas->sortingOrder, sortingOrderWhileEditing);
    buttonsWereShown = buttonsCanvas->object()->activeSelf();
    buttonsCanvas->object()->setActive(true);
}

void touchLayoutPage::onDisable()
{
    if (!editor || !buttonsCanvas) return;

    editor->disableEdit();
    buttonsCanvas->sortingOrder = sortingOrderBefore;
    if (!buttonsWereShown) buttonsCanvas->object()->setActive(false);
}

}
