/*
 * Keeps an index into a list of texts and shows the chosen one in a caption. Opening copies the
 * templates into a popup under the root canvas: a clear sheet, the list on it and a button for
 * each option. Choosing an item, clicking the sheet, cancelling and disabling all end in `close`,
 * which destroys the popup and settles the selection. `popup_` is also the open flag.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/internal/SelectionSystem.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/Text.h"

namespace Torvane {

void Dropdown::setOptions(const List<std::string>& options)
{
    // The items of an open list hold indexes into the old options, so it goes first.
    close();
    options_ = options;
    setValueWithoutNotify(value_);
}

void Dropdown::addOption(std::string option)
{
    options_.add(std::move(option));
    setValueWithoutNotify(value_);
}

void Dropdown::setValue(int index)
{
    const int previous = value_;
    setValueWithoutNotify(index);
    if (value_ != previous) eventOnValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int index)
{
    // The order of the clamps matters: with no options the upper limit is -1, and the outer `max`
    // brings it back to 0. With three options, 5 becomes 2.
    value_ = std::max(0, std::min(index, options_.size() - 1));
    if (caption) caption->setText(selectedText());
}

void Dropdown::open()
{
    const Ref<Canvas> canvas = Canvas::rootOf(transform());
    if (isOpen() || !isUsable() || options_.empty() || !canvas || !listTemplate || !itemTemplate) return;

    // Has to be read before the popup confines the selection and an item takes it.
    openedWhileSelected_ = isSelected();
    createPopup(canvas->transform());

    // Made in the template's place, then taken out from under whatever masks and covers that.
    const auto list = instantiate(listTemplate->object(), {.parent = transform()})->getComponent<ScrollView>();
    list->transform()->setParent(popup_->transform());
    list->object()->setActive(true);
    for (int index = 0; index < options_.size(); ++index) addItem(*list, index);
    placeList(*list);
}

void Dropdown::close()
{
    if (!isOpen()) return;

    popup_->setActive(false);
    // `popup_` is null before the selection changes, so callbacks from that find the dropdown
    // closed.
    destroy(std::exchange(popup_, nullptr));
    SelectionSystem::current().select(openedWhileSelected_ ? object() : nullptr);
}

void Dropdown::onEnable()
{
    Selectable::onEnable();
    setValueWithoutNotify(value_);
}

void Dropdown::onUpdate()
{
    Selectable::onUpdate();
    if (Input::keyDown(KeyCode::Escape) || Input::keyDown(KeyCode::JoystickButton1)) close();
}

void Dropdown::onDisable()
{
    Selectable::onDisable();
    // The popup hangs from the canvas and not from this object, so it would not go inactive with
    // it.
    close();
}

/// An invisible sheet over the whole canvas, which closes the list when it is clicked.
void Dropdown::createPopup(Ref<Transform> canvas)
{
    popup_ = createObject("Dropdown Popup", canvas);
    popup_->addComponent<Image>()->setColor(Color::clear);

    const auto sheet = popup_->addComponent<Button>();
    sheet->navigable = false;
    sheet->eventOnClick.addListener(this, [this] { close(); });
    SelectionSystem::current().confineTo(popup_->transform());
}

void Dropdown::addItem(const ScrollView& list, int index)
{
    const auto item = instantiate(itemTemplate->object(), {.parent = list.content})->getComponent<Button>();
    item->object()->setName(options_[index]);
    item->object()->setActive(true);
    if (const auto label = item->getComponentInChildren<Text>()) label->setText(options_[index]);

    item->eventOnClick.addListener(this, [this, index] {
        // Closing first lets listeners of the value event see a closed dropdown.
        close();
        setValue(index);
    });
    // The keyboard and gamepad start from the current choice.
    if (index == value_) item->select();
}

/// Shortens the list to its items, and moves it above the dropdown when there is no room below.
void Dropdown::placeList(const ScrollView& list) const
{
    // The items were only just added, so their sizes must be laid out before they are measured.
    Layout::rebuildNow(list.content);
    const Ref<RectTransform> frame = list.rectTransform();
    // Room left in the viewport: 200 with 120 of content takes 80 off the frame. Taller content
    // makes it negative, and the frame keeps its height.
    const float spare = list.content->parent().as<RectTransform>()->size().y - list.content->size().y;
    frame->setSize(frame->size() - Vec2(0, Math::max(spare, 0)));

    const auto sheet = popup_->transform().as<RectTransform>();
    // The list and the dropdown have different parents, so their heights are compared in the
    // sheet's space.
    const auto heightOf = [&](Vec3 worldPoint) { return sheet->inverseTransformPoint(worldPoint).y; };
    const float listBottom = heightOf(frame->worldCorners()[0]);
    if (listBottom >= sheet->rect().yMin()) return;

    const float ownTop = heightOf(rectTransform()->worldCorners()[1]);
    // Puts the list's bottom on the dropdown's top: with the bottom at -400 and the top at -200,
    // it rises by 200.
    frame->setAnchoredPosition(frame->anchoredPosition() + Vec2(0, ownTop - listBottom));
}

}
