/*
 * Shared helpers that show, hide and fill menu rows, tolerating absent objects and texts but
 * needing a row that exists.
 */
#pragma once
#include "inventory/crafting/menu/craftingObjectButtonInfo.h"

namespace Torvane::craftingRows {

inline void setShown(const Ref<SceneObject>& object, bool state)
{
    // Acts only on a change, so showing a shown object does not activate it twice.
    if (object && object->activeSelf() != state) object->setActive(state);
}

inline void setText(const Ref<Text>& text, std::string_view value)
{
    if (text) text->setText(value);
}

/// The object a row switches on and off: its own, unless it names another.
inline Ref<SceneObject> shownObject(const Ref<craftingObjectButtonInfo>& row)
{
    return row->buttonGameObject ? row->buttonGameObject : row->object();
}

inline void showButton(const Ref<craftingObjectButtonInfo>& row, bool state)
{
    setShown(shownObject(row), state);
}

inline bool buttonShown(const Ref<craftingObjectButtonInfo>& row)
{
    return shownObject(row)->activeSelf();
}

}
