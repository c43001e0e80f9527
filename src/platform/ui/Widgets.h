#pragma once
#include "platform/core.h"

namespace Torvane {

/// A widget under a screen point.
struct WidgetHit {
    Ref<SceneObject> object;
    Vec3 worldPosition;
};

/// What is asked of all canvases together.
namespace Widgets {

/// Refills `hits` with every active graphic under the point that is a raycast target, front first.
void raycast(Vec2 screenPoint, List<WidgetHit>& hits);

/// The first object that `raycast` would list.
Ref<SceneObject> objectAt(Vec2 screenPoint);

/// Whether the mouse or any finger was over a widget at the start of this frame.
bool isPointerOverWidget();

/// The same for a finger's id or `PointerEvent::mouseId`.
bool isPointerOverWidget(int pointerId);

/// The widget that the gamepad and the keyboard work. A pointer that presses anything else clears it.
Ref<SceneObject> selected();

/// Sends `onDeselect` and `onSelect`, unless the object is selected already. Null clears the selection.
void select(Ref<SceneObject> object);

/// Whether a press of this frame, of a direction or of A or Return, worked the selected widget, or selected one: the
/// press is the menu's, and the game does not play it as well.
bool tookPressThisFrame();

/// Whether a text input is taking the keyboard.
bool isTyping();

}

}
