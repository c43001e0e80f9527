#pragma once
#include "inventory/items/inventoryInfo.h"

/// Small steps that the bar's slots repeat.
namespace Torvane::slotWidgets {

inline bool isFireWeapon(const inventoryInfo& object)
{
    return object.isWeapon && !object.isMeleeWeapon;
}

/// What a slot shows of an object that is no weapon.
inline std::string amountText(const inventoryInfo& object)
{
    return object.infiniteAmount ? "Inf" : std::to_string(object.amount);
}

inline void setText(Ref<Text> text, std::string_view value)
{
    if (text) text->setText(value);
}

/// Changes the object only when its state differs.
inline void setShown(Ref<SceneObject> object, bool state)
{
    if (object && object->activeSelf() != state) object->setActive(state);
}

}
