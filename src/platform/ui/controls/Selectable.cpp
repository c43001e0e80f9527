/*
 * Pointer events change counts, and each update derives the look from those counts, the selection
 * and whether the control is usable. The highlight fades towards that look's colour. The selection
 * itself is kept by the selection system, which the control joins when enabled and leaves when
 * disabled.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/internal/SelectionSystem.h"

namespace Torvane {
namespace {

constexpr float fadeRate = 20;  ///< Of the remaining difference, in a second.

}

bool Selectable::isUsable() const
{
    if (!interactable_ || !isActiveAndEnabled()) return false;

    for (Ref<Transform> node = transform(); node; node = node->parent()) {
        const auto group = node->getComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return true;
}

void Selectable::select()
{
    SelectionSystem::current().select(object());
}

bool Selectable::isSelected() const
{
    return SelectionSystem::current().selected() == object();
}

void Selectable::onEnable()
{
    SelectionSystem::current().add(this);
    // A blend of 1 takes on the state's colour at once, with no fade from an old one.
    showState(1);
}

void Selectable::onUpdate()
{
    showState(fadeRate * Time::unscaledDelta());
}

void Selectable::onDisable()
{
    SelectionSystem::current().remove(this);
    hoverCount_ = 0;
    pressCount_ = 0;
}

void Selectable::onPointerEnter(const PointerEvent&)
{
    ++hoverCount_;
}

void Selectable::onPointerExit(const PointerEvent&)
{
    // Disabling clears the count, so a later exit must not take it to -1, from where the next
    // enter would only reach 0.
    hoverCount_ = std::max(hoverCount_ - 1, 0);
}

void Selectable::onPointerDown(const PointerEvent&)
{
    ++pressCount_;
    flash();
}

void Selectable::onPointerUp(const PointerEvent&)
{
    pressCount_ = std::max(pressCount_ - 1, 0);
}

void Selectable::flash()
{
    // The press count stays as it is, so unless a pointer holds the control, later updates fade
    // this away.
    if (highlight && isUsable()) highlight->setColor(pressedColor);
}

Color Selectable::stateColor() const
{
    if (!isUsable()) return disabledColor;
    if (pressCount_ > 0) return pressedColor;
    return hoverCount_ > 0 || isSelected() ? hoveredColor : normalColor;
}

void Selectable::showState(float blend)
{
    if (selectionMarker) selectionMarker->setActive(isSelected());
    if (!highlight) return;

    const Color target = stateColor();
    const Color next = Color::lerp(highlight->color(), target, blend);
    highlight->setColor(next == target ? target : next);
}

}
