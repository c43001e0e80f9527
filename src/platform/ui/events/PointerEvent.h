#pragma once
#include "platform/core.h"

namespace Torvane {

/// What a finger, or the mouse with its left button, is doing; see the pointer callbacks of `Component`.
///
/// Enter and exit reach the widget under the pointer and all its ancestors. The others go to the nearest object, from
/// that widget upwards, that handles them. Up reaches the object that was pressed, wherever the pointer has gone; a
/// click follows if the pointer is still over it. When an ancestor starts to drag, up comes early and no click does.
struct PointerEvent {
    static constexpr int mouseId = -1;

    int pointerId = mouseId;  ///< Or a finger's id.
    Vec2 position;  ///< Pixels from the bottom left corner.
    Vec2 delta;  ///< Since the previous frame.
    Vec2 pressPosition;
    Vec2 scrollDelta;  ///< Wheel notches.
    Ref<SceneObject> hovered;  ///< The front widget under the pointer.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

}
