/*
 * Passes questions about hits, pointers and selection to the current canvas, pointer and selection
 * systems, and keeps no state of its own.
 */
#include "platform/ui/Widgets.h"

#include "platform/ui/controls/TextInput.h"
#include "platform/ui/internal/CanvasSystem.h"
#include "platform/ui/internal/PointerSystem.h"
#include "platform/ui/internal/SelectionSystem.h"

namespace Torvane::Widgets {

void raycast(Vec2 screenPoint, List<WidgetHit>& hits)
{
    hits.clear();
    // Copied one by one, so the caller's list does not rest on the system's span.
    for (const WidgetHit& hit : CanvasSystem::current().raycast(screenPoint)) hits.add(hit);
}

Ref<SceneObject> objectAt(Vec2 screenPoint)
{
    const std::span<const WidgetHit> hits = CanvasSystem::current().raycast(screenPoint);
    // Hits come front first, so the first is the topmost; over nothing the result is null.
    return hits.empty() ? nullptr : hits.front().object;
}

bool isPointerOverWidget()
{
    return PointerSystem::current().isOverWidget(std::nullopt);
}

bool isPointerOverWidget(int pointerId)
{
    return PointerSystem::current().isOverWidget(pointerId);
}

Ref<SceneObject> selected()
{
    return SelectionSystem::current().selected();
}

void select(Ref<SceneObject> object)
{
    SelectionSystem::current().select(object);
}

bool tookPressThisFrame()
{
    return SelectionSystem::current().tookPressThisFrame();
}

bool isTyping()
{
    const Ref<TextInput> input = selected() ? selected()->getComponent<TextInput>() : nullptr;
    // A selected input counts only while it is being edited.
    return input && input->isEditing();
}

}
