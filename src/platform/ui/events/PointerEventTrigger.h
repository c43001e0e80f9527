#pragma once
#include "platform/core.h"

namespace Torvane {

/// Fires event lists for its widget's pointer events. An event whose list is empty passes on to the ancestors.
class PointerEventTrigger : public Component {
public:
    Event<> eventOnPointerEnter;
    Event<> eventOnPointerExit;
    Event<> eventOnPointerDown;
    Event<> eventOnPointerUp;
    Event<> eventOnPointerClick;
    Event<> eventOnBeginDrag;
    Event<> eventOnDrag;
    Event<> eventOnEndDrag;
    Event<> eventOnDrop;
    Event<> eventOnScroll;
    Event<> eventOnSelect;
    Event<> eventOnDeselect;
};

}
