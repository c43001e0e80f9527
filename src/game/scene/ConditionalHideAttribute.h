#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An editor hint: hides a setting while another is off. It does nothing while the game runs.
struct ConditionalHideAttribute {
    std::string ConditionalSourceField;
    bool HideInInspector = false;

    ConditionalHideAttribute() = default;
    explicit ConditionalHideAttribute(std::string conditionalSourceField)
        : ConditionalSourceField(std::move(conditionalSourceField))
    {}
    ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector)
    {}
};

}
