/*
 * Builds the pages of the rebinding menu, fills them from the action map and turns between them.
 * Each group of actions has the page with the same index, and each action the row with the same
 * index. Pages are made from a template, either ahead of time or on the first fill, and
 * prepareRebindMenu then writes names and keys into them. Opening the menu picks the first page
 * marked active and refreshes its labels. The objects' names carry the untranslated titles, which
 * are translated when shown.
 */
#include "input/actions/inputManager.h"
#include "input/rebinding/editButtonInput.h"
#include "input/rebinding/editInputPanelInfo.h"
#include "input/showing.h"
#include "ui/localization/UIElementsLocalizationManager.h"

namespace Torvane {
namespace {

// Bounds the search in turnRebindPage, which would otherwise never end when no page is active.
constexpr int maxPagesToSkip = 101;

// Rotation and scale are reset after parenting, so the copy is laid out by its new parent alone.
Ref<SceneObject> copyWidget(Ref<SceneObject> original, Ref<Transform> parent, std::string name)
{
    const Ref<SceneObject> copy = instantiate(original, {.parent = parent});
    copy->transform()->setLocalRotation(Quat::identity);
    copy->transform()->setLocalScale(Vec3::one);
    copy->setName(std::move(name));
    return copy;
}

void fillButton(editButtonInput& button, const inputManager::Axes& action)
{
    // The object's name serves as the key that setKeyNamesInActionsList translates, so renaming a
    // row changes its label.
    button.object()->setName(action.Name);
    button.editButtonInputActive = true;
    button.actionNameText->setText(action.Name);
    button.actionKeyText->setText(action.keyButton);
    button.keyboardActionKey = action.keyButton;
    if (action.joystickButton != inputManager::joystickButtons::None)
        button.gamepadActionKey = inputManager::joystickButtonName(action.joystickButton);
    // Rows start hidden, so an action that is not to be shown needs no call. Its row still counts
    // as active and has its texts updated.
    if (action.showActionInRebindPanel) button.object()->setActive(true);
}

}

void inputManager::instantiateRebindMenusAndActionsPanels(bool updateComponentActive)
{
    // The old pages go first, before any check. If a check below then fails, the menu is left with
    // no pages.
    destroyRebindMenusAndActionsPanels();

    const bool fromMap = createRebindInputMenuWithCurrentAxes;
    // Pages follow either the map, with one per group and one row per action, or the two
    // configured amounts. With groups of 4 and 7 actions, the map gives two pages of 4 and 7 rows.
    const int pageCount = fromMap ? multiAxesList.size() : rebindInputMenuPanelsAmount;
    if (pageCount <= 0) {
        Log::warning("WARNING: Make sure to configure an amount of panels or use the current multi axes list amount");
        return;
    }
    if (!editInputPanelPrefab) return;

    for (int page = 0; page < pageCount; ++page)
        addRebindPage(fromMap ? multiAxesList[page]->axes.size() : rebindInputMenuActionsPerPanelAmount);
    if (updateComponentActive) Log::info("Rebind Input Panels and actions buttons created in editor");
}

void inputManager::addRebindPage(int buttonCount)
{
    const auto page = makeShared<multiAxesEditButtonInput>();
    // The page joins the list only afterwards, so the size plus one numbers them from "Input Panel
    // 1".
    page->multiAxesEditPanel = copyWidget(editInputPanelPrefab, editInputPanelPrefab->transform()->parent(),
                                          "Input Panel " + toText(multiAxesEditButtonInputList.size() + 1));
    page->multiAxesEditPanel->setActive(false);
    multiAxesEditButtonInputList.add(page);

    const auto parts = page->multiAxesEditPanel->getComponent<editInputPanelInfo>();
    // Hidden before it is copied, so that the rows start hidden too and only those that fillButton
    // shows appear.
    parts->buttonPrefab->setActive(false);
    for (int number = 1; number <= buttonCount; ++number) {
        const auto row = copyWidget(parts->buttonPrefab, parts->buttonsParent, "Input Button " + toText(number));
        page->buttonsList.add(row->getComponent<editButtonInput>());
        page->buttonsList.last()->buttonGameObject = row;
    }

    if (!parts->bottomGameObject) return;
    // The rows were added to the parent after it, so it has to be moved back to the end.
    parts->bottomGameObject->transform()->setAsLastSibling();
    parts->bottomGameObject->setActive(false);
}

void inputManager::destroyRebindMenusAndActionsPanels()
{
    for (const auto& page : multiAxesEditButtonInputList) destroyNow(page->multiAxesEditPanel);
    multiAxesEditButtonInputList.clear();
}

void inputManager::prepareRebindMenu()
{
    // Prompts show these names too, whether or not the action has a row.
    for (const auto& group : multiAxesList)
        for (const auto& action : group->axes) action->keyButton = keyCodeName(action->key);

    if (showActionKeysOnMenu) getCurrentAxesListFromInspector();
    // Rows filled earlier get their key names renewed even when showActionKeysOnMenu is off. A row
    // finds its action by the two indexes stored in it.
    for (Ref<editButtonInput> button : activeRebindButtons())
        if (const Axes* action = findAction(button->multiAxesIndex, button->axesIndex))
            button->actionKeyText->setText(action->keyButton);
}

void inputManager::getCurrentAxesListFromInspector()
{
    if (multiAxesEditButtonInputList.empty()) {
        // Stays set afterwards, so a later rebuild also follows the map.
        createRebindInputMenuWithCurrentAxes = true;
        instantiateRebindMenusAndActionsPanels(false);
    }

    showIfPresent(editInputPanelPrefab, false);
    // Guards against pages built for another number of groups: with 4 groups and 3 pages, the
    // fourth group is not filled.
    const int pageCount = Math::min(multiAxesList.size(), multiAxesEditButtonInputList.size());
    for (int index = 0; index < pageCount; ++index)
        if (multiAxesList[index]->currentlyActive) fillRebindPage(index);
    showIfPresent(editInputMenu, false);
}

void inputManager::fillRebindPage(int multiAxesIndex)
{
    const multiAxes& group = *multiAxesList[multiAxesIndex];
    multiAxesEditButtonInput& page = *multiAxesEditButtonInputList[multiAxesIndex];
    page.multiAxesEditPanelActive = group.multiAxesEditPanelActive;
    // updateCurrentInputPanel takes the page title from this name.
    page.multiAxesEditPanel->setName(group.axesName);
    page.multiAxesEditPanel->setActive(group.multiAxesEditPanelActive);

    for (int index = 0; index < group.axes.size(); ++index) {
        Axes& action = *group.axes[index];
        action.keyButton = keyCodeName(action.key);
        // A disabled action leaves its row hidden rather than moving the others up. With the
        // second of three actions disabled, rows 0 and 2 are filled, and the stored indexes still
        // match the map.
        if (!action.actionEnabled || !page.buttonsList.hasIndex(index)) continue;

        editButtonInput& button = *page.buttonsList[index];
        button.multiAxesIndex = multiAxesIndex;
        button.axesIndex = index;
        fillButton(button, action);
    }
}

List<Ref<editButtonInput>> inputManager::activeRebindButtons() const
{
    List<Ref<editButtonInput>> buttons;
    for (const auto& page : multiAxesEditButtonInputList) {
        if (!page->multiAxesEditPanelActive) continue;
        for (Ref<editButtonInput> button : page->buttonsList)
            if (button && button->editButtonInputActive) buttons.add(button);
    }
    return buttons;
}

void inputManager::openInputMenu()
{
    if (!showActionKeysOnMenu) return;

    // One step forward from -1 lands on page 0, so the search for an active page starts at the
    // first.
    currentInputPanelListIndex = -1;
    setNextInputPanel();
    reloadInputMenu();
}

void inputManager::reloadInputMenu()
{
    updateCurrentInputPanel(currentInputPanelListIndex);
    setKeyNamesInActionsList();
}

void inputManager::setNextInputPanel()
{
    turnRebindPage(1);
}

void inputManager::setPreviousInputPanel()
{
    turnRebindPage(-1);
}

void inputManager::turnRebindPage(int step)
{
    const int pageCount = Math::min(multiAxesList.size(), multiAxesEditButtonInputList.size());
    if (pageCount == 0) return;

    // A reference to the member, so each step is kept as the current page.
    int& index = currentInputPanelListIndex;
    for (int skipped = 0; skipped <= maxPagesToSkip; ++skipped) {
        index += step;
        // Wraps at both ends. With 3 pages, going on from 2 gives 3 and so 0, and going back from
        // 0 gives -1 and so 2.
        if (index >= pageCount) index = 0;
        if (index < 0) index = pageCount - 1;
        if (multiAxesEditButtonInputList[index]->multiAxesEditPanelActive) break;
    }
    updateCurrentInputPanel(index);
}

void inputManager::updateCurrentInputPanel(int index)
{
    // Also catches the -1 that openInputMenu leaves when there are no pages to turn to.
    if (!multiAxesEditButtonInputList.hasIndex(index)) return;

    const Ref<SceneObject> shown = multiAxesEditButtonInputList[index]->multiAxesEditPanel;
    for (const auto& page : multiAxesEditButtonInputList)
        page->multiAxesEditPanel->setActive(page->multiAxesEditPanel == shown);
    if (currentInputPanelListText)
        currentInputPanelListText->setText(UIElementsLocalizationManager::translate(shown->name()));

    if (editInputMenu) scroller = editInputMenu->getComponentInChildren<Scrollbar>();
    // Each page opens at the same scroll position, not where the last one was left.
    if (scroller) scroller->setValue(1);
}

void inputManager::setKeyNamesInActionsList()
{
    for (Ref<editButtonInput> button : activeRebindButtons()) {
        button->actionNameText->setText(UIElementsLocalizationManager::translate(button->name()));
        button->actionKeyText->setText(usingGamepad ? button->gamepadActionKey : button->keyboardActionKey);
    }
}

}
